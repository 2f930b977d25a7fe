// The geometry of a page item or clipping path: its paths, the transformation into the
// parent's coordinates and, for a geometry without paths, a bounding rectangle.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/graphics/InPathArr.h"
#include "host/values/scheme/InMatrix.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InPathGeometry : public ZTStruct {
public:
    InPathGeometry();
    InPathGeometry(const InPathGeometry &other);
    ~InPathGeometry() override;
    // Copies transform, bounds and paths; a path that cannot be copied is left out.
    InPathGeometry &operator=(const InPathGeometry &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InPathGeometry &other) const;
    bool operator!=(const InPathGeometry &other) const { return !(*this == other); }

    // Appends a copy: 0, or 0x70019 with the geometry unchanged.
    [[nodiscard]] int32_t AddPath(const InPath &path);
    int32_t GetPathCount() const { return m_paths.GetCount(); }
    // Unchecked: callers pass 0 <= i < count.
    InPath &GetPath(int32_t i) const { return *m_paths.GetAt(i); }
    const InMatrix &GetTransform() const { return m_transform; }
    void SetTransform(const InMatrix &transform) { m_transform = transform; }
    const ZTRealRect &GetBoundsRect() const { return m_bounds; }
    void SetBoundsRect(const ZTRealRect &bounds) { m_bounds = bounds; }

    // The stored bounds without paths, else the paths' bounds under the transform.
    [[nodiscard]] int32_t GetBounds(ZTRealRect &bounds) const;
    // The union of the paths' bounds, each path mapped by the matrix; zero without paths.
    [[nodiscard]] int32_t GetBoundsWithMatrix(const InMatrix &matrix, ZTRealRect &bounds) const;
    // Appends a copy of each path mapped by the transform; stops at the first failure.
    [[nodiscard]] int32_t CopyTransformedPaths(InPathArr &paths) const;
    // The same, each copy mapped by the extra matrix after the transform.
    [[nodiscard]] int32_t CopyTransformedPaths(InPathArr &paths, const InMatrix &extra) const;
    // Moves the point by the offset between where the content's top-left corner goes under
    // the transform and the top-left corner of the transformed bounds.
    [[nodiscard]] int32_t GetTransformOffset(ZTRealPoint &point) const;

private:
    // Member ids in the stream.
    enum : int16_t {
        kPath = 1,
        kTransform = 2,
        kBoundsLeft = 3,
        kBoundsTop = 4,
        kBoundsRight = 5,
        kBoundsBottom = 6,
    };

    int32_t CopyPaths(InPathArr &paths, const InMatrix *extra) const;

    InPathArr m_paths;
    InMatrix m_transform;
    ZTRealRect m_bounds;
};
