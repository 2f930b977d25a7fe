// Array of whole contours constructed in place; assigning an item is the contour's Assign.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/geometry/ZTRealContour.h"

class ZTRealContourArr : public ZTDynArr2Of<ZTRealContour> {
public:
    ZTRealContourArr() = default;
};
