/*
 * Registers for one draw event at a fixed priority and answers 1 for an item whose boolean flag is
 * set, 0 otherwise. The flag is read at each event, so a change counts from the next draw without
 * registering again.
 */
#include "host/ui/draw/InHiddenDrawEventHandler.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "platform/hostsim/sdk/DrawEventData.h"
#include "platform/hostsim/sdk/HostIds.h"

void InHiddenDrawEventHandler::Register(IDrwEvtDispatcher *dispatcher) {
    if (dispatcher)
        dispatcher->RegisterHandler(kDrawEvent, this, kPriority);
}

void InHiddenDrawEventHandler::UnRegister(IDrwEvtDispatcher *dispatcher) {
    if (dispatcher)
        dispatcher->UnRegisterHandler(kDrawEvent, this);
}

bool16 InHiddenDrawEventHandler::HandleDrawEvent(ClassID eventID, void *eventData) {
    // The cast below relies on the payload of this one event.
    if (eventID != kDrawEvent || !eventData)
        return 0;
    const auto *data = static_cast<const DrawEventData *>(eventData);
    // An item without the flag is drawn as usual.
    HostInterfacePtr<IBooleanValue> hidden(QueryHostInterface(data->changedByItem, hostid::kInterface_AD01F));
    return hidden && hidden->Get() ? 1 : 0;
}
