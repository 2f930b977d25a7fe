// Keeps the host from drawing page items whose hidden flag is set: it claims their item draw event.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InHiddenDrawEventHandler : public CPMUnknown<IDrwEvtHandler> {
public:
    static constexpr ClassID kDrawEvent = 0x291E;
    static constexpr int32_t kPriority = 4;

    explicit InHiddenDrawEventHandler(IPMUnknown *boss) : CPMUnknown<IDrwEvtHandler>(boss) {}
    virtual ~InHiddenDrawEventHandler() = default;

    void Register(IDrwEvtDispatcher *dispatcher) override;
    void UnRegister(IDrwEvtDispatcher *dispatcher) override;
    bool16 HandleDrawEvent(ClassID eventID, void *eventData) override;
};
