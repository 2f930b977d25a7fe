// Whether the user may see and edit jobs and work plans, and whether a workflow's documents may change status.
#pragma once

#include "managers/impl/IJobRightsMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

// Implements the job rights interface on top of the context handed to the constructor and adds no
// fields, so Clone passes on nothing but Registry(). Most questions take no argument because they
// concern the user's global rights. Only the question about changing a document's status needs a
// key, that of the workflow.
class JobRightsMgrImpl : public MgrImplBase<IJobRightsMgr> {
public:
    explicit JobRightsMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~JobRightsMgrImpl() override = default;

    ZTObject *Clone() const override { return new JobRightsMgrImpl(Registry()); }

    [[nodiscard]] int32_t MaySeeAllJobs() override;
    [[nodiscard]] int32_t MaySeeDocumentJobs() override;
    [[nodiscard]] int32_t MaySeeSymbolOrderJobs() override;
    [[nodiscard]] int32_t MayEditAllJobs() override;
    [[nodiscard]] int32_t MayCreateWorkPlan() override;
    [[nodiscard]] int32_t MayEditWorkPlan() override;
    [[nodiscard]] int32_t MayChangeDocStatus(const abpKeyObj &workflow) override;
    [[nodiscard]] int32_t MayEditAutomatJobs() override;
    [[nodiscard]] int32_t MayEditJobs() override;
    [[nodiscard]] int32_t MayEditWorkflowJobs() override;
};
