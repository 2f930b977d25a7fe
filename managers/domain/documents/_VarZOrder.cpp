/*
 * Keeps the same entry objects in a hash table, which owns them and answers by key, and in a
 * pointer array sorted by z-order, which gives positions and neighbours. Positions are cached in
 * the entries and renewed lazily: those below the watermark are valid, and a shift in the array
 * lowers it. Methods that alter z-orders in place must leave the array ascending, since nothing
 * re-sorts it afterwards.
 */
#include "managers/domain/documents/_VarZOrder.h"
#include "managers/domain/documents/_ZOrderInfo.h"

#include "base/core/object/ZTErrors.h"

#include <new>

namespace var_zorder {

const _ZOrderInfo *Info(const ZTObject *entry) {
    // The array stores _ZOrderInfo pointers; it only passes them on typed as ZTObject.
    return reinterpret_cast<const _ZOrderInfo *>(entry);
}

} // namespace var_zorder

int32_t _ZOrderComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    // The sign of the difference, without the overflow of far-apart stored values.
    const int32_t x = var_zorder::Info(a)->zOrder;
    const int32_t y = var_zorder::Info(b)->zOrder;
    return (x > y) - (x < y);
}

const _ZOrderComparator &_ZOrderComparator::Shared() {
    static const _ZOrderComparator shared;
    return shared;
}

_VarZOrder::_VarZOrder(int32_t variant) : m_variant(variant), m_entries(101) {
    // Unique mode makes Insert refuse a key the table already holds, which Add relies on to leave
    // the list as it was.
    m_entries.SetUnique(1);
    m_ordered.SetSorted(1, &_ZOrderComparator::Shared());
    m_marked.SetSorted(1);
}

_VarZOrder::~_VarZOrder() {
    Clear();
}

int32_t _VarZOrder::Add(int32_t key, int32_t zOrder) {
    auto *info = new (std::nothrow) _ZOrderInfo(key, zOrder);
    if (!info)
        return ZTErr::ALLOCERR;
    if (int32_t rc = m_entries.Insert(info)) {
        delete info;
        return rc;
    }
    int32_t position = 0;
    if (int32_t rc = m_ordered.Add(info, &position)) {
        // The entry has to leave the table before it is deleted, or the table would keep a
        // dangling pointer.
        m_entries.Detach(info);
        delete info;
        return rc;
    }
    // Everything from the insert position on has shifted. With five valid indices and a new entry
    // at 2, the watermark falls from 5 to 2 and the next UpdateIndices renumbers 2 to 5.
    LowerWatermark(position);
    return 0;
}

void _VarZOrder::UpdateIndices() {
    const int32_t count = m_ordered.GetCount();
    for (int32_t i = m_indexWatermark < 0 ? 0 : m_indexWatermark; i < count; ++i)
        m_ordered.GetInfo(i)->index = i;
    m_indexWatermark = count;
}

int32_t _VarZOrder::IndexOf(int32_t key) {
    _ZOrderInfo *info = Find(key);
    if (!info)
        return -1;
    UpdateIndices();
    return info->index;
}

int32_t _VarZOrder::GetZOrder(int32_t key) const {
    const _ZOrderInfo *info = Find(key);
    return info ? info->zOrder : -1;
}

int32_t _VarZOrder::GetPrevious(int32_t key) {
    const int32_t i = IndexOf(key);
    return i > 0 ? m_ordered.GetInfo(i - 1)->key : 0;
}

int32_t _VarZOrder::GetNext(int32_t key) {
    if (key == 0)
        return GetCount() > 0 ? m_ordered.GetInfo(0)->key : 0;
    const int32_t i = IndexOf(key);
    // An absent key gives -1, and without the test for i >= 0 its successor would be the first
    // entry.
    return i >= 0 && i + 1 < GetCount() ? m_ordered.GetInfo(i + 1)->key : 0;
}

int32_t _VarZOrder::CollectKeys(ZTKeyArr &out) const {
    out.FreeBlock();
    out.SetSorted(0); // array order, whatever mode the caller's array was in
    for (int32_t i = 0; i < GetCount(); ++i) {
        if (int32_t rc = out.Add(m_ordered.GetInfo(i)->key)) {
            out.FreeBlock();
            return rc;
        }
    }
    return 0;
}

int32_t _VarZOrder::NextZOrderAfter(int32_t prevKey) {
    if (GetCount() == 0)
        return 1;
    int32_t start = 0;
    int32_t base = 0;
    if (prevKey != 0) {
        const int32_t i = IndexOf(prevKey);
        start = i + 1; // an absent key gives the front and a base of -1
        base = GetZOrder(prevKey);
    }
    const int32_t result = base + 1;
    // Moves up only the unbroken run behind the new value and stops at the first gap. For 1, 2, 3,
    // 7 and a place after the first entry, 2 and 3 become 3 and 4, 7 stays, and 2 is returned.
    for (int32_t i = start; i < GetCount(); ++i) {
        _ZOrderInfo *entry = m_ordered.GetInfo(i);
        if (entry->zOrder > base + 1)
            break;
        entry->zOrder += 1;
        base += 1;
    }
    return result;
}

void _VarZOrder::Normalize() {
    // Values only: each pair is settled so that the later one is higher, which keeps the array
    // in its order.
    int32_t below = 0;
    // Lowering the earlier entry is tried before raising the later one: 3, 3, 3 becomes 1, 2, 3 by
    // lowering, 1, 1, 1 becomes 1, 2, 3 by raising.
    for (int32_t i = 1; i < GetCount(); ++i) {
        _ZOrderInfo *previous = m_ordered.GetInfo(i - 1);
        _ZOrderInfo *current = m_ordered.GetInfo(i);
        if (previous->zOrder >= current->zOrder && below + 1 < previous->zOrder)
            previous->zOrder = below + 1;
        if (previous->zOrder >= current->zOrder)
            current->zOrder = previous->zOrder + 1;
        below = previous->zOrder;
    }
}

void _VarZOrder::Swap(int32_t keyA, int32_t keyB) {
    if (keyA == keyB)
        return;
    _ZOrderInfo *a = Find(keyA);
    _ZOrderInfo *b = Find(keyB);
    if (!a || !b)
        return;
    const int32_t iA = IndexOf(keyA);
    const int32_t iB = b->index;
    // Both leave the array before their z-orders change, because the sorted place depends on them.
    // The higher position goes first so that the lower one still holds.
    m_ordered.RemoveAt(iA > iB ? iA : iB);
    m_ordered.RemoveAt(iA > iB ? iB : iA);
    const int32_t order = a->zOrder;
    a->zOrder = b->zOrder;
    b->zOrder = order;
    int32_t atA = 0;
    int32_t atB = 0;
    m_ordered.Add(a, &atA);
    m_ordered.Add(b, &atB);
    a->index = iB;
    b->index = iA;
    // Among equal z-orders the two may land elsewhere and push other entries along: from the
    // lowest place touched on, the positions are found anew.
    if (m_ordered.GetAt(iB) != a || m_ordered.GetAt(iA) != b) {
        int32_t lowest = iA < iB ? iA : iB;
        if (atA < lowest)
            lowest = atA;
        if (atB < lowest)
            lowest = atB;
        LowerWatermark(lowest);
    }
}

void _VarZOrder::RestoreLoaded() {
    const int32_t count = GetCount();
    bool hold = false;
    // Front to back, raised entries go down again, each making room for the next. A predecessor in
    // the way moves halfway into the gap below: with 1 before it and 4 to be restored, it gets 2.
    // After an entry at its loaded value was displaced like this, hold bars the next step from
    // moving its own predecessor.
    for (int32_t i = 0; i < count; ++i) {
        _ZOrderInfo *current = m_ordered.GetInfo(i);
        if (current->zOrder <= current->loadedZOrder) {
            hold = false;
            continue;
        }
        _ZOrderInfo *previous = i > 0 ? m_ordered.GetInfo(i - 1) : nullptr;
        const int32_t below = i >= 2 ? m_ordered.GetInfo(i - 2)->zOrder : 0;
        if (!hold && previous && previous->zOrder >= current->loadedZOrder && below + 1 < current->loadedZOrder) {
            const bool wasUnchanged = !previous->IsChanged();
            previous->zOrder = (below + current->loadedZOrder) / 2;
            hold = wasUnchanged;
        } else {
            hold = false;
        }
        if (!previous || previous->zOrder < current->loadedZOrder)
            current->zOrder = current->loadedZOrder;
    }
    // Lowered entries are restored back to front: with 2, 3 loaded as 4, 5, the second returns to
    // 5 first, and only then is there room for 4.
    for (int32_t i = count - 1; i >= 0; --i) {
        _ZOrderInfo *current = m_ordered.GetInfo(i);
        if (current->zOrder >= current->loadedZOrder)
            continue;
        const _ZOrderInfo *next = i + 1 < count ? m_ordered.GetInfo(i + 1) : nullptr;
        if (!next || next->zOrder > current->loadedZOrder)
            current->zOrder = current->loadedZOrder;
    }
}

void _VarZOrder::Clear() {
    m_ordered.SetSize(0);
    m_entries.Clear(0);
    m_marked.FreeBlock();
    m_indexWatermark = 0;
}
