/*
 * Holds one path point and keeps its stored form short by leaving out direction points that lie on
 * the anchor. WriteValues and ReadValues must agree on this: what the writer omits, the reader
 * fills in from the anchor. Comparison is exact, without tolerance, and also decides whether the
 * point is empty.
 */
#include "interchange/xp/boxes/XpPathPoint.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpPathPoint::XpPathPoint() = default;

XpPathPoint::XpPathPoint(int32_t flags, const ZTRealPoint &point)
    : m_flags(flags), m_left(point), m_anchor(point), m_right(point) {}

XpPathPoint::XpPathPoint(const XpPathPoint &other) : ZTStruct() {
    Assign(other);
}

XpPathPoint::~XpPathPoint() = default;

XpPathPoint &XpPathPoint::Assign(const XpPathPoint &other) {
    m_flags = other.m_flags;
    m_left = other.m_left;
    m_anchor = other.m_anchor;
    m_right = other.m_right;
    return *this;
}

bool XpPathPoint::IsEqual(const XpPathPoint &other) const {
    return m_flags == other.m_flags && m_left == other.m_left && m_anchor == other.m_anchor && m_right == other.m_right;
}

int32_t XpPathPoint::Clear() {
    m_flags = 0;
    m_left.SetZero();
    m_anchor.SetZero();
    m_right.SetZero();
    return m_error = 0;
}

bool XpPathPoint::IsEmpty() const {
    return IsEqual(XpPathPoint());
}

int32_t XpPathPoint::ReadValues(ZTTagReader &reader) {
    // A direction coordinate the stream does not carry follows the anchor's.
    bool leftX = false, leftY = false, rightX = false, rightY = false;
    // Each coordinate has its own mark, so the order of the tags does not matter. With an anchor x
    // of 10, a left x of 7 read earlier stays 7, and one read later replaces the 10.
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        int32_t rc = 0;
        switch (tag) {
        case 1:
            return reader.ReadLong(m_flags);
        case 2:
            leftX = true;
            return reader.ReadDouble(m_left.x);
        case 3:
            leftY = true;
            return reader.ReadDouble(m_left.y);
        case 4:
            rc = reader.ReadDouble(m_anchor.x);
            if (!leftX)
                m_left.x = m_anchor.x;
            if (!rightX)
                m_right.x = m_anchor.x;
            return rc;
        case 5:
            rc = reader.ReadDouble(m_anchor.y);
            if (!leftY)
                m_left.y = m_anchor.y;
            if (!rightY)
                m_right.y = m_anchor.y;
            return rc;
        case 6:
            rightX = true;
            return reader.ReadDouble(m_right.x);
        case 7:
            rightY = true;
            return reader.ReadDouble(m_right.y);
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t XpPathPoint::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.Long(1, m_flags);
    out.Double(4, m_anchor.x);
    out.Double(5, m_anchor.y);
    // One test covers both coordinates: anchor (10, 20) with left (10, 15) stores tags 2 and 3,
    // although the x values are equal.
    const bool left = m_left != m_anchor;
    out.Double(2, m_left.x, left);
    out.Double(3, m_left.y, left);
    const bool right = m_right != m_anchor;
    out.Double(6, m_right.x, right);
    out.Double(7, m_right.y, right);
    return out.Finish(*this);
}

// Shifting all three points alike keeps the directions relative to the anchor, and so the shape of
// the curve.
void XpPathPoint::Move(double dx, double dy) {
    const ZTRealPoint offset(dx, dy);
    m_left = m_left + offset;
    m_anchor = m_anchor + offset;
    m_right = m_right + offset;
}
