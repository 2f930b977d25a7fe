// Growable array of object pointers. It never owns what it points to; subclasses that own
// their elements release them with DeleteAll. In sorted mode a comparator keeps the order.
#pragma once

#include <cstdint>

class ZTComparator;
class ZTObject;

class ZTPtrArr {
public:
    explicit ZTPtrArr(int32_t capacity = 0);
    virtual ~ZTPtrArr();
    // Empties the array; a different size also replaces the block (silently empty when
    // that allocation fails). Pointees are never deleted here.
    virtual void SetSize(int32_t n);

    ZTPtrArr(const ZTPtrArr &) = delete;
    ZTPtrArr &operator=(const ZTPtrArr &) = delete;

    int32_t GetCount() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    bool IsSorted() const { return m_sorted != 0; }
    const ZTComparator *GetComparator() const { return m_comparator; }

    // No range check: callers pass 0 <= i < count.
    void *GetAt(int32_t i) const { return m_items[i]; }

    // Sorted mode places p by binary search, otherwise appends. The index output gets the
    // new index, or 0 on failure.
    int32_t Add(void *p, int32_t *outIndex = nullptr);
    // 0x70024 in sorted mode; an index at or beyond the count (or negative) appends.
    int32_t InsertAt(int32_t i, void *p);
    // The removed pointer, or null for an index outside the array (nothing changes then).
    void *RemoveAt(int32_t i);
    // RemoveAt, then deletes the element as a ZTHashObj when it is not null.
    void DeleteAt(int32_t i);
    // 0x70024 in sorted mode; indexes outside the array are ignored.
    int32_t Swap(int32_t i, int32_t j);
    int32_t IndexOf(const void *p) const;
    // Binary search when sorted and c is null or the own comparator, else a linear scan
    // for the first element with c.Compare(p, element) == 0. -1 when none.
    int32_t FindWith(const void *p, const ZTComparator *c) const;
    // A null comparator leaves sorted mode; entering it sorts at once. Always 0.
    int32_t SetSorted(int32_t flag, const ZTComparator *c);
    // Heap sort (not stable) with c, or with the own comparator when c is null.
    void Sort(const ZTComparator *c = nullptr);
    // Copies pointers, sorted flag and comparator of other (without sorting again).
    int32_t CopyFrom(const ZTPtrArr &other);
    // For arrays whose elements are ZTHashObj-derived and owned: deletes every non-null
    // element, then SetSize(n). Arrays of other element classes bring their own variant.
    void DeleteAll(int32_t n);

protected:
    // Binary search in sorted mode. Returns 1 when found; pos is the match or the
    // insertion position.
    int32_t Search(const void *p, const ZTComparator *c, int32_t *pos) const;
    int32_t Grow();
    // Appends without looking at the sorted flag, growing when needed.
    int32_t Append(void *p);
    int32_t InsertRaw(int32_t i, void *p);
    void HeapSort(const ZTComparator *c);

    int32_t m_count = 0;
    int32_t m_sorted = 0;
    const ZTComparator *m_comparator = nullptr;
    void **m_items = nullptr;
    int32_t m_capacity = 0;

private:
    void ReplaceBlock(int32_t n);
};
