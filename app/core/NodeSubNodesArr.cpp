/*
 * Keeps the nodes in a vector of owning pointers and turns a shortage of memory into a return
 * code. Add completes and checks a copy before storing it, and CopyFrom builds on Add. Growing the
 * vector moves only the pointers, so a node keeps its address until it is removed or cleared.
 */
#include "app/core/NodeSubNodesArr.h"

#include "base/core/object/ZTErrors.h"

#include <new>

NodeWithSubNodes *NodeSubNodesArr::GetAt(int32_t i) const {
    return i >= 0 && i < GetCount() ? m_nodes[size_t(i)].get() : nullptr;
}

int32_t NodeSubNodesArr::Add(int32_t id, const ZTWString &name, const LBArray2 &subNodes) {
    try {
        auto node = std::make_unique<NodeWithSubNodes>(id, name, subNodes);
        // The constructor cannot return an error, so a short copy shows only in the count; the
        // incomplete node is freed here and the array stays as it was.
        if (node->SubNodes().GetCount() != subNodes.GetCount())
            return ZTErr::ALLOCERR;
        m_nodes.push_back(std::move(node));
    } catch (const std::bad_alloc &) {
        return ZTErr::ALLOCERR;
    }
    return 0;
}

// An index out of range is ignored; the nodes behind a removed one move down by one.
void NodeSubNodesArr::RemoveAt(int32_t i) {
    if (i >= 0 && i < GetCount())
        m_nodes.erase(m_nodes.begin() + i);
}

int32_t NodeSubNodesArr::Find(int32_t id) const {
    for (int32_t i = 0; i < GetCount(); ++i)
        if (m_nodes[size_t(i)]->GetId() == id)
            return i;
    return -1;
}

int32_t NodeSubNodesArr::CopyFrom(const NodeSubNodesArr &other) {
    // Without this test Clear would empty the source before it is read.
    if (&other == this)
        return 0;
    Clear();
    for (int32_t i = 0; i < other.GetCount(); ++i) {
        const NodeWithSubNodes *node = other.GetAt(i);
        if (const int32_t rc = Add(node->GetId(), node->GetName(), node->SubNodes())) {
            Clear();
            return rc;
        }
    }
    return 0;
}
