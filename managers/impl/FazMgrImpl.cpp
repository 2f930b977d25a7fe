// The assignment manager's update names no key object: the row's own key columns decide.
#include "managers/impl/FazMgrImpl.h"

#include "managers/sql/SimpleFazMgr.h"

int32_t FazMgrImpl::Update(const fazData &row) {
    SimpleFazMgr sql(GetSessionSQLAccess(), Cache());
    return sql.Update(0, row);
}
