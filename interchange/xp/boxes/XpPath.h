// A path of the outline of a box: its points in order and its flags (0x20: it has curves; a
// path read without that flag is a polygon, its direction points on the anchors). Stored as the
// flags (tag 1), then one nested point per tag 2.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "interchange/xp/boxes/XpPathPointArr.h"

#include <cstdint>

class XpMatrix;
class ZTRealPointArr;
class ZTRealRect;
class ZTTagReader;
class ZTTagWriter;

class XpPath : public ZTStruct {
public:
    static constexpr int32_t kCurves = 0x20;

    XpPath();
    XpPath(const XpPath &other);
    XpPath &operator=(const XpPath &) = delete;
    ~XpPath() override;

    // Points and flags; a point that cannot be copied is left out.
    XpPath &Assign(const XpPath &other);
    // Same number of points, same flags, points pairwise equal.
    bool IsEqual(const XpPath &other) const;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    int32_t GetFlags() const { return m_flags; }
    void SetFlags(int32_t flags) { m_flags = flags; }
    int32_t GetPointCount() const { return m_points.GetCount(); }
    // No range check: callers pass 0 <= i < count.
    const XpPathPoint &GetPoint(int32_t i) const { return *m_points.GetItem(i); }
    XpPathPoint &GetPoint(int32_t i) { return *m_points.GetItem(i); }
    // Appends a copy; 0x70019 when memory runs out.
    [[nodiscard]] int32_t AddPoint(const XpPathPoint &point);

    // Maps the anchor and both direction points of every point.
    void Transform(const XpMatrix &matrix);
    // The cubic segments from each point to the next and from the last back to the first, each
    // as steps + 1 points (t = j / steps), appended to out.
    [[nodiscard]] int32_t Flatten(ZTRealPointArr &out, int32_t steps) const;
    // The extent of the path flattened with 10 steps; (0, 0, 0, 0) without points.
    void GetBounds(ZTRealRect &bounds) const;
    void Move(double dx, double dy);

private:
    XpPathPointArr m_points;
    int32_t m_flags = 0;
};
