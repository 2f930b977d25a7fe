// The XML configuration insert that hands back the drawn key; the caller's row stays.
#include "managers/sql/SimpleXcgMgr.h"

#include "managers/sql/SqlIdioms.h"

int32_t SimpleXcgMgr::Insert(const xcgData &row, xcgKeyObj &key) {
    key = xcgKeyObj();
    xcgData copy(row);
    const int32_t rc = SqlInsertInPlace(*this, copy, SqlKey::Generate);
    if (rc == 0)
        key.xcgkeyi = copy.xcgkeyi;
    return rc;
}
