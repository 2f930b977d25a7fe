#include "ix/core/IxCmdUtils.h"

#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/InErrors.h"

constinit ZTHookSlot<IxProcessCommandFn> IxProcessCommandSlot("IxProcessCommandSlot");

namespace ix_cmd_utils {

// Process-wide, as the application sets it at start.
int32_t g_commandLog = 0;

} // namespace ix_cmd_utils

int32_t IxCmdUtils::ProcessCommand(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    // The command that could not be made.
    if (!command)
        return ZTErr::ALLOCERR;
    if (IxProcessCommandFn process = IxProcessCommandSlot.Get())
        return process(target, command, plain);
    // Nobody can run or keep it; it must not stay behind.
    delete command;
    return InErr::COMMAND_FAILED;
}

int32_t IxCmdUtils::IsCommandLogOn() {
    return ix_cmd_utils::g_commandLog;
}

void IxCmdUtils::SetCommandLog(int32_t on) {
    ix_cmd_utils::g_commandLog = on;
}
