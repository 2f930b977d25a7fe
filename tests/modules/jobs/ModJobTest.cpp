// The jobs module over a job manager double: each operation is one call of the manager, 1076 is
// posted only when asked for, after success and with jobs back; with the workflow switched off
// centrally the workflow operations call nothing.
#include "app/core/MessageIds.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aufData.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/staData.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/impl/ICentralConfig.h"
#include "managers/impl/IJobMgr.h"
#include "managers/objects/Job.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "managers/registry/DataModelFactory.h"
#include "ix/core/IxAlert.h"
#include "managers/impl/IDataBaseMgr.h"
#include "modules/jobs/ModJob.h"
#include "modules/jobs/ModJobUI.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mod_job_test {

// Runs the jobs module and its UI part over manager doubles that log their calls as short strings
// and answer with a preset number of jobs and a preset result code. The fixture registers the
// doubles, hands the module an application that leads to them, and plugs its own message queue
// into the session. A test sets the answers, calls the module, then compares the call log and the
// posted messages. Session takes no arguments, so it reaches the queue through this global, which
// SetUp sets and TearDown clears.
IxMsgEventManager *g_messages = nullptr;
// The lambda reads g_messages when it is called, not when the data is built, so clearing the
// global takes effect at once for a session already handed out.
IxSessionData Session() {
    IxSessionData data;
    data.msgEventManager = [] { return g_messages; };
    return data;
}

// Two fields steer the answers: jobsBack, the number of keys handed out, and rc, the result. They
// are independent, so a test can combine a failure with jobs handed back, which a check on the
// list alone would take for success.
class JobMgrDouble : public IJobMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }

    // One call logs an entry per object but raises starts once. That tells one call with two
    // elements (starts 1, two entries) from two calls with one element (starts 2, two entries).
    int32_t StartWorkflow(const ZTObjArr &objects, const staKeyObj &status, const zplKeyObj &, ZTObjArr &created,
                          ZTObjArr &, ZTObjArr &) override {
        ++starts;
        startStatus = status.stakeys;
        for (int32_t i = 0; i < objects.GetCount(); ++i) {
            // The key's type decides the form of the entry. Whatever is not an element key is cast
            // to a document key without a check, so the list may hold these two types and no
            // other.
            if (const auto *element = dynamic_cast<const proKeyObj *>(objects.GetAt(i))) {
                calls.push_back("start element " + std::to_string(element->prokeyi) + "/" +
                                std::to_string(element->prokavkeyi));
                continue;
            }
            const auto *key = static_cast<const dokKeyObj *>(objects.GetAt(i));
            calls.push_back("start " + std::to_string(key->dokkeyi) + "/" + std::to_string(key->dokkavkeyi));
        }
        return Back(created);
    }
    int32_t CreateJob(const Job &, const JobRecipients &, const JobAttachments &, ZTObjArr &created) override {
        calls.push_back("create");
        return Back(created);
    }
    int32_t UpdateJob(const Job &, const JobRecipients &, const JobAttachments &, ZTObjArr &changed) override {
        calls.push_back("update");
        return Back(changed);
    }
    int32_t SetJobsToDone(const ZTObjArr &, ZTObjArr &changed) override {
        calls.push_back("done");
        return Back(changed);
    }
    int32_t DeleteJobs(const ZTObjArr &, ZTObjArr &, ZTObjArr &, ZTObjArr &deleted) override {
        calls.push_back("delete");
        return Back(deleted);
    }
    // Two jobs per project variant: the variant key times 10, plus 0 and 1.
    int32_t GetJobsOfDocument(const dokKeyObj &document, ZTObjArr &jobs) override {
        // Logged before rc is looked at, so a failing look-up still shows in the log although it
        // adds no job.
        calls.push_back("jobs of " + std::to_string(document.dokkavkeyi));
        for (int32_t i = 0; i < 2 && rc == 0; ++i)
            EXPECT_EQ(jobs.Add(aufKeyObj(document.dokkavkeyi * 10 + i)), 0);
        return rc;
    }

    // Just the key of the held job, 40, is found; another key gives null. The pointer is to a
    // member, so the caller must not delete it.
    Job *GetJob(const aufKeyObj &key) override { return key.aufkeyi == job.GetData().aufkeyi ? &job : nullptr; }
    JobRecipients *GetJobRecipients(const aufKeyObj &) override { return withRecipients ? &recipients : nullptr; }
    int32_t AcceptJob(const aufKeyObj &key, const ZTWString &user, ZTObjArr &result) override {
        calls.push_back("accept " + std::to_string(key.aufkeyi) + " " + testsupport::Narrow(user));
        return Back(result);
    }

    // Fills the list first and returns rc afterwards, whatever rc is: jobsBack 2 with rc 0x70019
    // hands out keys 100 and 101 and still fails.
    int32_t Back(ZTObjArr &out) {
        for (int32_t i = 0; i < jobsBack; ++i)
            EXPECT_EQ(out.Add(aufKeyObj(100 + i)), 0);
        return rc;
    }
    std::vector<std::string> calls;
    int32_t starts = 0;
    // -1 shows that no workflow was started yet; a start overwrites it with the status key it was
    // given.
    int32_t startStatus = -1;
    Job job{nullptr, aufKeyObj(40)};
    JobRecipients recipients;
    bool withRecipients = true;
    int32_t jobsBack = 0;
    int32_t rc = 0;
};

class CentralDouble : public ICentralConfig {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    int32_t GetWorkflowEnabled() override { return workflow; }
    int32_t workflow = 1;
};

// The name given here is the one the accept test adds to the recipients to make the user a direct
// one.
class LoginDouble : public IDataBaseMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    void GetUserName(ZTWString &out) override { out = ZTWString(u"EDITOR"); }
};

// The questions asked, with their default button, and the answer the test gives.
std::vector<std::string> g_questions;
int32_t g_answer = IxAlertNo;
// Stands in for the alert window. The answer is read at the time of the call, so a test may change
// g_answer between two questions.
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t buttons, int16_t, int16_t defaultButton) {
    g_questions.push_back(testsupport::Narrow(text) + " buttons " + std::to_string(buttons) + " default " +
                          std::to_string(defaultButton));
    return g_answer;
}

class ModJobTest : public ::testing::Test {
protected:
    // The managers are created before the doubles are registered in the factory. The test keeps
    // plain pointers to steer the doubles and does not delete them.
    void SetUp() override {
        g_messages = &messages;
        ASSERT_EQ(factory.CreateManagersFrom(nullptr, 0), 0);
        jobs = new JobMgrDouble();
        central = new CentralDouble();
        ASSERT_EQ(factory.RegisterManager(IJobMgr::kInterfaceId, jobs), 0);
        ASSERT_EQ(factory.RegisterManager(ICentralConfig::kInterfaceId, central), 0);
        ASSERT_EQ(factory.RegisterManager(IDataBaseMgr::kInterfaceId, new LoginDouble()), 0);
        // The list is global and outlives a fixture, so entries of an earlier test would spoil the
        // counts checked here.
        g_questions.clear();
        factoryPtr = &factory;
        // The application holds the address of the pointer, not the factory's own address, which
        // is why factoryPtr is a member and not a local of SetUp.
        app.factory = &factoryPtr;
        module.SetApp(&app);
    }
    void TearDown() override { g_messages = nullptr; }
    // Counts the queued 1076 messages and then removes them, so the next call counts just what was
    // posted in between. Messages with other ids stay queued.
    int32_t Posted() {
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(messages))
            count += m.id == MessageIds::kJobsChanged ? 1 : 0;
        messages.RemoveQueued(MessageIds::kJobsChanged);
        return count;
    }

    // Members end in reverse order, so the queue is gone before this slot is. TearDown has cleared
    // g_messages by then, and the session cannot hand out a dead queue.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxMsgEventManager messages;
    DataModelFactory factory;
    DataModelFactory *factoryPtr = nullptr;
    uidialoghost::TestApp app;
    JobMgrDouble *jobs = nullptr;
    CentralDouble *central = nullptr;
    ModJob module;
};

TEST_F(ModJobTest, JobsChangedIsPostedOnlyWhenAskedAfterSuccessWithJobsBack) {
    const Job job(&factory, aufKeyObj(5));
    const JobRecipients recipients;
    const JobAttachments attachments;
    // The first row meets all three conditions and posts. The others break one each: no jobs back,
    // not asked for, and a failure that still hands two jobs back.
    const struct {
        int32_t notify, back, rc, posted;
    } cases[] = {{1, 1, 0, 1}, {1, 0, 0, 0}, {0, 2, 0, 0}, {1, 2, 0x70019, 0}};
    for (const auto &c : cases) {
        jobs->jobsBack = c.back;
        jobs->rc = c.rc;
        ZTObjArr changed;
        const std::string what = std::to_string(c.notify) + " " + std::to_string(c.back) + " " + std::to_string(c.rc);
        EXPECT_EQ(module.CreateJob(job, recipients, attachments, c.notify), c.rc);
        EXPECT_EQ(Posted(), c.posted) << "create " << what;
        EXPECT_EQ(module.UpdateJob(job, recipients, attachments, changed, c.notify), c.rc);
        EXPECT_EQ(Posted(), c.posted) << "update " << what;
        EXPECT_EQ(module.DeleteJobs(ZTObjArr(aufKeyObj(5)), c.notify), c.rc);
        EXPECT_EQ(Posted(), c.posted) << "delete " << what;
        // Drops the keys UpdateJob left in the list, so that SetJobsToDone is judged by its own
        // jobs. In the second row it hands none back and must not post.
        changed.Reset(0);
        EXPECT_EQ(module.SetJobsToDone(ZTObjArr(aufKeyObj(5)), changed, c.notify), c.rc);
        EXPECT_EQ(Posted(), c.posted) << "done " << what;
    }
    // Two 1076 still queued become one.
    jobs->jobsBack = 1;
    // The last row left 0x70019 here, with which neither create would post.
    jobs->rc = 0;
    EXPECT_EQ(module.CreateJob(job, recipients, attachments, 1), 0);
    EXPECT_EQ(module.CreateJob(job, recipients, attachments, 1), 0);
    EXPECT_EQ(Posted(), 1);
}

TEST_F(ModJobTest, TheWorkflowRunsPerProjectVariantAndNotAtAllWhenSwitchedOff) {
    jobs->jobsBack = 1;
    ZTObjArr variants;
    ASSERT_EQ(variants.Add(kavKeyObj(11)), 0);
    ASSERT_EQ(variants.Add(kavKeyObj(12)), 0);
    // Variants in the list replace the one in the key: 7/1 with the list 11, 12 starts 7/11 and
    // 7/12, and 7/1 itself is not started.
    EXPECT_EQ(module.StartDocumentWorkflow(dokKeyObj(7, 1), variants, staKeyObj(), 1), 0);
    // With an empty list the key's own variant is used, here 3. This call does not ask for the
    // message, so the single one counted below belongs to the call before.
    EXPECT_EQ(module.StartDocumentWorkflow(dokKeyObj(8, 3), ZTObjArr(), staKeyObj(), 0), 0);
    EXPECT_EQ(jobs->calls, (std::vector<std::string>{"start 7/11", "start 7/12", "start 8/3"}));
    EXPECT_EQ(Posted(), 1);

    // The document's jobs are collected per project variant, deleting nothing.
    auto collected = [](const ZTObjArr &keys) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(static_cast<const aufKeyObj *>(keys.GetAt(i))->aufkeyi);
        return out;
    };
    jobs->calls.clear();
    ZTObjArr found;
    EXPECT_EQ(module.CollectDocumentJobs(dokKeyObj(7, 1), variants, found), 0);
    EXPECT_EQ(jobs->calls, (std::vector<std::string>{"jobs of 11", "jobs of 12"}));
    EXPECT_EQ(collected(found), (std::vector<int32_t>{110, 111, 120, 121}));
    EXPECT_EQ(Posted(), 0);
    // A failing look-up stops the others and leaves the list empty.
    jobs->calls.clear();
    jobs->rc = 0xF0002;
    EXPECT_EQ(module.CollectDocumentJobs(dokKeyObj(7, 1), variants, found), 0xF0002);
    EXPECT_EQ(jobs->calls, (std::vector<std::string>{"jobs of 11"}));
    // The list still held the four keys of the successful call, so a count of 0 shows that a
    // failure empties it.
    EXPECT_EQ(found.GetCount(), 0);
    // A variant that never was in a workflow has no jobs: the others are still asked.
    jobs->calls.clear();
    // Both look-ups return this code, so the result 0 shows that it is swallowed for the last
    // variant as well as for the first.
    jobs->rc = VESKNGERR_WOB_NOT_IN_DB;
    EXPECT_EQ(module.CollectDocumentJobs(dokKeyObj(7, 1), variants, found), 0);
    EXPECT_EQ(jobs->calls, (std::vector<std::string>{"jobs of 11", "jobs of 12"}));
    EXPECT_EQ(found.GetCount(), 0);

    jobs->calls.clear();
    jobs->rc = 0;
    central->workflow = 0;
    EXPECT_EQ(module.IsWorkflowEnabled(), 0);
    // jobsBack is 1, rc is 0 and the message is asked for, so a start that slipped past the switch
    // would show in the log and in the queue.
    EXPECT_EQ(module.StartDocumentWorkflow(dokKeyObj(7, 1), variants, staKeyObj(), 1), 0);
    EXPECT_EQ(module.StartElementWorkflow(proKeyObj(9, 1), variants, staKeyObj(), 1), 0);
    // Put in beforehand so that the call has something to empty: with the workflow off the list
    // must come back empty, not unchanged.
    ASSERT_EQ(found.Add(aufKeyObj(5)), 0);
    EXPECT_EQ(module.CollectDocumentJobs(dokKeyObj(7, 1), variants, found), 0);
    EXPECT_EQ(found.GetCount(), 0);
    EXPECT_TRUE(jobs->calls.empty());
    EXPECT_EQ(Posted(), 0);
}

// An element's workflow starts in one call with the element in each of its variants (or the key
// as passed when it names none) at the status given; 1076 as for every operation.
TEST_F(ModJobTest, AnElementsWorkflowStartsInOneCallForEachOfItsVariants) {
    ZTObjArr variants;
    ASSERT_EQ(variants.Add(kavKeyObj(11)), 0);
    ASSERT_EQ(variants.Add(kavKeyObj(12)), 0);
    // A null variants pointer stands for an empty list; there the key's own variant counts and the
    // entry is 9/3. The last three rows each break one condition for the message while the start
    // itself stays the same.
    const struct {
        const ZTObjArr *variants;
        int32_t notify, back, rc, posted;
        std::vector<std::string> calls;
    } cases[] = {
        {&variants, 1, 2, 0, 1, {"start element 9/11", "start element 9/12"}},
        {nullptr, 1, 1, 0, 1, {"start element 9/3"}},
        {&variants, 1, 0, 0, 0, {"start element 9/11", "start element 9/12"}},
        {&variants, 0, 2, 0, 0, {"start element 9/11", "start element 9/12"}},
        {&variants, 1, 2, 0x70019, 0, {"start element 9/11", "start element 9/12"}},
    };
    for (const auto &c : cases) {
        jobs->calls.clear();
        jobs->starts = 0;
        jobs->jobsBack = c.back;
        jobs->rc = c.rc;
        const std::string what = std::to_string(c.notify) + " " + std::to_string(c.back) + " " + std::to_string(c.rc);
        EXPECT_EQ(module.StartElementWorkflow(proKeyObj(9, 3), c.variants ? *c.variants : ZTObjArr(), staKeyObj(51),
                                              c.notify),
                  c.rc)
            << what;
        // The two variants travel in one list: two entries in the log, yet one call.
        EXPECT_EQ(jobs->starts, 1) << what;
        EXPECT_EQ(jobs->startStatus, 51) << what;
        EXPECT_EQ(jobs->calls, c.calls) << what;
        EXPECT_EQ(Posted(), c.posted) << what;
    }
}

// Only a direct recipient is asked, Yes preselected as the module has it; Yes puts the job in
// work for the user, No leaves it.
TEST_F(ModJobTest, ADirectRecipientIsAskedToAcceptTheJobAndYesPutsItInWork) {
    // Puts Answer in the place of the alert for this test, so that no window waits for a click.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Answer};
    ModJobUI ui;
    ui.SetApp(&app);
    ZTObjArr changed;
    const aufKeyObj job(40);
    // Not among the recipients: nothing is asked.
    ASSERT_EQ(jobs->recipients.AddUser(ZTWString(u"ANNA")), 0);
    EXPECT_EQ(ui.AskAcceptJob(job, changed), 0);
    EXPECT_TRUE(g_questions.empty());

    ASSERT_EQ(jobs->recipients.AddUser(ZTWString(u"EDITOR")), 0);
    g_answer = IxAlertNo;
    EXPECT_EQ(ui.AskAcceptJob(job, changed), 0);
    EXPECT_TRUE(jobs->calls.empty()) << "No leaves the job new";
    g_answer = IxAlertYes;
    // The accepting call hands back one key, which must arrive in the caller's changed list.
    jobs->jobsBack = 1;
    EXPECT_EQ(ui.AskAcceptJob(job, changed), 0);
    EXPECT_EQ(jobs->calls, (std::vector<std::string>{"accept 40 EDITOR"}));
    EXPECT_EQ(changed.GetCount(), 1);
    // One question from the No round and one from the Yes round; the call made before the user was
    // a recipient added none.
    ASSERT_EQ(g_questions.size(), 2u);
    EXPECT_EQ(g_questions[0], " buttons 12 default 4") << "Yes and No, Yes preselected";

    // The job another user took first: the manager's refusal is the result.
    jobs->rc = 0xF0032;
    // g_answer is still Yes, so the manager is asked again and logs the call, which is why the log
    // is cleared before the next step.
    EXPECT_EQ(ui.AskAcceptJob(job, changed), 0xF0032);
    // Without a recipients object the user counts as no recipient. rc still holds the refusal, so
    // the result 0 also shows that the manager was not asked to accept.
    jobs->withRecipients = false;
    jobs->calls.clear();
    EXPECT_EQ(ui.AskAcceptJob(job, changed), 0);
    EXPECT_TRUE(jobs->calls.empty());
}

// A job key that is not found is reported and opens nothing.
TEST_F(ModJobTest, OpeningTheAttachmentOfAnUnknownJobShowsTheErrorAndOpensNothing) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Answer};
    ModJobUI ui;
    ui.SetApp(&app);
    ZTObjArr changed;
    // GetJob knows key 40 alone and returns null for 41. The result is 0 although the job is
    // missing, because the error was already shown to the user.
    EXPECT_EQ(ui.OpenSingleAttachment(aufKeyObj(41), changed), 0);
    EXPECT_EQ(g_questions.size(), 1u) << "the error is shown";
}

} // namespace mod_job_test
