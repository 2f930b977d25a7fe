// Status assignments of job settings: inserting one that exists is success.
#include "managers/sql/SimpleSjzMgr.h"

#include "base/core/object/ZTErrors.h"

int32_t SimpleSjzMgr::Insert(const sjzData &row) {
    sjzData copy;
    copy.sjzstakeys = row.sjzstakeys;
    copy.sjzjsekeyi = row.sjzjsekeyi;
    const int32_t rc = GenericDBMgr::Insert(copy, 0, 1);
    return rc == ZTErr::SQL_NOUNIQ ? 0 : rc;
}
