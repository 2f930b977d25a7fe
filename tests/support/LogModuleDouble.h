// The log module's contract answering as a module that selects no entry and reloads nothing. A
// test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModLog.h"

#include <cstdint>

namespace testsupport {

class LogModuleDouble : public IModLog {
public:
    int32_t SelectLogEntry(const IxUIDRef &, const LongKeyObj &) override { return 0; }
    void ReloadPalette() override {}
};

} // namespace testsupport
