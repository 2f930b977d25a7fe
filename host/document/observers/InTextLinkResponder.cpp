/*
 * Answers the text-link signal by collecting the page items behind the frames of the linked
 * stories and putting them to the layout receivers. Respond gathers first, with PageItemOf mapping
 * each frame entry to its item, then asks for consent, and only then either tells the receivers or
 * sets the global error code.
 */
#include "host/document/observers/InTextLinkResponder.h"

#include "host/core/InUIDRefConvert.h"
#include "host/document/common/InReceiverLoop.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_text_link_responder {

// The page item an entry of a story's frame list belongs to: the item a text on a path names, or
// the entry's parent.
UID PageItemOf(IDataBase *db, UID entry) {
    // The path is tried first because it names the item directly, and the parent is only the
    // fallback. An entry with neither interface gives kInvalidUID, which Respond leaves out.
    InterfacePtr<IColumnPathOwner> path(
        static_cast<IColumnPathOwner *>(db->Instantiate(entry, IColumnPathOwner::kDefaultIID)));
    if (path)
        return path->GetPathItemUID();
    InterfacePtr<IPageItemTree> hierarchy(
        static_cast<IPageItemTree *>(db->Instantiate(entry, IPageItemTree::kDefaultIID)));
    return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
}

} // namespace in_text_link_responder

void InTextLinkResponder::Respond(ISignalMgr *signalMgr) {
    if (!signalMgr || signalMgr->GetServiceID() != hostid::kSignal_21C)
        return;
    InterfacePtr<ICmdItemListData> data(signalMgr, ICmdItemListData::kDefaultIID);
    IxLayoutEventManager *layout = IxLayoutEventManager::Get();
    if (!data || !layout)
        return;
    const UIDList &linked = data->GetList();
    IDataBase *db = linked.GetDataBase();
    if (!db)
        return;
    IxUIDRefList items;
    for (int32_t i = 0; i < linked.Length(); ++i) {
        InterfacePtr<ITextLinkFrameRoster> frames(
            static_cast<ITextLinkFrameRoster *>(db->Instantiate(linked.At(i), ITextLinkFrameRoster::kDefaultIID)));
        for (int32_t k = 0; frames && k < frames->GetFrameCount(); ++k) {
            const UID item = in_text_link_responder::PageItemOf(db, frames->GetNthFrameUID(k));
            const IxUIDRef handle = UIDRefToIxUIDRef(UIDRef(db, item));
            // Several entries can lead to the same page item, so Find keeps the list free of
            // duplicates. If Add fails, the method ends without asking, telling or setting an
            // error code.
            if (item != kInvalidUID && items.Find(handle) < 0 && items.Add(handle) != 0)
                return;
        }
    }
    const IxUIDRef document = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    // The asking is finished before the telling starts, so no receiver hears of a join that
    // another one refuses.
    if (InAskReceivers(layout, [&](IxLayoutEventReceiver &r) { return r.MayJoinItems(document, items); })) {
        InTellReceivers(layout, [&](IxLayoutEventReceiver &r) { r.OnItemsJoined(document, items); });
        return;
    }
    // The signal is heard inside the link command: failing it takes the link back.
    ErrorUtils::PMSetGlobalErrorCode(kCancel);
}
