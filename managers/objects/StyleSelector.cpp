/*
 * Tests a style against each criterion that is set, rejecting at the first mismatch, and orders
 * styles by hash.
 */
#include "managers/objects/StyleSelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "managers/objects/LStyle.h"

int32_t StyleSelector::Match(const ZTObject *obj) const {
    const auto *style = dynamic_cast<const LStyle *>(obj);
    if (!style)
        return 0;
    const stlData &row = style->GetData();
    if (m_template && m_template != row.stlvgbkeyi)
        return 0;
    if (m_style && m_style != style->Hash())
        return 0;
    if (!m_name.IsEmpty() && !(m_name == row.stlbezc))
        return 0;
    // With m_variantType 3, rows of type 3 and 0 pass and type 2 fails.
    if (m_variantType && row.stlkvtkeyi && row.stlkvtkeyi != m_variantType)
        return 0;
    if (!m_includeDeleted && style->GetState() == 4)
        return 0;
    // For stlcsts 5, m_kind 1 passes and 0 fails.
    if (m_kind >= 0 && (row.stlcsts != 0) != (m_kind == 1))
        return 0;
    return 1;
}

int32_t StyleSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}
