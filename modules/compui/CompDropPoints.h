// Where dropped components and templates go: the arithmetic of the drag receiver, in points.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"

#include <cstdint>
#include <vector>

class CompDropPoints {
public:
    // The outline of something without a stored layout.
    static constexpr double kDefaultSize = 100.0;

    // The top-left that centres a layout of these bounds on the drop point; empty bounds count as
    // the default size.
    static ZTRealPoint Centred(const ZTRealPoint &drop, const ZTRealRect &bounds);
    // The outline of templates dropped together: the largest of (width + o * i, height + o * i)
    // over the box templates i = 0, 1, ... (sizes as width, height in x, y).
    static ZTRealPoint StaggeredSize(const std::vector<ZTRealPoint> &boxSizes, double offset);
    // The top-left of box template i of such a drop.
    static ZTRealPoint StaggeredPoint(const ZTRealPoint &drop, const ZTRealPoint &size, double offset, int32_t index);
};
