// What the two fixed-item arrays have in common: block growth, the sorted mode with its
// binary search, order check and heap sort, and the exchange of items through the spare
// cell past the count. Arr is the array class itself. It keeps the fields (m_block,
// m_count, m_capacity, m_sorted, m_comparator), makes this class its friend and supplies
// the item handling this code goes through: ItemAt (i), NewItems (n), DeleteItems (block),
// AssignItem (dst, src), CopyItems (dst, src, n), and InsertCell (pos, item, index), which
// adds an item at pos, growing when needed.
#pragma once

#include <cstdint>

#include "base/core/container/ZTItemArg.h"
#include "base/core/container/ZTSortAlgo.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTComparator.h"

template <class Arr> class _ZTDynArrBase {
protected:
    _ZTDynArrBase() = default;
    ~_ZTDynArrBase() = default;

    // n equal to the capacity only empties the array (cells keep their values); any other n
    // replaces the block. A block that cannot be made leaves the array empty with capacity 0.
    void SetSize(int32_t n) {
        Arr &a = Self();
        if (n < 0)
            n = 0;
        if (n == a.m_capacity) {
            a.m_count = 0;
            return;
        }
        a.DeleteItems(a.m_block);
        a.m_block = nullptr;
        a.m_capacity = 0;
        a.m_count = 0;
        if (n > 0) {
            a.m_block = a.NewItems(n);
            if (a.m_block)
                a.m_capacity = n;
        }
    }

    // Sorted mode inserts by binary search, otherwise appends; *index gets -1 on failure.
    int32_t AddItem(const void *item, int32_t *index = nullptr) {
        Arr &a = Self();
        if (index)
            *index = -1;
        int32_t pos = a.m_count;
        if (a.m_sorted && a.m_comparator)
            Search(item, &pos);
        return a.InsertCell(pos, item, index);
    }

    // ARR_ISSORTED when a sorted array would lose its order: the item must lie between its
    // new neighbours, equal ones allowed. i at or beyond the count appends.
    int32_t InsertItem(int32_t i, const void *item) {
        Arr &a = Self();
        if (i < 0)
            i = 0;
        if (i > a.m_count)
            i = a.m_count;
        if (a.m_sorted && a.m_comparator && a.m_count > 0) {
            int32_t r = 1;
            if (i > 0) {
                r = a.m_comparator->Compare(ZTItemArg(item), ZTItemArg(a.ItemAt(i - 1)));
                if (r < 0)
                    return ZTErr::ARR_ISSORTED;
            }
            if (r != 0 && i < a.m_count && a.m_comparator->Compare(ZTItemArg(item), ZTItemArg(a.ItemAt(i))) > 0)
                return ZTErr::ARR_ISSORTED;
        }
        return a.InsertCell(i, item, nullptr);
    }

    void SetItem(int32_t i, const void *item) {
        Arr &a = Self();
        if (i >= 0 && i < a.m_count)
            a.AssignItem(a.ItemAt(i), item);
    }

    int32_t FindItemWith(const void *item, const ZTComparator *comparator) const {
        const Arr &a = Self();
        if (a.m_sorted && a.m_comparator && (!comparator || comparator == a.m_comparator)) {
            int32_t pos;
            return Search(item, &pos) ? pos : -1;
        }
        if (!comparator)
            comparator = a.m_comparator;
        if (!comparator)
            return -1;
        for (int32_t i = 0; i < a.m_count; ++i)
            if (comparator->Compare(ZTItemArg(item), ZTItemArg(a.ItemAt(i))) == 0)
                return i;
        return -1;
    }

    // 0x70024 in sorted mode; indexes outside the array are ignored.
    int32_t Swap(int32_t i, int32_t j) {
        Arr &a = Self();
        if (a.m_sorted)
            return ZTErr::ARR_ISSORTED;
        if (i < 0 || j < 0 || i >= a.m_count || j >= a.m_count)
            return 0;
        int32_t rc = MakeSpareCell();
        if (rc == 0)
            SwapCells(i, j);
        return rc;
    }

    // A null comparator forces flag 0; flag 1 sorts at once.
    int32_t SetSorted(int32_t flag, ZTComparator *comparator) {
        Arr &a = Self();
        if (!comparator)
            flag = 0;
        a.m_comparator = comparator;
        a.m_sorted = 0;
        if (flag) {
            // An array that could not be sorted must not claim the order its searches rely on.
            int32_t rc = HeapSort(comparator);
            if (rc != 0)
                return rc;
            a.m_sorted = 1;
        }
        return 0;
    }

    // Heap sort with the comparator, or the array's own when null; the sorted flag stays.
    int32_t Sort(const ZTComparator *comparator) {
        if (!comparator)
            comparator = Self().m_comparator;
        if (!comparator)
            return 0;
        return HeapSort(comparator);
    }

    // Both arrays must hold the same kind of item. The sorted flag and comparator stay.
    int32_t CopyFrom(const Arr &other) {
        Arr &a = Self();
        if (&other == &a)
            return 0;
        SetSize(other.m_count);
        if (other.m_count > 0) {
            if (a.m_capacity < other.m_count)
                return ZTErr::ALLOCERR;
            a.CopyItems(a.m_block, other.m_block, other.m_count);
            a.m_count = other.m_count;
        }
        return 0;
    }

    int32_t Grow() {
        Arr &a = Self();
        int64_t capacity = NextCapacity(a.m_capacity);
        if (capacity > INT32_MAX)
            return ZTErr::ALLOCERR;
        void *block = a.NewItems(static_cast<int32_t>(capacity));
        if (!block)
            return ZTErr::ALLOCERR;
        if (a.m_count > 0)
            a.CopyItems(block, a.m_block, a.m_count);
        void *old = a.m_block;
        a.m_block = block;
        a.m_capacity = static_cast<int32_t>(capacity);
        a.DeleteItems(old);
        return 0;
    }

    // Index of the item `item` points at when it is one of this array's items, else -1. Adding
    // an item of the array itself must survive the growth that frees the old block.
    int32_t CellOf(const void *item) const {
        const Arr &a = Self();
        if (!a.m_block || a.m_count <= 0)
            return -1;
        auto p = reinterpret_cast<uintptr_t>(item);
        auto first = reinterpret_cast<uintptr_t>(a.ItemAt(0));
        auto end = reinterpret_cast<uintptr_t>(a.ItemAt(a.m_count));
        if (p < first || p >= end)
            return -1;
        uintptr_t stride = reinterpret_cast<uintptr_t>(a.ItemAt(1)) - first;
        if (stride == 0)
            return -1;
        return static_cast<int32_t>((p - first) / stride);
    }

    // The exchanges of items go through the cell past the count: a full array grows first.
    int32_t MakeSpareCell() { return Self().m_count == Self().m_capacity ? Grow() : 0; }

    // Exchanges two items through the cell past the count, which the caller has made sure of.
    void SwapCells(int32_t i, int32_t j) {
        Arr &a = Self();
        if (i == j)
            return;
        void *spare = a.ItemAt(a.m_count);
        a.AssignItem(spare, a.ItemAt(i));
        a.AssignItem(a.ItemAt(i), a.ItemAt(j));
        a.AssignItem(a.ItemAt(j), spare);
    }

    bool Search(const void *probe, int32_t *pos) const {
        const Arr &a = Self();
        return ZTSortAlgo::Search(
            a.m_count,
            [&a, probe](int32_t mid) { return a.m_comparator->Compare(ZTItemArg(a.ItemAt(mid)), ZTItemArg(probe)); },
            pos);
    }

    int32_t HeapSort(const ZTComparator *c) {
        Arr &a = Self();
        if (a.m_count < 2)
            return 0;
        int32_t rc = MakeSpareCell();
        if (rc != 0)
            return rc;
        ZTSortAlgo::HeapSort(
            a.m_count,
            [&a, c](int32_t x, int32_t y) { return c->Compare(ZTItemArg(a.ItemAt(x)), ZTItemArg(a.ItemAt(y))); },
            [this](int32_t x, int32_t y) { SwapCells(x, y); });
        return 0;
    }

private:
    Arr &Self() { return static_cast<Arr &>(*this); }
    const Arr &Self() const { return static_cast<const Arr &>(*this); }
    // 10 for an empty or one-cell block, then a third more, at least 10.
    static int64_t NextCapacity(int64_t capacity) {
        if (capacity <= 1)
            return 10;
        int64_t step = (capacity + 1) / 3;
        return capacity + (step < 10 ? 10 : step);
    }
};
