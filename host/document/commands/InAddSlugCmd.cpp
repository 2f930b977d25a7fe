#include "host/document/commands/InAddSlugCmd.h"

#include "host/core/IInCMBufferData.h"
#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/IInMultyStorageList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

void InAddSlugCmd::Do() {
    IDataBase *db = GetItemDataBase();
    InterfacePtr<IInMultyStorageItem> item(QueryItem());
    InterfacePtr<IInMultyStorageList> list(QueryStorageList());
    if (!db || !item || !list) {
        Fail();
        return;
    }
    UID storage = item->GetStorageUID();
    if (storage == kInvalidUID) {
        storage = db->NewUID(hostid::kClass_AD02F);
        if (storage == kInvalidUID) {
            Fail();
            return;
        }
        const UID pageItem = GetPageItemUID();
        // The item's UID list names the storage object, so that the host copies it with the item.
        InterfacePtr<IItemUIDRoster> uids(
            static_cast<IItemUIDRoster *>(db->Instantiate(pageItem, IItemUIDRoster::kDefaultIID)));
        if (uids && !uids->Contains(storage))
            uids->Append(storage);
        InterfacePtr<IPartnerUIDData> owner(
            static_cast<IPartnerUIDData *>(db->Instantiate(storage, IPartnerUIDData::kDefaultIID)));
        if (owner)
            owner->Set(pageItem);
        item->SetStorageUID(storage);
        list->Append(storage);
    }
    InMultyStorageCmd::Do();
}

void InAddSlugCmd::Apply() {
    InterfacePtr<IInMultyStorageData> data(QueryStorageData());
    InterfacePtr<IInCMBufferData> buffer(this, IInCMBufferData::kDefaultIID);
    if (!data || !buffer)
        return;
    if (data->Add(*buffer->Get()) != 0)
        Fail();
}

PMString InAddSlugCmd::CreateName() {
    return PMString("0xAD000kAddSlugCmdKey", PMString::kNoTranslate);
}
