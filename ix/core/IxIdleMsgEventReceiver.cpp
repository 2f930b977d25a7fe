#include "ix/core/IxIdleMsgEventReceiver.h"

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
        (void)manager->DeliverQueuedFor(front, nullptr);
    else
        (void)manager->DeliverQueued(nullptr);
}
