// The grid delete by key reports success whatever the delete gave: the callers remove grids
// that may be gone already.
#include "managers/impl/GrdMgrImpl.h"

#include "managers/sql/SimpleGrdMgr.h"

int32_t GrdMgrImpl::DeleteByKey(const grdKeyObj &key) {
    SimpleGrdMgr sql(GetSessionSQLAccess(), Cache());
    sql.DeleteByKey(key);
    return 0;
}
