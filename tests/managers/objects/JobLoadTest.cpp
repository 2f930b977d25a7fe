// Jobs as the job manager hands them out: one pass over the auf, afn, aat and wob rows of the
// demo database puts jobs, recipients, attachments and workflow objects into their stores, and
// the job proxy reads them from there.
#include "app/core/AppTxtHand.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/aatData.h"
#include "datamodel/afnData.h"
#include "datamodel/aufData.h"
#include "datamodel/wobData.h"
#include "managers/impl/IJobMgr.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/ClientAatMgr.h"
#include "managers/proxies/ClientAfnMgr.h"
#include "managers/proxies/ClientAufMgr.h"
#include "managers/proxies/ClientJobMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/objects/Job.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>

namespace job_load_test {

using demosession::S;

// The job manager is not built yet: this one loads as it is to load, in one pass, and answers
// the getters from the stores.
class JobLoader : public IJobMgr {
public:
    // The context is kept as a plain pointer and no reference is taken, so it has to outlive the
    // loader.
    explicit JobLoader(ZTUnknown *context) : context(context) {}
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return context->QueryInterface(id); }

    // Loads in four steps that share one rows array: jobs, recipients, attachments, workflow
    // objects. The first non-zero code skips the remaining loops and loads and is returned.
    // Objects stored before that point stay in their stores, as nothing is rolled back.
    int32_t LoadJobs(const ZTObjArr &jobs, int32_t) override {
        ZTObjArr rows;
        int32_t rc = ClientAufMgr(context).LoadByKeys(jobs, rows);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto &row = *static_cast<const aufData *>(rows.GetAt(i));
            // The lambda runs only when the store has no job under this key yet. A job already
            // there is kept with its old row and just gains a reference.
            rc = Store<Job>(Job::kJobStore, aufKeyObj(row.aufkeyi), [&] { return new Job(context, row); });
        }
        if (rc == 0)
            rc = ClientAfnMgr(context).LoadByJobs(jobs, rows);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto &row = *static_cast<const afnData *>(rows.GetAt(i));
            // The key is the job's, not the recipient row's, so all rows of one job gather in one
            // JobRecipients. For job 8600701 the first of six rows makes the object and the other
            // five find it.
            const aufKeyObj key(row.afnaufkeyi);
            rc = Store<JobRecipients>(Job::kRecipientStore, key, [&] { return new JobRecipients(context, key); });
            // Store has to come first: it makes sure there is an object under the key, which the
            // getter then finds, so the result can be used without a null check.
            if (rc == 0)
                rc = GetJobRecipients(key)->AddRecipientRow(row);
        }
        if (rc == 0)
            rc = ClientAatMgr(context).LoadByJobs(jobs, rows);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto &row = *static_cast<const aatData *>(rows.GetAt(i));
            const aufKeyObj key(row.aataufkeyi);
            rc = Store<JobAttachments>(Job::kAttachmentStore, key, [&] { return new JobAttachments(context, key); });
            if (rc == 0)
                rc = GetJobAttachments(key)->AddAttachmentRow(row);
        }
        if (rc == 0)
            rc = ClientWobMgr(context).LoadByJobs(jobs, rows);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
            const auto &row = *static_cast<const wobData *>(rows.GetAt(i));
            // Unlike the three stores above, this one is keyed by the workflow object's own key,
            // the number a job row carries in aufwobkeyi.
            rc = Store<WorkflowObject>(Job::kWorkflowObjectStore, wobKeyObj(row.wobkeyi),
                                       [&] { return new WorkflowObject(context, row); });
        }
        return rc;
    }
    Job *GetJob(const aufKeyObj &key) override { return Find<Job>(Job::kJobStore, key); }
    JobRecipients *GetJobRecipients(const aufKeyObj &key) override {
        return Find<JobRecipients>(Job::kRecipientStore, key);
    }
    JobAttachments *GetJobAttachments(const aufKeyObj &key) override {
        return Find<JobAttachments>(Job::kAttachmentStore, key);
    }

    ZTUnknown *context;

private:
    template <class T> T *Find(int32_t store, const ZTObject &key) {
        // The result is null both for an unknown key and for an object that is not a T.
        return dynamic_cast<T *>(ObjectMgr(context, store).Find(key));
    }
    // Made and stored when first met; each meeting in the pass raises the count.
    template <class T, class Make> int32_t Store(int32_t store, const ZTObject &key, Make make) {
        T *object = Find<T>(store, key);
        if (!object) {
            object = make();
            if (!object)
                return 0x70019;
            // Until Add succeeds the new object belongs to this method, so on failure it is
            // deleted here and the caller gets the code from Add.
            if (int32_t rc = ObjectMgr(context, store).Add(key, object)) {
                delete object;
                return rc;
            }
        }
        // Reached for a new object as well as for a found one, so the count equals the number of
        // rows that led to it.
        object->AddRef();
        return 0;
    }
};

class JobLoadTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // lines below would run on a session that did not come up.
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        // This has to happen before a test body makes its ClientJobMgr, whose calls are meant to
        // end up in the loader.
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IJobMgr::kInterfaceId, new JobLoader(model)), 0);
        EXPECT_EQ(0, texts.LoadTextResources());
        ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the texts read next show which language took");
    }

    ZTUnknown *model = nullptr;
    AppTxtHand texts;
};

TEST_F(JobLoadTest, LoadedJobsAnswerFromTheirStores) {
    ClientJobMgr jobs(model);
    ZTObjArr keys;
    keys.Add(aufKeyObj(8600701));
    keys.Add(aufKeyObj(8600704));
    ASSERT_EQ(jobs.LoadJobs(keys, 0), 0) << log.All();
    // From here on the workflow objects come from the store only.
    Sql("ALTER TABLE wob RENAME TO wob_gone");

    Job *job = jobs.GetJob(aufKeyObj(8600701));
    ASSERT_NE(job, nullptr);
    ASSERT_NE(job->GetWorkflowObject(), nullptr);
    EXPECT_EQ(job->GetDocumentKey().dokkeyi, 8600101);
    // The planned date comes from the wfs rows, which are still in place, so the date can be
    // worked out although wob is gone.
    EXPECT_EQ(job->ComputeDueDate().FormatIso(false), ZTString("2027-03-15"));
    // The job is already bound to this document. The call succeeds without the wob table and
    // leaves the link at 8600601.
    EXPECT_EQ(job->SetDocument(dokKeyObj(8600101, 8600011)), 0);
    EXPECT_EQ(job->GetData().aufwobkeyi, 8600601);

    JobRecipients *recipients = jobs.GetJobRecipients(aufKeyObj(8600701));
    ASSERT_NE(recipients, nullptr);
    // The names come in blocks: users, the group, the role, then CARL and DORA, who are switched
    // on by the last two flags.
    EXPECT_EQ(S(recipients->GetRecipientsText(1, 1, 1, 1, 1)), "ANNA,BOB,Text team(G),Art director(R),CARL,DORA(G)");
    JobAttachments *attachments = jobs.GetJobAttachments(aufKeyObj(8600701));
    ASSERT_NE(attachments, nullptr);
    // Four rows but only two documents: the other two are an image and an element, which have
    // lists of their own.
    EXPECT_EQ(attachments->GetRows().GetCount(), 4);
    EXPECT_EQ(attachments->GetDocuments().GetCount(), 2);

    // The image job: a workflow object, neither recipients nor attachments.
    Job *image = jobs.GetJob(aufKeyObj(8600704));
    ASSERT_NE(image, nullptr);
    // The variant starts at -1 because 0 is the expected answer, and a variant left unwritten
    // would otherwise pass.
    int32_t object = 0, variant = -1;
    int16_t type = 0;
    image->GetWorkflowObjectRef(object, variant, type);
    EXPECT_EQ(object, 8600901);
    EXPECT_EQ(variant, 0);
    EXPECT_EQ(type, Job::kImageType);
    // Null, not an empty object: LoadJobs makes these objects only when it meets a row of the job.
    EXPECT_EQ(jobs.GetJobRecipients(aufKeyObj(8600704)), nullptr);
    EXPECT_EQ(jobs.GetJobAttachments(aufKeyObj(8600704)), nullptr);
    // This job was not among the keys loaded, and the getter only looks into the store, it does
    // not load.
    EXPECT_EQ(jobs.GetJob(aufKeyObj(8600702)), nullptr);

    // Once per row of the pass: six recipient rows, one job row.
    for (int32_t n = 0; n < 5; ++n)
        EXPECT_EQ(recipients->Release(), 0);
    // The sixth release gives back the last reference, which Release reports with 1. The sum works
    // out only because neither Add nor the lookups through the getters raise the count. The
    // pointer is not to be used after this.
    EXPECT_EQ(recipients->Release(), 1);
    EXPECT_EQ(job->Release(), 1);
}

} // namespace job_load_test
