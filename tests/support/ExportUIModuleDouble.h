// The export user-interface module's contract answering as a module that exports nothing. A test
// double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModExportUI.h"

#include <cstdint>

namespace testsupport {

class ExportUIModuleDouble : public IModExportUI {
public:
    int32_t ExportDocuments(const IxUIDRef &) override { return 0; }
};

} // namespace testsupport
