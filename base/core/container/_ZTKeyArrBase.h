// What the 32-bit and the 64-bit key arrays have in common: one block of signed keys, an
// optional ascending sorted mode, lookups and a heap sort that can permute a parallel array.
// Arr is the key array class itself; it supplies AutoStep (the cells added by a growth when
// no grow step is set) and makes this class its friend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/core/container/ZTSortAlgo.h"
#include "base/core/container/_ZTCellBlock.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

template <class Key, class Arr> class _ZTKeyArrBase {
public:
    _ZTKeyArrBase(const _ZTKeyArrBase &) = delete;
    _ZTKeyArrBase &operator=(const _ZTKeyArrBase &) = delete;
    virtual ~_ZTKeyArrBase() { FreeBlock(); }

    void FreeBlock() {
        psys::Free(m_keys);
        m_keys = nullptr;
        m_capacity = 0;
        m_count = 0;
    }

    int32_t GetCount() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    int32_t IsSorted() const { return m_sorted; }
    bool IsValidIndex(int32_t i) const { return i >= 0 && i < m_count; }

    int32_t Find(Key key) const {
        if (m_sorted) {
            int32_t pos;
            return Search(key, &pos) ? pos : -1;
        }
        for (int32_t i = 0; i < m_count; ++i)
            if (m_keys[i] == key)
                return i;
        return -1;
    }

    // Sorted: inserted in front of the equal key the probe meets first; else appended.
    // The index output is set only on success.
    int32_t Add(Key key, int32_t *outIndex = nullptr) {
        int32_t index = m_count;
        if (m_sorted && m_count > 0)
            Search(key, &index);
        int32_t err = InsertRaw(index, key);
        if (!err && outIndex)
            *outIndex = index;
        return err;
    }

    // An existing key gives index -1 and result 0.
    int32_t AddUnique(Key key, int32_t *outIndex = nullptr) {
        if (Find(key) >= 0) {
            if (outIndex)
                *outIndex = -1;
            return 0;
        }
        return Add(key, outIndex);
    }

    // 0x70024 when sorted; an index outside the array appends.
    int32_t InsertAt(int32_t i, Key key) {
        if (m_sorted)
            return ZTErr::ARR_ISSORTED;
        return InsertRaw(i, key);
    }

    // Leaves a sorted array unchanged.
    void SetAt(int32_t i, Key key) {
        if (!m_sorted && IsValidIndex(i))
            m_keys[i] = key;
    }

    void RemoveAt(int32_t i) {
        if (IsValidIndex(i))
            RemoveRaw(i);
    }

    void SetSorted(int32_t flag) {
        int32_t on = flag ? 1 : 0;
        if (on == m_sorted)
            return;
        m_sorted = on;
        if (on && m_count >= 2)
            Sort(nullptr);
    }

    // Heap sort ascending; each exchange is repeated on the parallel array when given.
    void Sort(Arr *parallel = nullptr) {
        Key *e = m_keys;
        _ZTKeyArrBase *p = parallel;
        ZTSortAlgo::HeapSort(
            m_count, [e](int32_t x, int32_t y) { return ZTSortAlgo::CompareValues(e[x], e[y]); },
            [e, p](int32_t x, int32_t y) {
                Exchange(e, x, y);
                if (p && p->IsValidIndex(x) && p->IsValidIndex(y))
                    Exchange(p->m_keys, x, y);
            });
    }

protected:
    _ZTKeyArrBase() = default;
    // A block of `capacity` keys (capacity 0 when that fails); growStep 0 grows automatically.
    _ZTKeyArrBase(int capacity, int growStep) : m_growStep(growStep) {
        if (capacity > 0) {
            m_keys = _ZTCellBlock::Alloc<Key>(capacity);
            if (m_keys)
                m_capacity = capacity;
        }
    }

    // Takes over keys, sorted flag and grow step; 0x70019 leaves the array empty.
    int32_t CopyFrom(const Arr &source) {
        const _ZTKeyArrBase &other = source;
        if (&other == this)
            return 0;
        m_sorted = other.m_sorted;
        m_growStep = other.m_growStep;
        if (other.m_count > 0 && other.m_count <= m_capacity) {
            std::memcpy(m_keys, other.m_keys, std::size_t(other.m_count) * sizeof(Key));
            m_count = other.m_count;
            return 0;
        }
        FreeBlock();
        if (other.m_count == 0)
            return 0;
        m_keys = _ZTCellBlock::Alloc<Key>(other.m_count);
        if (!m_keys)
            return ZTErr::ALLOCERR;
        m_capacity = other.m_count;
        std::memcpy(m_keys, other.m_keys, std::size_t(other.m_count) * sizeof(Key));
        m_count = other.m_count;
        return 0;
    }

    int32_t Grow() {
        int64_t step = m_growStep > 0 ? m_growStep : Arr::AutoStep(m_capacity);
        return _ZTCellBlock::Grow(m_keys, m_capacity, m_count, step);
    }

    int32_t InsertRaw(int32_t i, Key key) {
        if (m_count == m_capacity) {
            int32_t err = Grow();
            if (err)
                return err;
        }
        if (i < 0 || i > m_count)
            i = m_count;
        if (i < m_count)
            std::memmove(m_keys + i + 1, m_keys + i, std::size_t(m_count - i) * sizeof(Key));
        m_keys[i] = key;
        ++m_count;
        return 0;
    }

    int32_t Search(Key key, int32_t *pos) const {
        const Key *e = m_keys;
        return ZTSortAlgo::Search(
                   m_count, [e, key](int32_t mid) { return ZTSortAlgo::CompareValues(e[mid], key); }, pos)
                   ? 1
                   : 0;
    }

    void RemoveRaw(int32_t i) {
        std::memmove(m_keys + i, m_keys + i + 1, std::size_t(m_count - 1 - i) * sizeof(Key));
        --m_count;
    }

    static void Exchange(Key *keys, int32_t x, int32_t y) {
        Key t = keys[x];
        keys[x] = keys[y];
        keys[y] = t;
    }

    int32_t m_growStep = 0;
    int32_t m_capacity = 0;
    Key *m_keys = nullptr;
    int32_t m_count = 0;
    int32_t m_sorted = 0;
};
