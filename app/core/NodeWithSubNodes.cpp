/*
 * Copies an id, a name and a sub-node list into a node, when it is made or later through Set.
 */
#include "app/core/NodeWithSubNodes.h"

#include "base/core/misc/ZTDiscard.h"

NodeWithSubNodes::NodeWithSubNodes(int32_t id, const ZTWString &name, const LBArray2 &subNodes)
    : m_id(id), m_name(name) {
    ZTDiscard(m_subNodes.CopyFrom(subNodes), "the node array compares the counts");
}

// The id and name are already replaced when the list copy fails, so an error does not mean the
// node is unchanged.
int32_t NodeWithSubNodes::Set(int32_t id, const ZTWString &name, const LBArray2 &subNodes) {
    m_id = id;
    m_name = name;
    return m_subNodes.CopyFrom(subNodes);
}
