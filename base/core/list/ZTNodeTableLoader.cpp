/*
 * Binds the loader's m_nodes to the node bookkeeping in ZTObjGroup. AddNode and AddNodes fill a
 * child list, which TakeChildren then moves into the group.
 */
#include "base/core/list/ZTNodeTableLoader.h"

#include "base/core/list/ZTObjGroup.h"
#include "base/core/value/LBObjArr.h"

int32_t ZTNodeTableLoader::ReleaseGroup(ZTObjGroup &group) {
    return ZTObjGroup::ReleaseChildNodes(m_nodes, group);
}

int32_t ZTNodeTableLoader::RegisterNode(const ZTDataSet2 &key) {
    return ZTObjGroup::RegisterNode(m_nodes, key);
}

int32_t ZTNodeTableLoader::AddNode(LBObjArr &children, const ZTWString &name, const ZTDataSet2 &key) {
    return ZTObjGroup::AddChildNode(m_nodes, children, name, key);
}

int32_t ZTNodeTableLoader::AddNodes(LBObjArr &children, const LBObjArr &entries) {
    // Entries without a key are skipped without an error. After a failure, the children already
    // appended stay in the list.
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if (const ZTDataSet2 *key = entries.GetDataSet(i))
            if (const int32_t rc = AddNode(children, entries.GetName(i), *key))
                return rc;
    return 0;
}

int32_t ZTNodeTableLoader::TakeChildren(ZTObjGroup &group, LBObjArr &children, int32_t rc) {
    const int32_t adopted = group.AdoptChildren(children);
    return rc != 0 ? rc : adopted;
}
