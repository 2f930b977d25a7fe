// The configuration rows in one array: the cnf rows, then the ccn rows behind them; a failure
// of either read leaves the array empty.
#include "managers/sql/SimpleCnfMgr.h"

#include "base/core/container/ZTObjArr.h"

int32_t SimpleCnfMgr::LoadAllEntries(ZTObjArr &rows) {
    int32_t rc = LoadEntries(rows);
    if (rc == 0)
        rc = LoadClusterEntries(rows);
    if (rc != 0)
        rows.Reset(0);
    return rc;
}
