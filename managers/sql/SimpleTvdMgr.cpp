// The template variant data inserts that hand back keys: one row, or one row per variant type.
#include "managers/sql/SimpleTvdMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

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
        copy.tvdkvtkeyi = SqlFirstKey(types.GetAt(i));
        rc = SqlInsert(*this, copy, SqlKey::Given);
        if (rc == 0)
            rc = keys.Add(tvdKeyObj(copy.tvdvgbkeyi, copy.tvdkvtkeyi));
    }
    return rc;
}
