/*
 * Filters raster categories by catalogue type, name, type and deletion, where a category must pass
 * every test that is switched on, and orders them by hash.
 */
#include "managers/objects/RasterCategorySelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "managers/objects/RasterCategory.h"

int32_t RasterCategorySelector::Match(const ZTObject *obj) const {
    const auto *category = dynamic_cast<const RasterCategory *>(obj);
    // Null and objects of another class fail the cast and do not match.
    if (!category)
        return 0;
    const rakData &row = category->GetData();
    if (m_catalogType != 0 && m_catalogType != row.rakktykeyi)
        return 0;
    if (!m_name.IsEmpty() && m_name.Compare(row.rakbezc) != 0)
        return 0;
    if (m_type != 0 && m_type != row.raktyps)
        return 0;
    // State 4 is the deleted state.
    return m_includeDeleted || category->GetState() != 4 ? 1 : 0;
}

int32_t RasterCategorySelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}
