// One point of a path: flags, the anchor and its two Bezier direction points (the incoming one
// on the left, the outgoing one on the right). A direction point equal to the anchor is not
// stored; reading gives it the anchor's coordinates then.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class XpPathPoint : public ZTStruct {
public:
    XpPathPoint();
    // All three points at the position.
    XpPathPoint(int32_t flags, const ZTRealPoint &point);
    XpPathPoint(const XpPathPoint &other);
    XpPathPoint &operator=(const XpPathPoint &) = delete;
    ~XpPathPoint() override;

    XpPathPoint &Assign(const XpPathPoint &other);
    // Flags and all six coordinates exactly equal.
    bool IsEqual(const XpPathPoint &other) const;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    // Flags (1), anchor (4, 5), the left direction (2, 3) and the right one (6, 7) when they
    // differ from the anchor.
    int32_t WriteValues(ZTTagWriter &writer) override;

    int32_t GetFlags() const { return m_flags; }
    void SetFlags(int32_t flags) { m_flags = flags; }
    const ZTRealPoint &GetLeftDirection() const { return m_left; }
    void SetLeftDirection(const ZTRealPoint &point) { m_left = point; }
    const ZTRealPoint &GetAnchor() const { return m_anchor; }
    void SetAnchor(const ZTRealPoint &point) { m_anchor = point; }
    const ZTRealPoint &GetRightDirection() const { return m_right; }
    void SetRightDirection(const ZTRealPoint &point) { m_right = point; }

    // Adds the offset to all three points.
    void Move(double dx, double dy);

private:
    int32_t m_flags = 0;
    ZTRealPoint m_left;
    ZTRealPoint m_anchor;
    ZTRealPoint m_right;
};
