/*
 * Records the doomed items for undo, then sends the layout receivers a filtered list. Recording
 * covers the whole item list, whereas the receivers hear of frames and groups, and only while the
 * layout event manager is enabled. The two halves are independent: a document without an inval
 * handler still has its receivers told.
 */
#include "host/document/commands/InDeleteFromDocMsgCmd.h"

#include "host/core/InUIDRefConvert.h"
#include "host/document/inval/InInvalHandler.h"
#include "host/document/common/InLayoutMsgCmdUtils.h"
#include "host/document/observers/InDocumentObserver.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

void InDeleteFromDocMsgCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    // Empty: the storage scrap item's deletion command, which does nothing.
    if (items.IsEmpty() || !db)
        return;
    InterfacePtr<IObserver> observer(
        static_cast<IObserver *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD00A)));
    // The 0 marks the items as deleted, where InPutIntoDocMsgCmd passes 1. Recording comes before
    // the layout checks, so a disabled manager does not keep the items out of the undo record.
    if (InInvalHandler *handler =
            observer ? static_cast<InDocumentObserver *>(observer.get())->GetInvalHandler() : nullptr)
        handler->RecordItems(items, 0);
    IxUIDRefList list;
    for (int32_t i = 0; i < items.Length(); ++i) {
        // An item without a usable hierarchy yields kInvalidClass, matches neither class and drops
        // out. From five items with two frames and one group, the list gets three entries.
        const ClassID cls = InLayoutMsgCmdUtils::HierarchyClass(db, items[i]);
        if (cls == hostid::kClass_6201 || cls == hostid::kClass_401)
            (void)list.Add(UIDRefToIxUIDRef(items.GetRef(i)));
    }
    IxLayoutEventManager *layout = IxLayoutEventManager::Get();
    if (list.GetCount() == 0 || !layout || !layout->IsEnabled())
        return;
    const IxUIDRef doc = InLayoutMsgCmdUtils::DocumentOf(items);
    InTellReceivers(layout, [&](IxLayoutEventReceiver &receiver) { receiver.OnDeleteFromDoc(doc, list); });
}

PMString InDeleteFromDocMsgCmd::CreateName() {
    return PMString("0xAD000kInDeleteFromDocMsgCmdKey", PMString::kNoTranslate);
}
