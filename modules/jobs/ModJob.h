// The jobs module: no state and no receivers. Each operation is one call of the job manager;
// with notify set, a call that succeeded and brought jobs back posts 1076 so the job lists
// reload. The workflow operations do nothing while the workflow is switched off centrally.
#pragma once

#include "app/contracts/IModJob.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>

class DataModelFactory;

class ModJob : public ModVeskLayoutBase, public IModJob {
public:
    static constexpr int32_t kModuleId = 1018;

    ModJob();
    ~ModJob() override;

    [[nodiscard]] int32_t IsWorkflowEnabled() override;
    [[nodiscard]] int32_t CreateJob(const Job &job, const JobRecipients &recipients,
                                    const JobAttachments &attachments, int32_t notify) override;
    [[nodiscard]] int32_t StartDocumentWorkflow(const dokKeyObj &document, const ZTObjArr &variants,
                                                const staKeyObj &status, int32_t notify) override;
    [[nodiscard]] int32_t StartElementWorkflow(const proKeyObj &element, const ZTObjArr &variants,
                                               const staKeyObj &status, int32_t notify) override;
    [[nodiscard]] int32_t UpdateJob(const Job &job, const JobRecipients &recipients,
                                    const JobAttachments &attachments, ZTObjArr &changed, int32_t notify) override;
    [[nodiscard]] int32_t CheckLockedDocuments(const ZTObjArr &jobs, ZTWString &text) override;
    [[nodiscard]] int32_t MaySetToDone(const ZTObjArr &jobs, ZTObjArr &allowed) override;
    [[nodiscard]] int32_t SetJobsToDone(const ZTObjArr &jobs, ZTObjArr &changed, int32_t notify) override;
    [[nodiscard]] int32_t DeleteJobs(const ZTObjArr &jobs, int32_t notify) override;
    [[nodiscard]] int32_t CollectDocumentJobs(const dokKeyObj &document, const ZTObjArr &variants,
                                              ZTObjArr &jobs) override;

private:
    DataModelFactory *Factory() const;
    [[nodiscard]] int32_t StartWorkflow(const ZTObjArr &objects, const staKeyObj &status, int32_t notify);
};

ModVeskLayoutBase *MakeModJob();
