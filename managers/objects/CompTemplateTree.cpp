#include "managers/objects/CompTemplateTree.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueSelectors.h"

// --- CompTemplateTree

void CompTemplateTree::SetName(const ZTWString &name) {
    if (ZTWStringEqual(name, m_row.thibezc))
        return;
    m_row.thibezc = name;
    Touch();
}

void CompTemplateTree::DeleteSubtree() {
    std::set<int32_t> visited;
    DeleteSubtree(visited);
}

void CompTemplateTree::DeleteSubtree(std::set<int32_t> &visited) {
    // A folder met again lies on a loop of parent keys: it is marked where the walk first met it.
    if (!visited.insert(m_key.thikeyi).second)
        return;
    // The walk always goes through the editing store, whatever this folder's own set.
    ObjectMgr folders(m_context, kEditingStore);
    CompTemplateTreeSelector children(m_row.thivgbkeyi, m_key.thikeyi, 0);
    ZTObjArr keys;
    // A failed selection is not reported: the walk covers what was selected.
    folders.Select(children, keys, 0);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (auto *child = dynamic_cast<CompTemplateTree *>(folders.Find(*keys.GetAt(i))))
            child->DeleteSubtree(visited);
    m_state.Change(4);
}

// --- CompTemplateTreeSelector

int32_t CompTemplateTreeSelector::Match(const ZTObject *obj) const {
    if (!obj || obj->GetClassId() != CompTemplateTree::kClassId)
        return 0;
    const auto *folder = dynamic_cast<const CompTemplateTree *>(obj);
    if (!folder)
        return 0;
    const thiData &row = folder->GetData();
    if (m_template && m_template != row.thivgbkeyi)
        return 0;
    if ((m_parent || m_matchParentAlways) && m_parent != row.thithikeyi)
        return 0;
    if (m_node && m_node != folder->HashValue())
        return 0;
    return IsSelectedLive(obj, m_includeDeleted) ? 1 : 0;
}

int32_t CompTemplateTreeSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return CompareObjectsByHash(a, b);
}
