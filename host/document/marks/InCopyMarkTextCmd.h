// Copies one mark item, with its data but without its partner, into the database of the item list; the command's
// reference then names the copy, or kInvalidUID when none was made.
#pragma once

#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/PMString.h"

class InCopyMarkTextCmd : public Command {
public:
    explicit InCopyMarkTextCmd(IPMUnknown *boss) : Command(boss) {}
    ~InCopyMarkTextCmd() override = default;
    void Do() override;
    PMString CreateName() override;
    // Not used: the host's undo takes the copy back.
    virtual void Undo();
    virtual void Redo();
};
