// The grid manager's selections by a selection row read the grids of its project type, the one
// matching column of a grid. The delete by key reports success whatever the delete gave: the
// callers remove grids that may be gone already.
#include "managers/impl/GrdMgrImpl.h"

#include "datamodel/ktyData.h"
#include "managers/sql/SimpleGrdMgr.h"

int32_t GrdMgrImpl::KeysMatching(const grdData &pattern, ZTObjArr &keys) {
    SimpleGrdMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadKeysByKty(ktyKeyObj(pattern.grdktykeyi), keys);
}

int32_t GrdMgrImpl::LoadMatching(const grdData &pattern, ZTObjArr &rows) {
    SimpleGrdMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadByKty(ktyKeyObj(pattern.grdktykeyi), rows);
}

int32_t GrdMgrImpl::DeleteByKey(const grdKeyObj &key) {
    SimpleGrdMgr sql(GetSessionSQLAccess(), Cache());
    sql.DeleteQuiet(key);
    return 0;
}
