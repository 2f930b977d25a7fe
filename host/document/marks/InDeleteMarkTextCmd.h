// Deletes one mark item; its partner stays, unpaired.
#pragma once

#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/PMString.h"

class InDeleteMarkTextCmd : public Command {
public:
    explicit InDeleteMarkTextCmd(IPMUnknown *boss) : Command(boss) {}
    ~InDeleteMarkTextCmd() override = default;
    void Do() override;
    void DoNotify() override;
    PMString CreateName() override;
    // Not used: the host's undo takes the item back.
    virtual void Undo();
    virtual void Redo();
};
