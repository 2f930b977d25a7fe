// The automation module's contract answering as an automation that is off: not in automation mode,
// not busy, nothing started, stopped or logged. A test double derives from it and overrides what
// its test looks at.
#pragma once

#include "app/contracts/IModAutomatOld.h"

#include <cstdint>

namespace testsupport {

class AutomatOldModuleDouble : public IModAutomatOld {
public:
    int32_t IsAutomationMode() const override { return 0; }
    int32_t IsBusy() const override { return 0; }
    int32_t Start() override { return 0; }
    int32_t Stop() override { return 0; }
    int32_t AutomatIsActive() const override { return 0; }
    int32_t AutomatLogError(int32_t, int32_t, int32_t, int32_t) override { return 0; }
};

} // namespace testsupport
