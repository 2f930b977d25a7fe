#include "app/core/NodeSubNodesTreeLoader.h"

#include "app/core/NodeSubNodesArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"

#include <new>

int32_t NodeSubNodesTreeLoader::AddChild(ZTObjGroup &group, int32_t key, const ZTWString &name, int32_t kind) {
    const ZTNodeDataSet child(key, name, kind);
    if (m_groups && !m_groups->Find(child)) {
        auto *made = new (std::nothrow) ZTObjGroup(child);
        if (!made || !made->GetKey()) {
            delete made;
            return ZTErr::ALLOCERR;
        }
        if (const int32_t rc = m_groups->Add(child, made)) {
            delete made;
            return rc;
        }
    }
    return group.GetChildren().Add(name, child);
}

int32_t NodeSubNodesTreeLoader::LoadChildren(ZTObjGroup &group) {
    int32_t rc = 0;
    const int32_t kind = group.GetClassId();
    if (kind == kRootKind && m_nodes) {
        group.Clear();
        for (int32_t i = 0; i < m_nodes->GetCount() && rc == 0; ++i) {
            const NodeWithSubNodes *node = m_nodes->GetAt(i);
            rc = AddChild(group, node->GetId(), node->GetName(), kNodeKind);
        }
    } else if (kind == kNodeKind && group.GetChildren().GetCount() == 0) {
        const auto *key = dynamic_cast<const ZTNodeDataSet *>(group.GetKey());
        const NodeWithSubNodes *node = key ? FindNode(key->nNodekey) : nullptr;
        const LBArray2 *subNodes = node ? &node->SubNodes() : nullptr;
        for (int32_t i = 0; subNodes && i < subNodes->GetCount() && rc == 0; ++i)
            rc = AddChild(group, subNodes->GetKeyAt(i), *subNodes->GetTextAt(i), kSubNodeKind);
    }
    return rc;
}

int32_t NodeSubNodesTreeLoader::ReleaseGroup(ZTObjGroup &group) {
    return ZTObjGroup::ReleaseChildNodes(m_groups, group);
}

int32_t NodeSubNodesTreeLoader::HasChildren(ZTObjGroup &group) {
    return group.GetClassId() == kNodeKind ? 1 : 0;
}

const NodeWithSubNodes *NodeSubNodesTreeLoader::FindNode(int32_t id) const {
    const int32_t at = m_nodes ? m_nodes->Find(id) : -1;
    return at >= 0 ? m_nodes->GetAt(at) : nullptr;
}
