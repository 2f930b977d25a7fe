/*
 * Answers geometric questions about real-valued points, segments and rectangles and finds where
 * two segments meet. IntersectSegments empties the result, picks a case by the directions of the
 * segments and adds pairs (t, u): t is the position along the first segment and u along the
 * second, 0 at the start and 1 at the end. Axis-parallel cases compare within the tolerance, while
 * the general path mixes exact cross products with a tolerance check of the end points. Nothing is
 * kept between calls, but the squared length and bounding box stored in a segment are read, so
 * they have to match its end points.
 */
#include "base/geometry/ZTGeoPrimitives.h"

#include <cmath>

#include "base/geometry/ZTGeoConstants.h"
#include "base/geometry/ZTRealPolygon.h"

double NormalizeAngle(double angle) {
    // NaN and infinities go back unchanged; fmod would turn an infinity into NaN.
    if (!std::isfinite(angle))
        return angle;
    // Far-off angles are reduced first so the stepping below ends.
    if (std::fabs(angle) > 64.0 * kTwoPi)
        angle = std::fmod(angle, kTwoPi);
    while (angle < 0.0)
        angle += kTwoPi;
    // This loop has to come second: a tiny negative angle plus 2 pi can round to exactly 2 pi,
    // which is outside the range and becomes 0 here.
    while (angle >= kTwoPi)
        angle -= kTwoPi;
    return angle;
}

bool IsNullVector(const ZTRealVector &v) {
    return v.fSquaredLength < kGeoToleranceSquared;
}

bool IsPointSegment(const ZTRealSegment &s) {
    return s.fSquaredLength < kGeoToleranceSquared;
}

// Testing a first makes 0 / 0 give 0 instead of NaN. Snapping to exactly 0 or 1 lets a point
// within the tolerance of an end pass range tests such as t <= 1. A zero b with a larger a is
// still divided, so callers look at b beforehand.
double SafeRatio(double a, double b) {
    if (IsWithinGeoTolerance(a))
        return 0.0;
    if (IsWithinGeoTolerance(a - b))
        return 1.0;
    if (IsWithinGeoTolerance(a + b))
        return -1.0;
    return a / b;
}

bool PointsCoincide(const ZTRealPoint &p, const ZTRealPoint &q) {
    return IsNullVector(ZTRealVector(p, q));
}

// The value grows with the segment's length: for (0,0)-(10,0) and p = (5,2) it is 10 * 2 = 20, the
// distance 2 times the length 10.
double GetSideOfLine(const ZTRealPoint &p, const ZTRealSegment &s) {
    return (s.aEnd.x - s.aStart.x) * (p.y - s.aStart.y) - (s.aEnd.y - s.aStart.y) * (p.x - s.aStart.x);
}

double GetDistanceToLine(const ZTRealPoint &p, const ZTRealSegment &s, double *projection) {
    // The unit direction as ZTRealVector::Normalize makes it, step for step, without the
    // vector object.
    double ux = s.aEnd.x - s.aStart.x;
    double uy = s.aEnd.y - s.aStart.y;
    const double squaredLength = ux * ux + uy * uy;
    // A zero length skips the division and leaves u at (0,0), from which both results become 0.
    // For (0,0)-(3,4), u is (0.6, 0.8); p = (5,0) then has projection 3 and signed distance -4.
    if (squaredLength != 0.0 && squaredLength != 1.0) {
        const double k = 1.0 / std::sqrt(squaredLength);
        if (k != 1.0) {
            ux *= k;
            uy *= k;
        }
    }
    if (projection)
        *projection = (p.x - s.aStart.x) * ux + (p.y - s.aStart.y) * uy;
    // The side of p for the segment from the start along u, without building that segment.
    const double ex = s.aStart.x + ux;
    const double ey = s.aStart.y + uy;
    // Adding u to the start and subtracting the start again may round, so putting ux and uy in
    // directly could change the last bits of the result.
    return (ex - s.aStart.x) * (p.y - s.aStart.y) - (ey - s.aStart.y) * (p.x - s.aStart.x);
}

double GetSquaredDistanceToSegment(const ZTRealPoint &p, const ZTRealSegment &s) {
    const double dsx = p.x - s.aStart.x;
    const double dsy = p.y - s.aStart.y;
    // Only an exact zero has to be caught, as it would be the divisor below.
    if (s.fSquaredLength == 0.0)
        return dsx * dsx + dsy * dsy;
    const ZTRealVector d = s.GetDirection();
    const double t = (d.x * dsx + d.y * dsy) / s.fSquaredLength;
    // Before the start or past the end, the nearest point is that end point and not the foot on
    // the line.
    if (t < 0.0)
        return dsx * dsx + dsy * dsy;
    if (t > 1.0) {
        const double dex = p.x - s.aEnd.x;
        const double dey = p.y - s.aEnd.y;
        return dex * dex + dey * dey;
    }
    const double side = GetSideOfLine(p, s);
    // The side value is distance times length, so its square over the squared length is the
    // squared distance without a root: 20 * 20 / 100 = 4 for p = (5,2) and (0,0)-(10,0).
    return side * side / s.fSquaredLength;
}

bool GetParamOnSegment(const ZTRealPoint &p, const ZTRealSegment &s, double *t) {
    if (GetSideOfLine(p, s) != 0.0)
        return false;
    const double param =
        s.IsVertical() ? (p.y - s.aStart.y) / (s.aEnd.y - s.aStart.y) : (p.x - s.aStart.x) / (s.aEnd.x - s.aStart.x);
    // Written as a negation so that NaN is refused too. A zero-length segment has side 0 for every
    // finite point, and its division by zero gives NaN or an infinity, so the answer is false.
    if (!(param >= 0.0 && param <= 1.0))
        return false;
    if (t)
        *t = param;
    return true;
}

bool AreSegmentsParallel(const ZTRealSegment &a, const ZTRealSegment &b) {
    return (a.aEnd.x - a.aStart.x) * (b.aEnd.y - b.aStart.y) - (b.aEnd.x - b.aStart.x) * (a.aEnd.y - a.aStart.y) == 0.0;
}

// Exact test of both ends of b against the line of a. A zero-length a makes both products 0 and so
// passes with every b.
bool AreSegmentsCollinear(const ZTRealSegment &a, const ZTRealSegment &b) {
    return GetSideOfLine(b.aStart, a) == 0.0 && GetSideOfLine(b.aEnd, a) == 0.0;
}

ZTRealRect NormalizeRect(const ZTRealRect &r) {
    ZTRealRect n = r;
    if (n.top > n.bottom) {
        // The swap reads from the untouched r, since n.top is already overwritten when n.bottom is
        // set.
        n.top = r.bottom;
        n.bottom = r.top;
    }
    if (n.left > n.right) {
        n.left = r.right;
        n.right = r.left;
    }
    return n;
}

bool IsPointInsideRect(const ZTRealPoint &p, const ZTRealRect &r) {
    const ZTRealRect n = NormalizeRect(r);
    return n.left < p.x && p.x < n.right && n.top < p.y && p.y < n.bottom;
}

bool IsRectStrictlyInside(const ZTRealRect &a, const ZTRealRect &b) {
    const ZTRealRect na = NormalizeRect(a);
    const ZTRealRect nb = NormalizeRect(b);
    return nb.left < na.left && na.right < nb.right && nb.top < na.top && na.bottom < nb.bottom;
}

// Touching rectangles overlap in a strip of no width: x ranges 0..10 and 10..20 give left = right
// = 10 and true. The inputs are copied before *out is written, so out may point to one of them.
bool IntersectRects(const ZTRealRect &a, const ZTRealRect &b, ZTRealRect *out) {
    const ZTRealRect na = NormalizeRect(a);
    const ZTRealRect nb = NormalizeRect(b);
    const double left = na.left > nb.left ? na.left : nb.left;
    const double top = na.top > nb.top ? na.top : nb.top;
    const double right = na.right < nb.right ? na.right : nb.right;
    const double bottom = na.bottom < nb.bottom ? na.bottom : nb.bottom;
    const bool overlap = left <= right && top <= bottom;
    if (out) {
        if (overlap)
            *out = ZTRealRect(left, top, right, bottom);
        else
            out->SetZero();
    }
    return overlap;
}

namespace {
// Parameter of a point on a segment measured along y for a vertical segment, else along x.
double ParamAlong(const ZTRealPoint &p, const ZTRealSegment &s) {
    // The result is not clamped; values below 0 or above 1 tell IntersectCollinear that the point
    // lies outside the segment. Choosing y for a vertical segment avoids dividing by a zero x
    // extent.
    return s.IsVertical() ? (p.y - s.aStart.y) / (s.aEnd.y - s.aStart.y) : (p.x - s.aStart.x) / (s.aEnd.x - s.aStart.x);
}

// Expects segments already found collinear and reports the two ends of their common stretch. For a
// = (0,0)-(4,4) and b = (2,2)-(6,6), a spans -0.5 to 0.5 along b; the low end is b's start, giving
// (0.5, 0), and the high end is a's end, giving (1, 0.5).
void IntersectCollinear(const ZTRealSegment &a, const ZTRealSegment &b, IntersectResultArr &out) {
    const bool aPoint = IsPointSegment(a);
    const bool bPoint = IsPointSegment(b);
    if (aPoint && bPoint) {
        if (PointsCoincide(a.aStart, b.aStart))
            out.Add(0.0, 0.0);
        return;
    }
    double param;
    if (aPoint) {
        if (GetParamOnSegment(a.aStart, b, &param))
            out.Add(0.0, param);
        return;
    }
    if (bPoint) {
        if (GetParamOnSegment(b.aStart, a, &param))
            out.Add(param, 0.0);
        return;
    }
    const double p0 = ParamAlong(a.aStart, b);
    const double p1 = ParamAlong(a.aEnd, b);
    const double lo = p0 < p1 ? p0 : p1;
    const double hi = p0 < p1 ? p1 : p0;
    if (!(lo <= 1.0 && hi >= 0.0))
        return;
    // The low end of the stretch is an end of a when that lies within b, otherwise the start of b.
    // The exact comparisons hold because lo is a copy of p0 or p1.
    if (lo >= 0.0) {
        if (p0 == lo)
            out.Add(0.0, p0);
        else if (p1 == lo)
            out.Add(1.0, p1);
    } else {
        out.Add(ParamAlong(b.aStart, a), 0.0);
    }
    if (hi <= 1.0) {
        if (p0 == hi)
            out.Add(0.0, p0);
        else if (p1 == hi)
            out.Add(1.0, p1);
    } else {
        out.Add(ParamAlong(b.aEnd, a), 1.0);
    }
}
} // namespace

bool IntersectSegments(const ZTRealSegment &a, const ZTRealSegment &b, IntersectResultArr &out) {
    out.Clear();
    const bool aH = a.IsHorizontal();
    const bool bH = b.IsHorizontal();
    const bool aV = a.IsVertical();
    const bool bV = b.IsVertical();
    if (aH && bH)
        return IntersectAxisParallelSegments(a, b, true, out);
    if (aV && bV)
        return IntersectAxisParallelSegments(a, b, false, out);
    if (aH && bV)
        return IntersectHorizontalVertical(a, b, out);
    if (aV && bH) {
        IntersectHorizontalVertical(b, a, out);
        // The segments were passed in swapped order, so each pair is turned round to put the
        // parameter of a first again.
        for (int32_t i = 0; i < out.GetCount(); ++i) {
            ZTRealPoint &pair = out[i];
            const double t = pair.x;
            pair.x = pair.y;
            pair.y = t;
        }
        return out.GetCount() > 0;
    }
    if (!IntersectRects(a.aBoundRect, b.aBoundRect))
        return false;
    if (!AreSegmentsParallel(a, b)) {
        // Segments that are not parallel meet at most once, so one pair is enough. Coinciding ends
        // are looked for first, so that a shared corner gives exact 0 or 1 and is not lost to
        // rounding in the division.
        if (PointsCoincide(a.aStart, b.aStart))
            out.Add(0.0, 0.0);
        else if (PointsCoincide(a.aStart, b.aEnd))
            out.Add(0.0, 1.0);
        else if (PointsCoincide(a.aEnd, b.aStart))
            out.Add(1.0, 0.0);
        else if (PointsCoincide(a.aEnd, b.aEnd))
            out.Add(1.0, 1.0);
        else {
            // The same expression as in AreSegmentsParallel, so it is not 0 here. For (0,0)-(4,4)
            // and (0,4)-(4,0) it is -32; the side values -16 and 16 then give t = 0.5 and u = 0.5.
            const double den =
                (a.aEnd.x - a.aStart.x) * (b.aEnd.y - b.aStart.y) - (b.aEnd.x - b.aStart.x) * (a.aEnd.y - a.aStart.y);
            const double t = GetSideOfLine(a.aStart, b) / den;
            if (t >= 0.0 && t <= 1.0) {
                const double u = -GetSideOfLine(b.aStart, a) / den;
                if (u >= 0.0 && u <= 1.0)
                    out.Add(t, u);
            }
        }
        return out.GetCount() > 0;
    }
    if (AreSegmentsCollinear(a, b))
        IntersectCollinear(a, b, out);
    return out.GetCount() > 0;
}

// Both segments are reduced to intervals on the shared axis, and each end is placed on the other
// segment. With a = 0..10 and b = 5..15, b's start gives (0.5, 0) and a's end gives (1, 0.5).
bool IntersectAxisParallelSegments(const ZTRealSegment &a, const ZTRealSegment &b, bool horizontal,
                                   IntersectResultArr &out) {
    out.Clear();
    const double a0 = horizontal ? a.aStart.x : a.aStart.y;
    const double a1 = horizontal ? a.aEnd.x : a.aEnd.y;
    const double b0 = horizontal ? b.aStart.x : b.aStart.y;
    const double b1 = horizontal ? b.aEnd.x : b.aEnd.y;
    const double ca = horizontal ? a.aStart.y : a.aStart.x;
    const double cb = horizontal ? b.aStart.y : b.aStart.x;
    const double dA = a1 - a0;
    const double dB = b1 - b0;
    if (!IsWithinGeoTolerance(ca - cb))
        return false;
    if (!((b0 < b1 ? b0 : b1) <= (a0 > a1 ? a0 : a1) && (a0 < a1 ? a0 : a1) <= (b0 > b1 ? b0 : b1)))
        return false;
    const bool aShort = IsWithinGeoTolerance(dA);
    const bool bShort = IsWithinGeoTolerance(dB);
    if (!aShort) {
        double t = SafeRatio(b0 - a0, dA);
        if (t >= 0.0 && t <= 1.0)
            out.Add(t, 0.0);
        // A segment shorter than the tolerance is tested by its start alone, since its end would
        // report the same place again.
        if (!bShort) {
            t = SafeRatio(b1 - a0, dA);
            if (t >= 0.0 && t <= 1.0)
                out.Add(t, 1.0);
        }
    }
    if (!bShort) {
        // Open interval: an end point shared with a was reported above.
        double u = SafeRatio(a0 - b0, dB);
        if (u > 0.0 && u < 1.0)
            out.Add(0.0, u);
        if (!aShort) {
            u = SafeRatio(a1 - b0, dB);
            if (u > 0.0 && u < 1.0)
                out.Add(1.0, u);
        }
    }
    if (aShort && bShort && IsWithinGeoTolerance(a0 - b0))
        out.Add(0.0, 0.0);
    return out.GetCount() > 0;
}

bool IntersectHorizontalVertical(const ZTRealSegment &h, const ZTRealSegment &v, IntersectResultArr &out) {
    out.Clear();
    const double xv = v.aStart.x;
    const double yh = h.aStart.y;
    const double dx = h.aEnd.x - h.aStart.x;
    const double dy = v.aEnd.y - v.aStart.y;
    // A product of 0 or less means the coordinate lies between the two ends, whichever is larger:
    // x = 3 between 0 and 10 gives -7 * 3 = -21.
    if (!((xv - h.aEnd.x) * (xv - h.aStart.x) <= 0.0 && (yh - v.aEnd.y) * (yh - v.aStart.y) <= 0.0))
        return false;
    // Extents within the tolerance must not become divisors, so such a segment is treated as a
    // point with parameter 0.
    if (IsWithinGeoTolerance(dx)) {
        if (IsWithinGeoTolerance(dy)) {
            if (IsWithinGeoTolerance(xv - h.aStart.x) && IsWithinGeoTolerance(yh - v.aStart.y))
                out.Add(0.0, 0.0);
        } else if (IsWithinGeoTolerance(xv - h.aStart.x)) {
            const double u = SafeRatio(yh - v.aStart.y, dy);
            if (u >= 0.0 && u <= 1.0)
                out.Add(0.0, u);
        }
    } else if (IsWithinGeoTolerance(dy) && IsWithinGeoTolerance(yh - v.aStart.y)) {
        const double t = SafeRatio(xv - h.aStart.x, dx);
        if (t >= 0.0 && t <= 1.0)
            out.Add(t, 0.0);
    } else {
        const double t = SafeRatio(xv - h.aStart.x, dx);
        const double u = SafeRatio(yh - v.aStart.y, dy);
        if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0)
            out.Add(t, u);
    }
    return out.GetCount() > 0;
}

bool IsPointInContours(const ZTRealPoint &p, const ZTRealPolygon &polygon, bool nonzero) {
    if (!IsPointInsideRect(p, polygon.aBoundRect))
        return false;
    int32_t counter = 0;
    for (int32_t c = 0; c < polygon.GetCount(); ++c) {
        const ZTRealContour &contour = polygon.GetAt(c);
        const ZTRealRect &r = contour.aBoundRect;
        // The counting ray runs towards larger x, so a contour wholly to the left of p or outside
        // its height cannot be hit. One wholly to the right can, and is kept.
        if (!(p.x <= r.right && r.top <= p.y && p.y <= r.bottom))
            continue;
        const int32_t n = contour.GetCount();
        for (int32_t j = 0; j < n; ++j) {
            const ZTRealPoint &s = contour[j];
            const ZTRealPoint &e = contour[j + 1 < n ? j + 1 : 0];
            const double ya = s.y;
            const double yb = e.y;
            if (IsWithinGeoTolerance(ya - yb))
                continue;
            // Each edge owns its upper y but not its lower one, so a ray through a vertex does not
            // count it twice: at y = 5, an edge 0 to 5 counts and the next, 5 to 10, does not.
            const bool down = ya >= p.y && p.y > yb;
            const bool up = ya < p.y && p.y <= yb;
            if (!nonzero) {
                if ((down || up) && p.x < s.x + (e.x - s.x) * (p.y - ya) / (yb - ya))
                    ++counter;
            } else if (down || up) {
                const double side = GetSideOfLine(p, ZTRealSegment(s, e));
                // Both sign tests mean that the edge lies to the right of p. Opposite directions
                // cancel, which leaves the winding number.
                if (down && side < 0.0)
                    ++counter;
                else if (up && side > 0.0)
                    --counter;
            }
        }
    }
    // Two nested contours running the same way give a count of 2 or -2 at their centre: inside by
    // the nonzero rule, outside by even-odd.
    return nonzero ? counter != 0 : (counter % 2) != 0;
}
