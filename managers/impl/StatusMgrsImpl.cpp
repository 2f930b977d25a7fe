// The operations of the status, assignment and snapshot managers whose arguments differ from
// their class's methods.
#include "managers/impl/SjzMgrImpl.h"
#include "managers/impl/SnpMgrImpl.h"
#include "managers/impl/StaMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/sjzData.h"
#include "datamodel/snpData.h"
#include "datamodel/staData.h"
#include "managers/sql/SimpleSjzMgr.h"
#include "managers/sql/SimpleSnpMgr.h"
#include "managers/sql/SimpleStaMgr.h"

// Each operation builds a short-lived SQL object on the session's access and the cache and hands
// that object's return code back unchanged.
int32_t StaMgrImpl::FindPreviousStatus(const staKeyObj &key, staKeyObj &previous) {
    SimpleStaMgr sql(GetSessionSQLAccess(), Cache());
    staData row;
    int32_t rc = sql.GetPreviousStatus(key, row);
    // On failure the key becomes 0, so whatever the caller had in the argument does not survive.
    previous = staKeyObj(rc == 0 ? row.stakeys : int16_t(0));
    return rc;
}

int32_t SjzMgrImpl::LoadBySta(ZTObjArr &rows, const staKeyObj &status) {
    SimpleSjzMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadByStatus(status, rows);
}

int32_t SnpMgrImpl::Insert(snpData &row, int32_t newKey) {
    SimpleSnpMgr sql(GetSessionSQLAccess(), Cache());
    // A nonzero newKey takes the plain Insert; 0 goes through InsertKeepingKey.
    return newKey ? sql.Insert(row) : sql.InsertKeepingKey(row);
}
