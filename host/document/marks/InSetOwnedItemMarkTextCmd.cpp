/*
 * Puts the command's item into the strand entry for one index and class, and keeps the entry's
 * former UID in the command for the next run. The story comes from the item list; the index, class
 * and item come from the command's own interfaces.
 */
#include "host/document/marks/InSetOwnedItemMarkTextCmd.h"

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InSetOwnedItemMarkTextCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db || items.Length() == 0 || items.At(0) == kInvalidUID)
        return;
    InterfacePtr<IStoryTextStore> model(
        static_cast<IStoryTextStore *>(db->Instantiate(items.At(0), IStoryTextStore::kDefaultIID)));
    InterfacePtr<IOwnedItemRuns> strand(
        model ? static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID))
              : nullptr);
    InterfacePtr<IInt32Value> index(this, IInt32Value::kDefaultIID);
    InterfacePtr<ICmdItemRefData> reference(this, ICmdItemRefData::kDefaultIID);
    InterfacePtr<IClassIdValue> cls(this, IClassIdValue::kDefaultIID);
    if (!strand || !index || !reference || !cls)
        return;
    const UIDRef item = reference->GetRef();
    // Read before the write: with A in the entry and B in the command, one run leaves B in the
    // entry and A in the command, and a second restores both.
    const UID old = strand->GetItemAt(index->Get(), cls->Get());
    strand->SetItemAt(index->Get(), cls->Get(), item.GetUID());
    reference->Set(UIDRef(item.GetDataBase(), old));
}

PMString InSetOwnedItemMarkTextCmd::CreateName() {
    return PMString("0xAD000kInSetOwnedItemMarkTextCmdKey", PMString::kNoTranslate);
}

void InSetOwnedItemMarkTextCmd::Undo() {
    Do();
}
void InSetOwnedItemMarkTextCmd::Redo() {
    Do();
}
