// Cluster assignments: all three columns are the key, so an assignment either exists or not.
#include "managers/sql/SimpleOczMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "db/SQLKeyIterator.h"
#include "managers/sql/SqlIdioms.h"

// Stores and reads cluster assignments. InsertFromKey builds the row from the key alone and
// reports an assignment that exists already as success, so it can be repeated. LoadByObjects reads
// many objects of one type through a series of IN conditions.
int32_t SimpleOczMgr::InsertFromKey(const oczKeyObj &key) {
    oczData row;
    row.oczcltkeyi = key.oczcltkeyi;
    row.oczobjkeyi = key.oczobjkeyi;
    row.ocztyps = key.ocztyps;
    const int32_t rc = Insert(row, 0, 0);
    return rc == ZTErr::SQL_NOUNIQ ? 0 : rc;
}

// Runs one statement per condition and appends its rows, so a failure in a later statement has to
// clear the rows of the earlier ones too. An empty object list returns 0 without a statement.
int32_t SimpleOczMgr::LoadByObjects(int16_t type, const ZTKeyArr &objects, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || objects.GetCount() == 0)
        return 0;
    ZTStrArr conditions;
    int32_t rc = BuildInConditions("oczobjkeyi", objects, conditions, 0);
    oczData model;
    for (int32_t i = 0; rc == 0 && i < conditions.GetCount(); ++i) {
        ZTString sql("SELECT %A FROM %T WHERE ocztyps = :1 AND ");
        sql.Append(conditions.GetAt(i));
        rc = SqlLoadRows(*this, model, sql.GetText(), {SqlBind::Short(1, type)}, rows,
                         SqlFlag::Append | SqlFlag::NoCache);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}
