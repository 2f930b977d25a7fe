// The automation user-interface module's contract answering as a module that shows and edits
// nothing. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModAutomatOldUI.h"

#include <cstdint>

namespace testsupport {

class AutomatOldUIModuleDouble : public IModAutomatOldUI {
public:
    int32_t EditSettings() override { return 0; }
    void ToggleLogPalette() override {}
    void ShowJobPalette(int32_t) override {}
    void UpdatePalettes() override {}
    void ShowTimeToNextCycle(int32_t) override {}
    int32_t AddJobsToList(const LBArray2 &) override { return 0; }
};

} // namespace testsupport
