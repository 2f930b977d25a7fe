/*
 * Accumulates rectangles in the coordinates of the first page added; only reading the result moves
 * the union to the lowest page index met.
 */
#include "modules/raster/RasterBounds.h"

void RasterBoundsUnion::Add(ZTRealRect bounds, int32_t pageIndex) {
    if (!m_started) {
        m_started = true;
        m_union = bounds;
        m_reference = m_lowest = pageIndex;
        return;
    }
    // With width 100 and reference page 3, a left edge of 10 on page 1 becomes -190; Result() adds
    // 200 back.
    for (; pageIndex < m_reference; ++pageIndex) {
        if (pageIndex < m_lowest)
            m_lowest = pageIndex;
        bounds.left -= m_width;
        bounds.right -= m_width;
    }
    for (; pageIndex > m_reference; --pageIndex) {
        bounds.left += m_width;
        bounds.right += m_width;
    }
    m_union.Union(bounds);
}

ZTRealRect RasterBoundsUnion::Result() const {
    ZTRealRect result = m_union;
    if (m_started && m_lowest < m_reference) {
        const double shift = (m_reference - m_lowest) * m_width;
        result.left += shift;
        result.right += shift;
    }
    return result;
}
