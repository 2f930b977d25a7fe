// Registers the one tracker of the modules' tools: a drag in the layout view with any module tool
// runs tracker class 0xB1D64.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InToolTrackerRegister : public CPMUnknown<ITrackerRegister> {
public:
    static constexpr ClassID kLayoutDrag = 0x1D003;

    explicit InToolTrackerRegister(IPMUnknown *boss) : CPMUnknown<ITrackerRegister>(boss) {}
    virtual ~InToolTrackerRegister() = default;

    void Register(ITrackerPairRegistry *trackers) override;
};
