// An outline, runaround or clipping shape of a box: its paths, the matrix their points map
// through and flags. Stored as one nested path per tag 1, the matrix (tag 2), the flags (tag 3).
#pragma once

#include "base/core/value/ZTStruct.h"
#include "interchange/xp/boxes/XpPathArr.h"
#include "interchange/xp/records/XpMatrix.h"

#include <cstdint>

class ZTRealPoint;
class ZTRealRect;
class ZTTagReader;
class ZTTagWriter;

class XpPathGeometry : public ZTStruct {
public:
    XpPathGeometry();
    XpPathGeometry(const XpPathGeometry &other);
    XpPathGeometry &operator=(const XpPathGeometry &) = delete;
    ~XpPathGeometry() override;

    // One path through the two points, each point with flags 1; flags 0.
    static int32_t MakeLine(XpPathGeometry &out, const ZTRealPoint &start, const ZTRealPoint &end);
    // One path through the corners (left, top), (right, top), (right, bottom), (left, bottom).
    static int32_t MakeRectangle(XpPathGeometry &out, const ZTRealRect &rect);
    // One closed path p1, p2, p3, p1 with point flags 0, path flags 0xE0, geometry flags 0x93E4.
    static int32_t MakeTriangle(XpPathGeometry &out, const ZTRealPoint &p1, const ZTRealPoint &p2,
                                const ZTRealPoint &p3);

    // Paths, matrix and flags; a path that cannot be copied is left out.
    XpPathGeometry &Assign(const XpPathGeometry &other);
    // Same number of paths, equal matrices, same flags, paths pairwise equal.
    bool IsEqual(const XpPathGeometry &other) const;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    int32_t GetPathCount() const { return m_paths.GetCount(); }
    // No range check: callers pass 0 <= i < count.
    const XpPath &GetPath(int32_t i) const { return *m_paths.GetItem(i); }
    XpPath &GetPath(int32_t i) { return *m_paths.GetItem(i); }
    // Appends a copy; 0x70019 when memory runs out.
    [[nodiscard]] int32_t AddPath(const XpPath &path);
    const XpMatrix &GetMatrix() const { return m_matrix; }
    XpMatrix &GetMatrix() { return m_matrix; }
    int32_t GetFlags() const { return m_flags; }
    void SetFlags(int32_t flags) { m_flags = flags; }

    // Transforms every path by the matrix; the geometry's own matrix stays.
    void Transform(const XpMatrix &matrix);
    // The union of the bounds of the paths, each mapped through the geometry's matrix; without
    // paths the rectangle is left as the caller set it.
    void GetBounds(ZTRealRect &bounds) const;
    // Left and top of the bounds (the origin without paths).
    void GetTopLeft(ZTRealPoint &point) const;
    void Move(double dx, double dy);

private:
    XpPathArr m_paths;
    XpMatrix m_matrix;
    int32_t m_flags = 0;
};
