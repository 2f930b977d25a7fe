// The outline of one page item (or of one marked text range) as the component-area calculation
// sees it: a polygon in the spread's coordinates, tagged with its component, element and variant,
// the absolute pages it covers and the elements its area is shared among.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/geometry/ZTRealPolygon.h"

#include <cstdint>

class CompPolygon : public ZTRealPolygon {
public:
    // A copy of the polygon; nError tells whether the copy worked. First and last page are both
    // the page of the box.
    CompPolygon(const ZTRealPolygon &polygon, int32_t komkeyi, int32_t prokeyi, int32_t kavkeyi, int32_t page);
    CompPolygon(const CompPolygon &) = delete;
    CompPolygon &operator=(const CompPolygon &) = delete;
    ~CompPolygon() override;

    // 0 for a box that belongs to no component: it hides what lies behind it, nothing more.
    int32_t komkeyi = 0;
    int32_t prokeyi = 0;
    int32_t kavkeyi = 0;
    int32_t nFirstPage = 0;
    int32_t nLastPage = 0;
    // Each element key at most once.
    ZTKeyArr aAreaElements;
};
