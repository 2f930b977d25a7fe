/*
 * Keeps a segment's squared length and bounds in step with its end points, and derives length,
 * angle and direction from them. The fields are public, so code that moves an end point directly
 * must call UpdateSquaredLength and UpdateBounds before relying on either.
 */
#include "base/geometry/ZTRealSegment.h"

#include <cmath>

#include "base/geometry/ZTGeoConstants.h"

ZTRealSegment::ZTRealSegment(const ZTRealPoint &start, const ZTRealPoint &end) : aStart(start), aEnd(end) {
    UpdateSquaredLength();
    UpdateBounds();
}

ZTRealSegment::ZTRealSegment(const ZTRealPoint &start, const ZTRealVector &v)
    : aStart(start), aEnd(start.x + v.x, start.y + v.y), fSquaredLength(v.fSquaredLength) {
    UpdateBounds();
}

void ZTRealSegment::UpdateSquaredLength() {
    const double dx = aEnd.x - aStart.x;
    const double dy = aEnd.y - aStart.y;
    fSquaredLength = dx * dx + dy * dy;
}

double ZTRealSegment::GetLength() const {
    return std::sqrt(fSquaredLength);
}

void ZTRealSegment::UpdateBounds() {
    aBoundRect.left = aStart.x < aEnd.x ? aStart.x : aEnd.x;
    aBoundRect.right = aStart.x < aEnd.x ? aEnd.x : aStart.x;
    aBoundRect.top = aStart.y < aEnd.y ? aStart.y : aEnd.y;
    aBoundRect.bottom = aStart.y < aEnd.y ? aEnd.y : aStart.y;
}

bool ZTRealSegment::IsHorizontal() const {
    return IsWithinGeoTolerance(aStart.y - aEnd.y);
}

bool ZTRealSegment::IsVertical() const {
    return IsWithinGeoTolerance(aStart.x - aEnd.x);
}

double ZTRealSegment::GetAngle() const {
    ZTRealVector v(aStart, aEnd);
    v.ComputeAngle();
    return v.fAngle;
}

void ZTRealSegment::TruncateAt(double t) {
    // Recomputing the end at t = 1 could change its last bits through rounding.
    if (t == 1.0)
        return;
    aEnd = ZTRealPoint(aStart.x + (aEnd.x - aStart.x) * t, aStart.y + (aEnd.y - aStart.y) * t);
    // Lengths scale by t, squares by t * t: (0,0) to (6,8) cut at 0.5 ends at (3,4), and 100
    // becomes 25.
    fSquaredLength *= t * t;
    UpdateBounds();
}

ZTRealVector ZTRealSegment::GetNormal() const {
    // The direction (3,4) gives (-4,3), of the same length.
    return ZTRealVector(aStart.y - aEnd.y, aEnd.x - aStart.x);
}

ZTRealVector ZTRealSegment::GetDirection() const {
    return ZTRealVector(aEnd.x - aStart.x, aEnd.y - aStart.y);
}
