// The host command path's runner of framework commands, which fills IxProcessCommandSlot: the
// framework declares the slot, the host library gives the body.
#pragma once

#include "ix/core/IxCmdUtils.h"

class InIxCmdUtils {
public:
    // The body of IxCmdUtils::ProcessCommand on the host: the command wrapped into a host command,
    // pointed at its target document and processed through the command runner.
    static int32_t ProcessIxCommand(const IxUIDRef &target, IxCommand *command, int16_t plain);
};
