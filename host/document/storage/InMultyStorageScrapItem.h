// The copy hooks of a storage object. When the host copies a page item into another database, it
// copies the storage object its UID list names and tells the source here; the destination then
// remembers the source as its pending records, which the database observer gives to the new page
// item.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UIDList.h"

class InMultyStorageScrapItem : public CPMUnknown<IScrapItem> {
public:
    explicit InMultyStorageScrapItem(IPMUnknown *boss) : CPMUnknown<IScrapItem>(boss) {}

    // A delete-from-document message command (empty item list of this object's database) when
    // the object names an owner page item with the records interface; else null.
    ICommand *CreateDeleteCommand(const UIDList *items) override;
    void AfterCopy(IDataBase *destination, UID copy) override;
};
