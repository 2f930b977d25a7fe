// A mark is renewed with the database's time, never with a time the caller's clock gave.
#include "managers/sql/SimpleCrpMgr.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/crpData.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleCrpMgr::UpdateMark(const crpData &row) {
    if (!access)
        return 0;
    crpData copy(row);
    if (const int32_t rc = access->GetCurrentDate(copy.crprtsd))
        return rc;
    int32_t changed = 0;
    const int32_t rc =
        SqlExecute(*this, copy,
                   "UPDATE %T SET crpbnunamc = :4, crprtsd = :5 WHERE crpobjkeyi = :1 AND crpvarkeyi = :2 AND "
                   "crptyps = :3",
                   {SqlBind::Int(1, copy.crpobjkeyi), SqlBind::Int(2, copy.crpvarkeyi), SqlBind::Short(3, copy.crptyps),
                    SqlBind::WText(4, copy.crpbnunamc), SqlBind::Date(5, copy.crprtsd)},
                   &changed);
    // Callers insert the mark when there is none to renew (-1: the back end cannot tell).
    return rc == 0 && changed == 0 ? ZTErr::SQL_NOUPD : rc;
}
