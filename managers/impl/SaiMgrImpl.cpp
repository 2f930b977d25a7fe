// The campaigns a user may choose are those of the user's clusters: the user is the one logged
// in to the session, never one the caller names.
#include "managers/impl/SaiMgrImpl.h"

#include "base/core/string/ZTWString.h"
#include "datamodel/bnuData.h"
#include "managers/impl/IDataBaseMgr.h"
#include "managers/sql/SimpleSaiMgr.h"

int32_t SaiMgrImpl::LoadKeyNamesForUser(const ktyKeyObj &type, ZTObjArr &names) {
    MgrRef<IDataBaseMgr> session(Registry());
    ZTWString userName;
    SQLAccess *access = nullptr;
    if (session) {
        session->GetUserName(userName);
        access = session->GetSessionSQLAccess();
    }
    bnuKeyObj user;
    user.bnunamc = userName;
    SimpleSaiMgr sql(access, Cache());
    return sql.LoadNamesForUser(user, type, names);
}
