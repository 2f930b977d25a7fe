/*
 * Puts the links list's questions about a frame to the framework's layout event receivers. Both
 * methods take the frame's database, use its root object as the document and convert both
 * references to the framework's form. A frame without a database gives state 0, or no reload,
 * before a receiver is reached.
 */
#include "host/document/observers/InLinkStateProvider.h"

#include "host/core/InUIDRefConvert.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/IDataBase.h"

int32_t InLinkStateProvider::GetLinkState(const UIDRef &frame) {
    IDataBase *db = frame.GetDataBase();
    if (!db)
        return 0;
    const IxUIDRef doc = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    const IxUIDRef item = UIDRefToIxUIDRef(frame);
    int32_t state = 0;
    (void)InAnyReceiver(IxLayoutEventManager::Get(), [&](IxLayoutEventReceiver &receiver) {
        // The answer is kept outside the lambda because the loop's own result is dropped;
        // receivers answering 0, 3 and 5 give state 3.
        state = receiver.GetImageStatus(doc, item);
        return state;
    });
    return state;
}

void InLinkStateProvider::ReloadLink(const UIDRef &frame, int32_t *update) {
    IDataBase *db = frame.GetDataBase();
    if (!db)
        return;
    const IxUIDRef doc = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    const IxUIDRef item = UIDRefToIxUIDRef(frame);
    InTellReceivers(IxLayoutEventManager::Get(),
                    [&](IxLayoutEventReceiver &receiver) { receiver.ReloadImage(doc, item, update); });
}
