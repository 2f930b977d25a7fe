// The cluster operations beyond the idioms: a count that is its own result, the user's clusters
// with the fall-back to all clusters of the project type, and the test for a user who sees every
// cluster.
#include "managers/sql/SimpleCluMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bczData.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleCluMgr::CountByKty(const ktyKeyObj &kty) {
    if (!access)
        return 0;
    const cltData row;
    int32_t count = 0;
    const int32_t rc = kty.ktykeyi != 0 ? SqlCount(*this, row, "SELECT COUNT(*) FROM %T WHERE cltktykeyi = :1",
                                                   {SqlBind::Int(1, kty.ktykeyi)}, count)
                                        : SqlCount(*this, row, "SELECT COUNT(*) FROM %T", {}, count);
    return rc == 0 ? count : 0;
}

int32_t SimpleCluMgr::LoadKeysByKtyForUser(const ktyKeyObj &kty, const bnuKeyObj &user, ZTObjArr &keys) {
    int32_t rc = SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) {
        cltData row;
        return SqlLoadRows(*this, row,
                           "SELECT %A FROM %T, bcz WHERE cltktykeyi = :1 AND bczcltkeyi = cltkeyi AND bczbnunamc = :2",
                           {SqlBind::Int(1, kty.ktykeyi), SqlBind::WText(2, user.bnunamc)}, rows);
    });
    // A user assigned to none of the project type's clusters works in all of them.
    if (rc == 0 && access && keys.GetCount() == 0)
        rc = LoadKeysByKty(kty, keys);
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t SimpleCluMgr::SeesAllClusters(const ZTWString &user, int32_t &flag) {
    flag = 0;
    int32_t clusters = -1;
    int32_t assigned = -1;
    int32_t rc = 0;
    if (access)
        rc = SqlCount(*this, cltData(), "SELECT COUNT(*) FROM clt", {}, clusters);
    if (rc == 0 && access)
        rc = SqlCount(*this, bczData(), "SELECT COUNT(*) FROM %T WHERE bczbnunamc = :1", {SqlBind::WText(1, user)},
                      assigned);
    if (rc == 0 && (assigned == 0 || assigned == clusters))
        flag = 1;
    return rc;
}
