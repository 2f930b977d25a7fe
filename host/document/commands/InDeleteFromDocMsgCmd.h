// Told when page items with plug-in storage are about to be deleted (processed at once by the document
// observer): records them with the document's undo handler as deleted and tells the layout receivers of the
// frames and groups among them. With an empty item list it does nothing, which makes it the storage scrap
// item's deletion command.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InDeleteFromDocMsgCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    PMString CreateName() override;
};
