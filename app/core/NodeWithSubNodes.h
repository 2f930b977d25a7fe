// One node of a two-level pick tree (a document group, for one) with its sub-nodes, each a key
// and a text.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class NodeWithSubNodes {
public:
    NodeWithSubNodes() = default;
    // Copies; without memory the sub-node list stays shorter (NodeSubNodesArr::Add tells).
    NodeWithSubNodes(int32_t id, const ZTWString &name, const LBArray2 &subNodes);
    NodeWithSubNodes(const NodeWithSubNodes &) = delete;
    NodeWithSubNodes &operator=(const NodeWithSubNodes &) = delete;

    [[nodiscard]] int32_t Set(int32_t id, const ZTWString &name, const LBArray2 &subNodes);
    [[nodiscard]] int32_t GetSubNodes(LBArray2 &subNodes) const { return subNodes.CopyFrom(m_subNodes); }
    [[nodiscard]] int32_t SetSubNodes(const LBArray2 &subNodes) { return m_subNodes.CopyFrom(subNodes); }
    const LBArray2 &SubNodes() const { return m_subNodes; }
    LBArray2 &SubNodes() { return m_subNodes; }
    int32_t GetId() const { return m_id; }
    const ZTWString &GetName() const { return m_name; }

private:
    int32_t m_id = 0;
    ZTWString m_name;
    LBArray2 m_subNodes;
};
