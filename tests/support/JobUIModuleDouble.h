// The jobs user-interface module's contract answering as a module that creates no job and chooses
// no recipient. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModJobUI.h"

#include <cstdint>

namespace testsupport {

class JobUIModuleDouble : public IModJobUI {
public:
    int32_t CreateJobForImages(ZTObjArr) override { return 0; }
    int32_t ChooseRecipients(LBArray2 &, LBArray2 &, int32_t &chosen) override {
        chosen = 0;
        return 0;
    }
};

} // namespace testsupport
