/*
 * Records the items with the document's inval handler, then passes them all to the layout
 * receivers in one list. A pending box copy holds back only the second part, so the undo record is
 * the same either way. Unlike InDeleteFromDocMsgCmd, this command neither filters the items by
 * class nor checks itself whether the layout manager is enabled.
 */
#include "host/document/commands/InPutIntoDocMsgCmd.h"

#include "host/document/inval/InInvalHandler.h"
#include "host/document/common/InLayoutMsgCmdUtils.h"
#include "host/document/common/InPendingBoxCopy.h"
#include "host/document/observers/InDocumentObserver.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

void InPutIntoDocMsgCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db)
        return;
    // Undo and redo of the document repeat the message.
    InterfacePtr<IObserver> observer(
        static_cast<IObserver *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD00A)));
    // Recording must come before the box-copy and layout checks, whose early returns would
    // otherwise leave undo and redo without these items. The 1 means put in; deletion is recorded
    // with 0.
    if (InInvalHandler *handler =
            observer ? static_cast<InDocumentObserver *>(observer.get())->GetInvalHandler() : nullptr)
        handler->RecordItems(items, 1);
    // The box copy reports what it put into the document.
    if (InPendingBoxCopy::Get() == 1)
        return;
    IxLayoutEventManager *layout = IxLayoutEventManager::Get();
    if (!layout)
        return;
    const IxUIDRef doc = InLayoutMsgCmdUtils::DocumentOf(items);
    IxUIDRefList list;
    // Three items give three references in the same order. An empty item list that has a database
    // still leads to a call, with an empty list.
    InLayoutMsgCmdUtils::AppendAll(items, list);
    InTellReceivers(layout, [&](IxLayoutEventReceiver &receiver) { receiver.OnPutIntoDoc(doc, list); });
}

PMString InPutIntoDocMsgCmd::CreateName() {
    return PMString("0xAD000kInPutIntoDocMsgCmdKey", PMString::kNoTranslate);
}
