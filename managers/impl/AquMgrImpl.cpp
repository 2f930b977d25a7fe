// The due entries of the queue, measured against the database server's clock (not this
// machine's), which several workers share.
#include "managers/impl/AquMgrImpl.h"

#include "base/core/value/ZTDatum.h"
#include "managers/impl/IDataBaseMgr.h"
#include "managers/sql/SimpleAquMgr.h"

int32_t AquMgrImpl::LoadDueJobs(const ZTKeyArr &kinds, const ZTWString &worker, int32_t ownSetting, ZTObjArr &rows) {
    ZTDatum now;
    {
        MgrRef<IDataBaseMgr> session(Registry());
        if (session)
            if (int32_t rc = session->GetServerDateTime(now))
                return rc;
    }
    SimpleAquMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadDue(kinds, worker, ownSetting, now, rows);
}
