// The export module's contract answering as an export that does not run and keeps no log. A test
// double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModExport.h"

#include <cstdint>

namespace testsupport {

class ExportModuleDouble : public IModExport {
public:
    int32_t IsRunning() const override { return 0; }
    void WriteLogText(const ZTWString &, int32_t) override {}
};

} // namespace testsupport
