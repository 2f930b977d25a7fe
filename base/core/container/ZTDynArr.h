// Array of plain records of one size fixed at construction, kept as raw bytes in one block:
// items are never constructed, destroyed or assigned other than by copying their bytes.
#pragma once

#include <cstdint>

#include "base/core/container/ZTItemArg.h"
#include "base/core/object/ZTObject.h"

class ZTDynArr {
public:
    // Always allocates capacity x itemSize bytes, also for capacity 0; a failed allocation
    // leaves capacity 0.
    ZTDynArr(int32_t itemSize, int32_t capacity);
    ZTDynArr(const ZTDynArr &) = delete;
    ZTDynArr &operator=(const ZTDynArr &) = delete;
    virtual ~ZTDynArr();

    void SetSize(int32_t n);
    int32_t GetCount() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    int32_t GetItemSize() const { return m_itemSize; }
    bool IsSorted() const { return m_sorted != 0; }
    ZTComparator *GetComparator() const { return m_comparator; }

    // Address of item i, or null when i is outside 0 ... count - 1.
    void *GetAt(int32_t i) const;
    // Address of item i, unchecked.
    void *ItemAt(int32_t i) const { return static_cast<char *>(m_block) + static_cast<int64_t>(i) * m_itemSize; }

    int32_t Add(const void *item, int32_t *index = nullptr);
    int32_t InsertAt(int32_t i, const void *item);
    void SetAt(int32_t i, const void *item);
    void RemoveAt(int32_t i);
    int32_t Swap(int32_t i, int32_t j);
    int32_t FindWith(const void *item, const ZTComparator *comparator) const;
    int32_t SetSorted(int32_t flag, ZTComparator *comparator);
    int32_t Sort(const ZTComparator *comparator);
    // Both arrays must hold items of the same size. The sorted flag and comparator stay.
    int32_t CopyFrom(const ZTDynArr &other);

protected:
    int32_t Grow();
    int32_t CellOf(const void *item) const;
    int32_t InsertCell(int32_t pos, const void *item, int32_t *index);
    void SwapCells(int32_t i, int32_t j);
    bool Search(const void *probe, int32_t *pos) const;
    int32_t HeapSort(const ZTComparator *comparator);

    void *m_block = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
    int32_t m_itemSize = 0;
    int32_t m_sorted = 0;
    ZTComparator *m_comparator = nullptr;
};
