// Loads a two-level pick tree from its node list: the nodes below the root, each node's
// sub-nodes below it. Tree objects are node data sets of class 3 (node) and 6 (sub-node).
#pragma once

#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class NodeSubNodesArr;
class NodeWithSubNodes;
class ZTObjHashTable;

class NodeSubNodesTreeLoader : public ZTNodeTableLoader {
public:
    static constexpr int32_t kRootKind = 2;
    static constexpr int32_t kNodeKind = 3;
    static constexpr int32_t kSubNodeKind = 6;

    // Neither the group store nor the node list is owned.
    NodeSubNodesTreeLoader(ZTObjHashTable *groups, const NodeSubNodesArr *nodes)
        : ZTNodeTableLoader(groups), m_list(nodes) {}

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    // 1 for a node, also one without sub-nodes.
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;
    // The first node with the id; null when none.
    const NodeWithSubNodes *FindNode(int32_t id) const;

private:
    [[nodiscard]] int32_t AddChild(ZTObjGroup &group, int32_t key, const ZTWString &name, int32_t kind);

    const NodeSubNodesArr *m_list;
};
