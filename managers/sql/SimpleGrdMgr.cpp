// The grid insert that hands out the new key: refused without its project type.
#include "managers/sql/SimpleGrdMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/grdData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleGrdMgr::InsertCheckedReturningKey(const grdData &row, ZTObjArr &keys) {
    if (row.grdktykeyi == 0)
        return VESKNGERR_KTY_NOT_IN_DB;
    return SqlInsertReturningKey(*this, row, SqlKey::Generate, keys);
}
