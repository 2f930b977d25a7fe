// Told when text was put into a story: the layout receivers hear the story, the range and the frames of the
// UID-list data. Nothing in the system creates it yet.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InPutTextMsgCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    PMString CreateName() override;
};
