/*
 * Reads the selection of the tree back as keys, and opens or reloads its nodes. The methods work
 * on the tree of the base class and do nothing while there is none. Nodes and sub-nodes are told
 * apart by the class id that the loader gave their keys.
 */
#include "app/core/NodeSubNodesTreeCtrlData.h"

#include "app/core/NodeSubNodesTreeLoader.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/list/ZTTreeLB2.h"

NodeSubNodesTreeCtrlData::NodeSubNodesTreeCtrlData(ZTObjHashTable *groups, NodeSubNodesTreeLoader *loader)
    : ZTObjTreeCtrl(groups, loader) {}

int32_t NodeSubNodesTreeCtrlData::GetSelectedKeys(int32_t filter, ZTKeyArr &keys) const {
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return 0;
    for (int32_t i = 0; i < tree->GetSelectedNodeCount(); ++i) {
        // An item whose key is of another type is passed over, even under kAll.
        const auto *key = dynamic_cast<const ZTNodeDataSet *>(GetItemKey(tree->GetSelectedNode(i)));
        if (!key)
            continue;
        const int32_t kind = key->GetClassId();
        // With kNodesOnly a key of class 3 passes and one of class 6 does not; a filter value
        // outside the three lets nothing through.
        const bool passes = filter == kAll || (filter == kNodesOnly && kind == NodeSubNodesTreeLoader::kNodeKind) ||
                            (filter == kSubNodesOnly && kind == NodeSubNodesTreeLoader::kSubNodeKind);
        // Keys added before an error stay in the array.
        if (passes)
            if (const int32_t rc = keys.Add(key->nNodekey))
                return rc;
    }
    return 0;
}

void NodeSubNodesTreeCtrlData::ExpandAll() {
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return;
    ZTKeyArr items;
    // The items are gathered before the first one is opened, so that opening them does not disturb
    // the walk.
    ZTDiscard(tree->GetChildren(0, items, 1), "a walk cut short opens fewer nodes");
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (tree->IsExpandable(items.GetAt(i)) && !tree->IsExpanded(items.GetAt(i)))
            tree->ExpandNode(items.GetAt(i));
}

int32_t NodeSubNodesTreeCtrlData::Refresh() {
    ZTTreeLB2 *tree = GetTree();
    return tree ? Reload(tree, 0, GetRootKey(), 1) : 0;
}
