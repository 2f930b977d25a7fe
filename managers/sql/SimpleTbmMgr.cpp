// The matrix insert that hands the drawn key back.
#include "managers/sql/SimpleTbmMgr.h"

#include "managers/sql/SqlIdioms.h"

int32_t SimpleTbmMgr::Insert(tbmData &row, tbmKeyObj &key) {
    const int32_t rc = SqlInsertInPlace(*this, row, SqlKey::Generate);
    if (rc == 0)
        key.tbmkeyi = row.tbmkeyi;
    return rc;
}
