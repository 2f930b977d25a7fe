// Drops from an operation's item list the page items that a layout receiver does not let the user
// select, when the host announces the operation (draw event 0x2920).
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InLimitDrawHandler : public CPMUnknown<IDrwEvtHandler> {
public:
    static constexpr ClassID kDrawEvent = 0x2920;
    static constexpr int32_t kPriority = 2;

    explicit InLimitDrawHandler(IPMUnknown *boss) : CPMUnknown<IDrwEvtHandler>(boss) {}
    virtual ~InLimitDrawHandler() = default;

    void Register(IDrwEvtDispatcher *dispatcher) override;
    void UnRegister(IDrwEvtDispatcher *dispatcher) override;
    bool16 HandleDrawEvent(ClassID eventID, void *eventData) override;
};
