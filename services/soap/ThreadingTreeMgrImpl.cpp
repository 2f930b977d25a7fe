#include "services/soap/ThreadingTreeMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/hirData.h"
#include "datamodel/thrData.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ThreadingTree.h"
#include "managers/values/ThreadingTreeSelector.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"
#include "services/soap/SoapRowSet.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>
#include <new>

namespace threading_tree_mgr_impl {

// The common steps: a client with "sid" first, the operation called with parameters added by
// fill, the session fault mapped, the first list of the attached rows into rows.
template <class Fill>
int32_t CallForRows(ZTUnknown *context, const char *operation, const char *response, Fill fill, ZTObjArr &rows) {
    rows.Reset(0);
    ZTSoapClient *raw = nullptr;
    int32_t rc = PrepareProcedure(context, ThreadingTreeMgrImpl::kSearchFolderService, SoapErr::CONFIG, raw);
    std::unique_ptr<ZTSoapClient> client(raw);
    if (rc == 0)
        rc = fill(*client);
    ZTString unused;
    if (rc == 0)
        rc = TranslateWebServiceFault(client->CallString(operation, response, unused), *client);
    if (rc == 0)
        rc = soaprowset::ReadReplyFirstList(*client, rows);
    return rc;
}

// "kavkeyis" always carries exactly the one catalogue variant.
int32_t AddVariantAndPagination(ZTSoapClient &client, int32_t variant, int32_t pagination) {
    ZTKeyArr variants;
    int32_t rc = variants.Add(variant);
    if (rc == 0)
        rc = client.AddInts("kavkeyis", variants);
    if (rc == 0)
        rc = client.AddInt("pavkeyi", pagination);
    return rc;
}

class LoadHierarchyProcedure : public IWebServiceProcedure {
public:
    LoadHierarchyProcedure(ZTUnknown *context, int32_t hierarchy, const ThreadingTreeMgrImpl::LoadState &state)
        : m_context(context), m_hierarchy(hierarchy), m_state(state) {}

    int32_t Run() override {
        const int32_t requestId = m_state.nextRequestId;
        ZTObjArr rows;
        int32_t rc = CallForRows(
            m_context, "getDokFolderGroupsAllVariants", "getDokFolderGroupsAllVariantsResponse",
            [&](ZTSoapClient &client) {
                int32_t added = client.AddInt("requestId", requestId);
                return added ? added : client.AddInt("hirkeyi", m_hierarchy);
            },
            rows);
        ObjectMgr store(m_context, ThreadingTree::kStoreId);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto *row = dynamic_cast<const thrData *>(rows.GetAt(i));
            if (!row)
                return SoapErr::UNKNOWN_TYPE;
            auto *tree = new ThreadingTree(m_context, *row);
            if (!tree)
                return ZTErr::ALLOCERR;
            rc = store.Add(thrKeyObj(row->thrkeyi), tree);
            if (rc) {
                delete tree;
                return rc;
            }
            rc = m_state.referenced.AddUnique(row->thrhirkeyi);
            if (rc == 0 && row->thrthrkeyi != 0)
                rc = m_state.parents.AddUnique(row->thrthrkeyi);
        }
        if (rc == 0)
            rc = m_state.loaded.Add(m_hierarchy);
        if (rc == 0) {
            rc = m_state.requestIds.Add(requestId);
            if (rc)
                m_state.loaded.RemoveAt(m_state.loaded.GetCount() - 1);
        }
        if (rc == 0)
            ++m_state.nextRequestId;
        return rc;
    }

private:
    ZTUnknown *m_context;
    int32_t m_hierarchy;
    const ThreadingTreeMgrImpl::LoadState &m_state;
};

// "getDokFolderDoks" of the hierarchy or "getDokFolderGroupDoks" of one node, with the request
// id of the hierarchy's load.
class DocKeysProcedure : public IWebServiceProcedure {
public:
    DocKeysProcedure(ZTUnknown *context, int32_t requestId, int32_t hierarchy, bool group, int32_t node,
                     int32_t pagination, int32_t variant, ZTObjArr &keys)
        : m_context(context), m_requestId(requestId), m_hierarchy(hierarchy), m_group(group), m_node(node),
          m_pagination(pagination), m_variant(variant), m_keys(keys) {}

    int32_t Run() override {
        const bool group = m_group;
        return CallForRows(
            m_context, group ? "getDokFolderGroupDoks" : "getDokFolderDoks",
            group ? "getDokFolderGroupDoksResponse" : "getDokFolderDoksResponse",
            [&](ZTSoapClient &client) {
                int32_t rc = client.AddInt("requestId", m_requestId);
                if (rc == 0)
                    rc = group ? client.AddInt("thrkeyi", m_node) : client.AddInt("hirkeyi", m_hierarchy);
                return rc ? rc : AddVariantAndPagination(client, m_variant, m_pagination);
            },
            m_keys);
    }

private:
    ZTUnknown *m_context;
    int32_t m_requestId;
    int32_t m_hierarchy;
    bool m_group;
    int32_t m_node;
    int32_t m_pagination;
    int32_t m_variant;
    ZTObjArr &m_keys;
};

} // namespace threading_tree_mgr_impl

using namespace threading_tree_mgr_impl;

int32_t ThreadingTreeMgrImpl::LoadHierarchy(int32_t hierarchy) {
    if (IsLoaded(hierarchy))
        if (int32_t rc = UnloadKey(hierarchy))
            return rc;
    const LoadState state{m_loaded, m_referenced, m_parents, m_requestIds, m_nextRequestId};
    LoadHierarchyProcedure procedure(Registry(), hierarchy, state);
    return ClientWebServiceConnectMgr(Registry()).Execute(procedure);
}

int32_t ThreadingTreeMgrImpl::UnloadKey(int32_t hierarchy) {
    ObjectMgr store(Registry(), ThreadingTree::kStoreId);
    ZTObjArr keys;
    int32_t rc = store.Select(ThreadingTreeSelector(hirKeyObj(hierarchy, 0), 1), keys, 0);
    if (rc)
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // The node's parent was noted as having children by the load that brought the node.
        if (const auto *tree = dynamic_cast<const ThreadingTree *>(store.Find(*keys.GetAt(i))))
            if (tree->GetParentKey() != 0)
                m_parents.RemoveKey(tree->GetParentKey());
        store.Remove(*keys.GetAt(i));
    }
    const int32_t at = m_loaded.Find(hierarchy);
    if (at >= 0) {
        m_loaded.RemoveAt(at);
        m_requestIds.RemoveAt(at);
    }
    return 0;
}

int32_t ThreadingTreeMgrImpl::UnloadHierarchy(const ZTDataSet2 &hierarchy) {
    return UnloadKey(FirstKeyValue(hierarchy));
}

void ThreadingTreeMgrImpl::UnloadHierarchiesOf(int32_t object) {
    ZTObjArr hierarchies;
    const HierarchySelector selector(object, HierarchySelector::kCatalogTypeMaster, 0, 0);
    if (HierarchyMgr(Registry()).GetHierarchyKeys(selector, 0, hierarchies, 0) != 0)
        return;
    for (int32_t i = 0; i < hierarchies.GetCount(); ++i) {
        const auto *key = dynamic_cast<const ZTDataSet2 *>(hierarchies.GetAt(i));
        if (!key || UnloadKey(FirstKeyValue(*key)) != 0)
            return;
    }
}

void ThreadingTreeMgrImpl::UnloadAll() {
    while (m_loaded.GetCount() > 0)
        m_loaded.RemoveAt(m_loaded.GetCount() - 1);
    while (m_referenced.GetCount() > 0)
        m_referenced.RemoveAt(m_referenced.GetCount() - 1);
    while (m_parents.GetCount() > 0)
        m_parents.RemoveAt(m_parents.GetCount() - 1);
    while (m_requestIds.GetCount() > 0)
        m_requestIds.RemoveAt(m_requestIds.GetCount() - 1);
    ObjectMgr(Registry(), ThreadingTree::kStoreId).RemoveAll();
}

int32_t ThreadingTreeMgrImpl::SelectTrees(const ZTSelector2 &selector, ZTObjArr &trees, int32_t sort) {
    trees.Reset(0);
    ObjectMgr store(Registry(), ThreadingTree::kStoreId);
    ZTObjArr keys;
    int32_t rc = store.Select(selector, keys, sort);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const ZTObject *tree = store.Find(*keys.GetAt(i)))
            rc = trees.Add(*tree);
    if (rc)
        trees.Reset(0);
    return rc;
}

int32_t ThreadingTreeMgrImpl::GetSubTrees(const ZTDataSet2 &node, ZTObjArr &trees) {
    return SelectTrees(ThreadingTreeSelector(thrKeyObj(FirstKeyValue(node)), 0), trees, 1);
}

int32_t ThreadingTreeMgrImpl::GetRootTrees(const ZTDataSet2 &hierarchy, ZTObjArr &trees, int32_t reload) {
    trees.Reset(0);
    const int32_t key = FirstKeyValue(hierarchy);
    if (reload || !IsLoaded(key))
        if (int32_t rc = LoadHierarchy(key))
            return rc;
    return SelectTrees(ThreadingTreeSelector(hirKeyObj(key, 0), 0), trees, 1);
}

int32_t ThreadingTreeMgrImpl::RequestIdFor(int32_t hierarchy, int32_t &requestId) {
    requestId = -1;
    if (!IsLoaded(hierarchy))
        if (int32_t rc = LoadHierarchy(hierarchy))
            return rc;
    const int32_t at = m_loaded.Find(hierarchy);
    if (at >= 0)
        requestId = m_requestIds.GetAt(at);
    return 0;
}

int32_t ThreadingTreeMgrImpl::GetGroupDocKeys(const ZTDataSet2 &hierarchy, const ZTDataSet2 &node,
                                              const ZTDataSet2 &pagination, const ZTDataSet2 &catalogVariant,
                                              ZTObjArr &keys) {
    keys.Reset(0);
    const int32_t key = FirstKeyValue(hierarchy);
    int32_t requestId = -1;
    if (int32_t rc = RequestIdFor(key, requestId))
        return rc;
    DocKeysProcedure procedure(Registry(), requestId, key, true, FirstKeyValue(node), FirstKeyValue(pagination),
                               FirstKeyValue(catalogVariant), keys);
    return ClientWebServiceConnectMgr(Registry()).Execute(procedure);
}

int32_t ThreadingTreeMgrImpl::GetFolderDocKeys(const ZTDataSet2 &hierarchy, const ZTDataSet2 &pagination,
                                               const ZTDataSet2 &catalogVariant, ZTObjArr &keys) {
    keys.Reset(0);
    const int32_t key = FirstKeyValue(hierarchy);
    int32_t requestId = -1;
    if (int32_t rc = RequestIdFor(key, requestId))
        return rc;
    DocKeysProcedure procedure(Registry(), requestId, key, false, 0, FirstKeyValue(pagination),
                               FirstKeyValue(catalogVariant), keys);
    return ClientWebServiceConnectMgr(Registry()).Execute(procedure);
}

ThreadingTree *ThreadingTreeMgrImpl::FindTree(const ZTDataSet2 &node) {
    return dynamic_cast<ThreadingTree *>(
        ObjectMgr(Registry(), ThreadingTree::kStoreId).Find(thrKeyObj(FirstKeyValue(node))));
}

int32_t ThreadingTreeMgrImpl::HasSubTrees(const ZTDataSet2 &node) {
    return m_parents.Find(FirstKeyValue(node)) >= 0 ? 1 : 0;
}

int32_t ThreadingTreeMgrImpl::HasTrees(const ZTDataSet2 &hierarchy) {
    const int32_t key = FirstKeyValue(hierarchy);
    if (!IsLoaded(key) && LoadHierarchy(key) != 0)
        return 0;
    return m_referenced.Find(key) >= 0 ? 1 : 0;
}
