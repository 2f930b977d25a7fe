// The delete of one catchword assignment named by a row.
#include "managers/impl/CozMgrImpl.h"

#include "datamodel/cozData.h"
#include "managers/sql/SimpleCozMgr.h"

int32_t CozMgrImpl::Delete(const cozData &row) {
    SimpleCozMgr sql(GetSessionSQLAccess(), Cache());
    return sql.DeleteOne(cozKeyObj(row.cozcwokeyi, row.cozobjkeyi, row.coztyps, row.cozkavkeyi));
}
