#include "managers/objects/HierarchySelector.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/values/ValueSelectors.h"

HierarchySelector::HierarchySelector(const hirKeyObj &parent) : m_parent(parent.hirkeyi) {}

HierarchySelector::HierarchySelector(const vgbKeyObj &docTemplate, int16_t detailType, int32_t anyLevel)
    : m_masterKey(docTemplate.vgbkeyi), m_masterType(kTemplateMaster), m_detailType(detailType), m_anyLevel(anyLevel) {}

HierarchySelector::HierarchySelector(const ktyKeyObj &catalogType, int16_t detailType, int32_t anyLevel)
    : m_masterKey(catalogType.ktykeyi), m_masterType(kCatalogTypeMaster), m_detailType(detailType),
      m_anyLevel(anyLevel) {}

HierarchySelector::HierarchySelector(const katKeyObj &catalog, int16_t detailType, int32_t anyLevel)
    : m_masterKey(catalog.katkeyi), m_masterType(kCatalogMaster), m_detailType(detailType), m_anyLevel(anyLevel) {}

HierarchySelector::HierarchySelector(int16_t masterType, int16_t detailType, int32_t anyLevel)
    : m_masterType(masterType), m_detailType(detailType), m_anyLevel(anyLevel) {}

HierarchySelector::HierarchySelector(int32_t masterKey, int16_t masterType, int16_t detailType, int32_t anyLevel)
    : m_masterKey(masterKey), m_masterType(masterType), m_detailType(detailType), m_anyLevel(anyLevel) {}

int32_t HierarchySelector::Match(const ZTObject *obj) const {
    const hirData *row = SelectedRowOf<hirData>(obj);
    if (!row)
        return 0;
    // The master key counts only together with a master type.
    if (m_masterType != 0 && (row->hirmtys != m_masterType || !AnyOrEqual(m_masterKey, row->hirmaskeyi)))
        return 0;
    if (!AnyOrEqual(m_detailType, row->hirdtys))
        return 0;
    if (!AnyOrEqual(m_parent, row->hirhirkeyi) || (!m_anyLevel && row->hirhirkeyi != m_parent))
        return 0;
    if (m_userName.GetLength() > 0 && row->hirbnunamc.GetLength() > 0 && m_userName.Compare(row->hirbnunamc) != 0)
        return 0;
    return IsSelectedLive(obj, m_includeDeleted) ? 1 : 0;
}
