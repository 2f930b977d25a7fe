#include "ix/core/IxCmdUtils.h"

#include "ix/core/IxCommand.h"

constinit ZTHookSlot<IxProcessCommandFn> IxProcessCommandSlot("IxProcessCommandSlot");

namespace ix_cmd_utils {

// Process-wide, as the application sets it at start.
int32_t g_commandLog = 0;

constexpr int32_t CommandFailed = 0x90005;
constexpr int32_t NoCommand = 0x70019;

} // namespace ix_cmd_utils

int32_t IxCmdUtils::ProcessCommand(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    // The command that could not be made.
    if (!command)
        return ix_cmd_utils::NoCommand;
    if (IxProcessCommandFn process = IxProcessCommandSlot.Get())
        return process(target, command, plain);
    // Nobody can run or keep it; it must not stay behind.
    delete command;
    return ix_cmd_utils::CommandFailed;
}

int32_t IxCmdUtils::IsCommandLogOn() {
    return ix_cmd_utils::g_commandLog;
}

void IxCmdUtils::SetCommandLog(int32_t on) {
    ix_cmd_utils::g_commandLog = on;
}
