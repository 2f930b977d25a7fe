// Language texts of a list of object types, 200 types a statement.
#include "managers/sql/SimpleLsoMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "managers/sql/SqlIdioms.h"

// Reads the rows in runs of up to 200 types and gathers them in rows, which is emptied first and
// again on an error. With 450 types three statements run, over the indexes 0 to 199, 200 to 399
// and 400 to 449.
int32_t SimpleLsoMgr::LoadByTypes(const ZTKeyArr &types, ZTObjArr &rows) {
    constexpr int32_t kTypesPerStatement = 200;
    rows.Reset(0);
    if (!access)
        return 0;
    lsoData model;
    int32_t rc = 0;
    for (int32_t start = 0; rc == 0 && start < types.GetCount(); start += kTypesPerStatement) {
        ZTKeyArr run;
        for (int32_t i = start; rc == 0 && i < types.GetCount() && i < start + kTypesPerStatement; ++i)
            rc = run.Add(types.GetAt(i));
        // Built anew for each run, because SqlFillKeyList replaces the %IN% mark with the keys of
        // that run.
        ZTString sql("SELECT %A FROM %T WHERE lsotyps IN (%IN%) ");
        if (rc == 0)
            rc = SqlFillKeyList(sql, "%IN%", run);
        if (rc == 0)
            rc = SqlLoadRows(*this, model, sql.GetText(), {}, rows, SqlFlag::Append | SqlFlag::NoCache);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}
