// The standard connector's writes of an asset's clusters.
#include "modules/pictures/connectors/ZentPictCon2.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/oczData.h"
#include "managers/proxies/ClientOczMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/session/DBTransaction.h"

int32_t ZentPictCon2::SetPictureClusters(int32_t key, const ZTKeyArr &clusters) {
    if (!m_useClusters || !m_factory || clusters.GetCount() == 0)
        return 0;
    SQLAccess *access = DataBaseMgr(m_factory).GetSessionSQLAccess();
    if (!access)
        return ZTErr::ALLOCERR;
    // All rows or none: a failing insert must not leave the asset without the cluster whose
    // row was just deleted.
    DBTransaction transaction(access);
    int32_t rc = transaction.Begin();
    ClientOczMgr rows(m_factory);
    for (int32_t i = 0; rc == 0 && i < clusters.GetCount(); ++i) {
        oczData row;
        row.oczcltkeyi = clusters.GetAt(i);
        row.oczobjkeyi = key;
        row.ocztyps = kImageWorkflowType;
        rc = rows.DeleteRow(row);
        if (rc == 0)
            rc = rows.InsertIgnoringDuplicate(row);
    }
    const int32_t ended = transaction.End(rc != 0 ? 1 : 0);
    return rc ? rc : ended;
}
