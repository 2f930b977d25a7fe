/*
 * Narrows variant type rows by catalog type, one cluster key and the public clusterKeys list,
 * which can be filled after construction.
 */
#include "managers/values/CatalogVariantTypeSelector.h"

#include "datamodel/kvtData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

CatalogVariantTypeSelector::CatalogVariantTypeSelector(int32_t catalogTypeKey) : m_catalogTypeKey(catalogTypeKey) {}

CatalogVariantTypeSelector::CatalogVariantTypeSelector(int32_t catalogTypeKey, int32_t clusterKey)
    : m_catalogTypeKey(catalogTypeKey), m_clusterKey(clusterKey) {}

int32_t CatalogVariantTypeSelector::Match(const ZTObject *obj) const {
    const kvtData *row = SelectedRowOf<kvtData>(obj);
    if (!row || !AnyOrEqual(m_catalogTypeKey, row->kvtktykeyi) || !AnyOrEqual(m_clusterKey, row->kvtcltkeyi))
        return 0;
    // An empty list accepts every cluster; a filled one applies on top of m_clusterKey, so cluster
    // 5 with a list of only 7 matches nothing.
    return clusterKeys.GetCount() == 0 || clusterKeys.Find(row->kvtcltkeyi) >= 0;
}
