// The manager's insert takes the caller's row as it is: a copy receives the drawn key.
#include "managers/impl/DvaMgrImpl.h"

#include "managers/sql/SimpleDvaMgr.h"

int32_t DvaMgrImpl::Insert(const dvaData &row) {
    dvaData copy(row);
    SimpleDvaMgr sql(GetSessionSQLAccess(), Cache());
    return sql.InsertChecked(copy);
}
