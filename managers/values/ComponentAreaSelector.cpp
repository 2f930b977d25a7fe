/*
 * Picks component areas by variant, component and page range, and orders them by hash. The state
 * of an area is not consulted.
 */
#include "managers/values/ComponentAreaSelector.h"

#include "datamodel/srfData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

ComponentAreaSelector::ComponentAreaSelector(int32_t variantKey, int32_t componentKey, int32_t firstPage,
                                             int32_t lastPage)
    : m_variantKey(variantKey), m_componentKey(componentKey), m_firstPage(firstPage), m_lastPage(lastPage) {}

int32_t ComponentAreaSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    if (!a || !b)
        return 0;
    return ClampedDifference(a->Hash(), b->Hash());
}

// Two ranges meet when each starts no later than the other ends. For pages 3 to 5, an area on 5 to
// 8 matches, while one on 6 to 8 fails because 5 < 6.
int32_t ComponentAreaSelector::Match(const ZTObject *obj) const {
    const srfData *row = SelectedRowOf<srfData>(obj);
    if (!row)
        return 0;
    // The area's page range meets the given one; a 0 end leaves that side open.
    return AnyOrEqual(m_variantKey, row->srfkavkeyi) && AnyOrEqual(m_componentKey, row->srfkomkeyi) &&
           (m_lastPage == 0 || m_lastPage >= row->srfsnei) && (m_firstPage == 0 || m_firstPage <= row->srfsnli);
}
