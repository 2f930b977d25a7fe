/*
 * Tests article type rows against a catalog type and, unless the parent is kAnyParent, against a
 * parent key.
 */
#include "managers/values/ArticleTypeSelector.h"

#include "datamodel/atyData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

ArticleTypeSelector::ArticleTypeSelector(int32_t catalogTypeKey)
    : m_catalogTypeKey(catalogTypeKey), m_parentTypeKey(kAnyParent) {}

ArticleTypeSelector::ArticleTypeSelector(int32_t catalogTypeKey, int32_t parentTypeKey)
    : m_catalogTypeKey(catalogTypeKey), m_parentTypeKey(parentTypeKey) {}

int32_t ArticleTypeSelector::Match(const ZTObject *obj) const {
    const atyData *row = SelectedRowOf<atyData>(obj);
    if (!row || !AnyOrEqual(m_catalogTypeKey, row->atyktykeyi))
        return 0;
    // Parent 0 is a real criterion: it accepts only rows whose atyatykeyi is 0, while -1 accepts
    // any parent.
    return m_parentTypeKey == kAnyParent || m_parentTypeKey == row->atyatykeyi;
}
