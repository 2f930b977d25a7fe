// The records side of a page item: finds the item's storage object and makes the commands that
// change its records. The commands come back unprocessed; the caller processes and releases them.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTBuffer.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"

class ICommand;
class IInMultyStorageData;

class IInMultyStorageItem : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = hostid::kInterface_AD018 };
    // Slot 3: the records of the item's storage object (counted), null without one.
    virtual IInMultyStorageData *QueryStorageData() const = 0;
    // Slot 4: the UID of the item's storage object, kInvalidUID without one.
    virtual UID GetStorageUID() const = 0;
    // Slot 5: what GetStorageUID answers until it is found stale.
    virtual void SetStorageUID(UID uid) = 0;
    // Slot 6: appends a copy of the buffer.
    virtual ICommand *CreateAddCmd(const ZTBuffer &buffer) const = 0;
    // Slot 7: replaces the record at the index.
    virtual ICommand *CreateSetCmd(int32_t index, const ZTBuffer &buffer) const = 0;
    // Slot 8: removes the record at the index.
    virtual ICommand *CreateDelCmd(int32_t index) const = 0;
    // Slot 9: removes the storage object with every record; null when the item has none.
    virtual ICommand *CreateDelAllCmd() const = 0;

protected:
    ~IInMultyStorageItem() = default;
};
