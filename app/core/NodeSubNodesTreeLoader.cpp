/*
 * Fills one tree group at a time, the group's class id deciding from where: the root takes the
 * nodes of the list, a node takes its sub-nodes. The kind given to AddChild becomes the class id
 * of the child's key, and the key's number leads back to the node in the list when its own
 * children are loaded.
 */
#include "app/core/NodeSubNodesTreeLoader.h"

#include "app/core/NodeSubNodesArr.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"

int32_t NodeSubNodesTreeLoader::AddChild(ZTObjGroup &group, int32_t key, const ZTWString &name, int32_t kind) {
    return AddNode(group.GetChildren(), name, ZTNodeDataSet(key, name, kind));
}

int32_t NodeSubNodesTreeLoader::LoadChildren(ZTObjGroup &group) {
    int32_t rc = 0;
    const int32_t kind = group.GetClassId();
    if (kind == kRootKind && m_list) {
        // The root is emptied and filled anew at each load, so changes in the list show up without
        // doubled nodes.
        group.Clear();
        for (int32_t i = 0; i < m_list->GetCount() && rc == 0; ++i) {
            const NodeWithSubNodes *node = m_list->GetAt(i);
            rc = AddChild(group, node->GetId(), node->GetName(), kNodeKind);
        }
    } else if (kind == kNodeKind && group.GetChildren().GetCount() == 0) {
        // A node's group is filled only while it is empty, so a second call adds nothing twice.
        const auto *key = dynamic_cast<const ZTNodeDataSet *>(group.GetKey());
        // A node no longer in the list gets no children and no error; of two nodes with the same
        // id, both show the first one's sub-nodes.
        const NodeWithSubNodes *node = key ? FindNode(key->nNodekey) : nullptr;
        const LBArray2 *subNodes = node ? &node->SubNodes() : nullptr;
        for (int32_t i = 0; subNodes && i < subNodes->GetCount() && rc == 0; ++i)
            rc = AddChild(group, subNodes->GetKeyAt(i), *subNodes->GetTextAt(i), kSubNodeKind);
    }
    return rc;
}

// The kind alone decides, without a look at the list; the root and sub-nodes answer 0.
int32_t NodeSubNodesTreeLoader::HasChildren(ZTObjGroup &group) {
    return group.GetClassId() == kNodeKind ? 1 : 0;
}

const NodeWithSubNodes *NodeSubNodesTreeLoader::FindNode(int32_t id) const {
    const int32_t at = m_list ? m_list->Find(id) : -1;
    return at >= 0 ? m_list->GetAt(at) : nullptr;
}
