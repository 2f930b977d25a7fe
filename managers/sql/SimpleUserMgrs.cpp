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
    int32_t rc = CompileForDataSet(row, access, ZTString("SELECT %A FROM %T"));
    if (rc == 0)
        rc = access->Execute(0);
    if (rc)
        return rc;
    while (rc == 0) {
        rc = FetchIntoDataSet(row, access);
        if (rc == 0)
            rc = names.Add(row.agrbezc, row.agrkeyi);
        if (rc == 0)
            rc = CacheMerge(row);
    }
    access->EndSelect();
    return rc == 1 ? 0 : rc;
}
