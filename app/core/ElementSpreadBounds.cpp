/*
 * Widens one rectangle as components on the same spread are added, and drops it for the new
 * rectangle when a lower page lies on another spread.
 */
#include "app/core/ElementSpreadBounds.h"

#include <algorithm>

void ElementSpreadBounds::Add(int32_t pageNumber, const IxUIDRef &spread, const ZTRealRect &rect) {
    if (!m_hasSpread || spread != m_spread) {
        // With lowest page 4, page 5 of another spread is dropped.
        if (pageNumber >= m_lowestPage)
            return;
        m_hasSpread = true;
        m_spread = spread;
        m_lowestPage = pageNumber;
        m_bounds = rect;
        return;
    }
    m_lowestPage = std::min(m_lowestPage, pageNumber);
    m_bounds.top = std::min(m_bounds.top, rect.top);
    m_bounds.left = std::min(m_bounds.left, rect.left);
    m_bounds.bottom = std::max(m_bounds.bottom, rect.bottom);
    m_bounds.right = std::max(m_bounds.right, rect.right);
}
