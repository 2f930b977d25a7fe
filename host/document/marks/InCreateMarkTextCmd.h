// Creates a text mark over a range of a story: a start and an end item, paired, the start one with the mark's data.
#pragma once

#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/PMString.h"

class InCreateMarkTextCmd : public Command {
public:
    explicit InCreateMarkTextCmd(IPMUnknown *boss) : Command(boss) {}
    ~InCreateMarkTextCmd() override = default;
    void Do() override;
    PMString CreateName() override;
    // Not used: the host's undo takes the mark back.
    virtual void Undo();
    virtual void Redo();
};
