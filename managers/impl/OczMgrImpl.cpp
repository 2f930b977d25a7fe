// A cluster assignment row is its own key: the insert goes through the key form of the class.
#include "managers/impl/OczMgrImpl.h"

#include "datamodel/oczData.h"
#include "managers/sql/SimpleOczMgr.h"

int32_t OczMgrImpl::InsertIgnoringDuplicate(const oczData &row) {
    SimpleOczMgr sql(GetSessionSQLAccess(), Cache());
    return sql.InsertFromKey(oczKeyObj(row.oczcltkeyi, row.oczobjkeyi, row.ocztyps));
}
