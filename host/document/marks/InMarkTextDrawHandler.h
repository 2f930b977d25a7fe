// Draws the plug-in's text marks over the text of each drawn text frame: the mark-text receivers
// say which types to draw and how, the marks come from the story's owned items, and each is
// painted over its laid-out lines. It never ends the event, so the host draws on as before.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InMarkTextDrawHandler : public CPMUnknown<IDrwEvtHandler> {
public:
    static constexpr ClassID kDrawEvent = 0x2918;
    static constexpr int32_t kPriority = 2;

    explicit InMarkTextDrawHandler(IPMUnknown *boss) : CPMUnknown<IDrwEvtHandler>(boss) {}
    virtual ~InMarkTextDrawHandler() = default;

    void Register(IDrwEvtDispatcher *dispatcher) override;
    void UnRegister(IDrwEvtDispatcher *dispatcher) override;
    bool16 HandleDrawEvent(ClassID eventID, void *eventData) override;
};
