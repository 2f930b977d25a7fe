// Partitions keys into classes of keys that belong to exactly the same of a list of key
// sets. The table support finds the columns that no cell separates with it.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyArrPtrArr.h"
#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

class ZTEquList2 {
public:
    ZTEquList2() = default;
    virtual ~ZTEquList2();

    ZTEquList2(const ZTEquList2 &) = delete;
    ZTEquList2 &operator=(const ZTEquList2 &) = delete;

    // Appends a copy of a non-empty key set (an empty one is ignored); 0x70019 when the copy
    // cannot be made.
    int32_t Add(const ZTKeyArr &keys);
    // Replaces the sets by the classes, each sorted ascending, in the order of the first
    // occurrence of their smallest-placed key. On an error the list is left empty.
    int32_t Partition();
    // The first set that holds the key, null when none.
    const ZTKeyArr *FindSet(int32_t key) const;
    void Clear();

    int32_t GetCount() const { return m_sets.GetCount(); }
    // Unchecked: callers pass 0 <= i < count.
    const ZTKeyArr *GetSetAt(int32_t i) const { return m_sets.GetSet(i); }

private:
    bool Separated(int32_t p, int32_t q) const;

    ZTKeyArrPtrArr m_sets;
};

// Adds each key of source to target unless it is there already; 0 or the target's error.
int32_t ZTKeyArrAddAll(ZTKeyArr &target, const ZTKeyArr &source);
