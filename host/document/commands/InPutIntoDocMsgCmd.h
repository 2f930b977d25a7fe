// Told when page items with plug-in storage were put into a document (processed at once by the document
// observer): records them with the document's undo handler as put into it and, unless a box copy is pending,
// tells the layout receivers.
#pragma once

#include "platform/hostsim/sdk/Command.h"

class InPutIntoDocMsgCmd : public Command {
public:
    using Command::Command;
    void Do() override;
    PMString CreateName() override;
};
