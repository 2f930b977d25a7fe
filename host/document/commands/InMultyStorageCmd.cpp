/*
 * Gives the record commands their way to a page item's storage and their common run and notify
 * steps. Lookups start at the command's item list, go to its database and from there to the item
 * or to the storage list on the root, and they answer null or kInvalidUID as soon as a link is
 * missing. Do calls the virtual Apply, where a derived command makes its change. Removing a whole
 * storage object takes two steps: FindWholeStorage checks that it can be done, then
 * RemoveStorageObject does it.
 */
#include "host/document/commands/InMultyStorageCmd.h"

#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/IInMultyStorageList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InMultyStorageCmd::Fail() {
    ErrorUtils::PMSetGlobalErrorCode(1);
}

IDataBase *InMultyStorageCmd::GetItemDataBase() const {
    return GetItemListReference(0).GetDataBase();
}

// Exactly one item is accepted. A list of 0 or 2 items gives kInvalidUID, so a command does
// nothing rather than pick the first of several.
UID InMultyStorageCmd::GetPageItemUID() const {
    const UIDList &items = GetItemListReference(0);
    return items.Length() == 1 ? items.At(0) : kInvalidUID;
}

IInMultyStorageItem *InMultyStorageCmd::QueryItem() const {
    IDataBase *db = GetItemDataBase();
    const UID item = GetPageItemUID();
    if (!db || item == kInvalidUID)
        return nullptr;
    return static_cast<IInMultyStorageItem *>(db->Instantiate(item, IInMultyStorageItem::kDefaultIID));
}

IInMultyStorageData *InMultyStorageCmd::QueryStorageData() const {
    InterfacePtr<IInMultyStorageItem> item(QueryItem());
    return item ? item->QueryStorageData() : nullptr;
}

IInMultyStorageList *InMultyStorageCmd::QueryStorageList() const {
    IDataBase *db = GetItemDataBase();
    if (!db)
        return nullptr;
    return static_cast<IInMultyStorageList *>(db->Instantiate(db->GetRootUID(), IInMultyStorageList::kDefaultIID));
}

void InMultyStorageCmd::SetUpTarget() {
    // The base class goes first, because the target it sets is read on the next line.
    Command::SetUpTarget();
    IDataBase *target = GetTarget();
    if (!target)
        return;
    // While the plug-in's file handler saves, the records it writes are no step of the user's.
    // The document's flag is the host's boolean data bound under the plug-in's id.
    InterfacePtr<IBooleanValue> saving(
        static_cast<IBooleanValue *>(target->Instantiate(target->GetRootUID(), hostid::kInterface_AD010)));
    // A document without the flag counts as not saving, and the command's undoability is left
    // alone.
    if (saving && saving->Get())
        SetUndoability(kNotUndoable);
}

void InMultyStorageCmd::Do() {
    // Running Apply a second time would repeat the change; a removal by index, for example, would
    // take the next record too.
    if (GetCommandState() == 2)
        return;
    Apply();
}

// The subject sits on the storage data, so an item without such data has no one to tell and the
// method ends quietly.
void InMultyStorageCmd::DoNotify() {
    InterfacePtr<IInMultyStorageData> data(QueryStorageData());
    if (!data)
        return;
    InterfacePtr<ISubject> subject(data.get(), ISubject::kDefaultIID);
    if (subject)
        subject->Change(::GetClass(GetBoss()), hostid::kProtocol_AD017, data.get());
}

// The storage list is required although only the item supplies the UID: the removal that follows
// must also take the object out of that list.
UID InMultyStorageCmd::FindWholeStorage() const {
    InterfacePtr<IInMultyStorageItem> item(QueryItem());
    InterfacePtr<IInMultyStorageList> list(QueryStorageList());
    const UID storage = item && list ? item->GetStorageUID() : kInvalidUID;
    if (storage == kInvalidUID)
        Fail();
    return storage;
}

// The references go first and the object last, so the item's UID list, the storage list and the
// item's cache no longer name the UID when it is deleted. A missing interface skips its own step
// and the rest still run.
void InMultyStorageCmd::RemoveStorageObject(UID storage) {
    IDataBase *db = GetItemDataBase();
    const UID pageItem = GetPageItemUID();
    if (!db || pageItem == kInvalidUID || storage == kInvalidUID)
        return;
    InterfacePtr<IItemUIDRoster> uids(
        static_cast<IItemUIDRoster *>(db->Instantiate(pageItem, IItemUIDRoster::kDefaultIID)));
    if (uids && uids->Contains(storage))
        uids->Remove(storage);
    if (InterfacePtr<IInMultyStorageList> list(QueryStorageList()); list)
        list->Remove(storage);
    if (InterfacePtr<IInMultyStorageItem> item(QueryItem()); item)
        item->SetStorageUID(kInvalidUID);
    db->DeleteUID(storage);
}
