// Integer polygons: a closed integer polygon repeats its first point at the end.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr2.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/geometry/ZTPair.h"
#include "base/geometry/ZTPairArr.h"

class ZTPolygon : public ZTPairArr {
public:
    ZTPolygon() = default;
    // A copy that runs out of memory is left empty.
    ZTPolygon(const ZTPolygon &other);
    ZTPolygon &operator=(const ZTPolygon &) = delete;

    // (0, 0) for an index outside the points.
    ZTPair GetPoint(int32_t index) const;
    // Index -1, or one at or beyond the count, appends; otherwise inserts before index.
    int32_t InsertPoint(const ZTPair &point, int32_t index);
    // Inserts the other polygon's points in their order at index (-1 appends).
    int32_t InsertPoints(const ZTPolygon &other, int32_t index);
    // Index -1 removes the last point; an index at or beyond the count is ignored. Always 0.
    int32_t RemovePoint(int32_t index);
    // Appends a copy of the first point unless the polygon is closed or has fewer than two.
    int32_t Close();
    bool IsClosed() const;
    void Clear();
    int32_t CopyFrom(const ZTPolygon &other);
};
