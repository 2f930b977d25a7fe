// The nodes of a two-level pick tree in display order; the array owns them.
#pragma once

#include "app/core/NodeWithSubNodes.h"

#include <cstdint>
#include <memory>
#include <vector>

class NodeSubNodesArr {
public:
    NodeSubNodesArr() = default;
    NodeSubNodesArr(const NodeSubNodesArr &) = delete;
    NodeSubNodesArr &operator=(const NodeSubNodesArr &) = delete;

    int32_t GetCount() const { return int32_t(m_nodes.size()); }
    // Null beyond the end.
    NodeWithSubNodes *GetAt(int32_t i) const;
    // Appends a copy; 0 or 0x70019.
    [[nodiscard]] int32_t Add(int32_t id, const ZTWString &name, const LBArray2 &subNodes);
    void RemoveAt(int32_t i);
    // The first node with the id; -1 when none.
    int32_t Find(int32_t id) const;
    // Replaces the nodes by copies of the other's; 0x70019 leaves none.
    [[nodiscard]] int32_t CopyFrom(const NodeSubNodesArr &other);
    void Clear() { m_nodes.clear(); }

private:
    std::vector<std::unique_ptr<NodeWithSubNodes>> m_nodes;
};
