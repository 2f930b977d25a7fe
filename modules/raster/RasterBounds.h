// The union of placed layout objects that lie on different pages of a spread, measured in the
// coordinates of the leftmost page they use: pages stand side by side at the page width.
#pragma once

#include "base/core/misc/ZTRealRect.h"

#include <cstdint>

class RasterBoundsUnion {
public:
    explicit RasterBoundsUnion(double pageWidth) : m_width(pageWidth) {}

    // One layout object's bounds on the page of the index. The first one sets the reference page.
    void Add(ZTRealRect bounds, int32_t pageIndex);
    // The union moved onto the leftmost page met; empty when nothing was added.
    ZTRealRect Result() const;
    bool IsEmpty() const { return !m_started; }

private:
    double m_width;
    bool m_started = false;
    int32_t m_reference = 0;
    int32_t m_lowest = 0;
    ZTRealRect m_union;
};
