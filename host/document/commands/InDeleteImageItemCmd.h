// Told when image content may have gone from frames (scheduled by the document observer): the layout
// receivers hear of the frames that no longer hold graphic content.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InDeleteImageItemCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    PMString CreateName() override;
};
