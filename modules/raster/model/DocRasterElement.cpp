/*
 * Copies a placed element layout and grows its united bounds.
 */
#include "modules/raster/model/DocRasterElement.h"

#include <memory>
#include <new>

ZTObject *DocRasterElement::Clone() const {
    std::unique_ptr<DocRasterElement> copy(new (std::nothrow) DocRasterElement(m_instance, m_layoutKey));
    if (!copy || copy->m_items.CopyFrom(m_items) != 0)
        return nullptr;
    copy->m_fieldKey = m_fieldKey;
    copy->m_bounds = m_bounds;
    copy->m_lowestPage = m_lowestPage;
    copy->m_hasBounds = m_hasBounds;
    return copy.release();
}

// m_hasBounds tells whether bounds were taken, so the default rectangle never enters the union.
void DocRasterElement::AddBounds(const ZTRealRect &bounds) {
    if (!m_hasBounds)
        m_bounds = bounds;
    else
        m_bounds.Union(bounds);
    m_hasBounds = true;
}
