// Takes one storage object (UID data 0x1004) out of the document's storage list and out of its
// owner page item's UID list; the object itself stays.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InSubItemFromMultyStorageCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    PMString CreateName() override;
};
