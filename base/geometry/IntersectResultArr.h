#pragma once

#include "base/core/container/ZTDynArr.h"
#include "base/core/misc/ZTRealPoint.h"

#include <cstdint>

// Parameter pairs of segment intersections: x is the parameter t on the first segment and
// y the parameter u on the second, both in [0, 1] (0 the start, 1 the end).
class IntersectResultArr : public ZTDynArr {
public:
    IntersectResultArr() : ZTDynArr(static_cast<int32_t>(sizeof(ZTRealPoint)), 0) {}

    int32_t Add(double t, double u) {
        const ZTRealPoint pair(t, u);
        return ZTDynArr::Add(&pair);
    }
    // Unchecked: callers pass 0 <= i < count.
    const ZTRealPoint &operator[](int32_t i) const { return *static_cast<const ZTRealPoint *>(ItemAt(i)); }
    ZTRealPoint &operator[](int32_t i) { return *static_cast<ZTRealPoint *>(ItemAt(i)); }
    void Clear() { SetSize(GetCapacity()); }
};
