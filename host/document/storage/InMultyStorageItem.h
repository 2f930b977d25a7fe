// The records side of every page item (memory only). It remembers the UID of the item's storage
// object once found, but trusts it only while that object still exists and names this item as its
// owner: an undone add leaves the remembered UID behind.
#pragma once

#include "host/core/IInMultyStorageItem.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/UIDRef.h"

class InMultyStorageItem : public CPMUnknown<IInMultyStorageItem> {
public:
    explicit InMultyStorageItem(IPMUnknown *boss) : CPMUnknown<IInMultyStorageItem>(boss) {}

    IInMultyStorageData *QueryStorageData() const override;
    UID GetStorageUID() const override;
    void SetStorageUID(UID uid) override { m_storage = uid; }
    ICommand *CreateAddCmd(const ZTBuffer &buffer) const override;
    ICommand *CreateSetCmd(int32_t index, const ZTBuffer &buffer) const override;
    ICommand *CreateDelCmd(int32_t index) const override;
    ICommand *CreateDelAllCmd() const override;

private:
    // This page item's database and UID.
    UIDRef GetItemRef() const;
    ICommand *MakeCommand(ClassID commandClass) const;

    mutable UID m_storage = kInvalidUID;
};
