// The host command that carries one framework command: runs it, writes the command trace and hands
// the framework command to the document's undo record.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InCommandCmd : public Command {
public:
    using Command::Command;

    // Makes the target document's database the command's target.
    void SetUpTarget() override;
    void Do() override;
    // Tells the target document's subject, lazily, which framework command changed it.
    void DoNotify() override;
    PMString CreateName() override;
};
