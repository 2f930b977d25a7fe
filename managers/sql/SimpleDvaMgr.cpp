// The document-variant inserts: refused without their document, one handing out the drawn key,
// the other drawing it into the caller's row.
#include "managers/sql/SimpleDvaMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvaData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleDvaMgr::InsertReturningKey(const dvaData &row, ZTObjArr &keys) {
    if (row.dvadokkeyi == 0)
        return VESKNGERR_DOK_NOT_IN_DB;
    return SqlInsertReturningKey(*this, row, SqlKey::Generate, keys);
}

int32_t SimpleDvaMgr::InsertChecked(dvaData &row) {
    if (row.dvadokkeyi == 0)
        return VESKNGERR_DOK_NOT_IN_DB;
    return SqlInsertInPlace(*this, row, SqlKey::Generate);
}
