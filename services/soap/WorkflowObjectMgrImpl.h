// Workflow objects (wob rows) as the object model holds them, and the workflow extension
// service's remote operations on them: starting a workflow, setting a status, updating.
#pragma once

#include "managers/impl/IWorkflowObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class WorkflowObjectMgrImpl : public MgrImplBase<IWorkflowObjectMgr> {
public:
    static constexpr int32_t kWorkflowObjectStore = 4639;

    explicit WorkflowObjectMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~WorkflowObjectMgrImpl() override = default;

    ZTObject *Clone() const override { return new WorkflowObjectMgrImpl(Registry()); }

    staKeyObj GetStatusKeyObj(int32_t object, int32_t variant, int16_t type) override;
    int16_t GetStatusKey(int32_t object, int32_t variant, int16_t type) override;
    // Only what the store holds: nothing is read from the database here.
    WorkflowObject *LoadWorkflowObject(const wobKeyObj &key) override;
    // The last of the held workflow objects of the object, or null.
    WorkflowObject *FindWorkflowObject(int32_t object, int32_t variant, int16_t type) override;
    int32_t InitWorkflow(const ZTObjArr &rows) override;
    int32_t SetStatus(const wobKeyObj &object, const staKeyObj &status) override;
    int32_t UpdateWorkflow(const ZTObjArr &rows, const ZTDatum &due) override;
    // A new object's workflow object is not held yet: its row is read.
    staKeyObj GetInitialStatus(int32_t object, int32_t variant, int16_t type) override;
};
