// Array of 64-bit keys with the basic operations of ZTKeyArr (sorted mode ascending, signed).
#pragma once

#include <cstdint>

class ZTKey64Arr {
public:
    ZTKey64Arr() = default;
    // A block of `capacity` keys (capacity 0 when that fails); growStep 0 grows automatically.
    ZTKey64Arr(int capacity, int growStep);
    virtual ~ZTKey64Arr();

    ZTKey64Arr(const ZTKey64Arr &) = delete;
    ZTKey64Arr &operator=(const ZTKey64Arr &) = delete;

    void FreeBlock();
    int32_t GetCount() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    int32_t IsSorted() const { return m_sorted; }
    bool IsValidIndex(int32_t i) const { return i >= 0 && i < m_count; }
    // No range check.
    int64_t GetAt(int32_t i) const { return m_keys[i]; }

    int32_t Find(int64_t key) const;
    // Sorted: inserted in front of the equal key the probe meets first; else appended.
    // The index output is set only on success.
    int32_t Add(int64_t key, int32_t *outIndex = nullptr);
    // An existing key gives index -1 and result 0.
    int32_t AddUnique(int64_t key, int32_t *outIndex = nullptr);
    // 0x70024 when sorted; an index outside the array appends.
    int32_t InsertAt(int32_t i, int64_t key);
    // Leaves a sorted array unchanged.
    void SetAt(int32_t i, int64_t key);
    void RemoveAt(int32_t i);
    void SetSorted(int32_t flag);
    // Heap sort ascending; each exchange is repeated on the parallel array when given.
    void Sort(ZTKey64Arr *parallel = nullptr);

private:
    int32_t Grow();
    int32_t InsertRaw(int32_t i, int64_t key);
    int32_t Search(int64_t key, int32_t *pos) const;

    int32_t m_growStep = 0;
    int32_t m_capacity = 0;
    int64_t *m_keys = nullptr;
    int32_t m_count = 0;
    int32_t m_sorted = 0;
};
