// The tree controller of a two-level pick tree: what the user selected, as node or sub-node keys.
#pragma once

#include "base/core/list/ZTObjTreeCtrl.h"

#include <cstdint>

class NodeSubNodesTreeLoader;
class ZTKeyArr;
class ZTObjHashTable;

class NodeSubNodesTreeCtrlData : public ZTObjTreeCtrl {
public:
    enum : int32_t { kAll = 0, kNodesOnly = 1, kSubNodesOnly = 2 };

    NodeSubNodesTreeCtrlData(ZTObjHashTable *groups, NodeSubNodesTreeLoader *loader);

    // Appends the key of every selected item that passes the filter, in the tree's selection
    // order; the first error of the key array.
    [[nodiscard]] int32_t GetSelectedKeys(int32_t filter, ZTKeyArr &keys) const;
    // Opens every node that is not open yet.
    void ExpandAll();
    // The tree again from the node list, keeping open nodes open.
    [[nodiscard]] int32_t Refresh();
};
