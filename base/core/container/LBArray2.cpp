/*
 * Instantiates the shared list templates for 32-bit keys with wide texts and adds the export of
 * the keys to a ZTKeyArr.
 */
#include "base/core/container/LBArray2.h"

#include "base/core/container/ZTKeyArr.h"

template class _LBEntryList<int32_t, _LBEntry2, _LBArr2>;
template class _LBKeyedList<int32_t, _LBEntry2, _LBArr2, _LBEntComp>;

int32_t _LBEntComp::Compare(const ZTObject *a, const ZTObject *b) const {
    return _LBCompareEntries<_LBEntry2>(kind, a, b);
}

int32_t LBArray2::GetKeys(ZTKeyArr &keys) const {
    // Old keys go first; when an Add fails, the keys copied so far remain.
    keys.FreeBlock();
    for (int32_t i = 0; i < GetCount(); ++i) {
        int32_t rc = keys.Add(m_entries->GetAt(i).key);
        if (rc != 0)
            return rc;
    }
    return 0;
}

int32_t LBArrayRemoveAt(LBArray2 &list, int32_t i) {
    return list.RemoveAt(i);
}
