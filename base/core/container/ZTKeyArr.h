// Array of 32-bit record keys with an optional sorted mode (ascending, signed), lookups,
// set operations and a heap sort that can permute a parallel array in step.
#pragma once

#include <cstdint>

#include "base/core/container/_ZTKeyArrBase.h"

class ZTKeyArr : public _ZTKeyArrBase<int32_t, ZTKeyArr> {
public:
    ZTKeyArr() = default;
    // A block of `capacity` keys (capacity 0 when that fails); growStep 0 grows automatically.
    ZTKeyArr(int capacity, int growStep);
    ZTKeyArr(const ZTKeyArr &other);
    ~ZTKeyArr() override;

    ZTKeyArr &operator=(const ZTKeyArr &) = delete;

    // Takes over keys, sorted flag and grow step; 0x70019 leaves the array empty.
    using _ZTKeyArrBase::CopyFrom;
    int32_t AssignKeys(const ZTKeyArr &other) { return CopyFrom(other); }

    // 0 for an index outside the array.
    int32_t GetAt(int32_t i) const { return IsValidIndex(i) ? m_keys[i] : 0; }
    // No range check.
    int32_t *GetPtrAt(int32_t i) const { return m_keys + i; }

    // These two, like SetAt, leave a sorted array unchanged.
    void Swap(int32_t i, int32_t j);
    void Reverse();
    // Removes every occurrence; returns -1.
    int32_t RemoveKey(int32_t key);
    // Keeps the first occurrence of every key.
    void RemoveDuplicates();

    int32_t IsEqual(const ZTKeyArr &other) const;
    int32_t SameKeys(const ZTKeyArr &other) const;
    // Set operations; the receiving array may be an operand.
    int32_t SetUnion(const ZTKeyArr &a, const ZTKeyArr &b);
    int32_t SetIntersection(const ZTKeyArr &a, const ZTKeyArr &b);
    int32_t SetDifference(const ZTKeyArr &a, const ZTKeyArr &b);

private:
    friend class _ZTKeyArrBase<int32_t, ZTKeyArr>;
    // 64 while the capacity is below 128, 256 above 512, half the capacity between.
    static int64_t AutoStep(int32_t capacity);
};

extern template class _ZTKeyArrBase<int32_t, ZTKeyArr>;
