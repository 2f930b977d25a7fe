// The element-layout operations of SimpleRafMgr over the generic parent match, the insert that
// hands out its key and the deletion of a layout with what hangs on it.
#include "managers/sql/SimpleRafMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/rafData.h"
#include "db/SQLAccess.h"
#include "db/ZTSqlExecutor.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_raf_mgr {

constexpr int32_t kEndOfData = 1;
constexpr char kCount[] = "SELECT count(*) FROM raf WHERE rafkeyi = :1";
constexpr char kDeleteMea[] = "DELETE FROM mea WHERE mearafkeyi = :1";

const ZTSqlStatement kDeleteLayout[] = {
    {"DELETE FROM rfa WHERE rfarafkeyi = :1", 1},
    {"DELETE FROM rkp WHERE rkprafkeyi = :1", 2},
    {"DELETE FROM rfp WHERE rfprafkeyi = :1", 3},
    {"UPDATE pro SET prorafkeyi = 0 WHERE prorafkeyi = :1", 4},
    {"DELETE FROM raf WHERE rafkeyi = :1", 5},
    {nullptr, 0},
};

// The cached rows the list may have removed or changed.
constexpr const char *kTouched[] = {"rfa", "rkp", "rfp", "pro", "raf", "mea"};

} // namespace simple_raf_mgr

using namespace simple_raf_mgr;

int32_t SimpleRafMgr::LoadKeysByTemplate(const vgbKeyObj &vgb, ZTObjArr &keys) {
    return SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) { return LoadByTemplate(vgb, rows); });
}

int32_t SimpleRafMgr::LoadByTemplate(const vgbKeyObj &vgb, ZTObjArr &rows) {
    rafData pattern;
    pattern.rafvgbkeyi = vgb.vgbkeyi;
    return LoadMatching(pattern, rows);
}

int32_t SimpleRafMgr::InsertReturningKey(const rafData &row, ZTObjArr &keys) {
    if (row.rafvgbkeyi == 0)
        return VESKNGERR_VGB_NOT_IN_DB;
    return SqlInsertReturningKey(*this, row, SqlKey::Generate, keys);
}

int32_t SimpleRafMgr::DeleteByTemplate(const vgbKeyObj &vgb) {
    rafData pattern;
    pattern.rafvgbkeyi = vgb.vgbkeyi;
    return DeleteMatching(pattern);
}

int32_t SimpleRafMgr::DeleteCascade(const rafKeyObj &key, int32_t withMea) {
    if (key.rafkeyi == 0 || !access)
        return 0;
    int32_t count = 0;
    int32_t rc = access->Compile(kCount);
    if (rc == 0)
        rc = access->BindInt(0, key.rafkeyi);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0) {
        rc = access->Fetch(0);
        if (rc == 0)
            rc = access->GetValue(0, count);
        access->EndSelect();
    }
    if (rc == kEndOfData)
        rc = 0;
    if (rc || count == 0)
        return rc;
    // Either the whole layout goes or nothing does.
    SqlTransaction transaction(access);
    rc = transaction.Begin();
    if (rc == 0 && withMea) {
        // The mea rows are an extra of some installations; their delete does not decide.
        if (access->Compile(kDeleteMea) == 0 && access->BindInt(0, key.rafkeyi) == 0)
            (void)access->Execute(0);
    }
    if (rc == 0) {
        ZTSqlExecutor executor;
        rc = executor.RunStatementsWithValue(access, kDeleteLayout, key.rafkeyi);
    }
    rc = transaction.End(rc);
    for (const char *table : kTouched)
        SqlDropCachedRows(*this, table);
    return rc;
}
