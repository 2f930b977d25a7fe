// The records of one page item, kept on its storage object: an ordered list of byte buffers, each
// the written form of one storage record. The list does not look into the buffers.
#pragma once

#include <cstdint>

#include "base/core/stream/ZTBufPtrArr.h"
#include "base/core/stream/ZTBuffer.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/IPMUnknown.h"

class IInMultyStorageData : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = hostid::kInterface_AD017 };
    // Slot 3: deletes every buffer.
    virtual void Clear() = 0;
    // Slot 4.
    virtual int32_t GetCount() const = 0;
    // Slot 5: the buffer at the index (below the count), held by the list.
    virtual ZTBuffer *GetAt(int32_t index) const = 0;
    // Slot 6: empties the caller's array, then appends a copy of every buffer. 0 or 0x70019.
    [[nodiscard]] virtual int32_t CopyTo(ZTBufPtrArr &array) const = 0;
    // Slot 7: copies the bytes into the buffer at the index (below the count).
    virtual void SetAt(int32_t index, const ZTBuffer &buffer) = 0;
    // Slot 8: the list becomes copies of the array's buffers. 0 or 0x70019.
    [[nodiscard]] virtual int32_t SetAll(const ZTBufPtrArr &array) = 0;
    // Slot 9: appends a copy. 0 or 0x70019.
    [[nodiscard]] virtual int32_t Add(const ZTBuffer &buffer) = 0;
    // Slot 10: inserts a copy at the index. 0, the array's error or 0x70019.
    [[nodiscard]] virtual int32_t InsertAt(int32_t index, const ZTBuffer &buffer) = 0;
    // Slot 11: removes and deletes the buffer at the index; nothing for an index outside.
    virtual void RemoveAt(int32_t index) = 0;

protected:
    ~IInMultyStorageData() = default;
};
