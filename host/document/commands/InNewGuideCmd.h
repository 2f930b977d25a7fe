// Makes a ruler guide with a 32-bit value of the plug-in's own: the host's new-guide command
// (0x3303) makes the guide from the seven values of this command's new-guide data (0x3302), then
// InSetGuideDataCmd writes this command's value (0x1002) onto the new guide. It sends no
// notification of its own.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InNewGuideCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    void DoNotify() override {}
    PMString CreateName() override;
};
