// Array of real points kept as 16-byte records.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/core/container/ZTDynArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTRealPoint.h"

class ZTRealPointArr : public ZTDynArr {
public:
    ZTRealPointArr() : ZTDynArr(static_cast<int32_t>(sizeof(ZTRealPoint)), 0) {}

    int32_t Add(const ZTRealPoint &point) { return ZTDynArr::Add(&point); }
    int32_t InsertAt(int32_t i, const ZTRealPoint &point) { return ZTDynArr::InsertAt(i, &point); }
    void SetAt(int32_t i, const ZTRealPoint &point) { ZTDynArr::SetAt(i, &point); }

    // Appends n points of another list in one go: first, first + 1, ... or, when `reverse`,
    // first, first - 1, ... The block grows by half at least, as with single appends.
    int32_t AppendPoints(const ZTRealPoint *first, int32_t n, bool reverse = false) {
        if (n <= 0)
            return 0;
        if (m_sorted) {
            for (int32_t i = 0; i < n; ++i) {
                if (int32_t rc = Add(reverse ? *(first - i) : first[i]))
                    return rc;
            }
            return 0;
        }
        const int64_t need = static_cast<int64_t>(m_count) + n;
        if (need > INT32_MAX)
            return ZTErr::ALLOCERR;
        if (need > m_capacity) {
            const int64_t grown = static_cast<int64_t>(m_capacity) + m_capacity / 2 + 10;
            const auto capacity = static_cast<int32_t>(std::min<int64_t>(std::max(need, grown), INT32_MAX));
            ZTRealPointArr bigger;
            bigger.SetSize(capacity);
            if (bigger.m_capacity != capacity)
                return ZTErr::ALLOCERR;
            if (m_count > 0)
                std::memcpy(bigger.m_block, m_block, static_cast<std::size_t>(m_count) * sizeof(ZTRealPoint));
            bigger.m_count = m_count;
            SwapPoints(bigger);
        }
        ZTRealPoint *to = static_cast<ZTRealPoint *>(m_block) + m_count;
        if (!reverse) {
            std::memcpy(static_cast<void *>(to), first, static_cast<std::size_t>(n) * sizeof(ZTRealPoint));
        } else {
            for (int32_t i = 0; i < n; ++i)
                to[i] = *(first - i);
        }
        m_count += n;
        return 0;
    }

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
