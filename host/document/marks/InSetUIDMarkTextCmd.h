// Exchanges a mark item's partner with the command's reference: running it again puts the old partner back.
#pragma once

#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/PMString.h"

class InSetUIDMarkTextCmd : public Command {
public:
    explicit InSetUIDMarkTextCmd(IPMUnknown *boss) : Command(boss) {}
    ~InSetUIDMarkTextCmd() override = default;
    void Do() override;
    PMString CreateName() override;
    // Both run the exchange once more.
    virtual void Undo();
    virtual void Redo();
};
