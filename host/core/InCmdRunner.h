// Runs host commands for the plug-in and logs each one: the one place where a host command's
// result becomes one of the system's error codes.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "ix/core/IxCmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InCmdRunner {
public:
    // Runs the command now. 0; 0x70001 when the host cancelled it; else the failure code, or
    // 0x90005 without one (0x70019 without a command).
    [[nodiscard]] static int32_t Process(ICommand *command, int32_t failureCode);
    // The same, but the host runs the command later (priority 1), after the current command or
    // on idle.
    [[nodiscard]] static int32_t Schedule(ICommand *command, int32_t failureCode);
    // The host's name of the command's class; empty when the host knows none.
    static ZTString GetCommandClassName(ICommand *command);
};

// What fills the framework's command slot: InIxCmdUtils::ProcessIxCommand.
IxProcessCommandFn IxCmdUtilsHostProcess();
