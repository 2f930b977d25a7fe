// One spread's pages as the host reports them to the component-area calculation: the document's
// page size and margins (with the result of reading them), and per page whether it is a
// right-hand page.
#pragma once

#include "base/core/misc/ZTRealRect.h"

#include <cstdint>
#include <vector>

class ZerederSpreadPages {
public:
    double width = 0.0;
    double height = 0.0;
    // The margin widths (top, left, bottom, right) and the result of reading them.
    int32_t marginsResult = 0;
    ZTRealRect margins;
    // The document page index of the spread's first page.
    int32_t firstPageIndex = 0;
    std::vector<int32_t> rightHand;
};
