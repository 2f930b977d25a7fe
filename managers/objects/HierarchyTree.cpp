#include "managers/objects/HierarchyTree.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueSelectors.h"

// --- HierarchyTree

void HierarchyTree::SetName(const ZTWString &name) {
    if (ZTWStringEqual(name, m_row.hirbezc))
        return;
    m_row.hirbezc = name;
    Touch();
}

void HierarchyTree::SetParent(int32_t parent) {
    if (parent == m_row.hirhirkeyi)
        return;
    m_row.hirhirkeyi = parent;
    Touch();
}

int32_t HierarchyTree::GetChildren(ZTObjArr &keys) const {
    keys.Reset(0);
    ObjectMgr nodes(m_context, m_set ? kEditingNodeStore : kNodeStore);
    return nodes.Select(HierarchySelector(m_key), keys, 1);
}

int32_t HierarchyTree::CountAssignments() const {
    ObjectMgr assignments(m_context, m_set ? kEditingAssignmentStore : kAssignmentStore);
    ZTObjArr keys;
    assignments.Select(HierarchyAssignSelector(m_key, m_key.hirvarkeyi), keys, 0);
    return keys.GetCount();
}

int32_t HierarchyTree::GetAssignments(ZTObjArr &assignments) const {
    HierarchyMgr hierarchies(m_context);
    return hierarchies.GetAssignmentsOfHierarchy(m_key, m_set, assignments, 1);
}

void HierarchyTree::SetDeleted(int32_t flag) {
    std::set<const HierarchyTree *> visited;
    SetDeletedBelow(flag, visited);
}

void HierarchyTree::SetDeletedBelow(int32_t flag, std::set<const HierarchyTree *> &visited) {
    if (!visited.insert(this).second)
        return;
    // The walk always goes through the editing store, whatever this node's own flag.
    HierarchySelector children(m_key);
    children.SetIncludeDeleted(1);
    ObjectMgr nodes(m_context, kEditingNodeStore);
    ZTObjArr keys;
    // A failed selection is not reported: the walk covers what was selected.
    nodes.Select(children, keys, 1);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (auto *child = dynamic_cast<HierarchyTree *>(nodes.Find(*keys.GetAt(i))))
            child->SetDeletedBelow(flag, visited);
    ApplyDeletion(m_state, m_saved, flag);
}

// --- HierarchySelector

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
