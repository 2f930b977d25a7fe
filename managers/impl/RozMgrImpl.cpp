// The placement-rule assignments are updated by the generic update of the row.
#include "managers/impl/RozMgrImpl.h"

#include "managers/sql/SimpleRozMgr.h"

int32_t RozMgrImpl::Update(const rozData &row) {
    SimpleRozMgr sql(GetSessionSQLAccess(), Cache());
    return sql.Update(0, row);
}
