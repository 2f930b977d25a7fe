#include "ix/core/IxCmdUtils.h"

#include "ix/core/IxCommand.h"
#include "ix/objects/IxSessionSettings.h"

constinit ZTHookSlot<IxProcessCommandFn> IxProcessCommandSlot("IxProcessCommandSlot");

namespace ix_cmd_utils {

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
    return IxSettings().commandLog;
}

void IxCmdUtils::SetCommandLog(int32_t on) {
    IxSettings().commandLog = on;
}
