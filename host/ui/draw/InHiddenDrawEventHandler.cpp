#include "host/ui/draw/InHiddenDrawEventHandler.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/DrawEventData.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_hidden_draw_event_handler {

const InFactory<InHiddenDrawEventHandler, IDrwEvtHandler> gFactory(hostid::kImpl_AD07B, "InHiddenDrawEventHandler");

} // namespace in_hidden_draw_event_handler

void InHiddenDrawEventHandler::Register(IDrwEvtDispatcher *dispatcher) {
    if (dispatcher)
        dispatcher->RegisterHandler(kDrawEvent, this, kPriority);
}

void InHiddenDrawEventHandler::UnRegister(IDrwEvtDispatcher *dispatcher) {
    if (dispatcher)
        dispatcher->UnRegisterHandler(kDrawEvent, this);
}

bool16 InHiddenDrawEventHandler::HandleDrawEvent(ClassID eventID, void *eventData) {
    if (eventID != kDrawEvent || !eventData)
        return 0;
    const auto *data = static_cast<const DrawEventData *>(eventData);
    // An item without the flag is drawn as usual.
    HostInterfacePtr<IHost1003> hidden(QueryHostInterface(data->changedByItem, hostid::kInterface_AD01F));
    return hidden && hidden->Get() ? 1 : 0;
}
