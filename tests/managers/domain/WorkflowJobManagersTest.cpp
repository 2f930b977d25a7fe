// The job settings, workflow object status and media job managers the login makes, on the
// demo rows of keys 15100000 on.
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/jseData.h"
#include "datamodel/mjbData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/domain/job/MediaJobMgrImpl.h"
#include "managers/domain/job/WorkflowObjectStatusMgrImpl.h"
#include "managers/impl/JseMgrImpl.h"
#include "managers/proxies/ClientJseMgr.h"
#include "managers/proxies/ClientMediaJobMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/WorkflowObjectStatus.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "services/soap/WorkflowObjectMgrImpl.h"
#include "tests/managers/domain/WorkflowSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace workflow_job_managers_test {

using namespace workflowsession;
using demosession::S;
using demosession::W;
using Keys = std::vector<int32_t>;

// Mine() takes the first and last of these run keys as its bounds, so they have to stay in
// ascending order.
constexpr int32_t kProofRun = 15100701, kArchiveRun = 15100702, kExportRun = 15100703;
constexpr int32_t kAsset = 15100501, kScaled = 15100601, kCropped = 15100603;

// Only the demo settings of this file, in the order given.
Keys Mine(const Keys &keys) {
    // Accepts keys from 15100701 to 15101703 and keeps their sequence, so a test can check the
    // sorting while other settings are in the table.
    Keys out;
    for (int32_t key : keys)
        if (key >= kProofRun && key <= kExportRun + 1000)
            out.push_back(key);
    return out;
}

class WorkflowJobManagers : public WorkflowSession {};

TEST_F(WorkflowJobManagers, JobSettingsAreSelectedByClusterOrderAndName) {
    // Checks that the login made the manager with this class. The pointer is not kept, because the
    // calls below go through the proxy.
    ASSERT_NE(MadeManager<JseMgrImpl>(IJseMgr::kInterfaceId), nullptr);
    ClientJseMgr settings(model);
    ZTObjArr rows;
    ZTKeyArr clusters;
    ASSERT_EQ(clusters.Add(15100801), 0);
    ASSERT_EQ(clusters.Add(15100802), 0);
    ASSERT_EQ(settings.SelectJobSettingsOfClusters(clusters, rows), 0) << log.All();
    EXPECT_EQ(FirstKeys(rows), (Keys{kExportRun, kProofRun})) << "by name";
    ZTObjArr all;
    ASSERT_EQ(settings.SelectAllJobSettings(all), 0);
    // The array still holds the two rows of the first query. The comparison with the full list
    // therefore also shows that a query replaces the old content.
    ASSERT_EQ(settings.SelectJobSettingsOfClusters(ZTKeyArr(), rows), 0);
    EXPECT_EQ(FirstKeys(rows), FirstKeys(all)) << "no clusters: every setting";
    EXPECT_EQ(Mine(FirstKeys(all)), (Keys{kArchiveRun, kExportRun, kProofRun})) << "by type, then name";
    ASSERT_EQ(settings.SelectJobSettingsWithoutCluster(rows), 0);
    EXPECT_EQ(Mine(FirstKeys(rows)), (Keys{kArchiveRun}));

    // The keys replace what the array held, in each order.
    const struct {
        // Order 0 gives the settings by ascending key here, while 1 and 3 both give the sequence
        // by type and then name.
        int32_t order;
        Keys keys;
    } orders[] = {{0, {kProofRun, kArchiveRun, kExportRun}},
                  {1, {kArchiveRun, kExportRun, kProofRun}},
                  {3, {kArchiveRun, kExportRun, kProofRun}}};
    for (const auto &c : orders) {
        ZTObjArr keys;
        // This key is put in beforehand on purpose. If the call appended to it, the count below
        // would be one higher than the number of settings.
        ASSERT_EQ(keys.Add(jseKeyObj(kProofRun)), 0);
        ASSERT_EQ(settings.SelectJobSettingKeys(keys, c.order), 0) << c.order;
        EXPECT_EQ(Mine(FirstKeys(keys)), c.keys) << c.order;
        EXPECT_EQ(keys.GetCount(), static_cast<int32_t>(all.GetCount())) << c.order;
    }

    EXPECT_EQ(settings.JobSettingExists(2, W("Proof run")), 1);
    // The name alone is not enough: the same name with another first argument does not count as
    // existing.
    EXPECT_EQ(settings.JobSettingExists(1, W("Proof run")), 0);
}

TEST_F(WorkflowJobManagers, JobSettingsAreInsertedUpdatedAndDeleted) {
    ClientJseMgr settings(model);
    jseData row;
    ASSERT_EQ(settings.LoadJobSetting(jseKeyObj(kArchiveRun), row), 0) << log.All();
    EXPECT_EQ(S(row.jsebezc), "Archive run");
    // With the key set to 0 the loaded row serves as a template for a new setting, and the new
    // name is what the test finds it by.
    row.jsekeyi = 0;
    row.jsebezc = W("Second archive");
    ASSERT_EQ(settings.InsertJobSetting(row), 0) << log.All();
    EXPECT_EQ(row.jsekeyi, 0) << "the caller's row stays";
    // The insert leaves the caller's row alone, so the new key has to be read from the table.
    const std::string key = Text("SELECT jsekeyi FROM jse WHERE jsebezc = 'Second archive'");
    // Must stop the test on an empty result, because std::stoi further down throws when given an
    // empty string.
    ASSERT_FALSE(key.empty());
    EXPECT_NE(key, N(kArchiveRun));

    const jseKeyObj inserted(std::stoi(key));
    // The row still carries key 0 and has to name the setting it is meant to update.
    row.jsekeyi = inserted.jsekeyi;
    row.jsewrkc = W("wf-c");
    ASSERT_EQ(settings.UpdateJobSetting(inserted, row), 0) << log.All();
    EXPECT_EQ(Text("SELECT jsewrkc FROM jse WHERE jsekeyi = " + key), "wf-c");
    jseData read;
    // Reads through the manager into a new row, since the check in the table alone would not
    // notice an outdated copy held by the manager.
    ASSERT_EQ(settings.LoadJobSetting(inserted, read), 0);
    EXPECT_EQ(S(read.jsewrkc), "wf-c") << "the update reaches what a later load reads";

    ZTObjArr keys;
    ASSERT_EQ(keys.Add(inserted), 0);
    ASSERT_EQ(settings.DeleteJobSettings(keys), 0) << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM jse WHERE jsekeyi = " + key), "0");
}

class WorkflowStatus : public WorkflowSession {
protected:
    void SetUp() override {
        WorkflowSession::SetUp();
        // The registration below uses the factory and model of the session, so it must not run
        // after a failed start.
        if (HasFatalFailure())
            return;
        statuses = MadeManager<WorkflowObjectStatusMgrImpl>(IWorkflowObjectStatusMgr::kInterfaceId);
        ASSERT_NE(statuses, nullptr);
        // The workflow object manager comes with the web services; here on its own.
        auto *workflows = new WorkflowObjectMgrImpl(model);
        ASSERT_EQ(factory->RegisterManager(IWorkflowObjectMgr::kInterfaceId, workflows), 0);
    }
    // The caller names Object, while Key and Row follow from the arguments. The object is built
    // from the model and the row, and the key has to match that row, because later lookups go by
    // the key.
    template <class Object, class Key, class Row> void Hold(int32_t store, const Row &row, const Key &key) {
        auto *object = new Object(model, row);
        ASSERT_EQ(ObjectMgr(model, store).Add(key, object), 0);
        object->AddRef();
    }
    // Gives a date as text that the case table can hold, with the word null for a date that is not
    // set.
    std::string Date(const ZTDatum &date) {
        if (date.IsNull())
            return "null";
        ZTString text;
        date.Format(text, "%Y-%m-%d");
        return std::string(text.GetText(), static_cast<size_t>(text.GetLength()));
    }

    WorkflowObjectStatusMgrImpl *statuses = nullptr;
};

TEST_F(WorkflowStatus, TheEntryOfAStatusComesFromTheHeldEntries) {
    // Asked before anything is held: the answer is null, without an error.
    EXPECT_EQ(statuses->GetWorkflowObjectStatus(kNorthDoc, kVariant, 52, kDocumentType), nullptr);
    wobData workflow;
    workflow.wobkeyi = kNorthWorkflow;
    workflow.wobobjkeyi = kNorthDoc;
    workflow.wobvarkeyi = kVariant;
    workflow.wobtyps = kDocumentType;
    workflow.wobstakeys = 52;
    Hold<WorkflowObject>(WorkflowObjectMgrImpl::kWorkflowObjectStore, workflow, wobKeyObj(kNorthWorkflow));
    // Two entries of the same workflow object, told apart by status. Their wfswcns values are 510
    // and 520, so the 520 checked below proves that the entry of status 52 was picked.
    for (int16_t status : {51, 52}) {
        wfsData entry;
        entry.wfswobkeyi = kNorthWorkflow;
        entry.wfsstakeys = status;
        entry.wfswcns = static_cast<int16_t>(status * 10);
        Hold<WorkflowObjectStatus>(WorkflowObjectStatusMgrImpl::kStatusStore, entry, wfsKeyObj(kNorthWorkflow, status));
    }
    // The lookup takes two steps: object, variant and type lead to the workflow object, and its
    // key together with the status leads to the entry.
    const WorkflowObjectStatus *found = statuses->GetWorkflowObjectStatus(kNorthDoc, kVariant, 52, kDocumentType);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetRow().wfswcns, 520);
    // Here the workflow object is found but has no entry for status 53. In the next check the
    // other variant already fails to match the workflow object.
    EXPECT_EQ(statuses->GetWorkflowObjectStatus(kNorthDoc, kVariant, 53, kDocumentType), nullptr);
    EXPECT_EQ(statuses->GetWorkflowObjectStatus(kNorthDoc, kOtherVariant, 52, kDocumentType), nullptr);
}

TEST_F(WorkflowStatus, ThePreviousStatusDateIsReadFromTheDatabase) {
    // No objects are put into the stores for these cases. A missing date, a missing predecessor
    // and a missing workflow object all end in a null date, so the caller cannot tell them apart.
    const struct {
        int32_t object;
        int32_t status;
        const char *date;
    } cases[] = {
        {kNorthDoc, kChecked, "2027-03-01"},  // "Drafted" reached on 1 March
        {kNorthDoc, kDrafted, "null"},        // the first status of its plan
        {kSouthDoc, kChecked, "null"},        // an entry without a date
        {kOtherVariantDoc, kChecked, "null"}, // no workflow object
        {kNorthDoc, 52, "null"},              // a status of another plan
    };
    // The variant is the same for all cases, which is why the document of the other variant finds
    // nothing.
    for (const auto &c : cases)
        EXPECT_EQ(Date(statuses->GetPreviousStatusDate(c.object, kVariant, kDocumentType, c.status)), c.date)
            << c.object << " " << c.status;
}

class MediaJobs : public WorkflowSession {
protected:
    int32_t Find(const char *instructions) {
        // The key starts at 99, so a 0 in the result shows that a search without a match resets it
        // instead of leaving it alone.
        mjbKeyObj key(99);
        // Finding no job still returns 0 as the code. EXPECT is used because ASSERT cannot stand
        // in a function that returns a value.
        EXPECT_EQ(ClientMediaJobMgr(model).FindMediaJob(kAsset, W(instructions), key), 0) << log.All();
        return key.mjbkeyi;
    }
};

TEST_F(MediaJobs, AScalingMayDifferByOnePixel) {
    ASSERT_NE(MadeManager<MediaJobMgrImpl>(IMediaJobMgr::kInterfaceId), nullptr);
    // The tolerance holds for width and height separately: the job for 200 by 100 also serves 199
    // by 101, but not 202 by 100. The remaining arguments must match exactly, and instructions
    // that are not a scaling, or have no readable width, get no tolerance.
    const struct {
        const char *instructions;
        int32_t job;
    } cases[] = {
        {"scale 3 200 100 1 gray 0", kScaled},
        {"crop 4 1 2 3 4", kCropped},
        {"scale 3 201 100 1 gray 0", kScaled}, // one wider
        {"scale 3 200 99 1 gray 0", kScaled},  // one lower
        {"scale 3 199 101 1 gray 0", kScaled}, // both
        {"scale 3 202 100 1 gray 0", 0},       // two pixels off
        {"scale 3 201 100 1 gray 1", 0},       // other arguments
        {"scale 3 640 480 1", 0},              // a job of the asset's former version only
        {"crop 4 1 2 3 5", 0},                 // no tolerance without a scaling
        {"scale 3 x 100 1 gray 0", 0},         // no width
    };
    for (const auto &c : cases)
        EXPECT_EQ(Find(c.instructions), c.job) << c.instructions;
}

TEST_F(MediaJobs, JobsAreCreatedInsertedUpdatedAndLoaded) {
    ClientMediaJobMgr jobs(model);
    mjbKeyObj key(99);
    ASSERT_EQ(jobs.CreateMediaJob(kAsset, W("scale 3 50 40 1"), key), 0) << log.All();
    // The key must be neither 0 nor the 99 it started with, so it was really assigned by the call.
    ASSERT_NE(key.mjbkeyi, 0);
    EXPECT_NE(key.mjbkeyi, 99);
    // The last column is just tested for being set, which keeps the check independent of the time
    // of the run.
    const auto created = demosession::QueryRows(
        m_file,
        "SELECT mjbbldkeyi, mjbbvns, mjbstas, mjbinsc, mjbcred IS NOT NULL FROM mjb WHERE mjbkeyi = " + N(key.mjbkeyi));
    EXPECT_EQ(created, (std::vector<std::vector<std::string>>{{N(kAsset), "-1", "1", "scale 3 50 40 1", "1"}}));

    mjbData row;
    // Loading first fills the whole row, key included. The update below gets no separate key and
    // has to find the job by the one in the row.
    ASSERT_EQ(jobs.LoadMediaJob(key, row), 0) << log.All();
    row.mjbstas = 3;
    row.mjberri = 17;
    row.mjbetxc = W("unreadable");
    ASSERT_EQ(jobs.UpdateMediaJob(row), 0) << log.All();
    // Joins three columns so that one comparison covers them. In SQL a NULL in any of them would
    // make the whole result NULL and fail the check.
    EXPECT_EQ(Text("SELECT mjbstas || '/' || mjberri || '/' || mjbetxc FROM mjb WHERE mjbkeyi = " + N(key.mjbkeyi)),
              "3/17/unreadable");

    mjbKeyObj copy(99);
    // The row still carries the key of the existing job. The insert does not reuse it but assigns
    // a new one and returns it in the second argument.
    ASSERT_EQ(jobs.InsertMediaJob(row, copy), 0) << log.All();
    EXPECT_NE(copy.mjbkeyi, key.mjbkeyi);
    EXPECT_EQ(row.mjbkeyi, key.mjbkeyi) << "the caller's row stays";
    // The copy has the values of the updated row, not those the first job was created with.
    EXPECT_EQ(Text("SELECT mjbetxc FROM mjb WHERE mjbkeyi = " + N(copy.mjbkeyi)), "unreadable");
}

} // namespace workflow_job_managers_test
