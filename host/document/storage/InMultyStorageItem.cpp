/*
 * Finds the storage object that holds a page item's records and makes the commands that change
 * them. GetStorageUID is the centre: it gives the remembered UID while IsOwnStorage accepts it,
 * and otherwise searches the document's list by owner. QueryStorageData and CreateDelAllCmd build
 * on it. The create methods change no records themselves; they return a command aimed at this
 * item, with the index and bytes placed on the command's own data interfaces.
 */
#include "host/document/storage/InMultyStorageItem.h"

#include "host/core/IInCMBufferData.h"
#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_multy_storage_item {

constexpr ClassID kStorageClass = hostid::kClass_AD02F;

// The storage object is this item's while it exists, is a storage object, names the item as its
// owner and is listed by the document. A remembered UID that fails any of these is stale (an undone
// add, a deleted item's object, a UID reused by the host).
bool IsOwnStorage(IDataBase *db, UID storage, UID item) {
    // The tests run left to right, so GetClass is asked only about a UID that the database calls
    // valid.
    if (!db || storage == kInvalidUID || !db->IsValidUID(storage) || db->GetClass(storage) != kStorageClass)
        return false;
    InterfacePtr<IPartnerUIDData> owner(
        static_cast<IPartnerUIDData *>(db->Instantiate(storage, IPartnerUIDData::kDefaultIID)));
    // Catches a UID that now belongs to another item's storage object, which passes the class test
    // above.
    if (!owner || owner->Get() != item)
        return false;
    // The list is on the database's root object, so it is found without knowing anything about the
    // item.
    InterfacePtr<IInMultyStorageList> list(
        static_cast<IInMultyStorageList *>(db->Instantiate(db->GetRootUID(), IInMultyStorageList::kDefaultIID)));
    return list && list->IndexOf(storage) >= 0;
}

} // namespace in_multy_storage_item

UIDRef InMultyStorageItem::GetItemRef() const {
    return ::GetUIDRef(GetBoss());
}

// The caller must release the returned interface. Null also covers the ordinary case of an item
// that has no storage object.
IInMultyStorageData *InMultyStorageItem::QueryStorageData() const {
    const UID storage = GetStorageUID();
    IDataBase *db = GetItemRef().GetDataBase();
    if (!db || storage == kInvalidUID)
        return nullptr;
    return static_cast<IInMultyStorageData *>(db->Instantiate(storage, IInMultyStorageData::kDefaultIID));
}

// Const although it updates m_storage, which is a mutable cache. Say item 120 remembers storage
// 300 and the add is undone: IsOwnStorage refuses 300, the cache is reset, the list has no entry
// for 120, and the result is kInvalidUID. Should 300 be listed for 120 again, the next call finds
// and remembers it.
UID InMultyStorageItem::GetStorageUID() const {
    using namespace in_multy_storage_item;
    const UIDRef item = GetItemRef();
    IDataBase *db = item.GetDataBase();
    if (m_storage != kInvalidUID && IsOwnStorage(db, m_storage, item.GetUID()))
        return m_storage;
    // Reset before the early returns below, so a refused UID is not kept when the database or the
    // list is missing.
    m_storage = kInvalidUID;
    if (!db)
        return kInvalidUID;
    InterfacePtr<IInMultyStorageList> list(
        static_cast<IInMultyStorageList *>(db->Instantiate(db->GetRootUID(), IInMultyStorageList::kDefaultIID)));
    if (!list)
        return kInvalidUID;
    const int32_t index = list->IndexOfOwner(item.GetUID());
    if (index >= 0)
        m_storage = list->GetAt(index);
    return m_storage;
}

// The command's target is the page item and not its storage object, which need not exist when the
// first record is added.
ICommand *InMultyStorageItem::MakeCommand(ClassID commandClass) const {
    ICommand *command = CmdUtils::CreateCommand(commandClass);
    if (command)
        command->SetItemList(UIDList(GetItemRef()));
    return command;
}

// The buffer is handed to the command's data interface now, while the record is added only when
// the command runs. The caller must release the command.
ICommand *InMultyStorageItem::CreateAddCmd(const ZTBuffer &buffer) const {
    ICommand *command = MakeCommand(hostid::kClass_AD02C);
    if (!command)
        return nullptr;
    InterfacePtr<IInCMBufferData> data(
        static_cast<IInCMBufferData *>(command->QueryInterface(IInCMBufferData::kDefaultIID)));
    if (data)
        data->Set(buffer);
    return command;
}

// The index is passed on unchecked; nothing here compares it with the number of records.
ICommand *InMultyStorageItem::CreateSetCmd(int32_t index, const ZTBuffer &buffer) const {
    ICommand *command = MakeCommand(hostid::kClass_AD02D);
    if (!command)
        return nullptr;
    InterfacePtr<IInt32Value> indexData(static_cast<IInt32Value *>(command->QueryInterface(IInt32Value::kDefaultIID)));
    if (indexData)
        indexData->Set(index);
    InterfacePtr<IInCMBufferData> data(
        static_cast<IInCMBufferData *>(command->QueryInterface(IInCMBufferData::kDefaultIID)));
    if (data)
        data->Set(buffer);
    return command;
}

ICommand *InMultyStorageItem::CreateDelCmd(int32_t index) const {
    ICommand *command = MakeCommand(hostid::kClass_AD02E);
    if (!command)
        return nullptr;
    InterfacePtr<IInt32Value> indexData(static_cast<IInt32Value *>(command->QueryInterface(IInt32Value::kDefaultIID)));
    if (indexData)
        indexData->Set(index);
    return command;
}

// Unlike the other create methods, this one looks for the storage object first. Null can therefore
// mean that the item has nothing to delete, not only that no command could be made.
ICommand *InMultyStorageItem::CreateDelAllCmd() const {
    if (GetStorageUID() == kInvalidUID)
        return nullptr;
    return MakeCommand(hostid::kClass_AD030);
}
