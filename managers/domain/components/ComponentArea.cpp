/*
 * Keeps the shape, the excluded flag and the area value of one component area in its row. Setters
 * compare first and call RowChanged only for a real difference, so repeating a value does not mark
 * the row. Shapes are serialised to a blob by SetPolygons, which SetPolygon also uses, and AreaOf
 * measures them when recompute is set. The area is stored in square points and converted only when
 * read.
 */
#include "managers/domain/components/ComponentArea.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/PolygonArr.h"
#include "base/geometry/ZTPolygon.h"
#include "base/geometry/ZTRealPolygon.h"
#include "managers/values/ComponentAreaBlob.h"

namespace component_area {

// One square inch holds 72 × 72 square points and 645.16 square millimetres.
constexpr double kSquarePointsPerSquareInch = 5184.0;
constexpr double kSquareMillimetresPerSquareInch = 645.16;

// The covered area of a polygon; an analysis that is missing or stale is made on a copy.
int32_t AreaOf(const ZTRealPolygon &polygon, double &area) {
    area = 0.0;
    // Works on a copy because MakeSimple changes the polygon it analyses, while the caller's one
    // is const.
    ZTRealPolygon simple(polygon);
    if (simple.nError)
        return simple.nError;
    if (simple.nSimple != 1)
        if (int32_t rc = simple.MakeSimple(nullptr))
            return rc;
    return simple.GetArea(area);
}

} // namespace component_area

using namespace component_area;

void ComponentArea::SetExcluded(int32_t flag) {
    const int32_t flags = flag ? (m_row.srfflgi | kExcludedFlag) : (m_row.srfflgi & ~kExcludedFlag);
    if (flags == m_row.srfflgi)
        return;
    m_row.srfflgi = flags;
    RowChanged();
}

// A stored value of 10368 square points gives 2 square inches, 1290.32 square millimetres or
// 12.9032 square centimetres; an unknown unit returns the square points.
double ComponentArea::GetArea(int32_t unit) const {
    switch (unit) {
    case SquareInches:
        return m_row.srfaref / kSquarePointsPerSquareInch;
    case SquareMillimetres:
        return m_row.srfaref * kSquareMillimetresPerSquareInch / kSquarePointsPerSquareInch;
    case SquareCentimetres:
        return m_row.srfaref * kSquareMillimetresPerSquareInch / kSquarePointsPerSquareInch / 100.0;
    default:
        return m_row.srfaref;
    }
}

void ComponentArea::SetAreaValue(double area) {
    if (area == m_row.srfaref)
        return;
    m_row.srfaref = area;
    RowChanged();
}

int32_t ComponentArea::SetShapeBlob(const ZTBinary &blob) {
    ZTBinary current(m_row.srfshpb);
    ZTBinary next(blob);
    // Shapes are compared by checksum, and equal sums leave the row unmarked.
    if (current.GetChecksum() == next.GetChecksum())
        return 0;
    m_row.srfshpb = blob;
    RowChanged();
    return 0;
}

int32_t ComponentArea::SetPolygons(const PolygonArr &polygons, int32_t recompute) {
    // All contours are tested before the row is touched, so a null or open one leaves shape and
    // area as they were.
    for (int32_t i = 0; i < polygons.GetCount(); ++i) {
        const ZTPolygon *polygon = polygons.GetAt(i);
        if (!polygon || !polygon->IsClosed())
            return ZTErr::REALGEO_POLYNOTCLOSED;
    }
    // The old area is cleared first, so that a later failure does not leave it beside a new shape.
    if (recompute)
        SetAreaValue(0.0);
    ComponentAreaBlob shape;
    int32_t rc = shape.SetPolygons(polygons);
    ZTBinary bytes;
    if (rc == 0)
        rc = WriteObjectToBlob(shape, bytes);
    if (rc == 0)
        rc = SetShapeBlob(bytes);
    if (rc || !recompute)
        return rc;
    const ZTRealPolygon joined(polygons);
    double area = 0.0;
    rc = joined.nError ? joined.nError : AreaOf(joined, area);
    if (rc == 0)
        SetAreaValue(area);
    return rc;
}

int32_t ComponentArea::SetPolygon(const ZTRealPolygon &polygon, int32_t recompute) {
    PolygonArr contours;
    int32_t rc = polygon.ToIntPolygons(contours);
    // Passes recompute 0 because the area is measured below on the given polygon, not on its
    // integer contours.
    if (rc == 0)
        rc = SetPolygons(contours, 0);
    if (rc || !recompute)
        return rc;
    double area = 0.0;
    rc = AreaOf(polygon, area);
    if (rc == 0)
        SetAreaValue(area);
    return rc;
}
