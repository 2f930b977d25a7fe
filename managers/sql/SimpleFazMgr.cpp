// The field-type assignment insert, refused before the database when a key is missing.
#include "managers/sql/SimpleFazMgr.h"

#include "datamodel/fazData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleFazMgr::InsertChecked(const fazData &row) {
    if (row.fazatykeyi == 0)
        return VESKNGERR_ATY_NOT_IN_DB;
    if (row.fazftykeyi == 0)
        return VESKNGERR_FTY_NOT_IN_DB;
    return SqlInsert(*this, row, SqlKey::Given);
}
