// The start-up command: finishes the start at the first moment the host runs commands. It attaches
// the last session observer, registers the plug-in's database observer with the session database
// and lets the plug-in load its initial configuration.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InStartupCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    PMString CreateName() override;
    void SetUpTarget() override;
};
