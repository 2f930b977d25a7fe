// The cluster key lists over all project types: the project types come from the project-type
// manager, the clusters of each from this manager's own operations, every cluster listed once in
// the order first found. Only the project-type load is reported: a project type whose clusters
// cannot be read gives none and is named in the log, the others still give theirs.
#include "managers/impl/CluMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "managers/impl/IKtyMgr.h"
#include "managers/sql/SqlIdioms.h"

#include <functional>

namespace clu_mgr_impl {

// Appends the clusters that load gives for each non-zero project type to keys, each once.
void CollectClusters(const ZTObjArr &types, const std::function<int32_t(const ktyKeyObj &, ZTObjArr &)> &load,
                     ZTObjArr &keys) {
    const ZTDataSetKeyComparator sameKey;
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        const int32_t type = SqlFirstKey(types.GetAt(i));
        if (type == 0)
            continue;
        ZTObjArr clusters;
        if (const int32_t rc = load(ktyKeyObj(type), clusters)) {
            if (SubErrHand *handler = SubErrHand::GetInstance()) {
                ZTString line;
                line.Format("Clusters of project type %d not loaded (error 0x%X)", type, static_cast<unsigned>(rc));
                ZTDiscard(handler->WriteLogA(line), "a log line that cannot be written changes nothing");
            }
            continue;
        }
        for (int32_t j = 0; j < clusters.GetCount(); ++j)
            ZTDiscard(keys.AddIfMissing(cltKeyObj(SqlFirstKey(clusters.GetAt(j))), &sameKey),
                         "a key that cannot be added is left out of the list, as a type that cannot be read");
    }
}

} // namespace clu_mgr_impl

int32_t CluMgrImpl::KeysOfAllTypes(ZTObjArr &keys) {
    keys.Reset(0);
    ZTObjArr types;
    MgrRef<IKtyMgr> projectTypes(Registry());
    if (projectTypes)
        if (const int32_t rc = projectTypes->LoadAllKeys(types))
            return rc;
    clu_mgr_impl::CollectClusters(
        types, [this](const ktyKeyObj &type, ZTObjArr &clusters) { return LoadKeysByKty(type, clusters); }, keys);
    return 0;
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
    clu_mgr_impl::CollectClusters(
        types,
        [this, &user](const ktyKeyObj &type, ZTObjArr &clusters) { return LoadKeysByKtyForUser(type, user, clusters); },
        keys);
    return 0;
}
