// The component load of the manager that may ask for no object cache.
#include "managers/impl/KomMgrImpl.h"

#include "datamodel/komData.h"
#include "managers/sql/SimpleKomMgr.h"

int32_t KomMgrImpl::LoadByKey(const komKeyObj &key, komData &row, int32_t uncached) {
    SimpleKomMgr sql(GetSessionSQLAccess(), uncached ? nullptr : Cache());
    return sql.LoadByKey(key, row);
}
