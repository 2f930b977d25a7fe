// One point of a Bezier path: its anchor, the two direction points and the host's anchor type,
// in the path's inner coordinates.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InPathPoint : public ZTStruct {
public:
    // Anchor type of a corner point: both of its segments count as straight.
    static constexpr int16_t kStraightAnchor = 2;

    InPathPoint();
    InPathPoint(const InPathPoint &other);
    ~InPathPoint() override;
    InPathPoint &operator=(const InPathPoint &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InPathPoint &other) const;
    bool operator!=(const InPathPoint &other) const { return !(*this == other); }

    int16_t GetAnchorType() const { return m_anchorType; }
    void SetAnchorType(int16_t type) { m_anchorType = type; }
    const ZTRealPoint &GetAnchor() const { return m_anchor; }
    void SetAnchor(const ZTRealPoint &point) { m_anchor = point; }
    const ZTRealPoint &GetLeftDirection() const { return m_leftDirection; }
    void SetLeftDirection(const ZTRealPoint &point) { m_leftDirection = point; }
    const ZTRealPoint &GetRightDirection() const { return m_rightDirection; }
    void SetRightDirection(const ZTRealPoint &point) { m_rightDirection = point; }

private:
    // Member ids in the stream.
    enum : int16_t {
        kAnchorType = 1,
        kLeftX = 2,
        kLeftY = 3,
        kAnchorX = 4,
        kAnchorY = 5,
        kRightX = 6,
        kRightY = 7,
    };

    int16_t m_anchorType = 0;
    ZTRealPoint m_anchor;
    ZTRealPoint m_leftDirection;
    ZTRealPoint m_rightDirection;
};
