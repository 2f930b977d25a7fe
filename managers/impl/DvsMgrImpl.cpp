// The spread manager's reads and insert in the shapes its callers use: no spread is a cleared
// row and 0, the list by document variant starts empty, and the drawn key comes as a number.
#include "managers/impl/DvsMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/sql/SimpleDvsMgr.h"

int32_t DvsMgrImpl::LoadBySpread(const dvaKeyObj &docVariant, const kavKeyObj &variant, int16_t spread, dvsData &row) {
    row.Clear();
    SimpleDvsMgr sql(GetSessionSQLAccess(), Cache());
    sql.FindBySpread(docVariant, variant, spread, row);
    return 0;
}

int32_t DvsMgrImpl::LoadByDocVariant(const dvaKeyObj &docVariant, ZTObjArr &rows) {
    rows.Reset(0);
    SimpleDvsMgr sql(GetSessionSQLAccess(), Cache());
    const int32_t rc = sql.LoadByDva(docVariant, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t DvsMgrImpl::InsertGetKey(const dvsData &row, int32_t &key) {
    dvsKeyObj made;
    SimpleDvsMgr sql(GetSessionSQLAccess(), Cache());
    const int32_t rc = sql.InsertReturningKey(row, made);
    key = rc == 0 ? made.dvskeyi : 0;
    return rc;
}
