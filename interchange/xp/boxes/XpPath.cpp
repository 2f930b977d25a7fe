/*
 * Keeps one outline as cubic Bezier points and compares, stores, maps, moves and measures it.
 * GetBounds measures through Flatten, which samples each segment into plain positions, and then
 * unites those positions into a rectangle. Flatten joins the last point back to the first, so a
 * path counts as closed whatever its flags say. Transform and Move change the owned points in
 * place.
 */
#include "interchange/xp/boxes/XpPath.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/geometry/ZTRealPointArr.h"
#include "interchange/xp/records/XpMatrix.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpPath::XpPath() = default;

// The base is default-constructed, so the error state of the source is not taken over, only points
// and flags.
XpPath::XpPath(const XpPath &other) : ZTStruct() {
    Assign(other);
}

XpPath::~XpPath() = default;

XpPath &XpPath::Assign(const XpPath &other) {
    if (this != &other) {
        ZTDiscard(m_points.AssignFrom(other.m_points),
                  "a copy has no result to give; one short of memory stays partial");
        m_flags = other.m_flags;
    }
    return *this;
}

bool XpPath::IsEqual(const XpPath &other) const {
    if (m_flags != other.m_flags || m_points.GetCount() != other.m_points.GetCount())
        return false;
    // The equal counts checked above are what allow one index to serve both lists.
    for (int32_t i = 0; i < m_points.GetCount(); ++i) {
        if (!m_points.GetItem(i)->IsEqual(*other.m_points.GetItem(i)))
            return false;
    }
    return true;
}

int32_t XpPath::Clear() {
    m_points.SetSize(0);
    m_flags = 0;
    return m_error = 0;
}

bool XpPath::IsEmpty() const {
    return m_flags == 0 && m_points.GetCount() == 0;
}

int32_t XpPath::ReadValues(ZTTagReader &reader) {
    const int32_t rc = XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        if (tag == 1)
            return reader.ReadLong(m_flags);
        if (tag == 2)
            return XpRecordReader::ReadItem<XpPathPoint>(reader, m_points);
        return XpRecordReader::kUnknownTag;
    });
    // Runs after the whole record because it needs both the flags and all the points, whichever
    // was read first. Flags 0 snap the directions, while 0xE0 contains the bit 0x20 and keeps them
    // as read. Any result other than 1 skips this and is returned unchanged.
    if (rc == 1 && (m_flags & kCurves) == 0) {
        // A polygon: whatever direction points the stream held lie on the anchors.
        for (int32_t i = 0; i < m_points.GetCount(); ++i) {
            XpPathPoint &point = *m_points.GetItem(i);
            point.SetLeftDirection(point.GetAnchor());
            point.SetRightDirection(point.GetAnchor());
        }
    }
    return rc;
}

int32_t XpPath::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.Long(1, m_flags);
    for (int32_t i = 0; i < m_points.GetCount(); ++i)
        out.Struct(2, *m_points.GetItem(i));
    return out.Finish(*this);
}

int32_t XpPath::AddPoint(const XpPathPoint &point) {
    return m_points.AddCopy(point);
}

void XpPath::Transform(const XpMatrix &matrix) {
    for (int32_t i = 0; i < m_points.GetCount(); ++i) {
        XpPathPoint &point = *m_points.GetItem(i);
        // These are copies because TransformPoint changes its argument in place and the getters
        // give const references.
        ZTRealPoint left = point.GetLeftDirection();
        ZTRealPoint anchor = point.GetAnchor();
        ZTRealPoint right = point.GetRightDirection();
        matrix.TransformPoint(left);
        matrix.TransformPoint(anchor);
        matrix.TransformPoint(right);
        point.SetLeftDirection(left);
        point.SetAnchor(anchor);
        point.SetRightDirection(right);
    }
}

int32_t XpPath::Flatten(ZTRealPointArr &out, int32_t steps) const {
    const int32_t count = m_points.GetCount();
    // Also guards the division by steps below; nothing is appended and the result still counts as
    // success.
    if (steps < 1)
        return 0;
    for (int32_t i = 0; i < count; ++i) {
        const XpPathPoint &from = *m_points.GetItem(i);
        // With 4 points, index 3 pairs with point 0; a single point pairs with itself.
        const XpPathPoint &to = *m_points.GetItem(i + 1 < count ? i + 1 : 0);
        const ZTRealPoint &p0 = from.GetAnchor();
        const ZTRealPoint &p1 = from.GetRightDirection();
        const ZTRealPoint &p2 = to.GetLeftDirection();
        const ZTRealPoint &p3 = to.GetAnchor();
        // Both ends are included, so a joint appears twice: 4 points at 10 steps give 4 * 11 = 44
        // samples.
        for (int32_t j = 0; j <= steps; ++j) {
            const double t = static_cast<double>(j) / steps;
            const double u = 1.0 - t;
            // Bernstein weights, which sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and
            // 0.125.
            const double w0 = u * u * u;
            const double w1 = 3.0 * t * u * u;
            const double w2 = 3.0 * t * t * u;
            const double w3 = t * t * t;
            const ZTRealPoint sample(w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x,
                                     w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y);
            // On failure the samples added so far stay in out.
            if (const int32_t rc = out.Add(sample))
                return rc;
        }
    }
    return 0;
}

void XpPath::GetBounds(ZTRealRect &bounds) const {
    bounds.SetZero();
    ZTRealPointArr points;
    if (Flatten(points, 10) != 0 || points.GetCount() == 0)
        return;
    // Starts from the first sample, since growing the zero rectangle would pull the origin into
    // the extent.
    bounds = ZTRealRect(points[0].x, points[0].y, points[0].x, points[0].y);
    for (int32_t i = 1; i < points.GetCount(); ++i)
        bounds.Union(ZTRealRect(points[i].x, points[i].y, points[i].x, points[i].y));
}

void XpPath::Move(double dx, double dy) {
    for (int32_t i = 0; i < m_points.GetCount(); ++i)
        m_points.GetItem(i)->Move(dx, dy);
}
