/*
 * Links a storage object to its page item when the host deletes or copies it. For a delete, the
 * owner UID kept on this object leads to the page item, and a command is made only if that item
 * carries the records interface. For a copy, this object's reference is left on the root of the
 * destination database.
 */
#include "host/document/storage/InMultyStorageScrapItem.h"

#include "host/core/IInMultyStorageItem.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

ICommand *InMultyStorageScrapItem::CreateDeleteCommand(const UIDList *) {
    InterfacePtr<IPartnerUIDData> owner(static_cast<IPartnerUIDData *>(QueryInterface(IPartnerUIDData::kDefaultIID)));
    IDataBase *db = ::GetDataBase(GetBoss());
    const UID item = owner ? owner->Get() : kInvalidUID;
    if (!db || item == kInvalidUID)
        return nullptr;
    InterfacePtr<IInMultyStorageItem> storageItem(
        static_cast<IInMultyStorageItem *>(db->Instantiate(item, IInMultyStorageItem::kDefaultIID)));
    if (!storageItem)
        return nullptr;
    // The item is only looked up, not put in the command, whose empty list still carries the
    // database.
    ICommand *command = CmdUtils::CreateCommand(hostid::kClass_AD032);
    if (command)
        command->SetItemList(UIDList(db));
    return command;
}

void InMultyStorageScrapItem::AfterCopy(IDataBase *destination, UID) {
    const UIDRef source = ::GetUIDRef(GetBoss());
    // A copy within the same database leaves no pending record.
    if (!destination || destination == source.GetDataBase())
        return;
    // The destination's copy-source record: the database observer completes the copy from it.
    InterfacePtr<ICmdItemRefData> pending(
        static_cast<ICmdItemRefData *>(destination->Instantiate(destination->GetRootUID(), hostid::kInterface_AD025)));
    if (pending)
        pending->Set(source);
}
