// The job-setting operations of SimpleJseMgr that do not fit one idiom: settings of clusters,
// keys in a chosen order and the check for a taken type and name.
#include "managers/sql/SimpleJseMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/jseData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_jse_mgr {

constexpr char kOfClusters[] = "SELECT %A FROM ocz, %T WHERE oczcltkeyi IN ( %IN% ) AND ocztyps = 3000 AND jsekeyi = "
                               "oczobjkeyi ORDER BY jsebezc";
constexpr char kKeys[] = "SELECT jsekeyi FROM jse ";
constexpr char kExists[] = "SELECT COUNT(*) FROM jse WHERE jsetyps = :1 AND jsebezc = :2";

const char *OrderClause(int32_t order) {
    switch (order) {
    case 0:
        return "ORDER BY jsekeyi";
    case 1:
        return "ORDER BY jsebezc";
    case 2:
        return "ORDER BY jsetyps, jsebezc";
    case 3:
        return "ORDER BY jsewrkc, jsetyps, jsebezc";
    default:
        return "";
    }
}

} // namespace simple_jse_mgr

using namespace simple_jse_mgr;

int32_t SimpleJseMgr::LoadByClusters(const ZTKeyArr &clusters, ZTObjArr &rows) {
    rows.Reset(0);
    if (clusters.GetCount() == 0)
        return LoadAll(rows);
    ZTString sql(kOfClusters);
    int32_t rc = SqlFillKeyList(sql, "%IN%", clusters);
    jseData row;
    return rc ? rc : SqlLoadRows(*this, row, sql.GetText(), {}, rows, SqlFlag::NoCache);
}

int32_t SimpleJseMgr::LoadKeysOrdered(ZTObjArr &keys, int32_t order) {
    ZTString sql(kKeys);
    sql += OrderClause(order);
    jseData row;
    ZTKeyArr found;
    int32_t rc = SqlLoadIntColumn(*this, row, sql.GetText(), {}, found);
    for (int32_t i = 0; i < found.GetCount() && rc == 0; ++i)
        rc = keys.Add(jseKeyObj(found.GetAt(i)));
    return rc;
}

int32_t SimpleJseMgr::ExistsTypeAndName(int16_t type, const ZTWString &name) {
    jseData row;
    int32_t count = 0;
    const int32_t rc = SqlCount(*this, row, kExists, {SqlBind::Short(1, type), SqlBind::WText(2, name)}, count);
    if (rc)
        return rc; // never "does not exist" when the question could not be asked
    return count > 0 ? 1 : 0;
}
