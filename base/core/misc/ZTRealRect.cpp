#include "base/core/misc/ZTRealRect.h"

#include <cmath>

double ZTRealRect::Width() const {
    return std::fabs(right - left);
}

double ZTRealRect::Height() const {
    return std::fabs(bottom - top);
}

void ZTRealRect::Offset(double dx, double dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

void ZTRealRect::Union(const ZTRealRect &other) {
    if (other.top < top)
        top = other.top;
    if (other.left < left)
        left = other.left;
    if (other.bottom > bottom)
        bottom = other.bottom;
    if (other.right > right)
        right = other.right;
}

void ZTRealRect::MapRect(const ZTRealRect &from, const ZTRealRect &to) {
    auto mapX = [&](double v) { return to.left + (to.right - to.left) * (v - from.left) / (from.right - from.left); };
    auto mapY = [&](double v) { return to.top + (to.bottom - to.top) * (v - from.top) / (from.bottom - from.top); };
    left = mapX(left);
    right = mapX(right);
    top = mapY(top);
    bottom = mapY(bottom);
}

void ZTRealRect::CenterOn(const ZTRealRect &other) {
    if (left != other.left || Width() != other.Width())
        Offset((other.Width() - Width()) / 2.0 + (other.left - left), 0.0);
    if (top != other.top || Height() != other.Height())
        Offset(0.0, (other.Height() - Height()) / 2.0 + (other.top - top));
}
