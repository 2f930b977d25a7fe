// Array of real rectangles kept as 32-byte records.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr.h"
#include "base/core/misc/ZTRealRect.h"

class ZTRealRectArr : public ZTDynArr {
public:
    ZTRealRectArr() : ZTDynArr(static_cast<int32_t>(sizeof(ZTRealRect)), 0) {}

    int32_t Add(const ZTRealRect &rect) { return ZTDynArr::Add(&rect); }
    void SetAt(int32_t i, const ZTRealRect &rect) { ZTDynArr::SetAt(i, &rect); }
    // Unchecked: callers pass 0 <= i < count.
    const ZTRealRect &operator[](int32_t i) const { return *static_cast<const ZTRealRect *>(ItemAt(i)); }
};
