#include "managers/objects/OverlayLink.h"

#include "base/core/container/ZTSortAlgo.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/proData.h"

void OverlayLink::GetPosition(double &x, double &y, int32_t &page) const {
    x = FixedToDouble(m_row.lovpoxi);
    y = FixedToDouble(m_row.lovpoyi);
    page = m_row.lovsnrs;
}

void OverlayLink::GetSize(double &width, double &height) const {
    width = FixedToDouble(m_row.lovwidi);
    height = FixedToDouble(m_row.lovheii);
}
