/*
 * Swaps the partner UID stored on the first listed item with the UID in the command's reference; a
 * second run swaps them back, which is how undo and redo work.
 */
#include "host/document/marks/InSetUIDMarkTextCmd.h"

#include "platform/hostsim/sdk/InterfacePtr.h"

void InSetUIDMarkTextCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (!db || items.Length() == 0 || items.At(0) == kInvalidUID)
        return;
    InterfacePtr<ICmdItemRefData> reference(this, ICmdItemRefData::kDefaultIID);
    InterfacePtr<IPartnerUIDData> partner(
        static_cast<IPartnerUIDData *>(db->Instantiate(items.At(0), IPartnerUIDData::kDefaultIID)));
    if (!reference || !partner)
        return;
    const UIDRef next = reference->GetRef();
    const UID old = partner->Get();
    partner->Set(next.GetUID());
    // The partner data gives a bare UID, so the former one is paired with the incoming reference's
    // database.
    reference->Set(UIDRef(next.GetDataBase(), old));
}

PMString InSetUIDMarkTextCmd::CreateName() {
    return PMString("0xAD000kInSetUIDMarkTextCmdKey", PMString::kNoTranslate);
}

void InSetUIDMarkTextCmd::Undo() {
    Do();
}
void InSetUIDMarkTextCmd::Redo() {
    Do();
}
