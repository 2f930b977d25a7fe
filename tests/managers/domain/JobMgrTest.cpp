// The job manager on the demo database with the stand-in's jobs service: the counted stores of
// jobs, recipients, attachments and workflow objects; accepting a job; the remote operations as
// the server receives them and the stores after their answers; the failures that leave the
// caller's lists empty.
#include "base/core/string/ZTCodePage.h"
#include "datamodel/JobListRowData.h"
#include "datamodel/afnData.h"
#include "datamodel/aatData.h"
#include "datamodel/wobData.h"
#include "datamodel/zplData.h"
#include "datamodel/staData.h"
#include "datamodel/dokData.h"
#include "datamodel/proData.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/JobSession.h"

#include <gtest/gtest.h>

namespace job_mgr_test {

using namespace jobsession;
using Keys = std::vector<int32_t>;

// The tests look at an operation from up to three sides: the counts in the job stores, the rows
// read back by SQL and the text of the calls the server received. A count of -1 stands for an
// object its store does not hold, so a job released for the last time is expected at -1 and not at
// 0.
class JobMgrTest : public JobSession {
protected:
    // The counts of the job, its recipients, its attachments and its workflow object.
    std::vector<int32_t> Counts(int32_t job, int32_t wob) {
        // The order is job, recipients, attachments, workflow object. The first three are looked
        // up by the job key, the last by its own key, so the caller must pass the workflow object
        // that belongs to the job. Comparing the four together shows a store that falls out of
        // step with the others.
        return {JobCount(job), CountIn(Job::kRecipientStore, aufKeyObj(job)),
                CountIn(Job::kAttachmentStore, aufKeyObj(job)), CountIn(Job::kWorkflowObjectStore, wobKeyObj(wob))};
    }
    // Reads the database row past the stores, so that a test can tell the stored state from the
    // held one.
    std::string Column(const std::string &column, int32_t job) {
        return Text("SELECT " + column + " FROM auf WHERE aufkeyi = " + std::to_string(job));
    }
};

TEST_F(JobMgrTest, EachLoadCountsOnceOnEveryObjectAndEachReleaseTakesOneOff) {
    const ZTObjArr keys = JobKeys({kProofKitchen});
    ASSERT_EQ(jobs->LoadJobs(keys, 0), 0) << log.All();
    // The second load of the same keys has to add to the counts although nothing new is needed: 1
    // becomes 2 in the four stores, and two releases are then needed to remove the objects.
    ASSERT_EQ(jobs->LoadJobs(keys, 0), 0);
    // Three recipient rows and two attachment rows still count once per load.
    EXPECT_EQ(Counts(kProofKitchen, kKitchenWob), (Keys{2, 2, 2, 2}));
    EXPECT_EQ(jobs->GetJobRecipients(aufKeyObj(kProofKitchen))->GetRows().GetCount(), 3) << "no row held twice";
    EXPECT_EQ(jobs->GetJobAttachments(aufKeyObj(kProofKitchen))->GetRows().GetCount(), 2);

    // One release undoes one load in all four stores: 2 goes to 1 here, and the next release goes
    // from 1 to not held.
    jobs->ReleaseJobs(keys);
    EXPECT_EQ(Counts(kProofKitchen, kKitchenWob), (Keys{1, 1, 1, 1}));
    jobs->ReleaseJobs(keys);
    EXPECT_EQ(Counts(kProofKitchen, kKitchenWob), (Keys{-1, -1, -1, -1})) << "the last release removes all four";
}

TEST_F(JobMgrTest, JobsSharingAWorkflowObjectCountItOncePerJob) {
    // Both jobs belong to the kitchen's workflow object, so this single load brings its count to
    // 2, one for each job. If it were counted once per call, releasing one job would take the
    // object away from the other.
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kProofKitchen, kCountPages}), 0), 0);
    EXPECT_EQ(CountIn(Job::kWorkflowObjectStore, wobKeyObj(kKitchenWob)), 2);
    jobs->ReleaseJobs(JobKeys({kCountPages}));
    EXPECT_EQ(CountIn(Job::kWorkflowObjectStore, wobKeyObj(kKitchenWob)), 1) << "the other job still holds it";
    EXPECT_EQ(JobCount(kCountPages), -1);
    EXPECT_EQ(JobCount(kProofKitchen), 1);
}

TEST_F(JobMgrTest, LookupsLoadWhatIsMissingButNotThePartsOfAHeldJob) {
    // An unknown key gives null and no error code, so a caller has to test the pointer.
    EXPECT_EQ(jobs->GetJob(aufKeyObj(999999)), nullptr) << "no such job";

    Job *job = jobs->GetJob(aufKeyObj(kCountPages));
    ASSERT_NE(job, nullptr) << log.All();
    EXPECT_EQ(demosession::S(job->GetData().aufbezc), "Count the kitchen pages");
    // The pointers are compared, not the data: a second lookup must hand out the held object
    // itself and not a copy with equal content.
    EXPECT_EQ(jobs->GetJob(aufKeyObj(kCountPages)), job) << "the same shared object";
    EXPECT_EQ(JobCount(kCountPages), 1) << "a lookup of a held job loads nothing";

    // The job is held without recipients: none, and it is not loaded again.
    EXPECT_EQ(jobs->GetJobRecipients(aufKeyObj(kCountPages)), nullptr);
    // A part that a held job lacks comes back as null, not as an object with an empty row list, so
    // callers must test the result before using GetRows.
    EXPECT_EQ(jobs->GetJobAttachments(aufKeyObj(kCountPages)), nullptr);
    EXPECT_EQ(JobCount(kCountPages), 1);

    // Not held: the recipients load their job with them.
    JobRecipients *recipients = jobs->GetJobRecipients(aufKeyObj(kRetouch));
    ASSERT_NE(recipients, nullptr);
    EXPECT_EQ(recipients->GetRows().GetCount(), 1);
    // The job was never asked for by itself; its count of 1 shows that the lookup of the
    // recipients went through a load of the job.
    EXPECT_EQ(JobCount(kRetouch), 1);
}

TEST_F(JobMgrTest, ReleasingAllJobsReleasesEachHeldJobOnce) {
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kProofKitchen, kCountPages}), 0), 0);
    // Brings the first job to 2 while the second stays at 1. ReleaseAllJobs takes one off each, so
    // the first stays held with 1 and the second leaves the store: the call does not simply empty
    // the stores.
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kProofKitchen}), 0), 0);
    jobs->ReleaseAllJobs();
    EXPECT_EQ(JobCount(kProofKitchen), 1);
    EXPECT_EQ(JobCount(kCountPages), -1);
    // The release-all flag of a load does the same first.
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kRetouch}), 1), 0);
    EXPECT_EQ(JobCount(kProofKitchen), -1);
    // The release has to come before the load. In the other order the job just loaded would lose
    // its count of 1 and be gone when the call returns.
    EXPECT_EQ(JobCount(kRetouch), 1);
}

TEST_F(JobMgrTest, AcceptingPutsTheJobIntoWorkForTheUserOnce) {
    // The expected code is what AcceptJob returns. A null taker marks the cases whose key names no
    // job, so there is no row and no held job to compare afterwards.
    struct Case {
        int32_t job;
        const char16_t *user;
        int32_t expected;
        const char *taker; // auferlbnuc afterwards
        const char *state;
    };
    // The cases run in this order on one database and build on each other. The proof job is free
    // until EDITOR takes it; the same user may then accept it again, while the later names are
    // refused because EDITOR is stored. Moving a refused case ahead of the first acceptance would
    // change its result.
    const Case cases[] = {
        {0, u"EDITOR", 0, nullptr, nullptr},
        {999999, u"EDITOR", VESKNGERR_AUF_NOTFOUND, nullptr, nullptr},
        {kRetouch, u"EDITOR", VESKNGERR_AUF_LOCKED, "ANNA", "2"},
        {kRetouch, u"ANNA", 0, "ANNA", "2"},
        {kProofKitchen, u"EDITOR", 0, "EDITOR", "2"},
        {kProofKitchen, u"EDITOR", 0, "EDITOR", "2"},
        {kProofKitchen, u"editor", VESKNGERR_AUF_LOCKED, "EDITOR", "2"},
        // Names a collation counts as equal are still other users.
        {kProofKitchen, u"EDI\u00ADTOR", VESKNGERR_AUF_LOCKED, "EDITOR", "2"},
        {kProofKitchen, u"EDITOR\u0001", VESKNGERR_AUF_LOCKED, "EDITOR", "2"},
    };
    for (const Case &c : cases) {
        ZTObjArr result;
        // The list starts with a stray key, so the count of 0 after the call proves that AcceptJob
        // empties it, on refusal as well as on success.
        ASSERT_EQ(result.Add(aufKeyObj(1)), 0);
        EXPECT_EQ(jobs->AcceptJob(aufKeyObj(c.job), ZTWString(c.user), result), c.expected) << c.job;
        EXPECT_EQ(result.GetCount(), 0) << "the result list stays empty";
        if (!c.taker)
            continue;
        EXPECT_EQ(Column("auferlbnuc", c.job), c.taker) << c.job;
        EXPECT_EQ(Column("aufstas", c.job), c.state) << c.job;
        const Job *job = jobs->GetJob(aufKeyObj(c.job));
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(demosession::S(job->GetData().auferlbnuc), c.taker) << "the held job carries the stored state";
        EXPECT_EQ(job->GetData().aufstas, 2);
    }
    // Five cases accept or try to accept this job and each looks it up afterwards, yet the count
    // stays at 1. Refreshing a held job must not count, or one release would no longer remove it.
    EXPECT_EQ(JobCount(kProofKitchen), 1) << "reloaded, not counted again";
}

TEST_F(JobMgrTest, StartingAWorkflowMakesJobsAndReloadsTheChangedOnes) {
    // Only one of the kitchen's jobs is held beforehand, so the changed list contains both a held
    // job and jobs that are not held, and the checks below cover the two ways of treating them.
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kProofKitchen}), 0), 0);
    ZTObjArr objects;
    ASSERT_EQ(objects.Add(dokKeyObj(kKitchen, kVariant)), 0);
    ASSERT_EQ(objects.Add(dokKeyObj(kHallway, kVariant)), 0);
    ZTObjArr created, changed, deleted;
    // A leftover key in an output list must be gone afterwards, even though this operation deletes
    // nothing.
    ASSERT_EQ(deleted.Add(aufKeyObj(1)), 0);
    ASSERT_EQ(jobs->StartWorkflow(objects, staKeyObj(kProof), zplKeyObj(0), created, changed, deleted), 0) << log.All();
    // Both objects go out in one call. They travel in the attachment and not among the parameters,
    // so this text cannot show them; the rows in the database are checked for that further down.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "JobsExtService.startWorkflow(sid=,attachmentId=8650158750002030483895161215936)"
                           "[attachment]"}));
    ASSERT_EQ(created.GetCount(), 2) << "one job for each object";
    EXPECT_EQ(FirstKeys(changed), (Keys{kProofKitchen, kCountPages, kRetouch})) << "the kitchen's open jobs";
    EXPECT_EQ(deleted.GetCount(), 0);
    for (int32_t job : FirstKeys(created))
        EXPECT_EQ(JobCount(job), 1) << "created jobs are loaded";
    // The held changed job was reloaded and carries the new status; the others were not held.
    const Job *held = jobs->GetJob(aufKeyObj(kProofKitchen));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetData().aufstakeys, kProof);
    EXPECT_EQ(JobCount(kProofKitchen), 1);
    EXPECT_EQ(JobCount(kCountPages), 1) << "released (not held) and loaded";
    // The hallway got its workflow object, without a work plan.
    EXPECT_EQ(Text("SELECT wobstakeys || '/' || wobzplkeyi FROM wob WHERE wobobjkeyi = " + std::to_string(kHallway)),
              "15002/0");
}

TEST_F(JobMgrTest, AChosenWorkPlanTravelsAsTheLastRow) {
    ZTObjArr objects, created, changed, deleted;
    ASSERT_EQ(objects.Add(proKeyObj(kToaster, kVariant)), 0);
    ASSERT_EQ(jobs->StartWorkflow(objects, staKeyObj(kDraft), zplKeyObj(77), created, changed, deleted), 0)
        << log.All();
    // The last two parts are the state and the work plan given to StartWorkflow. Compare the
    // hallway in the test before, where plan key 0 was given and 0 was stored.
    EXPECT_EQ(Text("SELECT wobtyps || '/' || wobstakeys || '/' || wobzplkeyi FROM wob WHERE wobobjkeyi = " +
                   std::to_string(kToaster)),
              "170/15001/77");
    // One object gives one job: the row that carries the work plan must not be taken for a second
    // object.
    EXPECT_EQ(created.GetCount(), 1);
}

TEST_F(JobMgrTest, CreatedAndChangedJobsAreStoredByTheServerAndHeldAsStored) {
    // Key 0 marks a job that is not stored yet. The recipients and attachments below carry 0 as
    // well, and the real key is known only from the created list.
    Job draft(ObjectModel(), aufKeyObj(0));
    aufData row = draft.GetData();
    row.aufbezc = ZTWString(u"Polish the kettle");
    row.aufbnunamc = ZTWString(u"EDITOR");
    row.aufstakeys = kDraft;
    row.auftyps = 1;
    draft.SetData(row);
    JobRecipients recipients(ObjectModel(), aufKeyObj(0));
    ASSERT_EQ(recipients.AddUser(ZTWString(u"BOB")), 0);
    ASSERT_EQ(recipients.AddUser(ZTWString(u"ANNA")), 0);
    JobAttachments attachments(ObjectModel(), aufKeyObj(0));
    ASSERT_EQ(attachments.AddDocument(dokKeyObj(kKitchen, kVariant)), 0);

    ZTObjArr created;
    ASSERT_EQ(jobs->CreateJob(draft, recipients, attachments, created), 0) << log.All();
    ASSERT_EQ(created.GetCount(), 1);
    const int32_t key = FirstKeys(created)[0];
    EXPECT_GT(key, kKettleText);
    EXPECT_EQ(Column("aufbezc", key), "Polish the kettle");
    // The inner query sorts the names because group_concat joins rows in the order it receives
    // them. The recipients were added as BOB, ANNA and are expected as ANNA,BOB.
    EXPECT_EQ(Text("SELECT group_concat(afnbnunamc) FROM (SELECT afnbnunamc FROM afn WHERE afnaufkeyi = " +
                   std::to_string(key) + " ORDER BY afnbnunamc)"),
              "ANNA,BOB");
    EXPECT_EQ(Text("SELECT aattyps || '/' || aatobjkeyi FROM aat WHERE aataufkeyi = " + std::to_string(key)),
              "150/15000101")
        << "stored with the stored object type";
    ASSERT_EQ(JobCount(key), 1);
    ASSERT_NE(jobs->GetJobRecipients(aufKeyObj(key)), nullptr);
    EXPECT_EQ(jobs->GetJobRecipients(aufKeyObj(key))->GetRows().GetCount(), 2);

    // The change: a new title and one recipient fewer.
    Job *held = jobs->GetJob(aufKeyObj(key));
    row = held->GetData();
    row.aufbezc = ZTWString(u"Polish the kettle twice");
    // The new title goes into a copy and not into the shared held job. The check of the held title
    // at the end therefore tests what UpdateJob did to the store, not what the test wrote itself.
    Job edited(*held);
    edited.SetData(row);
    JobRecipients fewer(ObjectModel(), aufKeyObj(key));
    ASSERT_EQ(fewer.AddUser(ZTWString(u"ANNA")), 0);
    JobAttachments none(ObjectModel(), aufKeyObj(key));
    ZTObjArr changed;
    // The lists passed here replace the stored ones and are not added to them: two recipients
    // become one, and the empty attachment list removes the one attachment. A caller who wants to
    // keep a part has to pass it again.
    ASSERT_EQ(jobs->UpdateJob(edited, fewer, none, changed), 0) << log.All();
    EXPECT_EQ(FirstKeys(changed), (Keys{key}));
    EXPECT_EQ(Column("aufbezc", key), "Polish the kettle twice");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM afn WHERE afnaufkeyi = " + std::to_string(key)), "1");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aat WHERE aataufkeyi = " + std::to_string(key)), "0");
    EXPECT_EQ(demosession::S(jobs->GetJob(aufKeyObj(key))->GetData().aufbezc), "Polish the kettle twice");
    EXPECT_EQ(JobCount(key), 1);
}

TEST_F(JobMgrTest, KeyListsCarryEachJobOnceAndEmptyListsCallNothing) {
    ZTWString message(u"stale");
    ZTObjArr allowed;
    ASSERT_EQ(allowed.Add(aufKeyObj(1)), 0);
    EXPECT_EQ(jobs->CheckLockedDocuments(ZTObjArr(), message, 1), 0);
    EXPECT_EQ(jobs->MaySetToDone(ZTObjArr(), allowed), 0);
    // Both outputs were filled beforehand. They are cleared even though an empty key list ends the
    // call before anything is sent, so a caller cannot mistake an old message for a new one.
    EXPECT_EQ(message.GetLength(), 0);
    EXPECT_EQ(allowed.GetCount(), 0);
    EXPECT_TRUE(Calls().empty());

    // The done job is given twice but sent once. The keys keep the order in which they first
    // appear: 15000506, 15000501, 15000502.
    ASSERT_EQ(jobs->MaySetToDone(JobKeys({kBathroomDone, kProofKitchen, kBathroomDone, kCountPages}), allowed), 0)
        << log.All();
    EXPECT_EQ(FirstKeys(allowed), (Keys{kProofKitchen, kCountPages})) << "the done job may not";
    EXPECT_EQ(Calls(), (std::vector<std::string>{"JobsExtService.maySetToDone(sid=,jobKeys=15000506,"
                                                 "jobKeys=15000501,jobKeys=15000502)"}));

    // A lock is not an error: the call returns 0 and reports it through the text. A caller has to
    // look at the message as well as the return code.
    ASSERT_EQ(jobs->CheckLockedDocuments(JobKeys({kCheckBathroom, kProofKitchen}), message, 0), 0);
    EXPECT_EQ(demosession::S(message), "Document 15000102 (Bathroom) is locked by ANNA.\n");
}

TEST_F(JobMgrTest, FinishedJobsTakeTheServersStateIntoTheHeldJobsOnly) {
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kCountPages}), 0), 0);
    ZTObjArr changed;
    ASSERT_EQ(jobs->SetJobsToDone(JobKeys({kCountPages}), changed), 0) << log.All();
    // The reply carries the job rows beside the job-list rows; only these come back.
    ASSERT_EQ(changed.GetCount(), 1);
    EXPECT_EQ(changed.GetAt(0)->GetClassId(), JobListRowData::kClassId);
    const Job *job = jobs->GetJob(aufKeyObj(kCountPages));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->GetData().aufstas, 3);
    EXPECT_EQ(demosession::S(job->GetData().auferlbnuc), "ADMIN") << "finished for its submitter";
    EXPECT_FALSE(job->GetData().auferld.IsNull());
    // The date in the returned list row and the one in the database are compared as text, so the
    // caller's list has to show the very date that was stored.
    EXPECT_EQ(ZTWideToString(static_cast<const JobListRowData &>(*changed.GetAt(0)).finishedDate, 0).GetText(),
              Column("auferld", kCountPages));
    EXPECT_EQ(JobCount(kCountPages), 1);
}

TEST_F(JobMgrTest, FinishingWithoutJobListRowsReloadsTheJobs) {
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kBathroomDone}), 0), 0);
    // A second writer changed the done job under the held one.
    Sql("UPDATE auf SET aufbezc = 'Bathroom done twice' WHERE aufkeyi = " + std::to_string(kBathroomDone));
    ZTObjArr changed;
    // The held title is out of date after the direct update. As the job is already done, the
    // answer has no job-list rows to take over, and only a reload from the database can bring the
    // new title into the held job.
    ASSERT_EQ(jobs->SetJobsToDone(JobKeys({kBathroomDone}), changed), 0) << log.All();
    EXPECT_EQ(changed.GetCount(), 0) << "nothing was left to finish";
    EXPECT_EQ(demosession::S(jobs->GetJob(aufKeyObj(kBathroomDone))->GetData().aufbezc), "Bathroom done twice");
    EXPECT_EQ(JobCount(kBathroomDone), 1);
}

TEST_F(JobMgrTest, DeletedJobsLeaveTheStoresAndTheirChildrenAreReloaded) {
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kCheckBathroom, kCheckTiles}), 0), 0);
    ZTObjArr created, changed, deleted;
    // The same key is given twice, but the call below carries it once.
    ASSERT_EQ(jobs->DeleteJobs(JobKeys({kCheckBathroom, kCheckBathroom}), created, changed, deleted), 0) << log.All();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"JobsExtService.deleteJobs(sid=,jobKeys=15000504)"}));
    EXPECT_EQ(FirstKeys(deleted), (Keys{kCheckBathroom}));
    // The tiles job is a child of the deleted one. Its row changes because it loses its parent, so
    // it comes back as changed and its parent key is 0 after the reload.
    EXPECT_EQ(FirstKeys(changed), (Keys{kCheckTiles}));
    EXPECT_EQ(created.GetCount(), 0);
    EXPECT_EQ(JobCount(kCheckBathroom), -1);
    // Deleting the job has to clear its parts too, since they are held in stores of their own
    // under the same job key.
    EXPECT_EQ(CountIn(Job::kRecipientStore, aufKeyObj(kCheckBathroom)), -1);
    EXPECT_EQ(CountIn(Job::kAttachmentStore, aufKeyObj(kCheckBathroom)), -1);
    EXPECT_EQ(jobs->GetJob(aufKeyObj(kCheckTiles))->GetData().aufaufkeyi, 0) << "reloaded without its parent";
    EXPECT_EQ(Text("SELECT COUNT(*) FROM auf WHERE aufkeyi = " + std::to_string(kCheckBathroom)), "0");
}

TEST_F(JobMgrTest, TheJobsOfAnObjectAreFoundThroughItsWorkflowObject) {
    ZTObjArr created, changed, deleted;
    ASSERT_EQ(jobs->DeleteJobsOfElement(proKeyObj(kKettle, kVariant), created, changed, deleted), 0) << log.All();
    EXPECT_EQ(FirstKeys(deleted), (Keys{kKettlePhoto, kKettlePrice, kKettleText}));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM auf WHERE aufwobkeyi = " + std::to_string(kKettleWob)), "0");

    // An incomplete key, with 0 in either half, counts as nothing to do and gives 0. A complete
    // key whose object has no workflow object is an error. Both lookups by document must agree on
    // this.
    struct Case {
        dokKeyObj document;
        int32_t expected;
    };
    const Case cases[] = {
        {dokKeyObj(kKitchen, 0), 0},                              // no variant: nothing is asked
        {dokKeyObj(0, kVariant), 0},                              // no document
        {dokKeyObj(kHallway, kVariant), VESKNGERR_WOB_NOT_IN_DB}, // no workflow object
    };
    // Reading the calls also clears the record. This drops the delete sent above, so that the
    // empty list after the loop speaks for these cases alone.
    Calls();
    for (const Case &c : cases) {
        // Filled again in each pass, because the call of the pass before has emptied the list.
        ASSERT_EQ(deleted.Add(aufKeyObj(1)), 0);
        EXPECT_EQ(jobs->DeleteJobsOfDocument(c.document, created, changed, deleted), c.expected);
        EXPECT_EQ(deleted.GetCount(), 0);
        ZTObjArr found(aufKeyObj(1));
        EXPECT_EQ(jobs->GetJobsOfDocument(c.document, found), c.expected);
        EXPECT_EQ(found.GetCount(), 0);
    }
    EXPECT_TRUE(Calls().empty());
    // The kitchen's jobs are found the same way, and neither the server nor the rows hear of it.
    ZTObjArr found;
    ASSERT_EQ(jobs->GetJobsOfDocument(dokKeyObj(kKitchen, kVariant), found), 0) << log.All();
    EXPECT_EQ(FirstKeys(found), (Keys{kProofKitchen, kCountPages, kRetouch}));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Text("SELECT COUNT(*) FROM auf WHERE aufwobkeyi = " + std::to_string(kKitchenWob)), "3");
    // An element without jobs asks nothing either.
    EXPECT_EQ(jobs->DeleteJobsOfElement(proKeyObj(kKettle, kVariant), created, changed, deleted), 0);
    // The record was cleared before the loop, so its being empty here belongs to the second delete
    // for the kettle, which finds no jobs left.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(JobMgrTest, AFailedOperationLeavesEveryListEmptyAndTheStoresAsTheyWere) {
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kCheckBathroom}), 0), 0);
    ASSERT_EQ(server.Control("soap fail=JobsExtService.deleteJobs:1"), "ok\n");
    ZTObjArr created, changed, deleted;
    ASSERT_EQ(changed.Add(aufKeyObj(1)), 0);
    EXPECT_EQ(jobs->DeleteJobs(JobKeys({kCheckBathroom}), created, changed, deleted), 0x700C9);
    // Counts are not negative, so a sum of 0 means that all three lists are empty, including the
    // one that held a key before the call.
    EXPECT_EQ(created.GetCount() + changed.GetCount() + deleted.GetCount(), 0);
    EXPECT_EQ(JobCount(kCheckBathroom), 1);

    ASSERT_EQ(server.Control("soap fail=JobsExtService.setJobsToDone:1"), "ok\n");
    EXPECT_EQ(jobs->SetJobsToDone(JobKeys({kCheckBathroom}), changed), 0x700C9);
    EXPECT_EQ(changed.GetCount(), 0);
    // The held job keeps state 0, while a finished one has state 3. The stores may take over a new
    // state only after the server has confirmed it.
    EXPECT_EQ(jobs->GetJob(aufKeyObj(kCheckBathroom))->GetData().aufstas, 0);
}

TEST_F(JobMgrTest, ALostSessionIsLoggedInAgainAndTheCallRepeated) {
    ZTObjArr allowed;
    // This first call makes sure that a session exists. Without it there would be none to expire,
    // and the call under test would simply log in and be sent once.
    ASSERT_EQ(jobs->MaySetToDone(JobKeys({kProofKitchen}), allowed), 0) << log.All();
    Calls();
    ASSERT_EQ(server.Control("soap expire"), "ok\n");
    ASSERT_EQ(jobs->MaySetToDone(JobKeys({kCountPages}), allowed), 0) << log.All();
    EXPECT_EQ(FirstKeys(allowed), (Keys{kCountPages}));
    const std::string call = "JobsExtService.maySetToDone(sid=,jobKeys=15000502)";
    // The caller sees a single success. The refusal shows only here, as the same call recorded
    // twice.
    EXPECT_EQ(Calls(), (std::vector<std::string>{call, call})) << "refused once, then repeated in the new session";
}

TEST_F(JobMgrTest, WithoutTheServicesAddressNothingIsSent) {
    // Logged in first: the session's own address is kept, the jobs service's is never known.
    ASSERT_EQ(ClientWebServiceConnectMgr(ObjectModel()).Login(), 0) << log.All();
    // The address is removed only after the login, so the error expected below comes from the
    // missing jobs address and not from a failed login.
    services.url.clear();
    ZTWString message(u"stale");
    EXPECT_EQ(jobs->CheckLockedDocuments(JobKeys({kCheckBathroom}), message, 0), VESKNGERR_WS_JOBSEXT_CONFIG);
    EXPECT_EQ(message.GetLength(), 0);
    ZTObjArr created, changed, deleted;
    ASSERT_EQ(created.Add(aufKeyObj(1)), 0);
    EXPECT_EQ(jobs->DeleteJobs(JobKeys({kCheckBathroom}), created, changed, deleted), VESKNGERR_WS_JOBSEXT_CONFIG);
    // The output lists are cleared on this early failure too, before anything could be sent.
    EXPECT_EQ(created.GetCount(), 0);
    EXPECT_TRUE(Calls().empty());
}

} // namespace job_mgr_test
