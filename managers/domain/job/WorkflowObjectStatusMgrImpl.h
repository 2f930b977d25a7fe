// Two questions about the workflow of a document, element or asset: the status entry of its
// workflow object for a given status (from the held entries), and the date its workflow reached
// the status before a given one (from the database).
#pragma once

#include "managers/impl/IWorkflowObjectStatusMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class WorkflowObjectStatusMgrImpl : public MgrImplBase<IWorkflowObjectStatusMgr> {
public:
    static constexpr int32_t kStatusStore = 4638;

    explicit WorkflowObjectStatusMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~WorkflowObjectStatusMgrImpl() override = default;

    ZTObject *Clone() const override { return new WorkflowObjectStatusMgrImpl(Registry()); }

    // Null when the object has no held workflow object or that has no entry of the status.
    WorkflowObjectStatus *GetWorkflowObjectStatus(int32_t object, int32_t variant, int32_t status,
                                                  int16_t type) override;
    // The null date on any error or when there is no preceding status or no entry of it.
    ZTDatum GetPreviousStatusDate(int32_t object, int32_t variant, int16_t type, int32_t status) override;
};
