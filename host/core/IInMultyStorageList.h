// The document's list of storage objects, on the root object of its database, in the order they
// were added.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"

class IInMultyStorageData;
class IInMultyStorageItem;

class IInMultyStorageList : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = hostid::kInterface_AD019 };
    // Slot 3: the records of the storage object at the index (counted), or null.
    virtual IInMultyStorageData *QueryStorageData(int32_t index) const = 0;
    // Slot 4.
    virtual UID GetAt(int32_t index) const = 0;
    // Slot 5: the item interface of the owner page item of the storage object at the index.
    virtual IInMultyStorageItem *QueryItem(int32_t index) const = 0;
    // Slot 6: the owner page item's UID, kInvalidUID when the object names none.
    virtual UID GetOwner(int32_t index) const = 0;
    // Slot 7.
    virtual int32_t GetCount() const = 0;
    // Slot 8: the first index whose storage object belongs to the page item, -1 when none.
    virtual int32_t IndexOfOwner(UID pageItem) const = 0;
    // Slot 9: -1 when absent.
    virtual int32_t IndexOf(UID storage) const = 0;
    // Slot 10.
    virtual void Append(UID storage) = 0;
    // Slot 11.
    virtual void Insert(UID storage, int32_t index) = 0;
    // Slot 12: nothing when absent.
    virtual void Remove(UID storage) = 0;

protected:
    ~IInMultyStorageList() = default;
};
