// The contract of ModJob: the job operations the documents, element and job list modules call.
// Each returns the job manager's code; with notify set, 1076 tells the job lists when jobs came
// back.
#pragma once

#include <cstdint>

class Job;
class JobAttachments;
class JobRecipients;
class ZTObjArr;
class ZTWString;
class dokKeyObj;
class proKeyObj;
class staKeyObj;

class IModJob {
public:
    virtual ~IModJob() = default;

    [[nodiscard]] virtual int32_t IsWorkflowEnabled() = 0;
    [[nodiscard]] virtual int32_t CreateJob(const Job &job, const JobRecipients &recipients,
                                            const JobAttachments &attachments, int32_t notify) = 0;
    [[nodiscard]] virtual int32_t StartDocumentWorkflow(const dokKeyObj &document, const ZTObjArr &variants,
                                                        const staKeyObj &status, int32_t notify) = 0;
    [[nodiscard]] virtual int32_t StartElementWorkflow(const proKeyObj &element, const ZTObjArr &variants,
                                                       const staKeyObj &status, int32_t notify) = 0;
    [[nodiscard]] virtual int32_t UpdateJob(const Job &job, const JobRecipients &recipients,
                                            const JobAttachments &attachments, ZTObjArr &changed,
                                            int32_t notify) = 0;
    [[nodiscard]] virtual int32_t CheckLockedDocuments(const ZTObjArr &jobs, ZTWString &text) = 0;
    [[nodiscard]] virtual int32_t MaySetToDone(const ZTObjArr &jobs, ZTObjArr &allowed) = 0;
    [[nodiscard]] virtual int32_t SetJobsToDone(const ZTObjArr &jobs, ZTObjArr &changed, int32_t notify) = 0;
    [[nodiscard]] virtual int32_t DeleteJobs(const ZTObjArr &jobs, int32_t notify) = 0;
    // The jobs of the document in each of the project variants (the key's own when none is
    // given), deleting nothing; none while the workflow is off.
    [[nodiscard]] virtual int32_t CollectDocumentJobs(const dokKeyObj &document, const ZTObjArr &variants,
                                                      ZTObjArr &jobs) = 0;
};
