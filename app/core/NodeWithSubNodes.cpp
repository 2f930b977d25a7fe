#include "app/core/NodeWithSubNodes.h"

NodeWithSubNodes::NodeWithSubNodes(int32_t id, const ZTWString &name, const LBArray2 &subNodes)
    : m_id(id), m_name(name) {
    (void)m_subNodes.CopyFrom(subNodes);
}

NodeWithSubNodes::NodeWithSubNodes(const NodeWithSubNodes &other) : m_id(other.m_id), m_name(other.m_name) {
    (void)m_subNodes.CopyFrom(other.m_subNodes);
}

NodeWithSubNodes &NodeWithSubNodes::operator=(const NodeWithSubNodes &other) {
    if (this != &other)
        (void)Set(other.m_id, other.m_name, other.m_subNodes);
    return *this;
}

int32_t NodeWithSubNodes::Set(int32_t id, const ZTWString &name, const LBArray2 &subNodes) {
    m_id = id;
    m_name = name;
    return m_subNodes.CopyFrom(subNodes);
}
