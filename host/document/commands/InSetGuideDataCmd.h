// Writes the command's 32-bit value (0x1002) onto every guide of its item list that carries int
// data 0x1002. It sends no notification of its own.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InSetGuideDataCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    void DoNotify() override {}
    PMString CreateName() override;
};
