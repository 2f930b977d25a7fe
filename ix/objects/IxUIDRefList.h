// A list of handles: a fixed-item array of IxUIDRef values that can keep itself sorted with a
// comparator of its own.
#pragma once

#include "base/core/container/ZTDynArr.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class IxUIDRefComparator;

class IxUIDRefList : public ZTDynArr {
public:
    // Empty, unsorted; the first item allocates room for ten.
    IxUIDRefList();
    explicit IxUIDRefList(const IxUIDRef &handle);
    IxUIDRefList(const IxUIDRefList &) = delete;
    IxUIDRefList &operator=(const IxUIDRefList &) = delete;
    ~IxUIDRefList() override;

    // The item's address, or null outside 0 ... count - 1.
    IxUIDRef *GetAt(int32_t i) const { return static_cast<IxUIDRef *>(ZTDynArr::GetAt(i)); }

    // Sorted insert on a sorted list, else appended. 0 or 0x70019.
    [[nodiscard]] int32_t Add(const IxUIDRef &handle);
    // 0x70024 when a sorted list would lose its order, 0x70019 when the block cannot grow.
    [[nodiscard]] int32_t InsertAt(int32_t i, const IxUIDRef &handle);
    using ZTDynArr::RemoveAt;
    // Index of a handle with the same database and id (the spare and extra words do not count),
    // or -1. Unsorted without own comparator: the last such one.
    int32_t Find(const IxUIDRef &handle) const;
    // Adds every item of other in order; the first failure ends it and is returned.
    [[nodiscard]] int32_t Append(const IxUIDRefList &other);
    // Removes one occurrence here per item of other; answers the count of other.
    [[nodiscard]] int32_t RemoveList(const IxUIDRefList &other);
    // Non-zero: sorts at once with the list's own comparator and keeps it sorted. 0: the items
    // keep their order and the list stops sorting. 0 or 0x70019.
    [[nodiscard]] int32_t SetSorted(int32_t flag);

private:
    IxUIDRefComparator *m_ownComparator = nullptr;
};
