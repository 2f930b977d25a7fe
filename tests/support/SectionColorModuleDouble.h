// The section-colour module's contract answering as a module with no section colours: no
// replacement handler, nothing coloured. A test double derives from it and overrides what its test
// looks at.
#pragma once

#include "app/contracts/IModSectionColor.h"

#include <cstdint>

namespace testsupport {

class SectionColorModuleDouble : public IModSectionColor {
public:
    IxLayObjReplaceHandler *GetReplaceHandler(const IxUIDRef &, const komKeyObj &, int32_t) override { return nullptr; }
};

} // namespace testsupport
