// Array of equally sized items kept by value in one block. The item handling (making and
// freeing a block of constructed items, addressing, assigning, copying) is left to the
// typed subclasses, so items may be strings, dates or any other class with a constructor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "base/core/container/ZTItemArg.h"
#include "base/core/container/_ZTDynArrBase.h"
#include "base/core/object/ZTComparator.h"
#include "platform/sys/Memory.h"

class ZTDynArr2 : public _ZTDynArrBase<ZTDynArr2> {
public:
    ZTDynArr2() = default;
    ZTDynArr2(const ZTDynArr2 &) = delete;
    ZTDynArr2 &operator=(const ZTDynArr2 &) = delete;

    // Item slots.
    // A block of n default-constructed items, null when out of memory.
    virtual void *NewItems(int32_t n) = 0;
    // Destroys every item of a block from NewItems and frees it; null is ignored.
    virtual void DeleteItems(void *block) = 0;
    // Address of item i of the current block, unchecked.
    virtual void *ItemAt(int32_t i) const = 0;
    // Assigning an item to itself changes nothing.
    virtual void AssignItem(void *dst, const void *src) = 0;
    // Assigns n items in ascending order.
    virtual void CopyItems(void *dst, const void *src, int32_t n) = 0;
    // Typed subclasses call SetSize(0) in their destructors; the base frees nothing.
    virtual ~ZTDynArr2() = default;

    // SetSize, the item operations, Swap, SetSorted, Sort and CopyFrom are described where
    // both fixed-item arrays share them (_ZTDynArrBase).
    using _ZTDynArrBase::SetSize;
    int32_t GetCount() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    bool IsSorted() const { return m_sorted != 0; }
    ZTComparator *GetComparator() const { return m_comparator; }

    // Item operations on addresses; typed arrays wrap them as Add, InsertAt, SetAt, FindWith.
    using _ZTDynArrBase::AddItem;
    using _ZTDynArrBase::FindItemWith;
    using _ZTDynArrBase::InsertItem;
    using _ZTDynArrBase::SetItem;

    // The former last value stays in the cell past the count.
    void RemoveAt(int32_t i);
    using _ZTDynArrBase::CopyFrom;
    using _ZTDynArrBase::SetSorted;
    using _ZTDynArrBase::Sort;
    using _ZTDynArrBase::Swap;

protected:
    friend class _ZTDynArrBase<ZTDynArr2>;
    // Adds an item by assignment: appended, then moved down to pos from the top.
    int32_t InsertCell(int32_t pos, const void *item, int32_t *index);

    int32_t m_count = 0;
    int32_t m_capacity = 0;
    int32_t m_sorted = 0;
    ZTComparator *m_comparator = nullptr;
    void *m_block = nullptr;
};

extern template class _ZTDynArrBase<ZTDynArr2>;
