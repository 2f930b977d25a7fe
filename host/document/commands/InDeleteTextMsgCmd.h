// Told when text was deleted from a story (scheduled by the text post-processing): the layout receivers hear
// the story, the range and the frames of the UID-list data.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InDeleteTextMsgCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    PMString CreateName() override;
};
