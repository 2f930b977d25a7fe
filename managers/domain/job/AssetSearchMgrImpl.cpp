#include "managers/domain/job/AssetSearchMgrImpl.h"

#include "managers/domain/job/JobProcedures.h"
#include "managers/domain/job/SearchAssetsByUserCriteriumProcedure.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"

int32_t AssetSearchMgrImpl::SearchAssets(const ZTObjArr &criteria, int32_t sortItem, int32_t descending,
                                         int32_t ignoreCase, int32_t &count, int32_t &pageSize, int32_t &requestId) {
    count = pageSize = requestId = 0;
    SearchAssetsByUserCriteriumProcedure procedure(Registry(), criteria, sortItem, descending, ignoreCase, m_found,
                                                   count, pageSize, requestId);
    const int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    if (rc) {
        count = pageSize = requestId = 0;
        m_found.FreeBlock();
    }
    return rc;
}

int32_t AssetSearchMgrImpl::GetFoundAssetKeys(int32_t, int32_t, ZTKeyArr &keys) {
    // The whole result of the last search, whatever page is asked for; the operation answers 0
    // even when the copy runs out of memory (keys is empty then).
    keys.CopyFrom(m_found);
    return 0;
}
