/*
 * Reads the tree's selection: the number of selected nodes, or the details of a single one.
 */
#include "modules/jobs/JobRecipientTreeCtrlData.h"

#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTTreeLB2.h"

int32_t JobRecipientTreeCtrlData::GetSelectedCount() const {
    ZTTreeLB2 *tree = GetTree();
    return tree ? tree->GetSelectedNodeCount() : 0;
}

bool JobRecipientTreeCtrlData::GetSelectedNode(ZTWString &name, int32_t &key, int32_t &kind) const {
    // Reset first, so that a false return leaves key -1, kind 0 and an empty name.
    key = -1;
    kind = 0;
    name = ZTWString();
    const auto *node = dynamic_cast<const ZTNodeDataSet *>(SingleSelectedKey());
    if (!node)
        return false;
    key = node->nNodekey;
    kind = node->GetClassId();
    name = node->aName;
    return true;
}
