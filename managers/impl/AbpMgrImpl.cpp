// The working plans of a set of clusters: plans are assigned to clusters by ocz rows of object
// type 280; cluster 0 asks for the plans that no cluster holds.
#include "managers/impl/AbpMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/oczData.h"
#include "managers/impl/IOczMgr.h"
#include "managers/sql/SqlIdioms.h"

namespace abp_mgr_impl {

constexpr int16_t kPlanObjectType = 280;

} // namespace abp_mgr_impl

// Works from the assignment rows, not cluster by cluster: one pass collects the plans of the
// wanted clusters and strikes held plans from the list of all plans. With clusters {5, 0}, plans
// 10, 11 and 12, and assignments 10 to 5 and 11 to 7, the result is 10, then 12.
int32_t AbpMgrImpl::KeysByClusters(const ZTObjArr &clusters, ZTObjArr &keys) {
    keys.Reset(0);
    if (clusters.GetCount() == 0)
        return 0;
    ZTKeyArr wanted;
    int32_t rc = 0;
    for (int32_t i = 0; i < clusters.GetCount() && rc == 0; ++i) {
        const int32_t cluster = SqlFirstKey(clusters.GetAt(i));
        // A cluster named twice is looked up as one.
        if (wanted.Find(cluster) < 0)
            rc = wanted.Add(cluster);
    }
    const bool withoutCluster = wanted.Find(0) >= 0;
    ZTObjArr unassigned;
    if (rc == 0)
        rc = LoadAllKeys(unassigned);
    ZTObjArr assignments;
    if (rc == 0) {
        MgrRef<IOczMgr> ocz(Registry());
        if (ocz)
            rc = ocz->LoadByType(abp_mgr_impl::kPlanObjectType, assignments);
    }
    const ZTDataSetKeyComparator sameKey;
    for (int32_t i = 0; i < assignments.GetCount() && rc == 0; ++i) {
        const auto *assignment = static_cast<const oczData *>(assignments.GetAt(i));
        const abpKeyObj plan(assignment->oczobjkeyi);
        // A plan assigned to two wanted clusters is listed once.
        if (wanted.Find(assignment->oczcltkeyi) >= 0)
            rc = keys.AddIfMissing(plan, &sameKey);
        // A plan that any cluster holds is not a plan of no cluster.
        if (rc == 0 && withoutCluster) {
            // A plan held by several clusters is already gone from the list at its second row, so
            // a negative position is normal.
            const int32_t at = unassigned.FindWith(plan, &sameKey);
            if (at >= 0)
                unassigned.DeleteAt(at);
        }
    }
    // Has to wait until the loop ends, since the last assignment row can still strike a plan.
    if (rc == 0 && withoutCluster)
        rc = keys.AddMissing(unassigned, &sameKey);
    // A failure part way leaves no half-filled list for the caller.
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t AbpMgrImpl::LoadByClusters(const ZTObjArr &clusters, ZTObjArr &rows) {
    rows.Reset(0);
    ZTObjArr keys;
    const int32_t rc = KeysByClusters(clusters, keys);
    abpData row;
    // A failed key search is handed on through rc.
    return SqlLoadEachKey(
        rc, keys, row,
        [this](const ZTDataSet2 &key, ZTDataSet2 &plan) {
            return LoadByKey(static_cast<const abpKeyObj &>(key), static_cast<abpData &>(plan));
        },
        rows);
}
