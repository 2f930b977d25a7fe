#include "managers/objects/CompTemplateTree.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/objects/CompTemplateTreeSelector.h"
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
