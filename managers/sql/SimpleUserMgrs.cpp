// The user's login stamp in the server's time, and the workgroup names as a key-and-text list.
#include "managers/sql/SimpleAgrMgr.h"
#include "managers/sql/SimpleBnuMgr.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/agrData.h"
#include "datamodel/bnuData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleBnuMgr::UpdateLastLogin(const bnuKeyObj &user) {
    if (!access)
        return 0;
    ZTDatum now;
    now.SetNull();
    if (int32_t rc = access->GetCurrentDate(now))
        return rc;
    bnuData row;
    // The cached row of the user would keep its old stamp: it leaves the cache.
    return SqlExecuteForKey(*this, row, "UPDATE %T SET bnullgd = :2 WHERE bnunamc = :1 ",
                            {SqlBind::WText(1, user.bnunamc), SqlBind::Date(2, now)}, nullptr, user);
}

int32_t SimpleAgrMgr::LoadAllNames(LBArray2 &names) {
    if (!access)
        return 0;
    agrData row;
    return SqlEachRowInto(access, row, ZTString("SELECT %A FROM %T"), {}, [&](SQLAccess *) {
        const int32_t rc = names.Add(row.agrbezc, row.agrkeyi);
        return rc ? rc : CacheMerge(row);
    });
}
