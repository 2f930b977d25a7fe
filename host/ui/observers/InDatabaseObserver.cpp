#include "host/ui/observers/InDatabaseObserver.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/InCmdRunner.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_database_observer {

// Host objects that never carry the plug-in's records.
bool IsIgnoredClass(ClassID cls) {
    return cls == 0xBF07 || (cls >= 0x14509 && cls <= 0x14512);
}

} // namespace in_database_observer

void InDatabaseObserver::NewUID(IDataBase *db, UID uid, ClassID cls) {
    if (!db || in_database_observer::IsIgnoredClass(cls))
        return;
    // Only page items take part.
    InterfacePtr<IPMUnknown> hierarchy(db->Instantiate(uid, hostid::kInterface_2C04));
    if (!hierarchy)
        return;
    // The document-reference data is the host's, bound under the plug-in's id.
    InterfacePtr<ICmdItemRefData> pending(
        static_cast<ICmdItemRefData *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD025)));
    if (!pending)
        return;
    const UIDRef source = pending->GetRef();
    IDataBase *sourceDb = source.GetDataBase();
    if (!sourceDb || source.GetUID() == kInvalidUID)
        return;
    InterfacePtr<IPartnerUIDData> owner(
        static_cast<IPartnerUIDData *>(sourceDb->Instantiate(source.GetUID(), IPartnerUIDData::kDefaultIID)));
    if (!owner)
        return;
    // The pending records wait for a copy of their own page item's class.
    if (sourceDb->GetClass(owner->Get()) != cls)
        return;
    InterfacePtr<IInMultyStorageData> records(
        static_cast<IInMultyStorageData *>(sourceDb->Instantiate(source.GetUID(), IInMultyStorageData::kDefaultIID)));
    if (!records || records->GetCount() == 0)
        return;
    InterfacePtr<IInMultyStorageItem> item(
        static_cast<IInMultyStorageItem *>(db->Instantiate(uid, IInMultyStorageItem::kDefaultIID)));
    if (!item)
        return;
    for (int32_t i = 0; i < records->GetCount(); ++i) {
        ICommand *command = item->CreateAddCmd(*records->GetAt(i));
        if (!command)
            continue;
        ZTDiscard(InCmdRunner::Process(command, 0), "the runner logs a failed command through the error handler");
        command->Release();
    }
    pending->Set(UIDRef(nullptr, kInvalidUID));
}
