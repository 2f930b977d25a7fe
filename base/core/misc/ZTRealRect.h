// A frame in page units: four doubles stored top, left, bottom, right.
#pragma once

#include <type_traits>

class ZTRealRect {
public:
    // Storage order matters to code that copies rectangles as records.
    double top = 0.0;
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;

    ZTRealRect() = default;
    ZTRealRect(double l, double t, double r, double b) : top(t), left(l), bottom(b), right(r) {}

    bool operator==(const ZTRealRect &other) const {
        return top == other.top && left == other.left && bottom == other.bottom && right == other.right;
    }
    bool operator!=(const ZTRealRect &other) const { return !(*this == other); }

    bool IsZero() const { return top == 0.0 && left == 0.0 && bottom == 0.0 && right == 0.0; }
    void SetZero() { top = left = bottom = right = 0.0; }

    // Absolute differences: edges may be stored in either order.
    double Width() const;
    double Height() const;

    void Offset(double dx, double dy);
    // Assumes both rectangles have top <= bottom and left <= right.
    void Union(const ZTRealRect &other);
    // Maps the edges linearly from the frame `from` into the frame `to`. On an axis where
    // `from` has no extent the edges are only moved by the offset of the two frames.
    void MapRect(const ZTRealRect &from, const ZTRealRect &to);
    // Centres this rectangle on `other`, each axis on its own.
    void CenterOn(const ZTRealRect &other);
};

static_assert(sizeof(ZTRealRect) == 32 && std::is_trivially_copyable_v<ZTRealRect>,
              "rectangles are plain records of four doubles");
