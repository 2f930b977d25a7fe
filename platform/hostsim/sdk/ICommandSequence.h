// A sequence of commands that is one undo step.
#pragma once

#include "platform/hostsim/sdk/PMString.h"

// A sequence of commands that is one undo step; aborting it rolls every change of it back.
class ICommandSequence {
public:
    virtual void SetName(const PMString &name) = 0;
    virtual PMString GetName() const = 0;

protected:
    ~ICommandSequence() = default;
};
