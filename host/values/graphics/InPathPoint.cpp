/*
 * Copies, compares and streams one Bezier point. Writing drops a direction point that equals the
 * anchor, and reading rebuilds it from the anchor, so ReadValues and WriteValues must change
 * together. Clear and IsEmpty both measure against a default-constructed point, through the
 * assignment and comparison operators.
 */
#include "host/values/graphics/InPathPoint.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InPathPoint::InPathPoint() = default;

InPathPoint::InPathPoint(const InPathPoint &other) : ZTStruct() {
    *this = other;
}

InPathPoint::~InPathPoint() = default;

InPathPoint &InPathPoint::operator=(const InPathPoint &other) {
    if (this != &other) {
        m_anchorType = other.m_anchorType;
        m_anchor = other.m_anchor;
        m_leftDirection = other.m_leftDirection;
        m_rightDirection = other.m_rightDirection;
    }
    return *this;
}

int32_t InPathPoint::Clear() {
    *this = InPathPoint();
    return 0;
}

bool InPathPoint::IsEmpty() const {
    // A point whose members were set to the default values explicitly is empty as well.
    return *this == InPathPoint();
}

bool InPathPoint::operator==(const InPathPoint &other) const {
    return m_anchorType == other.m_anchorType && m_anchor == other.m_anchor &&
           m_leftDirection == other.m_leftDirection && m_rightDirection == other.m_rightDirection;
}

int32_t InPathPoint::ReadValues(ZTTagReader &reader) {
    // A direction coordinate that the stream leaves out follows the anchor: writers omit
    // direction points that coincide with it, and put the anchor first.
    bool leftX = false, leftY = false, rightX = false, rightY = false;
    // The flags live outside the callback and are captured by reference, so they last from one
    // member to the next.
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        int32_t rc = InValueReader::kUnknownMember;
        switch (id) {
        case kAnchorType:
            return reader.ReadShort(m_anchorType);
        case kAnchorX:
            rc = reader.ReadDouble(m_anchor.x);
            // An anchor x of 5 sets both direction x values to 5; a later left x of 3 then
            // replaces the left one. Had the left x come first, its flag would protect the 3 from
            // the anchor.
            if (!leftX)
                m_leftDirection.x = m_anchor.x;
            if (!rightX)
                m_rightDirection.x = m_anchor.x;
            return rc;
        case kAnchorY:
            rc = reader.ReadDouble(m_anchor.y);
            if (!leftY)
                m_leftDirection.y = m_anchor.y;
            if (!rightY)
                m_rightDirection.y = m_anchor.y;
            return rc;
        case kLeftX:
            leftX = true;
            return reader.ReadDouble(m_leftDirection.x);
        case kLeftY:
            leftY = true;
            return reader.ReadDouble(m_leftDirection.y);
        case kRightX:
            rightX = true;
            return reader.ReadDouble(m_rightDirection.x);
        case kRightY:
            rightY = true;
            return reader.ReadDouble(m_rightDirection.y);
        default:
            return rc;
        }
    });
}

int32_t InPathPoint::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    // Type and anchor are written even when zero, and the anchor goes ahead of the left direction
    // despite its higher ids.
    out.Short(kAnchorType, m_anchorType, true);
    out.Double(kAnchorX, m_anchor.x, true);
    out.Double(kAnchorY, m_anchor.y, true);
    // A direction point goes with both coordinates or not at all.
    const bool left = m_leftDirection != m_anchor;
    // With anchor (5, 7) and left direction (5, 9) only y differs, yet x is written too.
    out.Double(kLeftX, m_leftDirection.x, left);
    out.Double(kLeftY, m_leftDirection.y, left);
    const bool right = m_rightDirection != m_anchor;
    out.Double(kRightX, m_rightDirection.x, right);
    out.Double(kRightY, m_rightDirection.y, right);
    return m_error = out.GetResult();
}
