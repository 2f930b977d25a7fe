// An ordered set of contours that together bound an area with holes and islands.
// Once the nesting is computed, outer contours (even levels) run forward and holes (odd
// levels) backward, so the sum of the signed contour areas is the covered area.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealContourArr.h"

class PolygonArr;
class ZTWriter;

class ZTRealPolygon : public ZTRealContourArr {
public:
    // Union of the contours' rectangles.
    ZTRealRect aBoundRect;
    // -1 unknown, 0 some contour intersects itself or another, 1 simple.
    int16_t nSimple = -1;
    // Exactly one contour, and that one a rectangle.
    int32_t bRect = 0;
    // The contour whose rectangle has the smallest left; the earlier one on a tie.
    int32_t iLeftContour = 0;
    // Every contour's level is set and the orientations follow it.
    int32_t bNestingValid = 0;
    int32_t nError = 0;

    ZTRealPolygon() = default;
    ZTRealPolygon(const ZTRealPolygon &other);
    ZTRealPolygon &operator=(const ZTRealPolygon &other);
    // One copy of the contour at nesting level 0, orientation unchanged.
    explicit ZTRealPolygon(const ZTRealContour &contour);
    // One rectangle contour; the polygon's rectangle is `rect` as passed.
    explicit ZTRealPolygon(const ZTRealRect &rect);
    // One contour per integer polygon; stops at the first failure, keeping the error in
    // nError and the contours made before it.
    explicit ZTRealPolygon(const PolygonArr &polygons);
    ~ZTRealPolygon() override;

    void Reset();
    // Copies of the other's contours, owned by this polygon, and its analysis fields.
    int32_t Assign(const ZTRealPolygon &other);
    // Same contour count and exactly equal vertices at equal indexes.
    bool IsEqual(const ZTRealPolygon &other) const;
    void ComputeBounds();
    // Appends an analysed copy; simplicity and nesting become unknown.
    int32_t AddContour(const ZTRealContour &contour);
    // As AddContour, but the contour's points move over instead of being copied; the contour
    // is left without points.
    int32_t AddContourTaking(ZTRealContour &contour);
    void CheckSimple(ZTWriter *trace);
    int32_t MarkSimple(bool computeNesting, ZTWriter *trace);
    // Resolves self-intersections and overlaps through the clipper.
    int32_t MakeSimple(ZTWriter *trace);
    int32_t ComputeNesting(ZTWriter *trace);
    // Signed crossing count of a ray from the contour's rightmost vertex toward +x against
    // the other contours that have not been given a level below `level`.
    int16_t GetWindingNumber(const ZTRealContour &contour, int16_t level, ZTWriter *trace) const;
    int32_t GetArea(double &area);
    void Translate(const ZTRealPoint &offset);
    int32_t ToIntPolygons(PolygonArr &out) const;
    int32_t Simplify(double tolerance, ZTWriter *trace);

private:
    // Appends a copy owned by this polygon; *index gets its position.
    int32_t AppendCopy(const ZTRealContour &contour, int32_t *index);
    // The bookkeeping of AddContour for the contour just appended at the index.
    int32_t Appended(int32_t index);
};
