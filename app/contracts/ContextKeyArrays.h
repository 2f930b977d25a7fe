// How the current context compares and copies its key lists: as multisets of keys (key columns
// only, ZTDataSetKeyComparator), so that the order does not matter but a repeated key does;
// [A, A] is not the same selection as [A, B].
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSetKeyComparator.h"

#include <cstdint>

namespace context_key_arrays {

inline int32_t CountKey(const ZTObjArr &keys, const ZTObject &key) {
    const ZTDataSetKeyComparator comparator;
    int32_t count = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (keys.GetAt(i) && comparator.Compare(keys.GetAt(i), &key) == 0)
            ++count;
    return count;
}

} // namespace context_key_arrays

// True when both lists hold the same keys, each as often, in any order.
inline bool SameContextKeys(const ZTObjArr &a, const ZTObjArr &b) {
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i) {
        const ZTObject *key = a.GetAt(i);
        if (!key || context_key_arrays::CountKey(a, *key) != context_key_arrays::CountKey(b, *key))
            return false;
    }
    return true;
}
