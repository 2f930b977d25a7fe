#include "managers/objects/HierarchyTree.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/HierarchySelector.h"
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
