#include "managers/domain/job/WorkflowObjectStatusMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/staData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientWfsMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/objects/WorkflowObjectStatus.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "managers/values/WorkflowObjectStatusSelector.h"

WorkflowObjectStatus *WorkflowObjectStatusMgrImpl::GetWorkflowObjectStatus(int32_t object, int32_t variant,
                                                                           int32_t status, int16_t type) {
    const WorkflowObject *workflow = WorkflowObjectMgr(Registry()).FindWorkflowObject(object, variant, type);
    if (!workflow)
        return nullptr;
    ObjectMgr store(Registry(), kStatusStore);
    ZTObjArr keys;
    if (store.Select(WorkflowObjectStatusSelector(wobKeyObj(workflow->GetRow().wobkeyi)), keys, 0) != 0)
        return nullptr;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        auto *entry = dynamic_cast<WorkflowObjectStatus *>(store.Find(*keys.GetAt(i)));
        if (entry && entry->GetRow().wfsstakeys == status)
            return entry;
    }
    return nullptr;
}

ZTDatum WorkflowObjectStatusMgrImpl::GetPreviousStatusDate(int32_t object, int32_t variant, int16_t type,
                                                           int32_t status) {
    ZTDatum date;
    date.SetNull();
    staKeyObj previous;
    if (ClientStaMgr(Registry()).FindPreviousStatus(staKeyObj(static_cast<int16_t>(status)), previous) != 0 ||
        previous.stakeys == 0)
        return date;
    wobData workflow;
    if (ClientWobMgr(Registry()).LoadByObject(object, variant, type, workflow) != 0 || workflow.wobkeyi == 0)
        return date;
    wfsData entry;
    if (ClientWfsMgr(Registry()).LoadByKey(wfsKeyObj(workflow.wobkeyi, previous.stakeys), entry) == 0 &&
        entry.wfswobkeyi == workflow.wobkeyi)
        date = entry.wfsetsd;
    return date;
}
