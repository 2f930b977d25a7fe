// The relation operations of SimpleRkrMgr that do not fit one idiom: the load by key that never
// answers from the cache and counts a relation without reference as missing, the parent match
// delete and the new key of a table without a drawn key.
#include "managers/sql/SimpleRkrMgr.h"

#include "datamodel/rkrData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleRkrMgr::LoadByKey(const rkrKeyObj &key, rkrData &row) {
    row = rkrData();
    if (!access)
        return 0;
    rkrData loaded;
    const int32_t rc = GenericDBMgr::LoadByKey(key, loaded);
    if (rc)
        return rc;
    if (loaded.rkrrefi == 0)
        return VESKNGERR_RKR_NOT_IN_DB;
    row = loaded;
    return 0;
}

int32_t SimpleRkrMgr::DeleteByRasterComponent(const rkpKeyObj &component) {
    rkrData pattern;
    pattern.rkrrkpkeyi = component.rkpkeyi;
    return DeleteMatching(pattern);
}

int32_t SimpleRkrMgr::NewKey(rkrData &row) {
    return GenericDBMgr::NewKey(row, nullptr, 0);
}
