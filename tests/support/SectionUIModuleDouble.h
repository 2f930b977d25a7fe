// The sections user-interface module's contract answering as a module that knows no section
// document and creates none. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModSectionUI.h"

#include <cstdint>

namespace testsupport {

class SectionUIModuleDouble : public IModSectionUI {
public:
    int32_t IsSectionDocument(const IxUIDRef &) override { return 0; }
    int32_t CreateSectionDocument(const DocParam &) override { return 0; }
    int32_t GetSectionContext(const IxUIDRef &, ktyKeyObj &, cltKeyObj &, kvtKeyObj &) override { return 0; }
};

} // namespace testsupport
