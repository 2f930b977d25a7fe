// The document-variant insert that hands out the new key: refused without its document.
#include "managers/sql/SimpleDvaMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvaData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleDvaMgr::InsertAndKey(const dvaData &row, ZTObjArr &keys) {
    if (row.dvadokkeyi == 0)
        return VESKNGERR_DOK_NOT_IN_DB;
    return SqlInsertReturningKey(*this, row, SqlKey::Generate, keys);
}
