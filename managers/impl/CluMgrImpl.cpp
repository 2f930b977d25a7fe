// The cluster key lists over all project types: the project types come from the project-type
// manager, the clusters of each from this manager's own operations, every cluster listed once in
// the order first found. A failing cluster load of one project type ends the list with its code
// (an empty list), so that a caller comparing the user's clusters with all clusters never works
// on a partial list taken for a whole one.
#include "managers/impl/CluMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "managers/impl/IKtyMgr.h"
#include "managers/sql/SqlIdioms.h"

#include <functional>

namespace clu_mgr_impl {

// Appends the clusters that load gives for each non-zero project type to keys, each once.
int32_t CollectClusters(const ZTObjArr &types, const std::function<int32_t(const ktyKeyObj &, ZTObjArr &)> &load,
                        ZTObjArr &keys) {
    const ZTDataSetKeyComparator sameKey;
    int32_t rc = 0;
    for (int32_t i = 0; i < types.GetCount() && rc == 0; ++i) {
        const int32_t type = SqlFirstKey(types.GetAt(i));
        if (type == 0)
            continue;
        ZTObjArr clusters;
        rc = load(ktyKeyObj(type), clusters);
        for (int32_t j = 0; j < clusters.GetCount() && rc == 0; ++j)
            rc = keys.AddIfMissing(cltKeyObj(SqlFirstKey(clusters.GetAt(j))), &sameKey);
    }
    if (rc)
        keys.Reset(0);
    return rc;
}

} // namespace clu_mgr_impl

int32_t CluMgrImpl::KeysOfAllTypes(ZTObjArr &keys) {
    keys.Reset(0);
    ZTObjArr types;
    MgrRef<IKtyMgr> projectTypes(Registry());
    if (projectTypes)
        if (const int32_t rc = projectTypes->LoadAllKeys(types))
            return rc;
    return clu_mgr_impl::CollectClusters(
        types, [this](const ktyKeyObj &type, ZTObjArr &clusters) { return LoadKeysByKty(type, clusters); }, keys);
}

int32_t CluMgrImpl::KeysForUser(const bnuKeyObj &user, ZTObjArr &keys) {
    keys.Reset(0);
    ZTObjArr types;
    MgrRef<IKtyMgr> projectTypes(Registry());
    if (projectTypes) {
        int32_t rc = projectTypes->LoadKeysByUser(user, types);
        // A user without rights on any project type works in the clusters of all of them.
        if (rc == 0 && types.GetCount() == 0)
            rc = projectTypes->LoadAllKeys(types);
        if (rc)
            return rc;
    }
    return clu_mgr_impl::CollectClusters(
        types,
        [this, &user](const ktyKeyObj &type, ZTObjArr &clusters) { return LoadKeysByKtyForUser(type, user, clusters); },
        keys);
}
