// The draw-event service: the plug-in's handlers of draw events, found after each load through the
// service providers that name service 0x1602, registered with the session's dispatcher, and called
// when a page item is drawn.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/DrawEventData.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class DrawEvents {
public:
    // The session's dispatcher (not counted); the handlers of the loaded plug-ins are registered
    // with it before it is given out.
    static IDrwEvtDispatcher *Dispatcher();
    // Sends the event to the handlers registered for it, lower priority first and in registration
    // order within a priority, until one answers true; true when one did.
    static bool Send(ClassID eventID, DrawEventData &data);
    // Draw event 0x2918 for a page item drawn into the port. The port's transformation is the
    // item's inner coordinates to the page, which the caller has set.
    static bool DrawItem(IDataBase *db, UID item, IGraphicsPort *port);
    // Draw event 0x291E before a page item is drawn: true when a handler claimed it, and the item
    // is then not drawn.
    static bool ClaimItemDraw(IDataBase *db, UID item);
    // Draw event 0x2920 for an operation about to act on the items of its item list (0x1006);
    // the handlers may shorten that list.
    static bool AnnounceOperation(IPMUnknown *operation);
    // How many handlers are registered for the event.
    static int32_t CountHandlers(ClassID eventID);
};

} // namespace hostsim
