// Hierarchy nodes: the children of a node, the nodes without master object, one node in several
// variants, the children of several parents, and the path from a root to an assigned node.
#include "managers/sql/SimpleHirMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SimpleOhzMgr.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_hir_mgr {

constexpr int32_t kEndOfData = 1;
// The nodes without master: master type 4, detail type 15.
constexpr int16_t kMasterlessType = 4;
constexpr int16_t kMasterlessDetail = 15;
// The assignment type that hangs an object into a hierarchy.
constexpr int16_t kAssignmentType = 17;

} // namespace simple_hir_mgr

int32_t SimpleHirMgr::LoadChildren(const hirKeyObj &parent, ZTObjArr &rows) {
    hirData pattern;
    pattern.hirhirkeyi = parent.hirkeyi;
    pattern.hirvarkeyi = parent.hirvarkeyi;
    rows.Reset(0);
    const int32_t rc = LoadMatching(pattern, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleHirMgr::LoadMasterlessNodes(ZTObjArr &rows) {
    using namespace simple_hir_mgr;
    rows.Reset(0);
    if (!access)
        return 0;
    hirData row;
    int32_t rc =
        CompileForDataSet(row, access,
                          ZTString("SELECT /*+ INDEX(hir hir_i2) */ hirkeyi, hirhirkeyi, hirbezc, hirnumi FROM "
                                   "%T WHERE hirmaskeyi = :1 and hirvarkeyi = :4 and hirmtys = :2 and hirdtys "
                                   "= :3"));
    for (const SqlBind &bind : {SqlBind::Int(1, 0), SqlBind::Short(2, kMasterlessType),
                                SqlBind::Short(3, kMasterlessDetail), SqlBind::Int(4, 0)})
        if (rc == 0)
            rc = bind.BindTo(access);
    if (rc == 0)
        rc = access->Execute(0);
    // Only these columns are read; the rest of each row stays cleared.
    row.hirmtys = kMasterlessType;
    row.hirdtys = kMasterlessDetail;
    while (rc == 0) {
        rc = access->Fetch(0);
        if (rc == 0)
            rc = access->GetValue(0, row.hirkeyi);
        if (rc == 0)
            rc = access->GetValue(1, row.hirhirkeyi);
        if (rc == 0)
            rc = access->GetValue(2, row.hirbezc);
        if (rc == 0)
            rc = access->GetValue(3, row.hirnumi);
        if (rc == 0)
            rc = rows.Add(row);
        if (rc == 0 && cache)
            rc = CacheMerge(row);
    }
    access->EndSelect();
    if (rc == kEndOfData)
        return 0;
    rows.Reset(0);
    return rc;
}

int32_t SimpleHirMgr::InsertCopyForVariants(const hirData &row, const ZTKeyArr &variants, ZTObjArr &keys) {
    // A key is drawn only while the copy has none: the first insert draws it for all.
    return SqlInsertPerVariant(*this, row, "hirvarkeyi", variants, 0, keys);
}

int32_t SimpleHirMgr::DeleteChildrenMany(const ZTObjArr &parents) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < parents.GetCount(); ++i)
        rc = DeleteChildren(hirKeyObj(SqlKeyColumn(parents.GetAt(i), 0), SqlKeyColumn(parents.GetAt(i), 1)));
    return rc;
}

int32_t SimpleHirMgr::LoadHierarchyPath(const ZTDataSet2 &object, ZTObjArr &keys) {
    using namespace simple_hir_mgr;
    keys.Reset(0);
    const int32_t objectKey = SqlKeyColumn(&object, 0);
    if (objectKey == 0)
        return 0;
    ZTObjArr assignments;
    SimpleOhzMgr ohz(access, cache);
    int32_t rc = ohz.LoadByObject(objectKey, 0, kAssignmentType, assignments);
    if (rc || assignments.GetCount() == 0)
        return rc;
    const auto *first = static_cast<const ohzData *>(assignments.GetAt(0));
    hirKeyObj key(first->ohzhirkeyi, first->ohzvarkeyi);
    SqlChainGuard guard("hir");
    while (rc == 0 && key.hirkeyi != 0) {
        rc = guard.Visit(key.hirkeyi);
        if (rc == 0)
            rc = keys.InsertAt(0, key);
        hirData node;
        if (rc == 0)
            rc = LoadByKey(key, node);
        key = hirKeyObj(node.hirhirkeyi, node.hirvarkeyi);
    }
    if (rc)
        keys.Reset(0);
    return rc;
}
