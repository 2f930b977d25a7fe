/*
 * Passes job and workflow requests to a ClientJobMgr made for the single call and returns its
 * result code. Operations that alter jobs count the objects handed back and give that count to
 * Notify, which decides whether a message goes out. The document and element workflows first
 * expand their key into one key per variant and then share StartWorkflow. The checks and
 * CollectDocumentJobs post nothing.
 */
#include "modules/jobs/ModJob.h"

#include "app/core/MessageIds.h"
#include "managers/sql/VeskNGErrors.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/proData.h"
#include "datamodel/kavData.h"
#include "datamodel/staData.h"
#include "datamodel/zplData.h"
#include "ix/core/IxMsgUtils.h"
#include "managers/objects/Job.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientJobMgr.h"

#include <new>
#include <type_traits>

namespace {

// Flag 1 drops a 1076 that is still queued: one reload covers both.
int32_t Notify(int32_t notify, int32_t rc, int32_t jobsBack) {
    // An error of the operation goes back unchanged and posts nothing. Once a message is posted,
    // the result of posting becomes the result of the whole operation.
    if (notify == 0 || rc != 0 || jobsBack <= 0)
        return rc;
    return IxMsgUtils::PostMessage(MessageIds::kJobsChanged, 1, ZTWString());
}

// One key per catalogue variant, or the one key passed when there are none.
template <typename Key>
int32_t ObjectKeys(const Key &key, const ZTObjArr &variants, ZTObjArr &out) {
    // With variants 2 and 5, document 7 gives the keys (7, 2) and (7, 5). With no variants the key
    // goes in as passed, including the variant it already carries.
    if (variants.GetCount() == 0)
        return out.Add(key);
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        // The cast is unchecked, so the caller must pass an array that holds kavKeyObj only.
        const auto *variant = static_cast<const kavKeyObj *>(variants.GetAt(i));
        Key one(key);
        // The branch has to be chosen at compile time: a plain if would compile both assignments
        // for either key type, and each names a different member.
        if constexpr (std::is_same_v<Key, dokKeyObj>)
            one.dokkavkeyi = variant->kavkeyi;
        else
            one.prokavkeyi = variant->kavkeyi;
        // On failure, out keeps the keys added before it; the callers here do not use them then.
        if (const int32_t rc = out.Add(one))
            return rc;
    }
    return 0;
}

} // namespace

ModJob::ModJob() : ModVeskLayoutBase(kModuleId) {}

ModJob::~ModJob() = default;

// Null while there is no app; the managers are then constructed with that null.
DataModelFactory *ModJob::Factory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModJob::IsWorkflowEnabled() {
    return CentralConfig(Factory()).GetWorkflowEnabled();
}

int32_t ModJob::CreateJob(const Job &job, const JobRecipients &recipients, const JobAttachments &attachments,
                          int32_t notify) {
    ZTObjArr created;
    const int32_t rc = ClientJobMgr(Factory()).CreateJob(job, recipients, attachments, created);
    return Notify(notify, rc, created.GetCount());
}

int32_t ModJob::StartWorkflow(const ZTObjArr &objects, const staKeyObj &status, int32_t notify) {
    ZTObjArr created, changed, removed;
    const int32_t rc = ClientJobMgr(Factory()).StartWorkflow(objects, status, zplKeyObj(), created, changed, removed);
    // Two created, none changed and one removed make 3, which still leads to a single message.
    return Notify(notify, rc, created.GetCount() + changed.GetCount() + removed.GetCount());
}

int32_t ModJob::StartDocumentWorkflow(const dokKeyObj &document, const ZTObjArr &variants, const staKeyObj &status,
                                      int32_t notify) {
    // A switched-off workflow returns 0 like a successful start, so the result alone does not tell
    // the caller that jobs exist.
    if (!IsWorkflowEnabled())
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = ObjectKeys(document, variants, keys))
        return rc;
    return StartWorkflow(keys, status, notify);
}

int32_t ModJob::StartElementWorkflow(const proKeyObj &element, const ZTObjArr &variants, const staKeyObj &status,
                                     int32_t notify) {
    if (!IsWorkflowEnabled())
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = ObjectKeys(element, variants, keys))
        return rc;
    return StartWorkflow(keys, status, notify);
}

int32_t ModJob::UpdateJob(const Job &job, const JobRecipients &recipients, const JobAttachments &attachments,
                          ZTObjArr &changed, int32_t notify) {
    const int32_t rc = ClientJobMgr(Factory()).UpdateJob(job, recipients, attachments, changed);
    return Notify(notify, rc, changed.GetCount());
}

int32_t ModJob::CheckLockedDocuments(const ZTObjArr &jobs, ZTWString &text) {
    return ClientJobMgr(Factory()).CheckLockedDocuments(jobs, text, 0);
}

int32_t ModJob::MaySetToDone(const ZTObjArr &jobs, ZTObjArr &allowed) {
    return ClientJobMgr(Factory()).MaySetToDone(jobs, allowed);
}

int32_t ModJob::SetJobsToDone(const ZTObjArr &jobs, ZTObjArr &changed, int32_t notify) {
    const int32_t rc = ClientJobMgr(Factory()).SetJobsToDone(jobs, changed);
    return Notify(notify, rc, changed.GetCount());
}

int32_t ModJob::DeleteJobs(const ZTObjArr &jobs, int32_t notify) {
    ZTObjArr created, changed, removed;
    const int32_t rc = ClientJobMgr(Factory()).DeleteJobs(jobs, created, changed, removed);
    return Notify(notify, rc, created.GetCount() + changed.GetCount() + removed.GetCount());
}

int32_t ModJob::CollectDocumentJobs(const dokKeyObj &document, const ZTObjArr &variants, ZTObjArr &jobs) {
    // Emptied before the workflow test, so a caller never finds jobs of an earlier call when the
    // workflow is off.
    jobs.Reset(0);
    if (!IsWorkflowEnabled())
        return 0;
    ZTObjArr keys;
    int32_t rc = ObjectKeys(document, variants, keys);
    ClientJobMgr manager(Factory());
    // A failure in ObjectKeys is still in rc here and keeps the loop from running at all.
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i) {
        ZTObjArr found;
        rc = manager.GetJobsOfDocument(*static_cast<const dokKeyObj *>(keys.GetAt(i)), found);
        // A document variant that never was in a workflow has no jobs.
        if (rc == VESKNGERR_WOB_NOT_IN_DB)
            rc = 0;
        // After a variant without jobs rc is 0 again and the outer loop goes on to the next key;
        // another error skips this loop and ends the outer one.
        for (int32_t j = 0; j < found.GetCount() && rc == 0; ++j)
            rc = jobs.Add(*found.GetAt(j));
    }
    // All or nothing: an error at the third variant also drops the jobs found for the first two.
    if (rc)
        jobs.Reset(0);
    return rc;
}

ModVeskLayoutBase *MakeModJob() {
    // Gives null instead of throwing when the memory for the module cannot be had.
    return new (std::nothrow) ModJob();
}
