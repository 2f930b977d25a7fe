// Exchanges the story's owned item of a class at a position with the command's reference (kInvalidUID empties the
// entry): running it again puts the old one back.
#pragma once

#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/PMString.h"

class InSetOwnedItemMarkTextCmd : public Command {
public:
    explicit InSetOwnedItemMarkTextCmd(IPMUnknown *boss) : Command(boss) {}
    ~InSetOwnedItemMarkTextCmd() override = default;
    void Do() override;
    PMString CreateName() override;
    // Both run the exchange once more.
    virtual void Undo();
    virtual void Redo();
};
