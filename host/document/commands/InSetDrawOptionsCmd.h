// Copies the draw options of its data (0x1C9) into the draw options of the session's workspace
// (0x1C8): the second and third flag, the record as a whole and, when the data says so, the
// record's first value on its own. Without either interface it changes nothing.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InSetDrawOptionsCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    PMString CreateName() override;
};
