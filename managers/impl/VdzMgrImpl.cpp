// The lowest shared variant is reported as 0 when there is none, whatever the caller's key held.
#include "managers/impl/VdzMgrImpl.h"

#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "managers/sql/SimpleVdzMgr.h"

int32_t VdzMgrImpl::GetMinEquivalentVariant(const dokKeyObj &document, int16_t level, kavKeyObj &result) {
    result.kavkeyi = 0;
    SimpleVdzMgr sql(GetSessionSQLAccess(), Cache());
    return sql.GetLowestSharedVariant(document, level, result);
}
