// The spread of a document variant by number, and the spread insert that hands out its key.
#include "managers/sql/SimpleDvsMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvsData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_dvs_mgr {

constexpr const char *kBySpread = "SELECT %A FROM %T WHERE dvsdvakeyi = :1 AND dvskavkeyi = :2 AND dvsspns = :3";

} // namespace simple_dvs_mgr

int32_t SimpleDvsMgr::LoadBySpread(const dvaKeyObj &docVariant, const kavKeyObj &variant, int16_t spread,
                                   dvsData &row) {
    row = dvsData();
    dvsData scratch;
    ZTObjArr rows;
    const int32_t rc = SqlLoadRows(
        *this, scratch, simple_dvs_mgr::kBySpread,
        {SqlBind::Int(1, docVariant.dvakeyi), SqlBind::Int(2, variant.kavkeyi), SqlBind::Short(3, spread)}, rows);
    if (rc == 0 && rows.GetCount() > 0)
        row = *static_cast<const dvsData *>(rows.GetAt(0));
    return rc;
}

int32_t SimpleDvsMgr::InsertGetKey(const dvsData &row, int32_t &key) {
    key = 0;
    ZTObjArr keys;
    const int32_t rc = SqlInsertReturningKey(*this, row, SqlKey::Generate, keys);
    if (rc == 0 && keys.GetCount() > 0)
        key = static_cast<const dvsKeyObj *>(keys.GetAt(0))->dvskeyi;
    return rc;
}
