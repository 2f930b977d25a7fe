// Exchanges a mark item's data with the command's: running it again puts the old data back.
#pragma once

#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/PMString.h"

class InSetDataMarkTextCmd : public Command {
public:
    explicit InSetDataMarkTextCmd(IPMUnknown *boss) : Command(boss) {}
    ~InSetDataMarkTextCmd() override = default;
    void Do() override;
    PMString CreateName() override;
    // Both run the exchange once more.
    virtual void Undo();
    virtual void Redo();
};
