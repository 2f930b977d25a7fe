// The document reads that may go past the object cache: with the fresh flag the SQL class is
// built without the cache, so the row comes from the database and the cache stays as it was.
#include "managers/impl/DokMgrImpl.h"

#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "managers/sql/SimpleDokMgr.h"

int32_t DokMgrImpl::LoadByFile(const dvfKeyObj &file, dokData &row, int32_t fresh) {
    SimpleDokMgr sql(GetSessionSQLAccess(), fresh ? nullptr : Cache());
    return sql.LoadOneByDvf(file, row);
}

int32_t DokMgrImpl::LoadByKey(const dokKeyObj &key, dokData &row, int32_t fresh) {
    SimpleDokMgr sql(GetSessionSQLAccess(), fresh ? nullptr : Cache());
    return sql.LoadByKey(key, row);
}
