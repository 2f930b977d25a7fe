// Told when boxes were copied (scheduled by the document observer): the framework's layout receivers hear
// the copies of frames and groups, with the container they were copied out of when there is one. Whatever way
// it ends, the pending box-copy flag is cleared.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InBoxCopyMsgCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    PMString CreateName() override;
};
