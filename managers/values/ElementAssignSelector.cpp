/*
 * Selects assignments from either end of the element relation and orders them by ppzeidi.
 */
#include "managers/values/ElementAssignSelector.h"

#include "datamodel/proData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

ElementAssignSelector::ElementAssignSelector(const proKeyObj &element)
    : m_element(element.prokeyi), m_variant(element.prokavkeyi) {}

int32_t ElementAssignSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const ppzData *ra = SelectedRowOf<ppzData>(a);
    const ppzData *rb = SelectedRowOf<ppzData>(b);
    // ElementAssignment hashes by ppzprokeyi, so the assignments of one element share a hash and
    // need this column to be told apart.
    return ra && rb ? SignOf(int64_t{ra->ppzeidi} - rb->ppzeidi) : 0;
}

int32_t ElementAssignSelector::Match(const ZTObject *obj) const {
    const ppzData *row = SelectedRowOf<ppzData>(obj);
    // For element 7, the flag decides whether 7 is sought in ppzsubkeyi or in ppzprokeyi.
    return row && AnyOrEqual(m_element, subElement ? row->ppzsubkeyi : row->ppzprokeyi) &&
           AnyOrEqual(m_variant, row->ppzkavkeyi) && IsSelectedLive(obj, includeDeleted);
}
