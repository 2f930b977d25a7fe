/*
 * Most server operations here follow one path: empty the caller's result lists, execute a web
 * service procedure that fills them, bring the cached objects in line with the reported rows, and
 * empty the lists again if a step fails. LoadJobs and ReleaseJobs carry the cache: the first files
 * rows by class in four stores, the second takes counts off. The getters look in the stores first
 * and load on a miss, so a plain read can add counts. Pointers they return belong to the stores
 * and can end with any release or reload.
 */
#include "managers/domain/job/JobMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/JobListRowData.h"
#include "datamodel/aatData.h"
#include "datamodel/afnData.h"
#include "datamodel/aufData.h"
#include "datamodel/wobData.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/job/CheckLockedDocsProcedure.h"
#include "managers/domain/job/CreateJobProcedure.h"
#include "managers/domain/job/DeleteJobsProcedure.h"
#include "managers/domain/job/JobDummySelector.h"
#include "managers/domain/job/JobProcedures.h"
#include "managers/domain/job/MaySetToDoneProcedure.h"
#include "managers/domain/job/SetJobsToDoneProcedure.h"
#include "managers/domain/job/StartWorkflowProcedure.h"
#include "managers/domain/job/UpdateJobProcedure.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/ClientAufMgr.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/objects/Job.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <type_traits>

namespace job_mgr_impl {

// The object of the key in the store; made by make() and filed when absent. count: whether
// this call raises its count. 0x70019 when it cannot be made, else the store's refusal (the
// object is freed then).
template <class Object, class Make>
int32_t FindOrFile(ZTUnknown *context, int32_t store, const ZTObject &key, Make make, Object *&found) {
    ObjectMgr objects(context, store);
    // The cast gives null for an object of another class too, so found means present and of the
    // expected type.
    found = dynamic_cast<Object *>(objects.Find(key));
    if (found)
        return 0;
    // make runs only on a miss; a row whose object is already in the store builds nothing.
    Object *made = make();
    if (!made)
        return 0x70019;
    if (const int32_t rc = objects.Add(key, made)) {
        delete made;
        return rc;
    }
    found = made;
    return 0;
}

// One count less; the last count takes the object out of its store, which frees it.
void Unload(ZTUnknown *context, int32_t store, const ZTObject &key) {
    ObjectMgr objects(context, store);
    auto *object = dynamic_cast<ZTUnknown *>(objects.Find(key));
    // A key that is not in the store is passed over, so releasing a job that was not loaded
    // changes nothing.
    if (object && object->DecrementCount(1))
        objects.Remove(key);
}

// Recipient or attachment rows of a job go into the job's one object, counted once per load.
template <class Holder, class Row>
int32_t FileJobRow(ZTUnknown *context, int32_t store, const Row &row, int32_t jobKey, ZTKeyArr &counted) {
    const aufKeyObj key(jobKey);
    Holder *holder = nullptr;
    int32_t rc = FindOrFile<Holder>(
        context, store, key, [&] { return new Holder(context, key); }, holder);
    if (rc)
        return rc;
    // counted lives for one LoadJobs call. Three recipient rows of job 7 give one holder under key
    // 7, one AddRef at the first row and three AddRecipientRow calls. Without the list the count
    // would rise by three, while a release takes off only one.
    if (counted.Find(jobKey) < 0) {
        holder->AddRef();
        rc = counted.Add(jobKey);
    }
    if (rc == 0) {
        // The branch not taken is discarded at compile time, so a Holder needs only the add method
        // for its own row type.
        if constexpr (std::is_same_v<Row, afnData>)
            rc = holder->AddRecipientRow(row);
        else
            rc = holder->AddAttachmentRow(row);
    }
    return rc;
}

// The keys as a job-key list of aufKeyObj rows.
int32_t JobKeyRows(const ZTObjArr &rows, ZTObjArr &keys) {
    // The input rows may be of different classes as long as their first key is the job key. A
    // failed Add stops the loop with a partial list, which RefreshJobs does not use.
    keys.Reset(0);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        rc = keys.Add(aufKeyObj(SqlFirstKey(rows.GetAt(i))));
    return rc;
}

void EmptyLists(ZTObjArr &created, ZTObjArr &changed, ZTObjArr &deleted) {
    created.Reset(0);
    changed.Reset(0);
    deleted.Reset(0);
}

} // namespace job_mgr_impl

using namespace job_mgr_impl;

int32_t JobMgrImpl::LoadJobs(const ZTObjArr &jobs, int32_t releaseAll) {
    // The release comes before the test for an empty list, so a call with no jobs and releaseAll
    // set still releases the cached ones.
    if (releaseAll)
        ReleaseAllJobs();
    if (jobs.GetCount() == 0)
        return 0;
    ZTObjArr rows;
    int32_t rc = LoadObjectMgr(Registry(), objectlifecycle::kLoadJob).LoadObjects(jobs, rows);
    if (rc)
        return rc;
    ZTUnknown *context = Registry();
    ZTKeyArr recipientsCounted, attachmentsCounted;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const ZTObject *row = rows.GetAt(i);
        // The loaded list mixes four row classes. Their order does not matter, because each row
        // carries the key its object is filed under. The class id test is what makes the
        // static_casts below valid, and rows of other classes are ignored.
        switch (row->GetClassId()) {
        case aatData::kClassId: {
            const auto &attachment = static_cast<const aatData &>(*row);
            rc = FileJobRow<JobAttachments>(context, Job::kAttachmentStore, attachment, attachment.aataufkeyi,
                                            attachmentsCounted);
            break;
        }
        case afnData::kClassId: {
            const auto &recipient = static_cast<const afnData &>(*row);
            rc = FileJobRow<JobRecipients>(context, Job::kRecipientStore, recipient, recipient.afnaufkeyi,
                                           recipientsCounted);
            break;
        }
        case aufData::kClassId: {
            const auto &data = static_cast<const aufData &>(*row);
            Job *job = nullptr;
            rc = FindOrFile<Job>(
                context, Job::kJobStore, aufKeyObj(data.aufkeyi), [&] { return new Job(context, data); }, job);
            // The count rises whether the job was just made or already held, so a job loaded twice
            // needs two releases before it leaves the store.
            if (rc == 0)
                job->AddRef();
            break;
        }
        case wobData::kClassId: {
            const auto &data = static_cast<const wobData &>(*row);
            WorkflowObject *object = nullptr;
            // Filed under the workflow key, not the job key; ReleaseJobs gets back to it through
            // the job's aufwobkeyi.
            rc = FindOrFile<WorkflowObject>(
                context, Job::kWorkflowObjectStore, wobKeyObj(data.wobkeyi),
                [&] { return new WorkflowObject(context, data); }, object);
            if (rc == 0)
                object->AddRef();
            break;
        }
        default:
            break;
        }
    }
    return rc;
}

void JobMgrImpl::ReleaseJobs(const ZTObjArr &jobs) {
    ZTUnknown *context = Registry();
    // The workflow object is found through its job, so it goes first.
    for (int32_t i = 0; i < jobs.GetCount(); ++i) {
        const auto *job =
            dynamic_cast<const Job *>(ObjectMgr(context, Job::kJobStore).Find(aufKeyObj(SqlFirstKey(jobs.GetAt(i)))));
        // A job with aufwobkeyi 0 has no workflow object to release, and a job that is not cached
        // cannot name one.
        if (job && job->GetData().aufwobkeyi != 0)
            Unload(context, Job::kWorkflowObjectStore, wobKeyObj(job->GetData().aufwobkeyi));
    }
    // Each entry takes one count off, so a key listed twice in jobs can lose two.
    for (const int32_t store : {Job::kAttachmentStore, Job::kRecipientStore, Job::kJobStore})
        for (int32_t i = 0; i < jobs.GetCount(); ++i)
            Unload(context, store, aufKeyObj(SqlFirstKey(jobs.GetAt(i))));
}

void JobMgrImpl::ReleaseAllJobs() {
    ZTObjArr keys;
    // Takes one count off each cached job, so a job loaded twice stays with one left. The matches
    // are collected before ReleaseJobs removes anything, so the store does not change while it is
    // being searched. A failed Select releases nothing.
    if (ObjectMgr(Registry(), Job::kJobStore).Select(JobDummySelector(), keys, 0) == 0 && keys.GetCount() > 0)
        ReleaseJobs(keys);
}

Job *JobMgrImpl::GetJob(const aufKeyObj &key) {
    ObjectMgr jobs(Registry(), Job::kJobStore);
    // A hit adds no count, but a miss goes through LoadJobs and does. The caller does not own the
    // pointer; it is valid until the job's last count is released.
    if (auto *job = dynamic_cast<Job *>(jobs.Find(key)))
        return job;
    ZTObjArr keys;
    if (keys.Add(key) != 0 || LoadJobs(keys, 0) != 0)
        return nullptr;
    // A load can succeed without bringing a row for this key, so the store is asked again and the
    // result may still be null.
    return dynamic_cast<Job *>(jobs.Find(key));
}

namespace job_mgr_impl {

// The recipients or attachments of a job; loaded only when the job itself is not held (a held
// job without such an object has none).
template <class Holder> Holder *FindJobPart(JobMgrImpl &mgr, int32_t store, const aufKeyObj &key) {
    ObjectMgr parts(mgr.Registry(), store);
    if (auto *found = dynamic_cast<Holder *>(parts.Find(key)))
        return found;
    if (ObjectMgr(mgr.Registry(), Job::kJobStore).Find(key))
        return nullptr;
    // This loads the whole job, not just the missing part. Once the job is cached, a later call
    // for a part it does not have ends at the test above without another load.
    ZTObjArr keys;
    if (keys.Add(key) != 0 || mgr.LoadJobs(keys, 0) != 0)
        return nullptr;
    return dynamic_cast<Holder *>(parts.Find(key));
}

} // namespace job_mgr_impl

JobRecipients *JobMgrImpl::GetJobRecipients(const aufKeyObj &key) {
    return FindJobPart<JobRecipients>(*this, Job::kRecipientStore, key);
}

JobAttachments *JobMgrImpl::GetJobAttachments(const aufKeyObj &key) {
    return FindJobPart<JobAttachments>(*this, Job::kAttachmentStore, key);
}

int32_t JobMgrImpl::ReloadJobs(const ZTObjArr &jobs) {
    // The release goes first so that objects at their last count are freed and LoadJobs builds
    // them anew from the rows it reads. Pointers obtained earlier from the getters must not be
    // used after this.
    ReleaseJobs(jobs);
    return LoadJobs(jobs, 0);
}

int32_t JobMgrImpl::RefreshJobs(const ZTObjArr &created, const ZTObjArr &changed, const ZTObjArr &deleted) {
    // The lists are applied in the order created, changed, deleted, and the first failure ends the
    // run: if reloading the changed jobs fails, the deleted ones keep their counts. JobKeyRows
    // empties keys each time, so one list serves all three steps.
    ZTObjArr keys;
    int32_t rc = 0;
    if (created.GetCount() > 0) {
        rc = JobKeyRows(created, keys);
        if (rc == 0)
            rc = LoadJobs(keys, 0);
    }
    if (rc == 0 && changed.GetCount() > 0) {
        rc = JobKeyRows(changed, keys);
        if (rc == 0)
            rc = ReloadJobs(keys);
    }
    if (rc == 0 && deleted.GetCount() > 0) {
        rc = JobKeyRows(deleted, keys);
        if (rc == 0)
            ReleaseJobs(keys);
    }
    return rc;
}

int32_t JobMgrImpl::StartWorkflow(const ZTObjArr &objects, const staKeyObj &start, const zplKeyObj &workPlan,
                                  ZTObjArr &created, ZTObjArr &changed, ZTObjArr &deleted) {
    EmptyLists(created, changed, deleted);
    StartWorkflowProcedure procedure(Registry(), objects, start, workPlan, created, changed, deleted);
    int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    // The server call has already succeeded here. An error code with empty lists can therefore
    // come from the cache step alone and does not prove that no workflow was started.
    if (rc == 0)
        rc = RefreshJobs(created, changed, deleted);
    if (rc)
        EmptyLists(created, changed, deleted);
    return rc;
}

int32_t JobMgrImpl::CreateJob(const Job &job, const JobRecipients &recipients, const JobAttachments &attachments,
                              ZTObjArr &created) {
    created.Reset(0);
    CreateJobProcedure procedure(Registry(), job, recipients, attachments, created);
    int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    // The created rows serve as job keys as they are.
    if (rc == 0 && created.GetCount() > 0)
        rc = LoadJobs(created, 0);
    if (rc)
        created.Reset(0);
    return rc;
}

int32_t JobMgrImpl::UpdateJob(const Job &job, const JobRecipients &recipients, const JobAttachments &attachments,
                              ZTObjArr &changed) {
    changed.Reset(0);
    UpdateJobProcedure procedure(Registry(), job, recipients, attachments, changed);
    int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    // A successful reply without rows still counts as an update, so the job's own key stands in.
    // The reload then has at least one job to read, and the caller gets that key in changed.
    if (rc == 0 && changed.GetCount() == 0)
        rc = changed.Add(job.GetKey());
    // job must not be used after this point: if it is the cached object itself, the reload can
    // free it.
    if (rc == 0)
        rc = ReloadJobs(changed);
    if (rc)
        changed.Reset(0);
    return rc;
}

int32_t JobMgrImpl::AcceptJob(const aufKeyObj &key, const ZTWString &user, ZTObjArr &result) {
    result.Reset(0);
    // Key 0 names no job and gives 0 without a lookup or a write.
    if (key.aufkeyi == 0)
        return 0;
    Job *job = GetJob(key);
    // A failed load ends here as well, since GetJob reports it only as a null pointer.
    if (!job)
        return VESKNGERR_AUF_NOTFOUND;
    // A job already in work for the same user gives 0 without a write, so a second accept changes
    // nothing. Jobs in any other state go on to the update below.
    if (job->GetData().aufstas == kInWork)
        // The same user exactly, code unit by code unit: a collation's equal names are other users.
        return ZTWStringEqual(job->GetData().auferlbnuc, user) ? 0 : VESKNGERR_AUF_LOCKED;
    // The changes go into a copy, so the cached job keeps its old data if the transaction fails;
    // the reload at the end brings in the stored row.
    aufData row = job->GetData();
    row.auferlbnuc = user;
    row.aufstas = kInWork;
    int32_t rc = RunInSessionTransaction(Registry(), {"auf"}, [&] { return ClientAufMgr(Registry()).Update(0, row); });
    if (rc)
        return rc;
    ZTObjArr keys;
    rc = keys.Add(key);
    return rc ? rc : ReloadJobs(keys);
}

int32_t JobMgrImpl::CheckLockedDocuments(const ZTObjArr &jobs, ZTWString &message, int32_t) {
    message.Empty();
    // An empty list gives 0 and an empty message without a server call, unlike SetJobsToDone,
    // which calls the server in any case.
    if (jobs.GetCount() == 0)
        return 0;
    CheckLockedDocsProcedure procedure(Registry(), jobs, message);
    const int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    if (rc)
        message.Empty();
    return rc;
}

int32_t JobMgrImpl::MaySetToDone(const ZTObjArr &jobs, ZTObjArr &allowed) {
    allowed.Reset(0);
    if (jobs.GetCount() == 0)
        return 0;
    MaySetToDoneProcedure procedure(Registry(), jobs, allowed);
    const int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    if (rc)
        allowed.Reset(0);
    return rc;
}

int32_t JobMgrImpl::SetJobsToDone(const ZTObjArr &jobs, ZTObjArr &changed) {
    changed.Reset(0);
    SetJobsToDoneProcedure procedure(Registry(), jobs, changed);
    int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    if (rc) {
        changed.Reset(0);
        return rc;
    }
    // With no reported rows the new state is not known here, so the given jobs are read again.
    // Otherwise the reported values are copied into the cached jobs and held jobs are not
    // reloaded.
    if (changed.GetCount() == 0)
        return ReloadJobs(jobs);
    for (int32_t i = 0; rc == 0 && i < changed.GetCount(); ++i) {
        // The cast is unchecked, so whatever fills changed must put only JobListRowData rows in
        // it.
        const auto &done = static_cast<const JobListRowData &>(*changed.GetAt(i));
        Job *job = GetJob(aufKeyObj(done.jobKey));
        // A job that can be neither found nor loaded is skipped, and the call still gives 0.
        if (!job)
            continue;
        // SetData takes a whole row, so the copy starts from the job's present data and only the
        // finishing fields are replaced.
        aufData row = job->GetData();
        row.aufstas = done.jobState;
        ZTDatum finished;
        finished.SetText(ZTWideToString(done.finishedDate, 0).GetText());
        // When finishedDate gives a null datum, auferld keeps its earlier value.
        if (!finished.IsNull())
            row.auferld = finished;
        row.auferlbnuc = done.finisher;
        job->SetData(row);
    }
    return rc;
}

int32_t JobMgrImpl::DeleteJobsOfObject(int32_t object, int32_t variant, int16_t type, ZTObjArr &created,
                                       ZTObjArr &changed, ZTObjArr &deleted) {
    EmptyLists(created, changed, deleted);
    ZTObjArr jobs;
    int32_t rc = JobsOfObject(object, variant, type, jobs);
    // Without any job keys the result is 0 with three empty lists, and the server is not called.
    if (rc == 0 && jobs.GetCount() > 0)
        rc = DeleteJobs(jobs, created, changed, deleted);
    if (rc)
        EmptyLists(created, changed, deleted);
    return rc;
}

int32_t JobMgrImpl::JobsOfObject(int32_t object, int32_t variant, int16_t type, ZTObjArr &jobs) {
    jobs.Reset(0);
    if (object == 0 || variant == 0)
        return 0;
    wobData wob;
    int32_t rc = ClientWobMgr(Registry()).LoadByObject(object, variant, type, wob);
    // LoadByObject can succeed and leave key 0, which is turned into an error here. An object with
    // a workflow row but no jobs gives 0 and an empty list; one without that row gives
    // VESKNGERR_WOB_NOT_IN_DB.
    if (rc == 0 && wob.wobkeyi == 0)
        rc = VESKNGERR_WOB_NOT_IN_DB;
    if (rc == 0)
        rc = ClientAufMgr(Registry()).KeysByWorkflowObject(wobKeyObj(wob.wobkeyi), jobs);
    if (rc)
        jobs.Reset(0);
    return rc;
}

int32_t JobMgrImpl::GetJobsOfDocument(const dokKeyObj &document, ZTObjArr &jobs) {
    // dokkavkeyi serves as the variant, so a document key with 0 there gives 0 and no jobs.
    return JobsOfObject(document.dokkeyi, document.dokkavkeyi, Job::kDocumentType, jobs);
}

int32_t JobMgrImpl::DeleteJobsOfElement(const proKeyObj &element, ZTObjArr &created, ZTObjArr &changed,
                                        ZTObjArr &deleted) {
    return DeleteJobsOfObject(element.prokeyi, element.prokavkeyi, Job::kElementType, created, changed, deleted);
}

int32_t JobMgrImpl::DeleteJobsOfDocument(const dokKeyObj &document, ZTObjArr &created, ZTObjArr &changed,
                                         ZTObjArr &deleted) {
    return DeleteJobsOfObject(document.dokkeyi, document.dokkavkeyi, Job::kDocumentType, created, changed, deleted);
}

int32_t JobMgrImpl::DeleteJobs(const ZTObjArr &jobs, ZTObjArr &created, ZTObjArr &changed, ZTObjArr &deleted) {
    // The lists are emptied before jobs is read, so jobs must not be the same object as one of
    // them; DeleteJobsOfObject passes a list of its own for this reason.
    EmptyLists(created, changed, deleted);
    DeleteJobsProcedure procedure(Registry(), jobs, created, changed, deleted);
    int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    if (rc == 0)
        rc = RefreshJobs(created, changed, deleted);
    if (rc)
        EmptyLists(created, changed, deleted);
    return rc;
}
