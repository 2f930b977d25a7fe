#include "ix/core/IxIdleMsgEventReceiver.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxEventHostRoutines.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxUIDRef.h"

void IxIdleMsgEventReceiver::OnIdle() {
    IxMsgEventManager *manager = IxMsgEventManager::Get();
    if (!manager)
        return;
    const IxEventHostRoutines &host = IxEventHostRoutinesSlot.Get();
    if (host.testActiveContext && host.testActiveContext() != 0)
        return;
    IxUIDRef front;
    // The delivery's error has already stopped it; idle has nobody to report it to.
    if (host.getFrontDocument && host.getFrontDocument(front) != 0)
        ZTDiscard(manager->DeliverQueuedFor(front, nullptr),
                  "the error already stopped the delivery; idle has nobody to report it to");
    else
        ZTDiscard(manager->DeliverQueued(nullptr),
                  "the error already stopped the delivery; idle has nobody to report it to");
}
