/*
 * Picks catalog variant rows by catalog and variant type together; both criteria must accept the
 * row.
 */
#include "managers/values/CatalogVariantSelector.h"

#include "datamodel/kavData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

CatalogVariantSelector::CatalogVariantSelector(int32_t catalogKey, int32_t variantTypeKey)
    : m_catalogKey(catalogKey), m_variantTypeKey(variantTypeKey) {}

int32_t CatalogVariantSelector::Match(const ZTObject *obj) const {
    const kavData *row = SelectedRowOf<kavData>(obj);
    // The null test must stay first, because the criteria read the row.
    return row && AnyOrEqual(m_catalogKey, row->kavkatkeyi) && AnyOrEqual(m_variantTypeKey, row->kavkvtkeyi);
}
