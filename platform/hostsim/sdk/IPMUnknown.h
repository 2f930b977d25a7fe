// The base of every host interface: slot 0 query by interface id, slot 1 add-ref, slot 2 release.
#pragma once

#include "platform/hostsim/sdk/PMTypes.h"

class IPMUnknown {
public:
    // Answers the interface with that id of the same object, counted (the caller releases it), or null.
    virtual IPMUnknown *QueryInterface(PMIID iid) const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;

protected:
    // Objects die through Release, never through a pointer to an interface.
    ~IPMUnknown() = default;
};
