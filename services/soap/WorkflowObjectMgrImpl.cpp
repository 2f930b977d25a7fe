/*
 * Answers questions about workflow objects from the object store and sends changes to the workflow
 * service. The lookups use the store kWorkflowObjectStore; only GetInitialStatus loads a row
 * through ClientWobMgr. InitWorkflow, SetStatus and UpdateWorkflow build a procedure on the stack
 * from the caller's inputs and return the code of the session's Execute.
 */
#include "services/soap/WorkflowObjectMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/wobData.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "managers/values/WorkflowObjectSelector.h"
#include "services/soap/InitWorkflowProcedure.h"
#include "services/soap/SetStatusProcedure.h"
#include "services/soap/UpdateWorkflowProcedure.h"
#include "services/soap/WorkflowProcedures.h"

WorkflowObject *WorkflowObjectMgrImpl::FindWorkflowObject(int32_t object, int32_t variant, int16_t type) {
    ObjectMgr store(Registry(), kWorkflowObjectStore);
    ZTObjArr keys;
    // A failed selection and an object without entries both end as null, so callers cannot tell
    // them apart.
    if (store.Select(WorkflowObjectSelector(object, variant, type), keys, 0) != 0)
        return nullptr;
    WorkflowObject *found = nullptr;
    // Runs through to the end, each round replacing the result, so the last key decides.
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        found = dynamic_cast<WorkflowObject *>(store.Find(*keys.GetAt(i)));
    return found;
}

int16_t WorkflowObjectMgrImpl::GetStatusKey(int32_t object, int32_t variant, int16_t type) {
    const WorkflowObject *found = FindWorkflowObject(object, variant, type);
    // 0 also stands for "no workflow object held".
    return found ? found->GetStatus() : int16_t(0);
}

staKeyObj WorkflowObjectMgrImpl::GetStatusKeyObj(int32_t object, int32_t variant, int16_t type) {
    return staKeyObj(GetStatusKey(object, variant, type));
}

WorkflowObject *WorkflowObjectMgrImpl::LoadWorkflowObject(const wobKeyObj &key) {
    return dynamic_cast<WorkflowObject *>(ObjectMgr(Registry(), kWorkflowObjectStore).Find(key));
}

int32_t WorkflowObjectMgrImpl::InitWorkflow(const ZTObjArr &rows) {
    InitWorkflowProcedure procedure(Registry(), rows);
    return ClientWebServiceConnectMgr(Registry()).Execute(procedure);
}

int32_t WorkflowObjectMgrImpl::SetStatus(const wobKeyObj &object, const staKeyObj &status) {
    SetStatusProcedure procedure(Registry(), object, status);
    return ClientWebServiceConnectMgr(Registry()).Execute(procedure);
}

staKeyObj WorkflowObjectMgrImpl::GetInitialStatus(int32_t object, int32_t variant, int16_t type) {
    wobData row;
    row.Clear();
    // If the row cannot be loaded, the answer is a default-constructed key and no error code
    // reaches the caller.
    if (ClientWobMgr(Registry()).LoadByObject(object, variant, type, row) != 0)
        return staKeyObj();
    return staKeyObj(row.wobstakeys);
}

int32_t WorkflowObjectMgrImpl::UpdateWorkflow(const ZTObjArr &rows, const ZTDatum &due) {
    UpdateWorkflowProcedure procedure(Registry(), rows, due);
    return ClientWebServiceConnectMgr(Registry()).Execute(procedure);
}
