// Hierarchy nodes: the children by template row, the nodes without master, a node copied into
// several variants under one key, and the walk from an assigned node up to its root.
#include "managers/sql/SimpleHirMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SimpleOhzMgr.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_hir_mgr {

constexpr int16_t kMasterlessMaster = 4;
constexpr int16_t kMasterlessDetail = 15;
// Objects hang into hierarchies under this assignment type.
constexpr int16_t kAssignedType = 17;

// The four columns are read by position in LoadMasterlessNodes, so their order here and there must
// change together. The placeholders go by number, which is why :4 may stand before :2.
constexpr const char *kMasterless = "SELECT /*+ INDEX(hir hir_i2) */ hirkeyi, hirhirkeyi, hirbezc, hirnumi FROM %T "
                                    "WHERE hirmaskeyi = :1 and hirvarkeyi = :4 and hirmtys = :2 and hirdtys = :3";

} // namespace simple_hir_mgr

using namespace simple_hir_mgr;

int32_t SimpleHirMgr::LoadChildren(const hirKeyObj &parent, ZTObjArr &rows) {
    hirData pattern;
    // Children are found by example: for a parent with hirkeyi 12 and hirvarkeyi 3, the pattern
    // carries hirhirkeyi 12 and hirvarkeyi 3, so children in another variant are not asked for.
    pattern.hirhirkeyi = parent.hirkeyi;
    pattern.hirvarkeyi = parent.hirvarkeyi;
    rows.Reset(0);
    const int32_t rc = LoadMatching(pattern, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleHirMgr::LoadMasterlessNodes(ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    hirData row;
    // The statement fixes both types in its condition but does not select them, so they are set
    // once here and every row added below carries them.
    row.hirmtys = kMasterlessMaster;
    row.hirdtys = kMasterlessDetail;
    const int32_t rc = SqlEachRowFor(access, row, ZTString(kMasterless),
                                     {SqlBind::Int(1, 0), SqlBind::Short(2, kMasterlessMaster),
                                      SqlBind::Short(3, kMasterlessDetail), SqlBind::Int(4, 0)},
                                     [&](SQLAccess *c) {
                                         // One row object is refilled for each record. Just these
                                         // four members change; the others keep what they had
                                         // before the query, also in what goes to the cache.
                                         int32_t rc =
                                             SqlReadColumns(c, row.hirkeyi, row.hirhirkeyi, row.hirbezc, row.hirnumi);
                                         if (rc == 0)
                                             rc = rows.Add(row);
                                         if (rc == 0 && cache)
                                             rc = CacheMerge(row);
                                         return rc;
                                     });
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleHirMgr::InsertCopyForVariants(const hirData &row, const ZTKeyArr &variants, ZTObjArr &keys) {
    hirData copy;
    copy = row;
    int32_t rc = 0;
    // The first insert draws the key; the later ones reuse it.
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        // For variants 5 and 7 the result is the pairs (k, 5) and (k, 7) with the same k. This
        // works because copy lives across the passes and keeps the key it got; starting each pass
        // from row again would lose it.
        copy.hirvarkeyi = variants.GetAt(i);
        rc = Insert(copy, SqlKey::Generate, 1);
        if (rc == 0)
            rc = keys.Add(hirKeyObj(copy.hirkeyi, copy.hirvarkeyi));
    }
    // On failure, keys still holds the pairs added so far, and no transaction is opened here. A
    // caller that wants all or nothing must hold one. The list is also not emptied at the start,
    // so new pairs follow what it already contained.
    return rc;
}

int32_t SimpleHirMgr::DeleteChildrenMany(const ZTObjArr &parents) {
    int32_t rc = 0;
    // Entries that are not a hirKeyObj are skipped without an error. The first failing delete ends
    // the loop, and the parents after it are not touched.
    for (int32_t i = 0; rc == 0 && i < parents.GetCount(); ++i)
        if (const auto *parent = dynamic_cast<const hirKeyObj *>(parents.GetAt(i)))
            rc = DeleteChildren(*parent);
    return rc;
}

int32_t SimpleHirMgr::LoadHierarchyPath(const ZTDataSet2 &object, ZTObjArr &keys) {
    keys.Reset(0);
    const int32_t objectKey = SqlFirstKey(&object);
    if (objectKey == 0)
        return 0;
    SimpleOhzMgr assignments(access, cache);
    ZTObjArr found;
    int32_t rc = assignments.LoadByObject(objectKey, 0, kAssignedType, found);
    if (rc || found.GetCount() == 0)
        return rc;
    // Just the first assignment is followed, even if the object hangs in several places.
    const auto &first = static_cast<const ohzData &>(*found.GetAt(0));
    hirKeyObj key(first.ohzhirkeyi, first.ohzvarkeyi);
    SqlChainGuard guard("hir");
    // The walk climbs by hirhirkeyi until it reaches a node whose parent is 0. The guard sees each
    // key before it is used and a nonzero answer ends the loop; without such a stop, a node that
    // is its own ancestor would keep it running forever.
    while (rc == 0 && key.hirkeyi != 0) {
        rc = guard.Visit(key.hirkeyi);
        // Inserting at the front turns the climb around: node 30 under 20 under 10 is visited as
        // 30, 20, 10 and returned as 10, 20, 30, root first.
        if (rc == 0)
            rc = keys.InsertAt(0, key);
        hirData node;
        if (rc == 0)
            rc = LoadByKey(key, node);
        if (rc == 0)
            key = hirKeyObj(node.hirhirkeyi, node.hirvarkeyi);
    }
    // A key enters the list before its node is loaded, so a failed load would leave a path that
    // lacks its upper part. It is dropped as a whole.
    if (rc)
        keys.Reset(0);
    return rc;
}
