// The template variant data inserts that hand back keys: one row, or one row per variant type.
#include "managers/sql/SimpleTvdMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_tvd_mgr {

int32_t FirstKey(const ZTObject *object) {
    const auto *key = dynamic_cast<const ZTDataSet2 *>(object);
    if (!key || key->ColumnCount() < 1 || !key->ColumnAddress(0))
        return 0;
    if (key->ColumnType(0) == SQL_BIND_INT)
        return *static_cast<const int32_t *>(key->ColumnAddress(0));
    return 0;
}

} // namespace simple_tvd_mgr

int32_t SimpleTvdMgr::InsertAndCollectKey(const tvdData &row, ZTObjArr &keys) {
    if (row.tvdvgbkeyi == 0)
        return VESKNGERR_VGB_NOT_IN_DB;
    int32_t rc = SqlInsert(*this, row, SqlKey::Given);
    if (rc == 0)
        rc = keys.Add(tvdKeyObj(row.tvdvgbkeyi, row.tvdkvtkeyi));
    return rc;
}

int32_t SimpleTvdMgr::InsertForVariantTypes(const tvdData &row, const ZTObjArr &types, ZTObjArr &keys) {
    tvdData copy(row);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < types.GetCount(); ++i) {
        copy.tvdkvtkeyi = simple_tvd_mgr::FirstKey(types.GetAt(i));
        rc = SqlInsert(*this, copy, SqlKey::Given);
        if (rc == 0)
            rc = keys.Add(tvdKeyObj(copy.tvdvgbkeyi, copy.tvdkvtkeyi));
    }
    return rc;
}
