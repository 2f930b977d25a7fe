// The Dunka job manager on the demo database: document jobs of the shelves' catalogues with
// folio pages, due dates and asset status, logo-variant jobs of a VL, and finishing logo-variant
// jobs through a stand-in of the product's job manager.
#include "base/core/container/ZTHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/aufData.h"
#include "managers/domain/dunka/DunkaJobMgrImpl.h"
#include "managers/domain/dunka/DunkaVLMgrImpl.h"
#include "managers/impl/IJobMgr.h"
#include "managers/objects/DunkaDocJobDetails.h"
#include "managers/objects/DunkaDocJobInfo.h"
#include "managers/objects/DunkaJobInfo.h"
#include "managers/objects/DunkaLvaJobInfo.h"
#include "managers/objects/Job.h"
#include "managers/objects/JobRecipients.h"
#include "managers/sql/SqlIdioms.h"
#include "tests/managers/domain/DunkaSession.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace dunka_job_mgr_test {

using namespace dunkasession;
using demosession::S;
using demosession::W;

constexpr int32_t kGardenPrint = 15400130, kKitchenPrint = 15400131;
constexpr int32_t kGardenJob = 15400400, kKitchenJob = 15400401;
constexpr int32_t kRedSunJob = 15400410, kBlueSunJob = 15400411, kDoneSunJob = 15400412;

std::string Day(const ZTDatum &date) {
    ZTString text;
    date.Format(text, "%Y-%m-%d");
    return std::string(text.GetText(), size_t(text.GetLength()));
}

// The product's job manager as far as finishing jobs needs it: jobs with their recipients as
// set up by the test, and what was set to done and released.
class JobMgr : public domaindoubles::Double<IJobMgr> {
public:
    using Double::Double;
    void AddJob(int32_t key, int16_t state, const char *recipient) {
        aufData row;
        row.aufkeyi = key;
        row.aufstas = state;
        jobs[key] = std::make_unique<Job>(context, row);
        auto recipients = std::make_unique<JobRecipients>(context, aufKeyObj(key));
        if (recipient)
            ZTDiscard(recipients->AddUser(W(recipient)),
                      "the test adds the recipients; the answer is not what it checks");
        people[key] = std::move(recipients);
    }
    int32_t LoadJobs(const ZTObjArr &, int32_t) override { return 0; }
    Job *GetJob(const aufKeyObj &key) override {
        auto found = jobs.find(key.aufkeyi);
        return found == jobs.end() ? nullptr : found->second.get();
    }
    JobRecipients *GetJobRecipients(const aufKeyObj &key) override {
        auto found = people.find(key.aufkeyi);
        return found == people.end() ? nullptr : found->second.get();
    }
    int32_t SetJobsToDone(const ZTObjArr &keys, ZTObjArr &) override {
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            done.push_back(SqlFirstKey(keys.GetAt(i)));
        return 0;
    }
    void ReleaseJobs(const ZTObjArr &keys) override { released += keys.GetCount(); }

    std::map<int32_t, std::unique_ptr<Job>> jobs;
    std::map<int32_t, std::unique_ptr<JobRecipients>> people;
    Keys done;
    int32_t released = 0;
};

class DunkaJobMgrTest : public DunkaSession {
protected:
    void SetUp() override {
        DunkaSession::SetUp();
        mgr = MadeManager<DunkaJobMgrImpl>(4826);
        ASSERT_NE(mgr, nullptr);
        ASSERT_EQ(MadeManager<DunkaVLMgrImpl>(4828)->LoadAll(0), 0);
    }

    int32_t LoadShelves(ZTHashTable &table) {
        ZTObjArr catalogs;
        catalogs.Add(katKeyObj(kGardenPrint));
        catalogs.Add(katKeyObj(kKitchenPrint));
        return mgr->LoadDocumentJobs(ktyKeyObj(kShelves), catalogs, table);
    }
    const DunkaDocJobInfo *DocJob(ZTHashTable &table, int32_t key) {
        ZTHashObj *found = table.Find(key);
        return found && static_cast<ZTObject *>(found)->GetClassId() == DunkaDocJobInfo::kClassId
                   ? static_cast<const DunkaDocJobInfo *>(found)
                   : nullptr;
    }
    Keys TableKeys(ZTHashTable &table) {
        Keys out;
        for (ZTHashObj *o = table.First(); o; o = table.Next())
            out.push_back(o->Hash());
        return Sorted(out);
    }

    shippedtexts::ShippedMessages texts{3}; // English
    DunkaJobMgrImpl *mgr = nullptr;
};

TEST_F(DunkaJobMgrTest, DocumentJobsCarryDocumentFileFolioDueDateAndAssets) {
    ZTHashTable table;
    ASSERT_EQ(LoadShelves(table), 0) << log.All();
    // The job that is done stays out.
    EXPECT_EQ(TableKeys(table), (Keys{kGardenJob, kKitchenJob}));

    const DunkaDocJobInfo *garden = DocJob(table, kGardenJob);
    ASSERT_NE(garden, nullptr);
    const DunkaDocJobDetails &g = garden->GetDetails();
    EXPECT_EQ(g.documentKey, 15400200);
    EXPECT_EQ(g.variantKey, 15400170);
    EXPECT_EQ(g.versionKey, 15400210);
    EXPECT_EQ(g.catalogKey, kGardenPrint);
    EXPECT_EQ(g.catalogNumber1, 4);
    EXPECT_EQ(g.catalogNumber2, 9);
    EXPECT_EQ(S(g.catalogName), "Garden print");
    EXPECT_EQ(S(g.variantName), "North");
    EXPECT_EQ(g.workflowStatus, 15401);
    EXPECT_EQ(g.workflowKey, 15400310);
    EXPECT_EQ(S(g.documentText1), "first");
    EXPECT_EQ(S(g.fileEditor), "EDITOR");
    EXPECT_EQ(S(g.fileChangedBy), "ADMIN");
    EXPECT_EQ(Day(g.fileDate), "2027-01-05");
    EXPECT_EQ(g.templateKey, 15400299);
    EXPECT_EQ(g.fileVersion, 4);
    EXPECT_EQ(std::string(g.font.name.GetText()), "Arial");
    EXPECT_EQ(g.font.value, 7);
    // Pages 3 to 6 are folio pages 101 to 104 of the catalogue's pagination.
    EXPECT_EQ(g.folioFirstPage, 101);
    EXPECT_EQ(g.folioLastPage, 104);
    // The workflow's planned end of the current status replaces the job's due date.
    EXPECT_EQ(Day(garden->GetJob().aufbisd), "2027-02-01");
    EXPECT_EQ(S(garden->GetJob().aufbezc), "Check garden");
    // An image with a delivered order, a PCS id with an open one, a PCS id reported ready.
    EXPECT_EQ(Sorted(Values(g.assetKeys)), (Keys{15400600, 1540000001, 1540000002}));
    EXPECT_EQ(S(g.assetStatusText), "2 of 3 assets are available");

    const DunkaDocJobInfo *kitchen = DocJob(table, kKitchenJob);
    ASSERT_NE(kitchen, nullptr);
    const DunkaDocJobDetails &k = kitchen->GetDetails();
    // No file row: the file fields stay empty; no pagination: no folio pages.
    EXPECT_EQ(k.fileEditor.GetLength(), 0);
    EXPECT_EQ(k.fileVersion, 0);
    EXPECT_EQ(k.templateKey, 15400298);
    EXPECT_EQ(k.folioFirstPage, 0);
    EXPECT_EQ(k.folioLastPage, 0);
    // The planned end of the status before the job's end status.
    EXPECT_EQ(Day(kitchen->GetJob().aufbisd), "2027-03-03");
    EXPECT_EQ(S(k.assetStatusText), "0 of 0 assets are available");
}

TEST_F(DunkaJobMgrTest, FolioPagesAndDueDatesFallBackToTheDocumentAndJob) {
    Sql("UPDATE pag SET pagpags = 0 WHERE pagdokkeyi = 15400200;"
        "UPDATE wfs SET wfsetsd = NULL WHERE wfswobkeyi = 15400300");
    ZTHashTable table;
    ASSERT_EQ(LoadShelves(table), 0) << log.All();
    const DunkaDocJobInfo *garden = DocJob(table, kGardenJob);
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(garden->GetDetails().folioFirstPage, 3);
    EXPECT_EQ(garden->GetDetails().folioLastPage, 6);
    EXPECT_EQ(Day(garden->GetJob().aufbisd), "2027-01-10");
}

TEST_F(DunkaJobMgrTest, AFailedLoadLeavesNoneOfItsEntries) {
    ZTHashTable table;
    aufData other;
    other.aufkeyi = 99;
    ASSERT_EQ(table.Insert(new DunkaLvaJobInfo(other, 1, 2, W("a"), W("b"), 0)), 0);
    Sql("DROP TABLE wfs_pcsmgt");
    EXPECT_NE(LoadShelves(table), 0);
    EXPECT_EQ(TableKeys(table), (Keys{99}));
    // Without catalogues nothing is read.
    ZTObjArr none;
    EXPECT_EQ(mgr->LoadDocumentJobs(ktyKeyObj(kShelves), none, table), 0);
    EXPECT_EQ(TableKeys(table), (Keys{99}));
}

TEST_F(DunkaJobMgrTest, LogoVariantJobsOfAVLAndOfNone) {
    ZTHashTable table;
    ASSERT_EQ(mgr->LoadLogoVariantJobs(ktyKeyObj(kShelves), table), 0) << log.All();
    EXPECT_EQ(TableKeys(table), (Keys{kRedSunJob, kBlueSunJob}));
    const auto *red = static_cast<const DunkaLvaJobInfo *>(table.Find(kRedSunJob));
    EXPECT_EQ(red->GetKind(), 2);
    EXPECT_EQ(red->GetLogoVariantKey(), 15400830);
    EXPECT_EQ(red->GetLogoKey(), 15400810);
    EXPECT_EQ(red->GetReferenceType(), 3);
    EXPECT_EQ(S(red->GetDisplayText()), "Sun/Sun red");

    // Catalogue type 0: only the jobs for no VL.
    ZTHashTable none;
    ASSERT_EQ(mgr->LoadLogoVariantJobs(ktyKeyObj(0), none), 0);
    EXPECT_EQ(TableKeys(none), (Keys{kBlueSunJob}));
}

TEST_F(DunkaJobMgrTest, FinishingAJobMakesTheUserARecipientAndClosesTheOrder) {
    auto *jobs = new JobMgr(ObjectModel());
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IJobMgr::kInterfaceId, jobs), 0);
    jobs->AddJob(kRedSunJob, 1, "ADMIN");
    ZTObjArr keys, finished;
    keys.Add(aufKeyObj(kRedSunJob));
    ASSERT_EQ(mgr->FinishLogoVariantJobs(keys, finished), 0) << log.All();
    EXPECT_EQ(Values(finished), (Keys{kRedSunJob}));
    EXPECT_EQ(jobs->done, (Keys{kRedSunJob}));
    EXPECT_EQ(jobs->released, 1);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM afn WHERE afnaufkeyi = 15400410 AND afnbnunamc = 'EDITOR'"), "1");
    // The attached variant of reference type 3 becomes type 2; its order is delivered.
    EXPECT_EQ(Text("SELECT reftype FROM wfs_imgmgt WHERE glbimgid = 15400830"), "2");
    EXPECT_EQ(Text("SELECT pjostas || '/' || pjootys FROM pjo WHERE pjokeyi = 15400710"), "1/2");
}

TEST_F(DunkaJobMgrTest, AJobThatIsDoneStopsTheRunAfterTheOnesBefore) {
    auto *jobs = new JobMgr(ObjectModel());
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IJobMgr::kInterfaceId, jobs), 0);
    jobs->AddJob(kBlueSunJob, 2, "EDITOR");
    jobs->AddJob(kDoneSunJob, 3, nullptr);
    ZTObjArr keys, finished;
    keys.Add(aufKeyObj(kBlueSunJob));
    keys.Add(aufKeyObj(kDoneSunJob));
    keys.Add(aufKeyObj(kRedSunJob));
    EXPECT_EQ(mgr->FinishLogoVariantJobs(keys, finished), 0xF0002);
    EXPECT_EQ(Values(finished), (Keys{kBlueSunJob}));
    EXPECT_EQ(jobs->done, (Keys{kBlueSunJob}));
    EXPECT_EQ(jobs->released, 3);
    // A recipient already: no row; not one: the row comes before the refusal.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM afn WHERE afnaufkeyi = 15400411"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM afn WHERE afnaufkeyi = 15400412 AND afnbnunamc = 'EDITOR'"), "1");
    // Reference type 1 is left alone; the order of the finished job is delivered.
    EXPECT_EQ(Text("SELECT reftype FROM wfs_imgmgt WHERE glbimgid = 15400831"), "1");
    EXPECT_EQ(Text("SELECT pjostas || '/' || pjootys FROM pjo WHERE pjokeyi = 15400711"), "1/1");
}

} // namespace dunka_job_mgr_test
