// The design shared by the keyed entry lists: a thin handle that creates its entry array on
// the first entry and, for the lists of wide texts, in sorted mode owns the comparator of
// that order. Sort kinds: 1 key ascending, 2 key descending, 3 text in locale order, 4 the
// same ignoring case.
#pragma once

#include <cstdint>
#include <new>

#include "base/core/container/ZTDynArr2.h"
#include "base/core/container/ZTSortAlgo.h"
#include "base/core/container/_LBEntryList.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/Memory.h"

// Three-way comparison of two entries by kind. Keys are compared, never subtracted: a
// difference does not fit the result for keys far apart.
template <class Entry> int32_t _LBCompareEntries(int32_t kind, const ZTObject *a, const ZTObject *b) {
    const Entry *x = ZTItemOf<Entry>(a);
    const Entry *y = ZTItemOf<Entry>(b);
    switch (kind) {
    case 1:
        return ZTSortAlgo::CompareValues(x->key, y->key);
    case 2:
        return ZTSortAlgo::CompareValues(y->key, x->key);
    case 3:
        return x->text.Compare(y->text);
    case 4:
        return x->text.CompareNoCase(y->text);
    default:
        return 0;
    }
}

template <class Key, class Entry, class Arr, class Comp> class _LBKeyedList : public _LBEntryList<Key, Entry, Arr> {
    using Base = _LBEntryList<Key, Entry, Arr>;

public:
    _LBKeyedList() = default;
    ~_LBKeyedList() { Clear(); }

    // Deletes the entries and the comparator and leaves sorted mode.
    void Clear() {
        this->DeleteEntries();
        psys::Delete(m_comparator);
        m_comparator = nullptr;
        m_sorted = 0;
    }

    bool IsSorted() const { return m_sorted != 0; }
    // The order of sorted mode, 0 when the list is not sorted.
    int32_t GetSortKind() const { return m_sorted ? m_comparator->kind : 0; }

    // Refused without an error in sorted mode.
    int32_t Swap(int32_t i, int32_t j) {
        if (!m_entries)
            return 0;
        int32_t rc = m_entries->Swap(i, j);
        return rc == ZTErr::ARR_ISSORTED ? 0 : rc;
    }

    // Ignored while the list is sorted by text.
    void SetTextAt(int32_t i, const ZTWString &text) {
        if (this->Valid(i) && !(m_sorted && (m_comparator->kind == 3 || m_comparator->kind == 4)))
            m_entries->GetAt(i).text = text;
    }

    // Ignored while the list is sorted by key.
    void SetKeyAt(int32_t i, Key key) {
        if (this->Valid(i) && !(m_sorted && (m_comparator->kind == 1 || m_comparator->kind == 2)))
            m_entries->GetAt(i).key = key;
    }

    // Kind 0 leaves sorted mode; kinds 1 to 4 enter it and sort at once.
    int32_t SetSortKind(int32_t kind) {
        if (kind == 0) {
            if (m_entries)
                m_entries->SetSorted(0, m_comparator);
            m_sorted = 0;
            return 0;
        }
        int32_t rc = this->EnsureEntries();
        if (rc == 0)
            rc = EnsureComparator();
        if (rc != 0)
            return rc;
        if (m_sorted && m_comparator->kind == static_cast<int16_t>(kind))
            return 0;
        m_comparator->kind = static_cast<int16_t>(kind);
        rc = m_entries->SetSorted(1, m_comparator);
        m_sorted = rc == 0 ? 1 : 0;
        return rc;
    }

    // One-time orderings: the list is ordered but not kept in order.
    int32_t SortByKey(int32_t ascending) { return OrderOnce(ascending ? 1 : 2); }
    int32_t SortByText(int32_t ignoreCase) { return OrderOnce(ignoreCase ? 4 : 3); }

    // Leaves sorted mode, then orders the entries once with the comparator.
    int32_t Sort(const ZTComparator *comparator) {
        SetSortKind(0);
        if (this->GetCount() < 2)
            return 0;
        return m_entries->Sort(comparator);
    }

    // Binary search when sorted by key; otherwise the last entry with the key. -1 when none.
    int32_t FindKey(Key key) const {
        if (m_entries && m_sorted && (m_comparator->kind == 1 || m_comparator->kind == 2)) {
            Entry probe;
            probe.key = key;
            return m_entries->FindWith(probe, nullptr);
        }
        return Base::FindKey(key);
    }

    // Binary search when sorted by text in locale order; otherwise the last entry with
    // exactly the same units. -1 when none.
    int32_t FindText(const ZTWString &text) const {
        if (m_entries && m_sorted && m_comparator->kind == 3) {
            Entry probe;
            probe.text = text;
            return m_entries->FindWith(probe, nullptr);
        }
        return Base::FindText(text);
    }

    int32_t FindEntry(const ZTWString &text, Key key, const ZTComparator *comparator) const {
        if (this->GetCount() == 0)
            return -1;
        Entry probe;
        probe.key = key;
        probe.text = text;
        return m_entries->FindWith(probe, comparator);
    }

    // Copies the entries and, for a sorted source, its sort kind (with a comparator of its own).
    int32_t CopyFrom(const _LBKeyedList &other) {
        if (&other == this)
            return 0;
        m_sorted = 0;
        int32_t rc = this->CopyEntriesFrom(other);
        if (rc != 0)
            return rc;
        if (other.m_sorted) {
            rc = this->EnsureEntries();
            if (rc == 0)
                rc = EnsureComparator();
            if (rc != 0)
                return rc;
            m_comparator->kind = other.m_comparator->kind;
            rc = m_entries->SetSorted(1, m_comparator);
            if (rc != 0)
                return rc;
            m_sorted = 1;
        }
        return 0;
    }

protected:
    using Base::m_entries;

    int32_t EnsureComparator() {
        if (!m_comparator)
            m_comparator = psys::New<Comp>();
        return m_comparator ? 0 : ZTErr::ALLOCERR;
    }

    int32_t OrderOnce(int16_t kind) {
        if (this->GetCount() < 2)
            return 0;
        if (m_sorted && m_comparator->kind == kind)
            return 0;
        if (m_sorted)
            SetSortKind(0);
        Comp once;
        once.kind = kind;
        return m_entries->Sort(&once);
    }

    Comp *m_comparator = nullptr;
    int32_t m_sorted = 0;
};
