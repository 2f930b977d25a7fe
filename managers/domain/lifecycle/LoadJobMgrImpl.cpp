/*
 * Reads the rows of a list of jobs table by table rather than job by job: each read takes the
 * whole key list, and its rows are copied to the end of the result. JobReads supplies the reads in
 * the order in which the rows have to arrive, and LoadObjects runs them until one fails.
 */
#include "managers/domain/lifecycle/LoadJobMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/proxies/ClientAatMgr.h"
#include "managers/proxies/ClientAfnMgr.h"
#include "managers/proxies/ClientAufMgr.h"
#include "managers/proxies/ClientWobMgr.h"

#include <functional>
#include <vector>

namespace load_job_mgr_impl {

using Read = std::function<int32_t(const ZTObjArr &, ZTObjArr &)>;

// The jobs before what hangs on them: the job manager builds a job from its row first.
std::vector<Read> JobReads(ZTUnknown *context) {
    // The functions capture the context pointer by value, so they stay usable after this call has
    // returned.
    return {
        [=](const ZTObjArr &jobs, ZTObjArr &out) { return ClientAufMgr(context).LoadByKeys(jobs, out); },
        [=](const ZTObjArr &jobs, ZTObjArr &out) { return ClientAfnMgr(context).LoadByJobs(jobs, out); },
        [=](const ZTObjArr &jobs, ZTObjArr &out) { return ClientAatMgr(context).LoadByJobs(jobs, out); },
        [=](const ZTObjArr &jobs, ZTObjArr &out) { return ClientWobMgr(context).LoadByJobs(jobs, out); },
    };
}

} // namespace load_job_mgr_impl

using namespace load_job_mgr_impl;

int32_t LoadJobMgrImpl::LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) {
    rows.Reset(0);
    if (keys.GetCount() == 0)
        return 0;
    int32_t rc = 0;
    for (const load_job_mgr_impl::Read &read : JobReads(Registry())) {
        ZTObjArr list;
        rc = read(keys, list);
        if (rc == 0)
            rc = rows.AddCopies(list);
        if (rc)
            break;
    }
    if (rc)
        rows.Reset(0);
    return rc;
}
