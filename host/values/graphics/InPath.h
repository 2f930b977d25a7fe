// One open or closed Bezier path, a list of points, with the geometry that text wrap, table
// layout and bounds need of it.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/graphics/InPathPointArr.h"

#include <cstdint>

class InMatrix;
class ZTRealPointArr;
class ZTTagReader;
class ZTTagWriter;

// One coordinate of a cubic Bezier segment at parameter t.
double CubicBezier(double t, double a, double b, double c, double d);

class InPath : public ZTStruct {
public:
    InPath();
    InPath(const InPath &other);
    ~InPath() override;
    // Copies the flag and the points; a point that cannot be copied is left out.
    InPath &operator=(const InPath &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InPath &other) const;
    bool operator!=(const InPath &other) const { return !(*this == other); }

    // Appends a copy: 0, or 0x70019 with the path unchanged.
    [[nodiscard]] int32_t AddPoint(const InPathPoint &point);
    int32_t GetPointCount() const { return m_points.GetCount(); }
    // Unchecked: callers pass 0 <= i < count.
    InPathPoint &GetPoint(int32_t i) const { return *m_points.GetAt(i); }
    bool IsOpen() const { return m_open != 0; }
    void SetOpen(bool open) { m_open = open ? 1 : 0; }

    // Maps the anchor and both direction points of every point.
    void Transform(const InMatrix &matrix);
    // Appends the path's outline: the anchors when every segment is straight, else steps + 1
    // samples of every segment (neighbouring segments share their end point).
    [[nodiscard]] int32_t Polygonize(ZTRealPointArr &points, int32_t steps) const;
    // Smallest rectangle around the outline sampled at 10 steps a segment; zero without points.
    [[nodiscard]] int32_t GetBounds(ZTRealRect &bounds) const;
    // Replaces the list by the polygon for text wrap and table layout: straight segments give
    // their start, curved ones their thinned samples without the end point.
    [[nodiscard]] int32_t ToPolygon(ZTRealPointArr &points, double tolerance, int32_t steps) const;

private:
    // Member ids in the stream.
    enum : int16_t {
        kOpen = 1,
        kPoint = 2,
    };

    // Index of the point that ends the segment from i; -1 after the last point of an open path.
    int32_t NextIndex(int32_t i) const;

    int16_t m_open = 0;
    InPathPointArr m_points;
};
