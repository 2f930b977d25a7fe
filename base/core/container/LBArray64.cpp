/*
 * Instantiates the shared list templates for 64-bit keys with wide texts; comparison and removal
 * forward to the shared code.
 */
#include "base/core/container/LBArray64.h"

template class _LBEntryList<int64_t, _LBEntry64, _LBArr64>;
template class _LBKeyedList<int64_t, _LBEntry64, _LBArr64, _LB64EntComp>;

int32_t _LB64EntComp::Compare(const ZTObject *a, const ZTObject *b) const {
    return _LBCompareEntries<_LBEntry64>(kind, a, b);
}

int32_t LBArrayRemoveAt(LBArray64 &list, int32_t i) {
    return list.RemoveAt(i);
}
