/*
 * Keeps an ordered list of text pairs in a heap array that is made by a function passed at
 * construction. Set looks a source up linearly and either appends or fills in the pair, while Sort
 * orders the list once. After Clear the array is gone, and EnsureEntries makes it anew before the
 * next write.
 */
#include "base/core/container/TrEntry2Table.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace {

_TrEntry2Arr *MakeTrEntry2Arr() {
    return psys::New<_TrEntry2Arr>();
}

} // namespace

int32_t _Tr2FromComp::Compare(const ZTObject *a, const ZTObject *b) const {
    const _TrEntry2 *x = ZTItemOf<_TrEntry2>(a);
    const _TrEntry2 *y = ZTItemOf<_TrEntry2>(b);
    const int32_t r = x->from.Compare(y->from);
    return r != 0 ? r : x->to.Compare(y->to);
}

TrEntry2Table::TrEntry2Table(int32_t n) : TrEntry2Table(n, MakeTrEntry2Arr) {}

// The maker is passed as a function because a virtual call in this constructor would not reach the
// derived class.
TrEntry2Table::TrEntry2Table(int32_t n, MakeArray make) : m_make(make), m_entries(make()) {
    if (m_entries && n > 0)
        m_entries->SetSize(n);
}

void TrEntry2Table::Clear() {
    psys::Delete(m_entries); // virtual destructor: the array may be a derived one
    m_entries = nullptr;
}

void TrEntry2Table::Reset(int32_t n) {
    if (m_entries)
        m_entries->SetSize(n);
}

// Uses the stored maker, so a table refilled after Clear gets the same array type as before.
int32_t TrEntry2Table::EnsureEntries() {
    if (!m_entries)
        m_entries = m_make();
    return m_entries ? 0 : ZTErr::ALLOCERR;
}

int32_t TrEntry2Table::FindFrom(const ZTWString &text) const {
    const int32_t n = GetCount();
    for (int32_t i = 0; i < n; ++i)
        if (m_entries->GetAt(i).from == text)
            return i;
    return -1;
}

// For example, Set("Yes", "") appends a pair, Set("Yes", "Oui") fills it, and a later Set("Yes",
// "Si") changes nothing and still returns 0.
int32_t TrEntry2Table::Set(const ZTWString &from, const ZTWString &to) {
    int32_t rc = EnsureEntries();
    if (rc != 0)
        return rc;
    const int32_t i = FindFrom(from);
    if (i < 0) {
        _TrEntry2 entry;
        entry.from = from;
        entry.to = to;
        return m_entries->Add(entry);
    }
    // A placeholder translation (none yet, or the source itself) gives way to a real one.
    _TrEntry2 &entry = m_entries->GetAt(i);
    if (entry.to.IsEmpty() || entry.to == entry.from)
        entry.to = to;
    return 0;
}

int32_t TrEntry2Table::Sort() {
    if (!m_entries)
        return 0;
    _Tr2FromComp comparator;
    return m_entries->Sort(&comparator);
}

int32_t LBArrayRemoveAt(TrEntry2Table &table, int32_t i) {
    if (table.m_entries && i >= 0 && i < table.m_entries->GetCount())
        table.m_entries->RemoveAt(i);
    return 0;
}
