// A directed segment between two points, with its squared length and bounding rectangle.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/ZTRealVector.h"

class ZTRealSegment {
public:
    ZTRealPoint aStart;
    ZTRealPoint aEnd;
    double fSquaredLength = 0.0;
    // top = smaller y, left = smaller x, bottom = larger y, right = larger x.
    ZTRealRect aBoundRect;

    ZTRealSegment() = default;
    ZTRealSegment(const ZTRealPoint &start, const ZTRealPoint &end);
    // The end is start + v; the squared length is taken over from v, not recomputed.
    ZTRealSegment(const ZTRealPoint &start, const ZTRealVector &v);

    void UpdateSquaredLength();
    double GetLength() const;
    void UpdateBounds();
    // Both within the tolerance, strictly; a point segment is both.
    bool IsHorizontal() const;
    bool IsVertical() const;
    // Angle of the direction as ZTRealVector::ComputeAngle gives it; nothing is cached.
    double GetAngle() const;
    // Moves the end to the point at parameter t; t exactly 1 keeps everything bit for bit.
    void TruncateAt(double t);

    // (y0 - y1, x1 - x0)
    ZTRealVector GetNormal() const;
    // (x1 - x0, y1 - y0)
    ZTRealVector GetDirection() const;
};
