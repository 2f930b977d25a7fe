/*
 * Stores a path as a list of points and turns it into plain point lists for bounds and polygons. A
 * segment runs from a point to the one NextIndex names, as a cubic curve whose control points are
 * the first point's anchor and right direction, then the second point's left direction and anchor.
 * Polygonize appends evenly spaced samples to the caller's list, and GetBounds measures those.
 * ToPolygon replaces the caller's list and decides segment by segment whether to flatten.
 */
#include "host/values/graphics/InPath.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTSimplify.h"
#include "host/values/scheme/InMatrix.h"

#include <algorithm>
#include <limits>

namespace {
// Bounds enclose the sampled points, so a curve's extreme that falls between two samples can lie
// slightly outside them.
constexpr int32_t kInPathBoundsSteps = 10;

void InPathMapPoint(const InMatrix &matrix, ZTRealPoint &point) {
    matrix.TransformPoint(point.x, point.y);
}

ZTRealPoint InPathBezierAt(double t, const ZTRealPoint &p0, const ZTRealPoint &p1, const ZTRealPoint &p2,
                           const ZTRealPoint &p3) {
    return ZTRealPoint(CubicBezier(t, p0.x, p1.x, p2.x, p3.x), CubicBezier(t, p0.y, p1.y, p2.y, p3.y));
}
} // namespace

double CubicBezier(double t, double a, double b, double c, double d) {
    // The four weights add up to 1, with t = 0 giving a and t = 1 giving d. For 0, 0, 8, 8 at t =
    // 0.5 the sum is 0.375 * 8 + 0.125 * 8 = 4.
    const double u = 1.0 - t;
    return u * u * u * a + 3.0 * t * u * u * b + 3.0 * t * t * u * c + t * t * t * d;
}

InPath::InPath() = default;

InPath::InPath(const InPath &other) : ZTStruct() {
    *this = other;
}

InPath::~InPath() = default;

InPath &InPath::operator=(const InPath &other) {
    // A self-assignment would otherwise delete the points it is about to copy.
    if (this == &other)
        return *this;
    m_open = other.m_open;
    m_points.DeleteAll();
    for (int32_t i = 0; i < other.m_points.GetCount(); ++i)
        ZTDiscard(m_points.AddCopy(*other.m_points.GetAt(i)),
                  "a copy cannot report; without memory it has fewer elements");
    return *this;
}

int32_t InPath::Clear() {
    m_open = 0;
    m_points.DeleteAll();
    return 0;
}

bool InPath::IsEmpty() const {
    return m_open == 0 && m_points.GetCount() == 0;
}

// Points are compared by position, so the same closed outline started at another point is unequal.
bool InPath::operator==(const InPath &other) const {
    if (m_open != other.m_open || m_points.GetCount() != other.m_points.GetCount())
        return false;
    for (int32_t i = 0; i < m_points.GetCount(); ++i) {
        if (*m_points.GetAt(i) != *other.m_points.GetAt(i))
            return false;
    }
    return true;
}

int32_t InPath::AddPoint(const InPathPoint &point) {
    return m_points.AddCopy(point);
}

int32_t InPath::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kOpen:
            return reader.ReadShort(m_open);
        case kPoint: {
            InPathPoint point;
            const int32_t rc = reader.ReadStruct(point);
            return rc == 0 ? m_points.AddCopy(point) : rc;
        }
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InPath::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Short(kOpen, m_open, m_open != 0);
    // Every point goes out, a default one too.
    int32_t rc = out.GetResult();
    for (int32_t i = 0; rc == 0 && i < m_points.GetCount(); ++i)
        rc = writer.WriteStruct(kPoint, *m_points.GetAt(i));
    return m_error = rc;
}

// With three points, 2 leads to 0 when closed and to -1 when open. A closed path of a single point
// leads back to itself.
int32_t InPath::NextIndex(int32_t i) const {
    if (i + 1 < m_points.GetCount())
        return i + 1;
    return IsOpen() ? -1 : 0;
}

void InPath::Transform(const InMatrix &matrix) {
    for (int32_t i = 0; i < m_points.GetCount(); ++i) {
        // Direction points are positions, not offsets from the anchor, so all three get the same
        // mapping; mapping the anchor alone would change the curve's shape.
        InPathPoint &point = *m_points.GetAt(i);
        ZTRealPoint anchor = point.GetAnchor();
        ZTRealPoint left = point.GetLeftDirection();
        ZTRealPoint right = point.GetRightDirection();
        InPathMapPoint(matrix, anchor);
        InPathMapPoint(matrix, left);
        InPathMapPoint(matrix, right);
        point.SetAnchor(anchor);
        point.SetLeftDirection(left);
        point.SetRightDirection(right);
    }
}

int32_t InPath::Polygonize(ZTRealPointArr &points, int32_t steps) const {
    const int32_t count = m_points.GetCount();
    bool straight = true;
    // One anchor of another type is enough to have every segment sampled, the straight ones too.
    for (int32_t i = 0; straight && i < count; ++i)
        straight = m_points.GetAt(i)->GetAnchorType() == InPathPoint::kStraightAnchor;
    // A closed square of straight anchors gives four points, the first not repeated at the end. A
    // single point has no segment to sample, whatever its type, and gives its anchor.
    if (count <= 1 || straight) {
        for (int32_t i = 0; i < count; ++i) {
            if (int32_t rc = points.Add(m_points.GetAt(i)->GetAnchor()))
                return rc;
        }
        return 0;
    }
    // No steps would divide by zero below; one step is the segment's two ends.
    if (steps < 1)
        steps = 1;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t next = NextIndex(i);
        if (next < 0)
            break;
        const InPathPoint &from = *m_points.GetAt(i);
        const InPathPoint &to = *m_points.GetAt(next);
        // Both ends are included: an open path of three points at 10 steps appends 2 * 11 = 22
        // points, the middle anchor twice. If an append fails, the points added before it stay in
        // the list.
        for (int32_t j = 0; j <= steps; ++j) {
            const double t = static_cast<double>(j) / steps;
            if (int32_t rc = points.Add(InPathBezierAt(t, from.GetAnchor(), from.GetRightDirection(),
                                                       to.GetLeftDirection(), to.GetAnchor())))
                return rc;
        }
    }
    return 0;
}

int32_t InPath::GetBounds(ZTRealRect &bounds) const {
    // Set first, so a failure and a path without points both leave a zero rectangle.
    bounds.SetZero();
    ZTRealPointArr points;
    if (int32_t rc = Polygonize(points, kInPathBoundsSteps))
        return rc;
    if (points.GetCount() == 0)
        return 0;
    // Starting from infinities lets the first point set all four edges; starting from 0 would draw
    // the origin into every rectangle. The empty list has to be gone by now, or the infinities
    // would be the result.
    double left = std::numeric_limits<double>::infinity(), top = left;
    double right = -left, bottom = -left;
    for (int32_t i = 0; i < points.GetCount(); ++i) {
        const ZTRealPoint &p = points[i];
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    bounds = ZTRealRect(left, top, right, bottom);
    return 0;
}

int32_t InPath::ToPolygon(ZTRealPointArr &points, double tolerance, int32_t steps) const {
    points.SetSize(0);
    ZTRealPointArr samples;
    int32_t rc = 0;
    // An open path's last point starts no segment, so it adds nothing to the polygon: an open
    // line A-B gives [A]. Wrap and table layout have always seen this polygon.
    for (int32_t i = 0; rc == 0 && i < m_points.GetCount(); ++i) {
        const int32_t next = NextIndex(i);
        if (next < 0)
            break;
        const InPathPoint &from = *m_points.GetAt(i);
        const InPathPoint &to = *m_points.GetAt(next);
        // Only the start is added, since the end anchor is the next segment's start.
        if (from.GetAnchorType() == InPathPoint::kStraightAnchor &&
            to.GetAnchorType() == InPathPoint::kStraightAnchor) {
            rc = points.Add(from.GetAnchor());
            continue;
        }
        // Clamped before narrowing, so 1 becomes 2 and 40000 becomes 32767 instead of wrapping to
        // a negative count.
        const auto flatSteps = static_cast<int16_t>(std::clamp<int32_t>(steps, 2, INT16_MAX));
        rc = FlattenCubicBezier(from.GetAnchor(), from.GetRightDirection(), to.GetLeftDirection(), to.GetAnchor(),
                                flatSteps, samples);
        if (rc == 0)
            rc = SimplifyChain(samples, tolerance);
        // The last sample is dropped because the next segment begins there: five thinned samples
        // add four points.
        if (rc == 0 && samples.GetCount() > 1)
            rc = points.AppendPoints(&samples[0], samples.GetCount() - 1);
    }
    // Callers get the whole polygon or an empty list, not a part of one.
    if (rc != 0)
        points.SetSize(0);
    return rc;
}
