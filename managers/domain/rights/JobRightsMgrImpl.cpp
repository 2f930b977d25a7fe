/*
 * Decides what the user may do with jobs and work plans. All methods but one ask ClientRightsMgr
 * for a global right, each with its own predicate constant and no out pointer, so the answer does
 * not depend on a particular job. MayChangeDocStatus is the exception: it asks for no right and
 * looks at the jobs waiting in the given workflow.
 */
#include "managers/domain/rights/JobRightsMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/abpData.h"
#include "managers/impl/IAufMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/objects/UserRights.h"

int32_t JobRightsMgrImpl::MaySeeAllJobs() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermSeeAllJobs, nullptr);
}

int32_t JobRightsMgrImpl::MaySeeDocumentJobs() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermJobOp2, nullptr);
}

int32_t JobRightsMgrImpl::MaySeeSymbolOrderJobs() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermJobOp3, nullptr);
}

int32_t JobRightsMgrImpl::MayEditAllJobs() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermEditAllJobs, nullptr);
}

int32_t JobRightsMgrImpl::MayCreateWorkPlan() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermCreateWorkPlan, nullptr);
}

int32_t JobRightsMgrImpl::MayEditWorkPlan() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermJobOp6, nullptr);
}

int32_t JobRightsMgrImpl::MayEditAutomatJobs() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermJobOp8, nullptr);
}

int32_t JobRightsMgrImpl::MayEditJobs() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermJobOp9, nullptr);
}

int32_t JobRightsMgrImpl::MayEditWorkflowJobs() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermJobOp10, nullptr);
}

// A document may leave its status while no job of type 1 waits in the workflow. Jobs that
// cannot be read may be waiting: that refuses.
int32_t JobRightsMgrImpl::MayChangeDocStatus(const abpKeyObj &workflow) {
    // With workflows switched off no job can hold a document back, so the answer is yes before the
    // job manager is even asked for.
    if (!CentralConfig(Registry()).GetWorkflowEnabled())
        return 1;
    MgrRef<IAufMgr> jobs(Registry());
    if (!jobs)
        return 0;
    ZTObjArr keys;
    if (jobs->KeysByPlanType1(workflow, keys) != 0)
        return 0;
    // An empty list gives 1, while a single key is enough to give 0.
    return keys.GetCount() == 0 ? 1 : 0;
}
