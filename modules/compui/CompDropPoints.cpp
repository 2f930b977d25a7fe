/*
 * Stateless arithmetic in which StaggeredPoint expects the size that StaggeredSize computed with
 * the same offset, so that the whole cascade and not its first box is centred on the drop.
 */
#include "modules/compui/CompDropPoints.h"

#include <algorithm>
#include <cstddef>

ZTRealPoint CompDropPoints::Centred(const ZTRealPoint &drop, const ZTRealRect &bounds) {
    double width = bounds.Width();
    double height = bounds.Height();
    // One missing dimension replaces both: bounds of 50 by 0 are centred as 100 by 100.
    if (width <= 0.0 || height <= 0.0)
        width = height = kDefaultSize;
    return ZTRealPoint(drop.x - width / 2, drop.y - height / 2);
}

ZTRealPoint CompDropPoints::StaggeredSize(const std::vector<ZTRealPoint> &boxSizes, double offset) {
    ZTRealPoint size;
    for (size_t i = 0; i < boxSizes.size(); ++i) {
        const double shift = offset * static_cast<double>(i);
        // Boxes 100 and 90 wide with offset 20 reach max(100, 90 + 20) = 110.
        size.x = std::max(size.x, boxSizes[i].x + shift);
        size.y = std::max(size.y, boxSizes[i].y + shift);
    }
    return size;
}

ZTRealPoint CompDropPoints::StaggeredPoint(const ZTRealPoint &drop, const ZTRealPoint &size, double offset,
                                           int32_t index) {
    const double shift = offset * index;
    return ZTRealPoint(drop.x - size.x / 2 + shift, drop.y - size.y / 2 + shift);
}
