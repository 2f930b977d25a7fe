// The variant-type loads that need more than one statement line: the user's visible variant
// types behind two guards, and the load by project type through a template row.
#include "managers/sql/SimpleKvtMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleKvtMgr::LoadByKtyForUser(const ktyKeyObj &kty, const bnuKeyObj &user, ZTObjArr &rows) {
    rows.Reset(0);
    if (kty.ktykeyi == 0 || user.bnunamc.GetLength() == 0)
        return 0;
    kvtData row;
    return SqlLoadRows(*this, row,
                       "SELECT %A FROM %T WHERE kvtktykeyi = :1 AND ( ( NOT EXISTS ( SELECT 1 FROM bcz WHERE "
                       "bczbnunamc = :2 ) OR ( NOT EXISTS ( SELECT 1 FROM clt WHERE cltkeyi NOT IN ( SELECT "
                       "bczcltkeyi FROM bcz WHERE bczbnunamc = :2 ) ) ) ) OR  ( kvtcltkeyi != 0 AND kvtcltkeyi IN "
                       "( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :2 ) ) )",
                       {SqlBind::Int(1, kty.ktykeyi), SqlBind::WText(2, user.bnunamc)}, rows);
}

int32_t SimpleKvtMgr::LoadByKty(const ktyKeyObj &kty, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    kvtData pattern;
    pattern.kvtktykeyi = kty.ktykeyi;
    const int32_t rc = LoadMatching(pattern, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}
