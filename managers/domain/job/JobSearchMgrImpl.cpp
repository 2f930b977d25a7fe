#include "managers/domain/job/JobSearchMgrImpl.h"

#include "datamodel/JobUserCriteriumData.h"
#include "managers/domain/job/GetFoundJobsProcedure.h"
#include "managers/domain/job/JobPreloadProcedure.h"
#include "managers/domain/job/JobProcedures.h"
#include "managers/domain/job/SearchJobsByFilterProcedure.h"
#include "managers/domain/job/SearchJobsByUserCriteriumProcedure.h"
#include "managers/proxies/ClientJobMgr.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"

namespace job_search_mgr_impl {

int32_t RunPreload(ZTUnknown *context, JobPreloadProcedure &procedure, int32_t &total, int32_t &perPage,
                   int32_t &requestId) {
    total = perPage = requestId = 0;
    const int32_t rc = ClientWebServiceConnectMgr(context).Execute(procedure);
    if (rc)
        total = perPage = requestId = 0;
    return rc;
}

} // namespace job_search_mgr_impl

using namespace job_search_mgr_impl;

int32_t JobSearchMgrImpl::SearchJobsByUserCriterium(const JobUserCriteriumData &criteria, int32_t sortField,
                                                    int32_t completedToo, int32_t descending, int32_t &total,
                                                    int32_t &perPage, int32_t &requestId) {
    SearchJobsByUserCriteriumProcedure procedure(Registry(), criteria, sortField, completedToo, descending, total,
                                                 perPage, requestId);
    return RunPreload(Registry(), procedure, total, perPage, requestId);
}

int32_t JobSearchMgrImpl::SearchJobsByFilter(int32_t filter, const ZTObjArr &context, int32_t sortField,
                                             int32_t completedToo, int32_t descending, int32_t &total, int32_t &perPage,
                                             int32_t &requestId) {
    SearchJobsByFilterProcedure procedure(Registry(), filter, context, sortField, completedToo, descending, total,
                                          perPage, requestId);
    return RunPreload(Registry(), procedure, total, perPage, requestId);
}

int32_t JobSearchMgrImpl::GetFoundJobs(int32_t requestId, int32_t page, ZTObjArr &rows) {
    GetFoundJobsProcedure procedure(Registry(), requestId, page, rows);
    const int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    if (rc) {
        rows.Reset(0);
        return rc;
    }
    // A new result starts with a fresh job cache.
    if (page == 0)
        ClientJobMgr(Registry()).ReleaseAllJobs();
    return 0;
}
