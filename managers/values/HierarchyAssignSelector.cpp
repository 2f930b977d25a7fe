/*
 * Matches hierarchy assignments against object, type, hierarchy and variant together. Each
 * constructor fills only some of these, and the rest keep defaults that accept every row.
 */
#include "managers/values/HierarchyAssignSelector.h"

#include "datamodel/ftyData.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

// The key alone would not do, since ohzobjkeyi holds keys of several kinds of object. Element
// layout 5 sets object 5 and type 4, so a row with object 5 and type 10 is refused.
HierarchyAssignSelector::HierarchyAssignSelector(const rafKeyObj &elementLayout)
    : m_object(elementLayout.rafkeyi), m_type(kElementLayoutAssignment) {}

HierarchyAssignSelector::HierarchyAssignSelector(const rasKeyObj &pageLayout)
    : m_object(pageLayout.raskeyi), m_type(kPageLayoutAssignment) {}

HierarchyAssignSelector::HierarchyAssignSelector(const ftyKeyObj &attributeType)
    : m_object(attributeType.ftykeyi), m_type(kAttributeTypeAssignment) {}

// The type stays at -1, so assignments of every type pass.
HierarchyAssignSelector::HierarchyAssignSelector(const hirKeyObj &node, int32_t variant)
    : m_hierarchy(node.hirkeyi), m_variant(variant) {}

int32_t HierarchyAssignSelector::Match(const ZTObject *obj) const {
    const ohzData *row = SelectedRowOf<ohzData>(obj);
    if (!row)
        return 0;
    return AnyOrEqual(m_variant, row->ohzvarkeyi) && AnyOrEqual(m_object, row->ohzobjkeyi) &&
                   (m_type == -1 || m_type == row->ohztyps) && AnyOrEqual(m_hierarchy, row->ohzhirkeyi) &&
                   IsSelectedLive(obj, m_includeDeleted)
               ? 1
               : 0;
}
