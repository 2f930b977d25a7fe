// Jobs on the demo database: due dates from the working plan or by hand and when they are worked
// out again, option bits, the workflow-object link (also when a read fails), recipients with
// their "To" text and attachments with their display texts.
#include "app/core/AppTxtHand.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/aatData.h"
#include "datamodel/afnData.h"
#include "datamodel/aufData.h"
#include "datamodel/wobData.h"
#include "managers/impl/IWorkflowObjectMgr.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/ClientAatMgr.h"
#include "managers/proxies/ClientAfnMgr.h"
#include "managers/proxies/ClientAufMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/objects/Job.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace jobs_test {

using demosession::S;
using demosession::W;

ZTDatum Date(int32_t year, int32_t month, int32_t day) {
    ZTDatum date;
    date.SetFromTm(year - 1900, month - 1, day, 0, 0, 0);
    return date;
}

std::string Iso(const ZTDatum &date) {
    if (date.IsNull())
        return "null";
    const ZTString text = date.FormatIso(false);
    return std::string(text.GetText(), text.GetLength());
}

// The workflow-object manager is not built yet: this one answers from the workflow objects the
// test hands it (held by the store 4639) and counts the questions.
class WorkflowObjects : public IWorkflowObjectMgr {
public:
    explicit WorkflowObjects(ZTUnknown *context) : context(context) {}
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return context->QueryInterface(id); }

    WorkflowObject *FindWorkflowObject(int32_t object, int32_t variant, int16_t type) override {
        ++asked;
        for (WorkflowObject *known : held) {
            const wobData &row = known->GetRow();
            if (row.wobobjkeyi == object && row.wobvarkeyi == variant && row.wobtyps == type)
                return known;
        }
        return nullptr;
    }

    ZTUnknown *context;
    std::vector<WorkflowObject *> held;
    int32_t asked = 0;
};

class JobsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        workflow = new WorkflowObjects(model);
        ASSERT_EQ(factory->RegisterManager(IWorkflowObjectMgr::kInterfaceId, workflow), 0);
        EXPECT_EQ(0, texts.LoadTextResources());
        ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the texts read next show which language took");
    }

    aufData Row(int32_t key) {
        ClientAufMgr jobs(model);
        aufData row;
        EXPECT_EQ(jobs.LoadByKey(aufKeyObj(key), row), 0) << key << log.All();
        return row;
    }

    // Puts the workflow object of a stored wob row into the store 4639, as the job manager does.
    WorkflowObject *Hold(int32_t wobkeyi) {
        ClientWobMgr rows(model);
        wobData row;
        EXPECT_EQ(rows.LoadByKey(wobKeyObj(wobkeyi), row), 0) << log.All();
        auto *object = new WorkflowObject(model, row);
        ObjectMgr store(model, Job::kWorkflowObjectStore);
        EXPECT_EQ(store.Add(wobKeyObj(wobkeyi), object), 0);
        workflow->held.push_back(object);
        return object;
    }

    // Every read of a workflow object from now on fails.
    void LoseWorkflowTable() { Sql("ALTER TABLE wob RENAME TO wob_gone"); }

    ZTUnknown *model = nullptr;
    WorkflowObjects *workflow = nullptr; // owned by the registry
    AppTxtHand texts;
};

TEST_F(JobsTest, DueDateFromThePlanOrByHand) {
    const struct {
        int32_t job;
        const char *due;
        int32_t duration;
    } cases[] = {
        {8600701, "2027-03-15", 45}, // status before 8603 is 8602, planned for 15 March
        {8600702, "null", 15},       // status before 8602 has no planned date: aufbisd does not count
        {8600703, "2027-04-30", 15}, // no end status: the date set by hand
    };
    for (const auto &c : cases) {
        Job job(model, Row(c.job));
        EXPECT_EQ(Iso(job.GetDueDate()), c.due) << c.job;
        EXPECT_EQ(Iso(job.ComputeDueDate()), c.due) << c.job;
        EXPECT_EQ(job.GetDuration(), c.duration) << c.job;
    }
    Job manual(model, Row(8600703));
    EXPECT_EQ(S(manual.GetJobDateText()), "10.01.2027");
    EXPECT_EQ(S(manual.GetDueDateText()), "30.04.2027");
    manual.SetDueDate(Date(2500, 1, 1));
    EXPECT_TRUE(manual.GetData().aufbisd.IsNull());
    EXPECT_EQ(S(manual.GetDueDateText()), "-");
    EXPECT_EQ(Iso(manual.GetDueDate()), "null");
    manual.SetJobDate(Date(2031, 5, 6));
    EXPECT_EQ(S(manual.GetJobDateText()), "06.05.2031");
    manual.SetFinishDate(Date(2600, 2, 3));
    EXPECT_TRUE(manual.GetData().auferld.IsNull());
}

TEST_F(JobsTest, DueDateIsKeptUntilAnInputChanges) {
    Job job(model, Row(8600701));
    EXPECT_EQ(Iso(job.GetDueDate()), "2027-03-15");
    Job kept(job);
    Sql("UPDATE wfs SET wfsetsd = '2027-03-20 00:00:00' WHERE wfswobkeyi = 8600601 AND wfsstakeys = 8602");
    // The job date is no input of the due date.
    job.SetJobDate(Date(2027, 1, 2));
    EXPECT_EQ(Iso(job.GetDueDate()), "2027-03-15");
    // A copy keeps the worked-out date; a new job from the row works it out.
    EXPECT_EQ(Iso(kept.GetDueDate()), "2027-03-15");
    EXPECT_EQ(Iso(Job(model, Row(8600701)).GetDueDate()), "2027-03-20");
    job.SetDueDate(Date(2027, 2, 2));
    EXPECT_EQ(Iso(job.GetDueDate()), "2027-03-20");
    Sql("UPDATE wfs SET wfsetsd = '2027-03-25 00:00:00' WHERE wfswobkeyi = 8600601 AND wfsstakeys = 8602");
    job.SetFinishDate(Date(2027, 3, 1));
    EXPECT_EQ(Iso(job.GetDueDate()), "2027-03-25");
    Sql("UPDATE wfs SET wfsetsd = '2027-03-30 00:00:00' WHERE wfswobkeyi = 8600601 AND wfsstakeys = 8602");
    ASSERT_EQ(job.SetWorkflowObject(8600101, 8600011, Job::kDocumentType), 0);
    EXPECT_EQ(Iso(job.GetDueDate()), "2027-03-30");
}

TEST_F(JobsTest, OptionBits) {
    const struct {
        int32_t before;
        int32_t copy, combine, once;
        int32_t after;
    } cases[] = {
        {0x45, 0, 1, 1, 0x00},
        {0x04, 1, 0, 1, 0x41},
        {0x00, 1, 1, 0, 0x05},
        {0x1A, 1, 1, 1, 0x5F}, // the other bits stay
    };
    for (const auto &c : cases) {
        aufData row;
        row.aufflgi = c.before;
        Job job(model, row);
        job.SetCopyOptions(c.copy, c.combine, c.once);
        EXPECT_EQ(job.GetData().aufflgi, c.after) << c.before;
    }
    Job job(model, Row(8600701));
    EXPECT_EQ(job.IsAlwaysEditable(), 1);
    job.SetAlwaysEditable(0);
    job.SetNotifyByMail(1);
    job.SetSubmitOnCreation(1);
    EXPECT_EQ(job.IsAlwaysEditable(), 0);
    EXPECT_EQ(job.GetData().aufflgi, 0x12);
    job.SetNotifyByMail(0);
    EXPECT_EQ(job.GetData().aufflgi, 0x02);
}

TEST_F(JobsTest, WorkflowObjectOfAJob) {
    const struct {
        int32_t job;
        int32_t object, variant;
        int16_t type;
        int32_t document, documentVariant;
    } cases[] = {
        {8600701, 8600101, 8600011, 150, 8600101, 8600011},
        {8600704, 8600901, 0, 140, 0, 0}, // an image job has no document
        {8600703, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        Job job(model, Row(c.job));
        int32_t object = -1, variant = -1;
        int16_t type = -1;
        job.GetWorkflowObjectRef(object, variant, type);
        EXPECT_EQ(object, c.object) << c.job;
        EXPECT_EQ(variant, c.variant) << c.job;
        EXPECT_EQ(type, c.type) << c.job;
        const dokKeyObj document = job.GetDocumentKey();
        EXPECT_EQ(document.dokkeyi, c.document) << c.job;
        EXPECT_EQ(document.dokkavkeyi, c.documentVariant) << c.job;
    }

    // Bound to another document: its workflow object is read and kept in the store.
    Job job(model, Row(8600701));
    EXPECT_EQ(job.GetWorkflowObject(), nullptr);
    ASSERT_EQ(job.SetDocument(dokKeyObj(8600102, 8600011)), 0) << log.All();
    EXPECT_EQ(job.GetData().aufwobkeyi, 8600602);
    WorkflowObject *held = job.GetWorkflowObject();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetRow().wobobjkeyi, 8600102);
    EXPECT_EQ(job.GetDocumentKey().dokkeyi, 8600102);
    // The same object again changes nothing.
    ASSERT_EQ(job.SetDocument(dokKeyObj(8600102, 8600011)), 0);
    EXPECT_EQ(job.GetData().aufwobkeyi, 8600602);

    // An object without a workflow object unbinds the job, and so does object key 0.
    Job other(model, Row(8600702));
    EXPECT_EQ(other.SetDocument(dokKeyObj(8600199, 8600011)), 0);
    EXPECT_EQ(other.GetData().aufwobkeyi, 0);
    Job third(model, Row(8600701));
    EXPECT_EQ(third.SetWorkflowObject(0, 8600011, Job::kDocumentType), 0);
    EXPECT_EQ(third.GetData().aufwobkeyi, 0);

    // A link to a workflow object that is no longer stored is replaced.
    aufData dangling = Row(8600703);
    dangling.aufwobkeyi = 8600699;
    Job relinked(model, dangling);
    EXPECT_EQ(relinked.SetDocument(dokKeyObj(8600101, 8600011)), 0);
    EXPECT_EQ(relinked.GetData().aufwobkeyi, 8600601);
}

TEST_F(JobsTest, CachedWorkflowObjectIsTakenWithoutReadingTheDatabase) {
    Hold(8600603);
    LoseWorkflowTable();
    Job job(model, Row(8600703));
    EXPECT_EQ(job.SetWorkflowObject(8600901, 0, Job::kImageType), 0);
    EXPECT_EQ(job.GetData().aufwobkeyi, 8600603);
    EXPECT_EQ(workflow->asked, 1);
    int32_t object = 0, variant = -1;
    int16_t type = 0;
    job.GetWorkflowObjectRef(object, variant, type);
    EXPECT_EQ(object, 8600901);
    EXPECT_EQ(type, Job::kImageType);
}

// A read that fails for a passing reason (here the table is away) must not cut the job off
// from its workflow object: the job keeps its link and the caller gets the code.
TEST_F(JobsTest, JobKeepsItsWorkflowLinkWhenAReadFails) {
    Job cachedLink(model, Row(8600701));
    ASSERT_EQ(cachedLink.SetDocument(dokKeyObj(8600102, 8600011)), 0) << log.All();
    // Bound to a workflow object whose row has not been read yet.
    aufData image = Row(8600702);
    image.aufwobkeyi = 8600603;
    Job storedLink(model, image);
    LoseWorkflowTable();

    // The new object's row cannot be read.
    EXPECT_NE(cachedLink.SetDocument(dokKeyObj(8600101, 8600011)), 0);
    EXPECT_EQ(cachedLink.GetData().aufwobkeyi, 8600602);
    // The current object's row cannot be read.
    EXPECT_NE(storedLink.SetDocument(dokKeyObj(8600102, 8600011)), 0);
    EXPECT_EQ(storedLink.GetData().aufwobkeyi, 8600603);
    int32_t object = -1, variant = -1;
    int16_t type = -1;
    storedLink.GetWorkflowObjectRef(object, variant, type);
    EXPECT_EQ(object, 0);
    EXPECT_EQ(type, 0);
}

TEST_F(JobsTest, RecipientsAndTheirText) {
    ClientAfnMgr rows(model);
    ZTObjArr stored;
    ASSERT_EQ(rows.LoadByJob(aufKeyObj(8600701), stored), 0) << log.All();
    ASSERT_EQ(stored.GetCount(), 6);
    JobRecipients recipients(model, aufKeyObj(8600701));
    for (int32_t pass = 0; pass < 2; ++pass) // the second pass adds nothing
        for (int32_t i = 0; i < stored.GetCount(); ++i)
            ASSERT_EQ(recipients.AddRecipientRow(*static_cast<const afnData *>(stored.GetAt(i))), 0);
    afnData stray = *static_cast<const afnData *>(stored.GetAt(0));
    stray.afnaufkeyi = 8600702;
    EXPECT_EQ(recipients.AddRecipientRow(stray), 0);
    afnData nobody;
    nobody.afnaufkeyi = 8600701;
    EXPECT_EQ(recipients.AddRecipientRow(nobody), 0);
    EXPECT_EQ(recipients.AddUser(ZTWString()), 0);
    EXPECT_EQ(recipients.GetRows().GetCount(), 6);

    const struct {
        int32_t users, groups, roles, second, third;
        const char *text;
    } cases[] = {
        {1, 1, 1, 1, 1, "ANNA,BOB,Text team(G),Art director(R),CARL,DORA(G)"},
        {1, 0, 0, 0, 0, "ANNA,BOB"},
        {0, 1, 1, 0, 0, "Text team(G),Art director(R)"},
        {0, 0, 0, 1, 1, "CARL,DORA(G)"},
        {0, 0, 0, 0, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(recipients.GetRecipientsText(c.users, c.groups, c.roles, c.second, c.third)), c.text) << c.text;

    ZTWStrArr names;
    ASSERT_EQ(recipients.GetUserNames(names), 0);
    std::vector<std::string> listed;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        listed.push_back(S(names.GetAt(i)));
    EXPECT_EQ(listed, (std::vector<std::string>{"BOB", "ANNA", "CARL", "DORA"}));

    // Another group; a group whose row is missing has a row but no name.
    ASSERT_EQ(recipients.AddGroup(agrKeyObj(7)), 0);
    ASSERT_EQ(recipients.AddGroup(agrKeyObj(8600399)), 0);
    LBArray2 groups;
    groups.Add(W("stale"), 1);
    ASSERT_EQ(recipients.GetGroups(groups), 0);
    ASSERT_EQ(groups.GetCount(), 2);
    EXPECT_EQ(S(*groups.GetTextAt(1)), "Layout team");
    int32_t index = -1;
    EXPECT_EQ(recipients.FindGroup(agrKeyObj(8600399), index), 1);
    EXPECT_EQ(index, 7);

    // Removing a group takes its row and its name and leaves the users alone.
    recipients.RemoveGroup(agrKeyObj(8));
    EXPECT_EQ(recipients.FindGroup(agrKeyObj(8), index), 0);
    EXPECT_EQ(index, -1);
    ASSERT_EQ(recipients.GetGroups(groups), 0);
    ASSERT_EQ(groups.GetCount(), 1);
    EXPECT_EQ(groups.GetKeyAt(0), 7);
    ASSERT_EQ(recipients.GetUserNames(names), 0);
    EXPECT_EQ(names.GetCount(), 4);

    // Users are found by exact name; removing one takes its row and its name.
    EXPECT_EQ(recipients.FindUser(W("anna"), index), 0);
    EXPECT_EQ(recipients.FindUser(W("ANNA"), index), 1);
    EXPECT_EQ(index, 1);
    recipients.RemoveUser(W("ANNA"));
    recipients.RemoveUser(W("NOBODY"));
    ASSERT_EQ(recipients.GetUserNames(names), 0);
    EXPECT_EQ(names.GetCount(), 3);
    EXPECT_EQ(names.Find(W("ANNA")), -1);
    ASSERT_EQ(recipients.AddUser(W("ERIC")), 0);
    EXPECT_EQ(S(recipients.GetRecipientsText(1, 1, 0, 0, 0)), "BOB,ERIC,(G),Layout team(G)");

    // A copy holds the same; a cleared object holds nothing.
    JobRecipients copy(recipients);
    EXPECT_EQ(copy.HashValue(), 8600701);
    EXPECT_EQ(copy.GetRows().GetCount(), recipients.GetRows().GetCount());
    EXPECT_EQ(S(copy.GetRecipientsText(1, 1, 1, 1, 1)), S(recipients.GetRecipientsText(1, 1, 1, 1, 1)));
    copy.Clear();
    EXPECT_EQ(copy.GetRows().GetCount(), 0);
    ASSERT_EQ(copy.GetUserNames(names), 0);
    EXPECT_EQ(names.GetCount(), 0);
}

TEST_F(JobsTest, AttachmentsAndTheirTexts) {
    ClientAatMgr rows(model);
    ZTObjArr stored;
    ASSERT_EQ(rows.LoadByJob(aufKeyObj(8600701), stored), 0) << log.All();
    ASSERT_EQ(stored.GetCount(), 4);
    JobAttachments attachments(model, aufKeyObj(8600701));
    for (int32_t pass = 0; pass < 2; ++pass)
        for (int32_t i = 0; i < stored.GetCount(); ++i)
            ASSERT_EQ(attachments.AddAttachmentRow(*static_cast<const aatData *>(stored.GetAt(i))), 0);
    aatData stray = *static_cast<const aatData *>(stored.GetAt(0));
    stray.aataufkeyi = 8600702;
    EXPECT_EQ(attachments.AddAttachmentRow(stray), 0);
    stray.aataufkeyi = 8600701;
    stray.aatobjkeyi = 0;
    EXPECT_EQ(attachments.AddAttachmentRow(stray), 0);
    EXPECT_EQ(attachments.AddImage(bldKeyObj(0)), 0);
    ASSERT_EQ(attachments.GetRows().GetCount(), 4);

    // Stored object types become kinds.
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < attachments.GetRows().GetCount(); ++i)
        kinds.push_back(static_cast<const aatData *>(attachments.GetRows().GetAt(i))->aattyps);
    EXPECT_EQ(kinds, (std::vector<int32_t>{0, 0, 1, 2}));
    ZTObjArr keys;
    ASSERT_EQ(attachments.GetDocumentKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_TRUE(keys.GetAt(0)->IsEqual(dokKeyObj(8600101, 8600011)));
    EXPECT_TRUE(keys.GetAt(1)->IsEqual(dokKeyObj(8600103, 0)));
    ASSERT_EQ(attachments.GetImageKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_TRUE(keys.GetAt(0)->IsEqual(bldKeyObj(8600901)));

    ASSERT_EQ(attachments.AddDocument(dokKeyObj(8600102, 8600011)), 0);
    ASSERT_EQ(attachments.AddDocument(dokKeyObj(8600199, 8600011)), 0);
    const std::vector<std::pair<const LBObjArr *, std::vector<std::string>>> lists = {
        {&attachments.GetDocuments(),
         {"Summer catalogue [South] Page 3", "Summer catalogue [All variants] Page 3",
          "Summer catalogue [South] Page 3 - 4", ""}},
        {&attachments.GetImages(), {"Asset 8600901"}},
        {&attachments.GetElements(), {"Garden chairs"}},
    };
    for (const auto &[list, texts] : lists) {
        std::vector<std::string> names;
        for (int32_t i = 0; i < list->GetCount(); ++i)
            names.push_back(S(list->GetName(i)));
        EXPECT_EQ(names, texts);
    }

    // Removing takes the row and the list entry; a document's variant must match.
    int32_t index = -1;
    EXPECT_EQ(attachments.FindDocument(dokKeyObj(8600103, 0), index), 1);
    EXPECT_EQ(index, 1);
    attachments.RemoveDocument(dokKeyObj(8600101, 0));
    EXPECT_EQ(attachments.GetRows().GetCount(), 6);
    attachments.RemoveDocument(dokKeyObj(8600103, 0));
    EXPECT_EQ(attachments.FindDocument(dokKeyObj(8600103, 0), index), 0);
    EXPECT_EQ(index, -1);
    ASSERT_EQ(attachments.GetDocuments().GetCount(), 3);
    EXPECT_EQ(S(attachments.GetDocuments().GetName(1)), "Summer catalogue [South] Page 3 - 4");
    attachments.RemoveImage(bldKeyObj(8600901));
    EXPECT_EQ(attachments.FindImage(bldKeyObj(8600901), index), 0);
    EXPECT_EQ(attachments.GetImages().GetCount(), 0);
    EXPECT_EQ(attachments.GetElements().GetCount(), 1);

    std::unique_ptr<ZTObject> copy(attachments.Clone());
    auto *same = dynamic_cast<JobAttachments *>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->GetRows().GetCount(), attachments.GetRows().GetCount());
    EXPECT_EQ(same->GetDocuments().GetCount(), 3);
    same->Clear();
    EXPECT_EQ(same->GetDocuments().GetCount(), 0);
    EXPECT_EQ(same->GetJobKey().aufkeyi, 0);
}

TEST_F(JobsTest, JobsAnswerAsBusinessObjects) {
    Job job(model, aufKeyObj(8600705));
    EXPECT_EQ(job.HashValue(), 8600705);
    EXPECT_EQ(job.GetClassId(), 4537);
    EXPECT_EQ(job.QueryInterface(Job::kClassId), &job);
    job.Release();
    ZTUnknown *store = job.QueryInterface(Job::kJobStore);
    ASSERT_NE(store, nullptr);
    store->Release();
    JobRecipients recipients(model, aufKeyObj(8600705));
    JobAttachments attachments(model, aufKeyObj(8600705));
    EXPECT_EQ(recipients.QueryInterface(JobRecipients::kClassId), &recipients);
    EXPECT_EQ(attachments.QueryInterface(JobAttachments::kClassId), &attachments);
    EXPECT_EQ(attachments.HashValue(), 8600705);
}

} // namespace jobs_test
