// The job manager: the jobs the session uses, shared with their recipients, attachments and
// workflow objects in the stores 4698, 4699, 4700 and 4639. Each load counts once on every object
// it touches and each release takes one count off; an object leaves its store with its last
// count. Creating, changing, starting, finishing and deleting jobs is the server's work (the
// jobs service); afterwards the jobs it reports are loaded, reloaded or released here. Reading
// and accepting a job go to the database.
#pragma once

#include "managers/impl/IJobMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/values/HashOrderedSelector.h"

#include <cstdint>

class JobMgrImpl : public MgrImplFactoryOnly<IJobMgr, JobMgrImpl> {
public:
    // Job status "in work": a user has accepted the job.
    static constexpr int16_t kInWork = 2;

    // context: the object-model factory; not owned.
    explicit JobMgrImpl(ZTUnknown *context) : MgrImplFactoryOnly(context) {}
    ~JobMgrImpl() override = default;

    [[nodiscard]] int32_t LoadJobs(const ZTObjArr &jobs, int32_t releaseAll) override;
    void ReleaseJobs(const ZTObjArr &jobs) override;
    void ReleaseAllJobs() override;
    Job *GetJob(const aufKeyObj &key) override;
    JobRecipients *GetJobRecipients(const aufKeyObj &key) override;
    JobAttachments *GetJobAttachments(const aufKeyObj &key) override;
    [[nodiscard]] int32_t StartWorkflow(const ZTObjArr &objects, const staKeyObj &start, const zplKeyObj &workPlan,
                                        ZTObjArr &created, ZTObjArr &changed, ZTObjArr &deleted) override;
    [[nodiscard]] int32_t CreateJob(const Job &job, const JobRecipients &recipients, const JobAttachments &attachments,
                                    ZTObjArr &created) override;
    [[nodiscard]] int32_t UpdateJob(const Job &job, const JobRecipients &recipients, const JobAttachments &attachments,
                                    ZTObjArr &changed) override;
    // The job goes into work for the user; another user's job in work gives 0xF0032.
    [[nodiscard]] int32_t AcceptJob(const aufKeyObj &job, const ZTWString &user, ZTObjArr &result) override;
    [[nodiscard]] int32_t CheckLockedDocuments(const ZTObjArr &jobs, ZTWString &message, int32_t flag) override;
    [[nodiscard]] int32_t MaySetToDone(const ZTObjArr &jobs, ZTObjArr &allowed) override;
    // The finished state the server reports is copied into the cached jobs only.
    [[nodiscard]] int32_t SetJobsToDone(const ZTObjArr &jobs, ZTObjArr &changed) override;
    [[nodiscard]] int32_t DeleteJobsOfElement(const proKeyObj &element, ZTObjArr &created, ZTObjArr &changed,
                                              ZTObjArr &deleted) override;
    [[nodiscard]] int32_t DeleteJobsOfDocument(const dokKeyObj &document, ZTObjArr &created, ZTObjArr &changed,
                                               ZTObjArr &deleted) override;
    [[nodiscard]] int32_t GetJobsOfDocument(const dokKeyObj &document, ZTObjArr &jobs) override;
    [[nodiscard]] int32_t DeleteJobs(const ZTObjArr &jobs, ZTObjArr &created, ZTObjArr &changed,
                                     ZTObjArr &deleted) override;

private:
    // Brings the stores up to date after a remote operation: created jobs are loaded, changed
    // ones reloaded, deleted ones released.
    [[nodiscard]] int32_t RefreshJobs(const ZTObjArr &created, const ZTObjArr &changed, const ZTObjArr &deleted);
    [[nodiscard]] int32_t ReloadJobs(const ZTObjArr &jobs);
    [[nodiscard]] int32_t DeleteJobsOfObject(int32_t object, int32_t variant, int16_t type, ZTObjArr &created,
                                             ZTObjArr &changed, ZTObjArr &deleted);
    // The job keys of the object's workflow object; none (and 0) without object or variant.
    [[nodiscard]] int32_t JobsOfObject(int32_t object, int32_t variant, int16_t type, ZTObjArr &jobs);
};
