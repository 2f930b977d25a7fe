// The zereder module's contract answering as a module that is switched off and works on no
// document. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModZereder.h"

#include <cstdint>

namespace testsupport {

class ZerederModuleDouble : public IModZereder {
public:
    int32_t IsZerederEnabled() const override { return 0; }
    int32_t ZerederDocument(const IxUIDRef &) override { return 0; }
};

} // namespace testsupport
