// Array of real points kept as 16-byte records.
#pragma once

#include <cstdint>
#include <utility>

#include "base/core/container/ZTDynArr.h"
#include "base/core/misc/ZTRealPoint.h"

class ZTRealPointArr : public ZTDynArr {
public:
    ZTRealPointArr() : ZTDynArr(static_cast<int32_t>(sizeof(ZTRealPoint)), 0) {}

    int32_t Add(const ZTRealPoint &point) { return ZTDynArr::Add(&point); }
    int32_t InsertAt(int32_t i, const ZTRealPoint &point) { return ZTDynArr::InsertAt(i, &point); }
    void SetAt(int32_t i, const ZTRealPoint &point) { ZTDynArr::SetAt(i, &point); }

    // Exchanges the points (and the blocks holding them) with another list; nothing is copied.
    void SwapPoints(ZTRealPointArr &other) {
        std::swap(m_block, other.m_block);
        std::swap(m_count, other.m_count);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_sorted, other.m_sorted);
        std::swap(m_comparator, other.m_comparator);
    }

    // Unchecked: callers pass 0 <= i < count.
    ZTRealPoint &operator[](int32_t i) { return *static_cast<ZTRealPoint *>(ItemAt(i)); }
    const ZTRealPoint &operator[](int32_t i) const { return *static_cast<const ZTRealPoint *>(ItemAt(i)); }
    const ZTRealPoint &GetPoint(int32_t i) const { return (*this)[i]; }
    // Drops the points from index n on; a larger n changes nothing.
    void Truncate(int32_t n) {
        if (n >= 0 && n < m_count)
            m_count = n;
    }
    // The last point, unchecked.
    const ZTRealPoint &GetLast() const { return (*this)[GetCount() - 1]; }
};
