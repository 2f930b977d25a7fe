/*
 * Unlinks a storage object from the two lists that name it, first the list of its owner and then
 * the document's. The command carries the storage as item reference data, and its item list leads
 * to the document's list.
 */
#include "host/document/commands/InSubItemFromMultyStorageCmd.h"

#include "host/core/IInMultyStorageList.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

void InSubItemFromMultyStorageCmd::Do() {
    const UIDList &items = GetItemListReference(0);
    IDataBase *db = items.GetDataBase();
    if (items.IsEmpty() || !db)
        return;
    InterfacePtr<IInMultyStorageList> list(
        static_cast<IInMultyStorageList *>(db->Instantiate(items.At(0), IInMultyStorageList::kDefaultIID)));
    InterfacePtr<ICmdItemRefData> uidData(this, ICmdItemRefData::kDefaultIID);
    if (!list || !uidData)
        return;
    const UID storage = uidData->GetRef().GetUID();
    // An object the document does not list ends the command here, before the owner's list is
    // touched.
    if (list->IndexOf(storage) < 0)
        return;
    InterfacePtr<IPartnerUIDData> owner(
        static_cast<IPartnerUIDData *>(db->Instantiate(storage, IPartnerUIDData::kDefaultIID)));
    const UID ownerUID = owner ? owner->Get() : kInvalidUID;
    // The owner may already be gone; the document's entry is then still removed below.
    if (ownerUID != kInvalidUID && db->IsValidUID(ownerUID)) {
        InterfacePtr<IItemUIDRoster> uids(
            static_cast<IItemUIDRoster *>(db->Instantiate(ownerUID, IItemUIDRoster::kDefaultIID)));
        if (uids && uids->Contains(storage))
            uids->Remove(storage);
    }
    list->Remove(storage);
}

PMString InSubItemFromMultyStorageCmd::CreateName() {
    return PMString("0xAD000kSubItemFromMultyStorageCmdKey", PMString::kNoTranslate);
}
