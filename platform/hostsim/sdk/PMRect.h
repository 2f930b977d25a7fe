// A rectangle in points: left, top, right, bottom (y grows downwards, as on the pasteboard).
#pragma once

#include <algorithm>

#include "platform/hostsim/sdk/PMPoint.h"

// Holds four edges exactly as given, without sorting them, so swapped edges give a negative width
// or height and count as empty.
class PMRect {
public:
    PMRect() = default;
    PMRect(double left, double top, double right, double bottom)
        : fLeft(left), fTop(top), fRight(right), fBottom(bottom) {}
    double Left() const { return fLeft; }
    double Top() const { return fTop; }
    double Right() const { return fRight; }
    double Bottom() const { return fBottom; }
    double Width() const { return fRight - fLeft; }
    double Height() const { return fBottom - fTop; }
    bool IsEmpty() const { return fRight <= fLeft || fBottom <= fTop; }
    // Shared edges count as inside, so a rectangle contains itself.
    bool Contains(const PMRect &other) const {
        return other.fLeft >= fLeft && other.fRight <= fRight && other.fTop >= fTop && other.fBottom <= fBottom;
    }
    // Left and top edges inside, right and bottom outside.
    bool PointIn(const PMPoint &p) const {
        return p.X() >= fLeft && p.X() < fRight && p.Y() >= fTop && p.Y() < fBottom;
    }
    // Touching edges do not count: spans 0 to 10 and 10 to 20 give 10 < 10, which is false. An
    // empty rectangle therefore intersects nothing, even when it lies inside the other.
    bool Intersects(const PMRect &other) const {
        return std::max(fLeft, other.fLeft) < std::min(fRight, other.fRight) &&
               std::max(fTop, other.fTop) < std::min(fBottom, other.fBottom);
    }
    // Compares the edges exactly, with no tolerance for rounding.
    bool operator==(const PMRect &other) const = default;

private:
    double fLeft = 0, fTop = 0, fRight = 0, fBottom = 0;
};
