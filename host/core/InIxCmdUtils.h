// The members of IxCmdUtils whose bodies need this library: they cannot sit below it.
#pragma once

#include "ix/core/IxCmdUtils.h"

class InIxCmdUtils {
public:
    // The host command path's body of ProcessCommand (host/core), which fills the slot above.
    static int32_t ProcessIxCommand(const IxUIDRef &target, IxCommand *command, int16_t plain);
};
