// The debug module's contract answering as a module that is not active and shows no dialog. A
// test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModDebug.h"

#include <cstdint>

namespace testsupport {

class DebugModuleDouble : public IModDebug {
public:
    int32_t ShowDebugBatchDialog() override { return 0; }
    int32_t IsActive() const override { return 0; }
};

} // namespace testsupport
