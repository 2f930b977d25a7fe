// The automation queue: the filtered and the due loads, the insert that hands out the drawn key,
// the wait-count raise, the tests for equal and related entries, the claim and the cache drop.
#include "managers/sql/SimpleAquMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aquData.h"
#include "managers/sql/SqlIdioms.h"

#include <string>

namespace simple_aqu_mgr {

constexpr char kTypes[] = "%TYPES%";

// A failed count reads as -1, so that it is never taken for an empty queue.
int32_t CountOrFailure(int32_t rc, int32_t count) {
    return rc ? -1 : count;
}

} // namespace simple_aqu_mgr

using namespace simple_aqu_mgr;

int32_t SimpleAquMgr::LoadByTextAndJobType(ZTObjArr &rows, const ZTWString *text, int32_t jobType) {
    std::string sql = "SELECT %A FROM %T";
    const char *joint = " WHERE";
    if (text) {
        sql += std::string(joint) + " aqutf1c = :1";
        joint = " AND";
    }
    // The job type is a number of our own, written into the text.
    if (jobType != 0)
        sql += std::string(joint) + " aqujobs = " + std::to_string(jobType);
    aquData row;
    if (text)
        return SqlLoadRows(*this, row, sql.c_str(), {SqlBind::WText(1, *text)}, rows,
                           SqlFlag::Append | SqlFlag::KeepPartial);
    return SqlLoadRows(*this, row, sql.c_str(), {}, rows, SqlFlag::Append | SqlFlag::KeepPartial);
}

int32_t SimpleAquMgr::InsertReturningKey(const aquData &row, aquKeyObj *key) {
    ZTObjArr keys;
    const int32_t rc = SqlInsertReturningKey(*this, row, SqlKey::Generate, keys);
    // A failed insert hands out no key: there is no entry under it.
    if (rc == 0 && key && keys.GetCount() > 0)
        key->aqukeyi = SqlFirstKey(keys.GetAt(0));
    return rc;
}

int32_t SimpleAquMgr::LoadDue(const ZTKeyArr &jobTypes, const ZTWString &worker, int32_t exclusive, const ZTDatum &now,
                              ZTObjArr &rows) {
    // No job type is due: "IN ( )" is no statement a database takes.
    if (!access || jobTypes.GetCount() == 0)
        return 0;
    ZTString sql(exclusive ? "SELECT %A FROM %T, jse WHERE ( jsekeyi = aqujsekeyi ) AND aqujobs IN ( "
                           : "SELECT %A FROM %T LEFT OUTER JOIN jse ON jsekeyi = aqujsekeyi WHERE aqujobs IN ( ");
    sql.Append(kTypes);
    sql.Append(" ) AND ( aquspes = 0 ) AND ( aqunxtd < :1 ) AND ( aquwrkc = '' OR aquwrkc IS NULL OR aquwrkc = :2 )");
    sql.Append(exclusive ? " AND ( jsewrkc = :2 )" : " AND ( jsewrkc = '' OR jsewrkc IS NULL OR jsewrkc = :2 )");
    sql.Append(" ORDER BY aqupris DESC, aquwtci DESC, aqukeyi ASC");
    if (int32_t rc = SqlFillKeyList(sql, kTypes, jobTypes))
        return rc;
    aquData row;
    return SqlLoadRows(*this, row, sql.GetText(), {SqlBind::Date(1, now), SqlBind::WText(2, worker)}, rows,
                       SqlFlag::Append | SqlFlag::KeepPartial);
}

int32_t SimpleAquMgr::RaiseWaitCount(const ZTKeyArr &jobTypes) {
    if (!access || jobTypes.GetCount() == 0)
        return 0;
    ZTString sql("UPDATE aqu SET aquwtci = aquwtci + 1 WHERE aqujobs IN ( ");
    sql.Append(kTypes);
    sql.Append(" ) ");
    if (int32_t rc = SqlFillKeyList(sql, kTypes, jobTypes))
        return rc;
    aquData row;
    return SqlExecute(*this, row, sql.GetText(), {}, nullptr, "aqu");
}

int32_t SimpleAquMgr::IsQueued(const aquData &row) {
    if (!access)
        return 0;
    int32_t count = 0;
    const int32_t rc = SqlCount(
        *this, row,
        "SELECT COUNT (*) FROM aqu WHERE aquspes = 0 AND (aquwrkc = '' OR aquwrkc IS NULL) AND aqujobs =:1 AND "
        "aqulf1i =:2 AND aqulf2i =:3 AND aqulf3i =:4 AND aqulf4i =:5 AND aqulf5i =:6 AND aqulf6i =:7 AND aquflgi =:8 "
        "AND (aqutf2c =:9 OR aqutf2c IS NULL) AND (aqutf3c =:10 OR aqutf3c IS NULL) AND (aqujsekeyi =:11)",
        {SqlBind::Short(1, row.aqujobs), SqlBind::Int(2, row.aqulf1i), SqlBind::Int(3, row.aqulf2i),
         SqlBind::Int(4, row.aqulf3i), SqlBind::Int(5, row.aqulf4i), SqlBind::Int(6, row.aqulf5i),
         SqlBind::Int(7, row.aqulf6i), SqlBind::Int(8, row.aquflgi), SqlBind::WText(9, row.aqutf2c),
         SqlBind::WText(10, row.aqutf3c), SqlBind::Int(11, row.aqujsekeyi)},
        count);
    return rc == 0 && count > 0 ? 1 : 0;
}

int32_t SimpleAquMgr::CountOtherJobTypes(const aquData &row) {
    if (!access)
        return 0;
    int32_t count = 0;
    const int32_t rc =
        SqlCount(*this, row, "SELECT COUNT (*) FROM aqu WHERE aqujobs <>:1 AND aqulf1i =:2 AND aqulf2i =:3",
                 {SqlBind::Short(1, row.aqujobs), SqlBind::Int(2, row.aqulf1i), SqlBind::Int(3, row.aqulf2i)}, count);
    return CountOrFailure(rc, count);
}

int32_t SimpleAquMgr::Claim(const aquKeyObj &key, const ZTWString &worker, const ZTDatum &now, int32_t &code) {
    code = 0;
    if (!access)
        return 0;
    aquData row;
    int32_t changed = 0;
    code = SqlExecuteForKey(
        *this, row,
        "UPDATE aqu SET aquwrkc = :2, aquerrc = '', aqunxtd = :3 WHERE aqukeyi = :1 AND aquspes = 0 "
        "AND (aquwrkc = '' OR aquwrkc IS NULL OR aquwrkc = :2)",
        {SqlBind::Int(1, key.aqukeyi), SqlBind::WText(2, worker), SqlBind::Date(3, now)}, &changed, key);
    return code == 0 && changed > 0 ? 1 : 0;
}

int32_t SimpleAquMgr::CountByLf4(const aquKeyObj &key) {
    if (!access)
        return 0;
    aquData row;
    int32_t count = 0;
    const int32_t rc =
        SqlCount(*this, row, "SELECT COUNT (*) FROM aqu WHERE aqulf4i =:1", {SqlBind::Int(1, key.aqukeyi)}, count);
    return CountOrFailure(rc, count);
}

int32_t SimpleAquMgr::DropCachedRows(const ZTKeyArr *keys) {
    return SqlDropCachedOfClass(*this, aquData::kClassId, keys);
}
