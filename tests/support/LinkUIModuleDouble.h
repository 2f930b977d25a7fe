// The links user-interface module's contract answering as a module that makes and deletes no
// link. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModLinkUI.h"

#include <cstdint>

namespace testsupport {

class LinkUIModuleDouble : public IModLinkUI {
public:
    int32_t CreateLink(const IxUIDRef &, const proKeyObj &, const ZTDataSet2 &) override { return 0; }
    int32_t DeleteLinks(const IxUIDRef &, const ZTKeyArr &) override { return 0; }
};

} // namespace testsupport
