// Integer rectangle with inclusive corners: it covers columns left..right and rows
// top..bottom, so its size is (right - left + 1, bottom - top + 1). y grows downward.
#pragma once

#include <cstdint>

#include "base/geometry/ZTPair.h"

class ZTRectangle {
public:
    ZTPair topLeft;     // (left, top)
    ZTPair bottomRight; // (right, bottom)

    ZTRectangle() = default;
    ZTRectangle(const ZTPair &tl, const ZTPair &br) : topLeft(tl), bottomRight(br) {}
    ZTRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
        : topLeft(left, top), bottomRight(right, bottom) {}
    ZTRectangle(const ZTRectangle &) = default;
    ZTRectangle &operator=(const ZTRectangle &) = default;
    virtual ~ZTRectangle() = default;

    int32_t GetLeft() const { return topLeft.x; }
    int32_t GetTop() const { return topLeft.y; }
    int32_t GetRight() const { return bottomRight.x; }
    int32_t GetBottom() const { return bottomRight.y; }

    ZTPair GetTopLeft() const { return ZTPair(topLeft.x, topLeft.y); }
    ZTPair GetTopRight() const { return ZTPair(bottomRight.x, topLeft.y); }
    ZTPair GetBottomLeft() const { return ZTPair(topLeft.x, bottomRight.y); }
    ZTPair GetBottomRight() const { return ZTPair(bottomRight.x, bottomRight.y); }

    ZTPair GetSize() const;
    void SetSize(const ZTPair &size);
    void Offset(const ZTPair &d);
    // Shared edges allowed.
    bool Contains(const ZTRectangle &other) const;
    // All zeros when the rectangles do not overlap; touching edges do not overlap.
    ZTRectangle Intersect(const ZTRectangle &other) const;
    // False exactly when left < right and top < bottom.
    bool IsEmpty() const;
    bool IsEqual(const ZTRectangle &other) const;
    void Assign(const ZTRectangle &other);
};
