/*
 * Implements the byte-text keyed list over the shared _LBEntryList template, whose instantiation
 * for this entry type lives here.
 */
#include "base/core/container/LBArray.h"

template class _LBEntryList<int32_t, LBArrayEntry, LBArr>;

int32_t _LBEntCmp::Compare(const ZTObject *a, const ZTObject *b) const {
    return _LBCompareEntries<LBArrayEntry>(m_kind, a, b);
}

void LBArray::Clear() {
    DeleteEntries();
}

void LBArray::SetTextAt(int32_t i, const ZTString &text) {
    if (Valid(i))
        m_entries->GetAt(i).text = text;
}

int32_t LBArray::SortByText(int32_t ignoreCase) {
    if (GetCount() < 1)
        return 0;
    // A nonzero ignoreCase selects kind 4, zero selects kind 3; the comparator exists only for
    // this call.
    _LBEntCmp once(ignoreCase ? 4 : 3);
    return m_entries->Sort(&once);
}

int32_t LBArray::CopyFrom(const LBArray &other) {
    if (&other == this)
        return 0;
    return CopyEntriesFrom(other);
}

int32_t LBArrayRemoveAt(LBArray &list, int32_t i) {
    return list.RemoveAt(i);
}
