// The project-type key-name lists of the manager. Their names are meant to pass through the
// language manager, which this library does not hold yet: the names are returned as stored.
#include "managers/impl/KtyMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/lanData.h"
#include "managers/sql/SimpleKtyMgr.h"

int32_t KtyMgrImpl::LoadKeyNamesByUser(const bnuKeyObj &user, const lanKeyObj &, ZTObjArr &names) {
    SimpleKtyMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadKeyNamesByUser(user, names);
}

int32_t KtyMgrImpl::LoadAllKeyNames(const lanKeyObj &, ZTObjArr &names) {
    SimpleKtyMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadAllKeyNames(names);
}
