// The page area of a component in one catalogue variant (an srf row) and the share with which it
// counts for an element (an spz row), as the component-area manager keeps them in object caches
// 4643 and 4644. A setter that changes a value marks a tracked object modified.
#pragma once

#include "datamodel/spzData.h"
#include "datamodel/srfData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"

#include <cstdint>

class PolygonArr;
class ZTBinary;
class ZTRealPolygon;

class ComponentArea : public ValueObjectOf<ComponentArea, 4567, srfKeyObj, srfData> {
public:
    static constexpr int32_t kStoreId = 4643;
    // srfflgi: the area does not count for the reference areas.
    static constexpr int32_t kExcludedFlag = 2;

    // Units of GetArea.
    enum Unit : int32_t { SquarePoints = 0, SquareInches = 1, SquareMillimetres = 2, SquareCentimetres = 3 };

    using ValueObjectOf::ValueObjectOf;

    void SetExcluded(int32_t flag);
    int32_t IsExcluded() const { return (m_row.srfflgi & kExcludedFlag) ? 1 : 0; }
    // srfaref, stored in square points, in the unit; an unknown unit gives square points.
    double GetArea(int32_t unit) const;
    // Taken over only when its checksum differs from the one of the current shape.
    [[nodiscard]] int32_t SetShapeBlob(const ZTBinary &blob);
    // Every polygon must be closed (0x700BF else). With recompute the area becomes that of the
    // polygons joined into one.
    [[nodiscard]] int32_t SetPolygons(const PolygonArr &polygons, int32_t recompute);
    // The polygon's contours become the shape; with recompute the area becomes the polygon's.
    [[nodiscard]] int32_t SetPolygon(const ZTRealPolygon &polygon, int32_t recompute);

private:
    void SetAreaValue(double area);
};
