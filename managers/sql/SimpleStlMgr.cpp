// Style sheet inserts: each needs its template; one row per variant type draws its own key.
#include "managers/sql/SimpleStlMgr.h"
#include "managers/sql/SqlIdioms.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/SQLAccess.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleStlMgr::Insert(const stlData &row) {
    if (row.stlvgbkeyi == 0)
        return VESKNGERR_VGB_NOT_IN_DB;
    stlData copy(row);
    return GenericDBMgr::Insert(copy, copy.stlkeyi <= 0 ? 1 : 0, 1);
}

int32_t SimpleStlMgr::InsertForVariantTypes(const stlData &row, const ZTObjArr &types, ZTObjArr &keys) {
    if (row.stlvgbkeyi == 0)
        return VESKNGERR_VGB_NOT_IN_DB;
    return SqlInsertPerVariant(*this, row, "stlkvtkeyi", types, 1, keys);
}
