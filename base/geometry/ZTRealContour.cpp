/*
 * Builds closed real-valued contours and keeps facts derived from their vertices: bounding box,
 * extreme vertices, orientation, rectangle and simplicity flags, and a cached signed area.
 * Building from points ends in Analyse, which fills most of these; the rectangle constructor sets
 * them directly. The simplicity test and the area are worked out on request, and the area needs a
 * contour known simple unless it is cached. Constructors cannot return a code, so failures are
 * left in nError and have to be read there. The closing edge is implied, so the first vertex is
 * not repeated.
 */
#include "base/geometry/ZTRealContour.h"

#include <cmath>

#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTGeoConstants.h"
#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/ZTPolygon.h"
#include "base/geometry/ZTPolygonOps.h"
#include "base/geometry/ZTRealPolygon.h"
#include "base/geometry/ZTRealSegment.h"

namespace {
// Nearest integer, held inside the 32-bit range instead of overflowing.
int32_t RoundToInt(double v) {
    // Halves go up: 2.5 becomes 3 and -2.5 becomes -2.
    const double r = std::floor(v + 0.5);
    // The negated test also catches NaN, which becomes 0. Range checks must come before the cast,
    // as converting an out-of-range double is undefined.
    if (!(r > -2147483649.0))
        return r != r ? 0 : INT32_MIN;
    if (r >= 2147483648.0)
        return INT32_MAX;
    return static_cast<int32_t>(r);
}
} // namespace

ZTRealContour::ZTRealContour(const ZTRealContour &other) : ZTRealPointArr() {
    Assign(other);
}

ZTRealContour &ZTRealContour::operator=(const ZTRealContour &other) {
    Assign(other);
    return *this;
}

ZTRealContour::ZTRealContour(ZTRealPolygon *owner, const ZTRealPointArr &points) {
    int32_t count = points.GetCount();
    // A closed triangle arrives as four points and is cut to three. The limit stops the count from
    // falling below three here.
    if (count > 3 && points[count - 1] == points[0])
        --count;
    SetFromPoints(points, count);
    pPolygon = nError == 0 ? owner : nullptr;
}

ZTRealContour::ZTRealContour(ZTRealPolygon *owner, const ZTRealRect &rect) {
    const double l = rect.left < rect.right ? rect.left : rect.right;
    const double r = rect.left < rect.right ? rect.right : rect.left;
    const double t = rect.top < rect.bottom ? rect.top : rect.bottom;
    const double b = rect.top < rect.bottom ? rect.bottom : rect.top;
    // This order is the forward one, and indices 0 and 2 below match the tie rules of Analyse:
    // smaller y on the left, larger y on the right. The area is therefore positive.
    const ZTRealPoint corners[4] = {ZTRealPoint(l, t), ZTRealPoint(l, b), ZTRealPoint(r, b), ZTRealPoint(r, t)};
    for (const ZTRealPoint &corner : corners) {
        int32_t rc = Add(corner);
        if (rc != 0) {
            Reset();
            nError = rc;
            return;
        }
    }
    pPolygon = owner;
    aBoundRect = ZTRealRect(l, t, r, b);
    iLeftVertex = 0;
    iRightVertex = 2;
    nSimple = 1;
    bRect = 1;
    bForward = 1;
    fArea = (b - t) * (r - l);
    bAreaValid = 1;
}

ZTRealContour::ZTRealContour(ZTRealPolygon *owner, const ZTPolygon &polygon) {
    ZTRealPointArr points;
    int32_t count = polygon.GetCount();
    if (polygon.IsClosed())
        --count;
    for (int32_t i = 0; i < count; ++i) {
        const ZTPair &p = polygon.GetAt(i);
        int32_t rc = points.Add(ZTRealPoint(p.x, p.y));
        if (rc != 0) {
            nError = rc;
            return;
        }
    }
    SetFromPoints(points, count);
    pPolygon = nError == 0 ? owner : nullptr;
}

ZTRealContour::~ZTRealContour() {
    SetSize(0);
}

void ZTRealContour::SetFromPoints(const ZTRealPointArr &points, int32_t count) {
    // Also guards &points[0] below, which needs at least one point.
    if (count < 3) {
        nError = ZTErr::REALGEO_TOOFEWVERT;
        return;
    }
    // One block for all vertices, copied in one go.
    if (GetCount() == 0)
        SetSize(count);
    if (int32_t rc = AppendPoints(&points[0], count)) {
        Reset();
        nError = rc;
        return;
    }
    Analyse();
}

// Returns to the empty, unknown state; -1 marks simplicity and nesting level as not yet
// determined.
void ZTRealContour::Reset() {
    SetSize(0);
    pPolygon = nullptr;
    aBoundRect.SetZero();
    iLeftVertex = 0;
    iRightVertex = 0;
    nSimple = -1;
    bRect = 0;
    bForward = 0;
    nNestingLevel = -1;
    fArea = 0.0;
    bAreaValid = 0;
    nError = 0;
}

void ZTRealContour::CopyFields(const ZTRealContour &other) {
    pPolygon = other.pPolygon;
    aBoundRect = other.aBoundRect;
    iLeftVertex = other.iLeftVertex;
    iRightVertex = other.iRightVertex;
    nSimple = other.nSimple;
    bRect = other.bRect;
    bForward = other.bForward;
    nNestingLevel = other.nNestingLevel;
    fArea = other.fArea;
    bAreaValid = other.bAreaValid;
    nError = other.nError;
}

int32_t ZTRealContour::Assign(const ZTRealContour &other) {
    if (&other == this)
        return 0;
    int32_t rc = CopyFrom(other);
    // After a failed copy the contour is empty and carries the error, but it still takes over the
    // other's owner.
    if (rc != 0) {
        Reset();
        pPolygon = other.pPolygon;
        nError = rc;
        return rc;
    }
    CopyFields(other);
    return 0;
}

void ZTRealContour::TakeFrom(ZTRealContour &other) {
    if (&other == this)
        return;
    // Emptied before the swap, so that the other contour receives no old points in exchange.
    SetSize(0);
    SwapPoints(other);
    CopyFields(other);
}

// Indices wrap both ways. The remainder keeps the sign of i, so with four vertices -1 stays -1 and
// then becomes 3. The contour must not be empty, since the remainder by 0 is undefined.
const ZTRealPoint &ZTRealContour::GetVertex(int32_t i) const {
    const int32_t n = GetCount();
    i %= n;
    if (i < 0)
        i += n;
    return (*this)[i];
}

void ZTRealContour::Analyse() {
    const int32_t n = GetCount();
    bRect = 0;
    if (n == 4) {
        const ZTRealPoint &a = (*this)[0];
        const ZTRealPoint &b = (*this)[1];
        const ZTRealPoint &c = (*this)[2];
        const ZTRealPoint &d = (*this)[3];
        // The two alternatives cover a first edge that is vertical or horizontal. Equality is
        // exact, so a slightly skewed rectangle is handled as a general contour.
        if ((b.x == a.x && c.y == b.y && d.x == c.x && a.y == d.y) ||
            (b.y == a.y && c.x == b.x && d.y == c.y && a.x == d.x)) {
            bRect = 1;
            nSimple = 1;
        }
    }
    iLeftVertex = 0;
    iRightVertex = 0;
    if (n == 0) {
        aBoundRect.SetZero();
        bForward = 0;
        return;
    }
    const ZTRealPoint &v0 = (*this)[0];
    double left = v0.x, right = v0.x, top = v0.y, bottom = v0.y;
    double yLeft = v0.y, yRight = v0.y;
    for (int32_t i = 1; i < n; ++i) {
        const ZTRealPoint &v = (*this)[i];
        // Among vertices within the tolerance of the extreme x, the leftmost prefers the
        // smaller y and the rightmost the larger y.
        if (v.x < left - kGeoTolerance || (std::fabs(v.x - left) < kGeoTolerance && v.y < yLeft - kGeoTolerance)) {
            left = v.x;
            iLeftVertex = i;
            yLeft = v.y;
        }
        if (v.x > right + kGeoTolerance || (std::fabs(v.x - right) < kGeoTolerance && v.y > yRight + kGeoTolerance)) {
            right = v.x;
            iRightVertex = i;
            yRight = v.y;
        }
        if (v.y < top)
            top = v.y;
        if (v.y > bottom)
            bottom = v.y;
    }
    aBoundRect = ZTRealRect(left, top, right, bottom);
    // The orientation comes from the turn at the exactly leftmost vertex (the topmost of
    // equals), which lies on the convex hull. The vertex chosen within the tolerance above
    // may sit in a dent of a contour only a few tolerances across, where its turn runs
    // against the contour's.
    int32_t hull = 0;
    for (int32_t i = 1; i < n; ++i) {
        const ZTRealPoint &v = (*this)[i];
        const ZTRealPoint &h = (*this)[hull];
        if (v.x < h.x || (v.x == h.x && v.y < h.y))
            hull = i;
    }
    const ZTRealPoint &l = (*this)[hull];
    const ZTRealPoint &prev = GetVertex(hull - 1);
    const ZTRealPoint &next = GetVertex(hull + 1);
    // For (0,0), (0,10), (10,10), (10,0) the hull vertex is the first, with (10,0) before it and
    // (0,10) after it. The side value is -10 * 10 = -100, so the contour is forward.
    bForward = GetSideOfLine(next, ZTRealSegment(prev, l)) < 0.0 ? 1 : 0;
}

void ZTRealContour::Reverse() {
    const int32_t n = GetCount();
    for (int32_t i = 0; i < n / 2; ++i) {
        const ZTRealPoint p = (*this)[i];
        (*this)[i] = (*this)[n - 1 - i];
        (*this)[n - 1 - i] = p;
    }
    if (n > 0) {
        // Vertex i moves to n - 1 - i, so the stored indices move with it; the bounding box stays
        // valid.
        iLeftVertex = n - 1 - iLeftVertex;
        iRightVertex = n - 1 - iRightVertex;
    }
    bForward = bForward ? 0 : 1;
    if (bAreaValid)
        fArea = -fArea;
}

void ZTRealContour::CheckSimple(ZTWriter *trace) {
    bool found = false;
    nError = ContourSelfIntersects(*this, true, nullptr, &found, trace);
    // After an error the found flag says nothing, so the earlier simplicity state is kept.
    if (nError == 0)
        nSimple = found ? 0 : 1;
}

int32_t ZTRealContour::GetArea(double &area) {
    nError = 0;
    if (bAreaValid) {
        area = fArea;
        return 0;
    }
    // On a contour that crosses itself, parts would cancel or count twice in the sum. This refusal
    // is returned but not stored in nError.
    if (nSimple != 1)
        return ZTErr::REALGEO_POLYNOTSIMPLE;
    double a;
    if (bRect) {
        a = (aBoundRect.bottom - aBoundRect.top) * (aBoundRect.right - aBoundRect.left);
        if (!bForward)
            a = -a;
    } else {
        const int32_t n = GetCount();
        double sum = 0.0;
        // Each y is weighted by the x step between its neighbours, which sums to twice the signed
        // area. The forward square of side 10 at the origin gives 100 + 100 = 200, so 100; a
        // backward contour gives a negative area.
        for (int32_t i = 0; i < n; ++i)
            sum += (*this)[i].y * (GetVertex(i + 1).x - GetVertex(i - 1).x);
        a = sum / 2.0;
    }
    fArea = a;
    bAreaValid = 1;
    area = a;
    return 0;
}

void ZTRealContour::Translate(const ZTRealPoint &offset) {
    const int32_t n = GetCount();
    for (int32_t i = 0; i < n; ++i)
        (*this)[i] = (*this)[i] + offset;
    // A shift changes neither area, orientation nor extreme indices, so only the box follows the
    // vertices.
    aBoundRect.left += offset.x;
    aBoundRect.right += offset.x;
    aBoundRect.top += offset.y;
    aBoundRect.bottom += offset.y;
}

int32_t ZTRealContour::ToIntPolygon(ZTPolygon &out) const {
    out.Clear();
    const int32_t n = GetCount();
    int32_t rc = 0;
    for (int32_t i = 0; i < n && rc == 0; ++i)
        rc = out.Add(ZTPair(RoundToInt((*this)[i].x), RoundToInt((*this)[i].y)));
    // If the last vertex rounds onto the first, the outline is already closed and Close adds
    // nothing. After any error the output is emptied, so no partial outline is handed back.
    if (rc == 0)
        rc = out.Close();
    if (rc != 0)
        out.Clear();
    return rc;
}
