// The temporary-documents user-interface module's contract answering as a module that opens
// nothing. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModTempDocUI.h"

#include <cstdint>

namespace testsupport {

class TempDocUIModuleDouble : public IModTempDocUI {
public:
    int32_t OpenElement(const proKeyObj &, const komKeyObj *, int32_t) override { return 0; }
    int32_t OpenComponent(const proKeyObj &, const komKeyObj &) override { return 0; }
};

} // namespace testsupport
