// Removes the mark of a type that lies exactly over a range; the text stays.
#pragma once

#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/PMString.h"

class InRemoveMarkTextCmd : public Command {
public:
    explicit InRemoveMarkTextCmd(IPMUnknown *boss) : Command(boss) {}
    ~InRemoveMarkTextCmd() override = default;
    void Do() override;
    void DoNotify() override;
    PMString CreateName() override;
    // Not used: the host's undo takes the mark back.
    virtual void Undo();
    virtual void Redo();
};
