// The text-limits module's contract answering as a module with limit texts off and no definition
// read. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModLimit.h"

#include <cstdint>

namespace testsupport {

class LimitModuleDouble : public IModLimit {
public:
    int32_t GetUseLimitText() const override { return 0; }
    int32_t ReadLimitDefinition(const kypKeyObj &, int32_t, int32_t, LimitTextDefinition &, int32_t) override {
        return 0;
    }
};

} // namespace testsupport
