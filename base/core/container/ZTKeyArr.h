// Array of 32-bit record keys with an optional sorted mode (ascending, signed), lookups,
// set operations and a heap sort that can permute a parallel array in step.
#pragma once

#include <cstdint>

class ZTKeyArr {
public:
    ZTKeyArr() = default;
    // A block of `capacity` keys (capacity 0 when that fails); growStep 0 grows automatically.
    ZTKeyArr(int capacity, int growStep);
    ZTKeyArr(const ZTKeyArr &other);
    virtual ~ZTKeyArr();

    ZTKeyArr &operator=(const ZTKeyArr &) = delete;

    void FreeBlock();
    // Takes over keys, sorted flag and grow step; 0x70019 leaves the array empty.
    int32_t CopyFrom(const ZTKeyArr &other);
    int32_t AssignKeys(const ZTKeyArr &other) { return CopyFrom(other); }

    int32_t GetCount() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    int32_t IsSorted() const { return m_sorted; }
    bool IsValidIndex(int32_t i) const { return i >= 0 && i < m_count; }
    // 0 for an index outside the array.
    int32_t GetAt(int32_t i) const { return IsValidIndex(i) ? m_keys[i] : 0; }
    // No range check.
    int32_t *GetPtrAt(int32_t i) const { return m_keys + i; }

    int32_t Find(int32_t key) const;
    // Sorted: inserted in front of the equal key the probe meets first; else appended.
    // The index output is set only on success.
    int32_t Add(int32_t key, int32_t *outIndex = nullptr);
    // An existing key gives index -1 and result 0.
    int32_t AddUnique(int32_t key, int32_t *outIndex = nullptr);
    // 0x70024 when sorted; an index outside the array appends.
    int32_t InsertAt(int32_t i, int32_t key);
    // These three leave a sorted array unchanged.
    void SetAt(int32_t i, int32_t key);
    void Swap(int32_t i, int32_t j);
    void Reverse();
    void RemoveAt(int32_t i);
    // Removes every occurrence; returns -1.
    int32_t RemoveKey(int32_t key);
    // Keeps the first occurrence of every key.
    void RemoveDuplicates();
    void SetSorted(int32_t flag);
    // Heap sort ascending; each exchange is repeated on the parallel array when given.
    void Sort(ZTKeyArr *parallel = nullptr);

    int32_t IsEqual(const ZTKeyArr &other) const;
    int32_t SameKeys(const ZTKeyArr &other) const;
    // Set operations; the receiving array may be an operand.
    int32_t SetUnion(const ZTKeyArr &a, const ZTKeyArr &b);
    int32_t SetIntersection(const ZTKeyArr &a, const ZTKeyArr &b);
    int32_t SetDifference(const ZTKeyArr &a, const ZTKeyArr &b);

private:
    int32_t Grow();
    int32_t InsertRaw(int32_t i, int32_t key);
    int32_t Search(int32_t key, int32_t *pos) const;
    void RemoveRaw(int32_t i);

    int32_t m_growStep = 0;
    int32_t m_capacity = 0;
    int32_t *m_keys = nullptr;
    int32_t m_count = 0;
    int32_t m_sorted = 0;
};
