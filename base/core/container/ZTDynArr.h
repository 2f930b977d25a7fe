// Array of plain records of one size fixed at construction, kept as raw bytes in one block:
// items are never constructed, destroyed or assigned other than by copying their bytes.
#pragma once

#include <cstdint>

#include "base/core/container/ZTItemArg.h"
#include "base/core/container/_ZTDynArrBase.h"
#include "base/core/object/ZTComparator.h"

class ZTDynArr : public _ZTDynArrBase<ZTDynArr> {
public:
    // Always allocates capacity x itemSize bytes, also for capacity 0; a failed allocation
    // leaves capacity 0.
    ZTDynArr(int32_t itemSize, int32_t capacity);
    ZTDynArr(const ZTDynArr &) = delete;
    ZTDynArr &operator=(const ZTDynArr &) = delete;
    virtual ~ZTDynArr();

    // SetSize, the item operations, Swap, SetSorted, Sort and CopyFrom are described where
    // both fixed-item arrays share them (_ZTDynArrBase).
    using _ZTDynArrBase::SetSize;
    int32_t GetCount() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    int32_t GetItemSize() const { return m_itemSize; }
    bool IsSorted() const { return m_sorted != 0; }
    ZTComparator *GetComparator() const { return m_comparator; }

    // Address of item i, or null when i is outside 0 ... count - 1.
    void *GetAt(int32_t i) const;
    // Address of item i, unchecked.
    void *ItemAt(int32_t i) const { return static_cast<char *>(m_block) + static_cast<int64_t>(i) * m_itemSize; }

    int32_t Add(const void *item, int32_t *index = nullptr) { return AddItem(item, index); }
    int32_t InsertAt(int32_t i, const void *item) { return InsertItem(i, item); }
    void SetAt(int32_t i, const void *item) { SetItem(i, item); }
    void RemoveAt(int32_t i);
    using _ZTDynArrBase::Swap;
    int32_t FindWith(const void *item, const ZTComparator *comparator) const { return FindItemWith(item, comparator); }
    using _ZTDynArrBase::SetSorted;
    using _ZTDynArrBase::Sort;
    // Both arrays must hold items of the same size. The sorted flag and comparator stay.
    using _ZTDynArrBase::CopyFrom;

protected:
    friend class _ZTDynArrBase<ZTDynArr>;
    // The item handling of the shared array code, on bytes.
    void *NewItems(int32_t n) const;
    static void DeleteItems(void *block);
    void AssignItem(void *dst, const void *src) const;
    void CopyItems(void *dst, const void *src, int32_t n) const;
    // Makes room with one byte move.
    int32_t InsertCell(int32_t pos, const void *item, int32_t *index);

    void *m_block = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
    int32_t m_itemSize = 0;
    int32_t m_sorted = 0;
    ZTComparator *m_comparator = nullptr;
};

extern template class _ZTDynArrBase<ZTDynArr>;
