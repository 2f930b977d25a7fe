// Field types of article types: the rows of one article type, and the insert that needs both
// of its keys.
#include "managers/sql/SimpleFazMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/atyData.h"
#include "datamodel/fazData.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleFazMgr::LoadByAty(const atyKeyObj &aty, ZTObjArr &rows) {
    fazData pattern;
    pattern.fazatykeyi = aty.atykeyi;
    rows.Reset(0);
    const int32_t rc = LoadMatching(pattern, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleFazMgr::InsertChecked(const fazData &row) {
    if (row.fazatykeyi == 0)
        return VESKNGERR_ATY_NOT_IN_DB;
    if (row.fazftykeyi == 0)
        return VESKNGERR_FTY_NOT_IN_DB;
    fazData copy(row);
    return GenericDBMgr::Insert(copy, 0, 1);
}
