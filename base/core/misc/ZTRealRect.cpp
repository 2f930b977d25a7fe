/*
 * Does geometry on frames of doubles in place, one edge or axis at a time. Width and Height ignore
 * the order of the edges, while Union compares the stored edges directly and so depends on it.
 */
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

// An all-zero rectangle is not treated as empty: joining it stretches the frame to take in the
// origin.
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
    // A source frame without extent on an axis has no scale there: that axis is only moved,
    // so no division by zero turns the edges into infinities.
    auto map = [](double v, double fromStart, double fromEnd, double toStart, double toEnd) {
        const double extent = fromEnd - fromStart;
        if (extent == 0.0)
            return toStart + (v - fromStart);
        // Mapping 0..10 to 100..200 takes 3 to 100 + 100 * 3 / 10 = 130; values outside the source
        // frame are extrapolated, not clamped.
        return toStart + (toEnd - toStart) * (v - fromStart) / extent;
    };
    auto mapX = [&](double v) { return map(v, from.left, from.right, to.left, to.right); };
    auto mapY = [&](double v) { return map(v, from.top, from.bottom, to.top, to.bottom); };
    left = mapX(left);
    right = mapX(right);
    top = mapY(top);
    bottom = mapY(bottom);
}

void ZTRealRect::CenterOn(const ZTRealRect &other) {
    // The shift is half the difference in width plus the distance between the left edges: 0..10
    // centred on 20..50 moves by 10 + 20 and becomes 30..40.
    if (left != other.left || Width() != other.Width())
        Offset((other.Width() - Width()) / 2.0 + (other.left - left), 0.0);
    if (top != other.top || Height() != other.Height())
        Offset(0.0, (other.Height() - Height()) / 2.0 + (other.top - top));
}
