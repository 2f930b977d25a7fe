// The proxy of the workflow-object manager (4851); detached, there is no status.
#pragma once

#include "managers/impl/IWorkflowObjectMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

class WorkflowObjectMgr : public ProxyBase<IWorkflowObjectMgr, WorkflowObjectMgr> {
public:
    using ProxyBase::ProxyBase;

    int32_t GetStatusKey(staKeyObj &status, int32_t object, int32_t variant, int16_t type) override {
        return Impl() ? Impl()->GetStatusKey(status, object, variant, type) : 0;
    }
    int16_t GetStatus(int32_t object, int32_t variant, int16_t type) override {
        return Impl() ? Impl()->GetStatus(object, variant, type) : 0;
    }
    WorkflowObject *GetWorkflowObject(int32_t object, int32_t variant, int16_t type) override {
        return Impl() ? Impl()->GetWorkflowObject(object, variant, type) : nullptr;
    }
};
