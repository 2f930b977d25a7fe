// The automation manager on the demo database: job settings loaded for clusters or all, with
// their check configurations; selections and names; jobs queued once with the engine's
// defaults and the setting's priority; the jobs a workflow status asks for.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aquData.h"
#include "datamodel/crmData.h"
#include "datamodel/jseData.h"
#include "datamodel/kavData.h"
#include "datamodel/dvaData.h"
#include "datamodel/pavData.h"
#include "datamodel/staData.h"
#include "managers/domain/job/AutomatMgrImpl.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/AutomatJobSettingSelector.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace automat_mgr_test {

using demosession::S;
using demosession::W;

// The automation's rows in the demo data have their keys between 15300000 and 15399999; the
// clean-up and the job queries select by that range.
constexpr int32_t kNorthCluster = 15300101, kSouthCluster = 15300102;
constexpr int32_t kPdf = 15300201, kCollect = 15300202, kCollectLow = 15300203, kPreview = 15300204, kEProof = 15300205,
                  kCertified = 15300206, kReport = 15300207, kPostScript = 15300208, kResample = 15300209;
constexpr int16_t kStatus = 15300;
constexpr int32_t kOverset = 15300311, kImages = 15300312, kFonts = 15300313;
constexpr int32_t kDocVariant = 15300501, kCatalogVariant = 15300502, kPagination = 15300503;

ZTKeyArr Keys(std::initializer_list<int32_t> values) {
    ZTKeyArr out;
    for (int32_t v : values)
        out.Add(v);
    return out;
}

// Turns a selection into a set for membership checks. Order and duplicates are lost, so it does
// not suit tests about either. The elements must be jseKeyObj, as the cast is not checked.
std::set<int32_t> KeySet(const ZTObjArr &keys) {
    std::set<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.insert(static_cast<const jseKeyObj *>(keys.GetAt(i))->jsekeyi);
    return out;
}

class AutomatMgrTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        automat = MadeManager<AutomatMgrImpl>(IAutomatMgr::kInterfaceId);
        ASSERT_NE(automat, nullptr) << "made at login";
        // Removes the queued jobs of these settings only, so that the tests can count from zero
        // while other rows of the queue stay.
        Sql("DELETE FROM aqu WHERE aqujsekeyi BETWEEN 15300000 AND 15399999");
    }

    // Takes everything that follows FROM, including a WHERE clause.
    int Count(const std::string &fromWhere) { return std::stoi(Text("SELECT COUNT(*) FROM " + fromWhere)); }
    // Counts the whole setting store, including settings of the demo data that no test names.
    int32_t Held() { return ObjectMgr(ObjectModel(), AutomatMgrImpl::kSettingStore).GetCount(); }
    // Asks only for the given keys, so that expectations can be written out without knowing the
    // other settings in the demo data.
    std::set<int32_t> HeldOf(const std::set<int32_t> &wanted) {
        std::set<int32_t> out;
        for (int32_t key : wanted)
            if (automat->GetJobSetting(jseKeyObj(key)))
                out.insert(key);
        return out;
    }
    // A function with a result cannot use ASSERT, so a setting that is not held is reported with
    // EXPECT and gives an empty list. The keys are sorted because the order of attachment is not
    // under test; duplicates stay, so a configuration attached twice would show.
    std::vector<int32_t> Checks(int32_t setting) {
        std::vector<int32_t> out;
        AutomatJobSetting *held = automat->GetJobSetting(jseKeyObj(setting));
        EXPECT_NE(held, nullptr);
        if (!held)
            return out;
        const ZTObjArr &checks = held->GetAttachedObjects();
        for (int32_t i = 0; i < checks.GetCount(); ++i)
            out.push_back(static_cast<const crmData *>(checks.GetAt(i))->crmkeyi);
        std::sort(out.begin(), out.end());
        return out;
    }
    // The queued jobs of the automation's settings: setting, type, three parameters, priority.
    std::vector<std::vector<std::string>> Jobs() {
        // Callers use the column positions: 1 is the job type, 2 to 4 are the parameters and 5 is
        // the priority. Ordering by key gives the jobs in ascending key order.
        return demosession::QueryRows(m_file, "SELECT aqujsekeyi, aqujobs, aqulf1i, aqulf2i, aqulf3i, aqupris FROM aqu "
                                              "WHERE aqujsekeyi BETWEEN 15300000 AND 15399999 ORDER BY aqukeyi");
    }

    AutomatMgrImpl *automat = nullptr;
};

TEST_F(AutomatMgrTest, LoadsEverySettingWithoutClustersAndKeepsTheTypeNameOrder) {
    ASSERT_EQ(automat->LoadJobSettings(nullptr), 0) << log.All();
    EXPECT_EQ(Held(), Count("jse"));

    ZTObjArr keys;
    // Type 0 stands for no restriction, so the selection has as many keys as the table has
    // settings.
    ASSERT_EQ(automat->SelectJobSettingsOfType(0, keys), 0);
    ASSERT_EQ(keys.GetCount(), Count("jse"));
    for (int32_t i = 1; i < keys.GetCount(); ++i) {
        const jseData &a = automat->GetJobSetting(*static_cast<const jseKeyObj *>(keys.GetAt(i - 1)))->GetData();
        const jseData &b = automat->GetJobSetting(*static_cast<const jseKeyObj *>(keys.GetAt(i)))->GetData();
        // Compares neighbours by type and, within the same type, by name. Equal names may follow
        // each other in either order.
        ASSERT_TRUE(a.jsetyps < b.jsetyps || (a.jsetyps == b.jsetyps && a.jsebezc.Compare(b.jsebezc) <= 0))
            << S(a.jsebezc) << " before " << S(b.jsebezc);
    }

    // A second load starts from an empty store.
    ASSERT_EQ(automat->LoadJobSettings(nullptr), 0);
    EXPECT_EQ(Held(), Count("jse"));
}

TEST_F(AutomatMgrTest, LoadsTheSettingsOfTheClustersAndThoseWithoutAnyOnce) {
    const std::set<int32_t> mine = {kPdf,       kCollect, kCollectLow, kPreview, kEProof,
                                    kCertified, kReport,  kPostScript, kResample};
    // Counts the settings without any cluster assignment. They are loaded for every choice of
    // clusters, so the expected totals below are this number plus those of the chosen clusters.
    const std::string unclustered =
        "jse WHERE NOT EXISTS (SELECT 1 FROM ocz WHERE ocztyps = 3000 AND oczobjkeyi = jsekeyi)";

    const ZTKeyArr north = Keys({kNorthCluster});
    ASSERT_EQ(automat->LoadJobSettings(&north), 0) << log.All();
    // Only the e-proof setting is missing, since it belongs to the south cluster alone.
    EXPECT_EQ(HeldOf(mine),
              (std::set<int32_t>{kPdf, kCollect, kCollectLow, kPreview, kCertified, kReport, kPostScript, kResample}));
    EXPECT_EQ(Held(), Count(unclustered) + 2);

    // The collect setting sits in both clusters and is held once.
    const ZTKeyArr both = Keys({kNorthCluster, kSouthCluster});
    ASSERT_EQ(automat->LoadJobSettings(&both), 0);
    EXPECT_EQ(HeldOf(mine), mine);
    // The north cluster adds two settings and the south cluster only the e-proof, because the
    // collect setting is already there. Holding it once per cluster would give 4 and not 3.
    EXPECT_EQ(Held(), Count(unclustered) + 3);

    // No clusters: every setting.
    const ZTKeyArr none;
    // An empty list means the same as a null pointer; it does not limit the load to the settings
    // without a cluster.
    ASSERT_EQ(automat->LoadJobSettings(&none), 0);
    EXPECT_EQ(Held(), Count("jse"));
}

TEST_F(AutomatMgrTest, CollectsTheChecksOfAssignedAndNamedGroupsOnce) {
    ASSERT_EQ(automat->LoadJobSettings(nullptr), 0) << log.All();
    EXPECT_EQ(Checks(kPdf), (std::vector<int32_t>{kOverset, kImages})) << "assigned group";
    // Named with blanks around the names; the shared configuration once; an unknown name adds nothing.
    EXPECT_EQ(Checks(kPreview), (std::vector<int32_t>{kOverset, kImages, kFonts}));
    // Checks also reports a setting that is not held, so the empty list here means a loaded
    // setting without configurations.
    EXPECT_TRUE(Checks(kReport).empty());
}

TEST_F(AutomatMgrTest, NamesTheSettingsOfATypeInOrder) {
    ASSERT_EQ(automat->LoadJobSettings(nullptr), 0) << log.All();
    LBArray2 names;
    // The entry is put in beforehand to show that the call empties the list; if it stayed, the
    // count below would be one too high.
    ASSERT_EQ(names.Add(W("stale"), 1), 0);
    ASSERT_EQ(automat->GetJobSettingNamesOfType(18, names), 0);
    const auto expected = demosession::QueryRows(m_file, "SELECT jsekeyi, jsebezc FROM jse WHERE jsetyps = 18 "
                                                         "ORDER BY jsebezc");
    // Has to stop the test when the counts differ, because the loop uses the same index on both
    // lists.
    ASSERT_EQ(names.GetCount(), static_cast<int32_t>(expected.size()));
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        EXPECT_EQ(std::to_string(names.GetKeyAt(i)), expected[size_t(i)][0]);
        EXPECT_EQ(S(*names.GetTextAt(i)), expected[size_t(i)][1]);
    }

    ZTObjArr keys;
    ASSERT_EQ(automat->SelectJobSettings(AutomatJobSettingSelector(16), keys, 1), 0);
    EXPECT_EQ(KeySet(keys).count(kEProof), 1u);
    // A key without a setting gives null and no error, so callers have to test the pointer.
    EXPECT_EQ(automat->GetJobSetting(jseKeyObj(15399999)), nullptr);
}

TEST_F(AutomatMgrTest, QueuesAJobOnceWithTheEngineDefaults) {
    ASSERT_EQ(automat->LoadJobSettings(nullptr), 0) << log.All();
    // Fills the fields that belong to the engine with values that must not survive: 9 tries become
    // 3, aquspes 1 becomes 0, the worker and the error text are emptied, and key 77 gives way to a
    // new one.
    aquData row;
    row.aqujobs = 11;
    row.aqujsekeyi = kPdf;
    row.aqulf1i = kDocVariant;
    row.aqutrys = 9;
    row.aquspes = 1;
    row.aquwrkc = W("someone");
    row.aquerrc = W("old error");
    row.aqukeyi = 77;
    // Starts at 123 so that a key the call did not write could be told from one it set.
    aquKeyObj key(123);
    ASSERT_EQ(automat->AddJob(row, &key), 0) << log.All();
    ASSERT_GT(key.aqukeyi, 0);
    EXPECT_NE(key.aqukeyi, 77);
    const auto stored = demosession::QueryRows(
        m_file, "SELECT aqutrys, aquspes, COALESCE(aquwrkc, ''), COALESCE(aquerrc, ''), aqutf1c, aqupris, "
                "aqunxtd IS NOT NULL FROM aqu WHERE aqukeyi = " +
                    std::to_string(key.aqukeyi));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], (std::vector<std::string>{"3", "0", "", "", "EDITOR", "5", "1"}));

    // An equal job waits already: nothing more, no key.
    aquKeyObj again(123);
    ASSERT_EQ(automat->AddJob(row, &again), 0);
    // A job that is already waiting also returns 0; only the key, set back from 123 to 0, tells
    // the caller that nothing was queued.
    EXPECT_EQ(again.aqukeyi, 0);
    EXPECT_EQ(Jobs().size(), 1u);

    // Once a worker holds it, an equal job is queued anew.
    Sql("UPDATE aqu SET aquwrkc = 'worker1' WHERE aqukeyi = " + std::to_string(key.aqukeyi));
    // The row is the same as before. What has changed is the worker name in the queued job, so
    // only jobs that no worker has taken count as duplicates.
    ASSERT_EQ(automat->AddJob(row, &again), 0);
    EXPECT_GT(again.aqukeyi, key.aqukeyi);
    EXPECT_EQ(Jobs().size(), 2u);
}

TEST_F(AutomatMgrTest, TakesThePriorityOfTheHeldSetting) {
    struct Case {
        int16_t type;
        int32_t setting;
        int16_t given;
        const char *queued;
    };
    // The collect setting has priority 5: a job of type 18 is queued with 4, one of type 11 with
    // 5. The low setting has -2 and stays there, where one less would be -3. The last key has no
    // setting, so the priority given with the job is kept.
    const Case cases[] = {
        {18, kCollect, 0, "4"},     // collecting runs one behind its setting's priority
        {18, kCollectLow, 0, "-2"}, // below -1 it stays
        {11, kCollect, 0, "5"},     // other types take the priority as it is
        {11, 15399999, 7, "7"},     // no held setting: as given
    };
    ASSERT_EQ(automat->LoadJobSettings(nullptr), 0) << log.All();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        // Empties the queue in each round so that the one job found is the one just added.
        Sql("DELETE FROM aqu WHERE aqujsekeyi BETWEEN 15300000 AND 15399999");
        aquData row;
        row.aqujobs = c.type;
        row.aqujsekeyi = c.setting;
        row.aqupris = c.given;
        // The key is optional; a null pointer leaves out the answer but not the job.
        ASSERT_EQ(automat->AddJob(row, nullptr), 0) << log.All();
        const auto jobs = Jobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0][5], c.queued);
    }
}

TEST_F(AutomatMgrTest, EachTypedJobFillsItsTypeAndParameters) {
    const dvaKeyObj doc(kDocVariant);
    const kavKeyObj variant(kCatalogVariant);
    const pavKeyObj pagination(kPagination);
    const staKeyObj status(kStatus);
    const jseKeyObj setting(kReport);
    const std::string d = std::to_string(kDocVariant), v = std::to_string(kCatalogVariant),
                      p = std::to_string(kPagination), s = std::to_string(kReport);
    // The calls are stored as functions and run in the loop, after the queue has been emptied for
    // their round.
    struct Case {
        const char *name;
        std::function<int32_t()> add;
        std::vector<std::string> job;
    };
    // Every call uses the report setting, so the job type has to come from the method and not from
    // the setting. Methods without a pagination leave 0 in the third parameter, except the
    // certified document, which puts the status there.
    const Case cases[] = {
        {"pdf", [&] { return automat->AddPdfExportJob(doc, variant, pagination, setting); }, {s, "11", d, v, p}},
        {"postscript",
         [&] { return automat->AddPostScriptExportJob(doc, variant, pagination, setting); },
         {s, "15", d, v, p}},
        {"resample", [&] { return automat->AddResampleJob(doc, variant, setting); }, {s, "32", d, v, "0"}},
        {"preview", [&] { return automat->AddDocPreviewJob(doc, variant, pagination, setting); }, {s, "12", d, v, p}},
        {"report", [&] { return automat->AddDocVariantsReportJob(doc, variant, setting); }, {s, "13", d, v, "0"}},
        {"variant pdf",
         [&] { return automat->AddVariantPdfJob(doc, variant, pagination, setting); },
         {s, "14", d, v, p}},
        {"e-proof", [&] { return automat->AddEProofJob(doc, variant, setting); }, {s, "16", d, v, "0"}},
        {"certified",
         [&] { return automat->AddCertifiedDocJob(doc, variant, status, setting); },
         {s, "17", d, v, std::to_string(kStatus)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM aqu WHERE aqujsekeyi BETWEEN 15300000 AND 15399999");
        ASSERT_EQ(c.add(), 0) << log.All();
        const auto jobs = Jobs();
        ASSERT_EQ(jobs.size(), 1u);
        // Leaves out the last column, the priority, which has its own test.
        EXPECT_EQ(std::vector<std::string>(jobs[0].begin(), jobs[0].begin() + 5), c.job);
    }
}

TEST_F(AutomatMgrTest, AStatusQueuesTheJobsOfItsHeldSettings) {
    const dvaKeyObj doc(kDocVariant);
    const kavKeyObj variant(kCatalogVariant);
    const pavKeyObj pagination(kPagination);
    const std::string d = std::to_string(kDocVariant), v = std::to_string(kCatalogVariant),
                      p = std::to_string(kPagination);
    // Sorted as text, which for these two-digit types is also the numeric order. A type queued
    // twice would appear twice.
    auto typesQueued = [&] {
        std::vector<std::string> out;
        for (const auto &job : Jobs())
            out.push_back(job[1]);
        std::sort(out.begin(), out.end());
        return out;
    };

    ASSERT_EQ(automat->LoadJobSettings(nullptr), 0) << log.All();
    ASSERT_EQ(automat->AddJobsForStatus(doc, variant, pagination, staKeyObj(kStatus), nullptr), 0) << log.All();
    // The report setting (13) asks for nothing here.
    EXPECT_EQ(typesQueued(), (std::vector<std::string>{"11", "12", "16", "17"}));
    for (const auto &job : Jobs()) {
        EXPECT_EQ(job[2], d);
        EXPECT_EQ(job[3], v);
        // Types 11 and 12 carry the pagination as third parameter, 17 carries the status, and 16
        // has none and stores 0.
        const bool third = job[1] == "11" || job[1] == "12" || job[1] == "17";
        EXPECT_EQ(job[4], job[1] == "17" ? std::to_string(kStatus) : third ? p : "0") << job[1];
    }

    // Excluded types are left out.
    Sql("DELETE FROM aqu WHERE aqujsekeyi BETWEEN 15300000 AND 15399999");
    // The list names job types, not settings: without 12 and 17, the types 11 and 16 remain of the
    // four.
    const ZTKeyArr excluded = Keys({12, 17});
    ASSERT_EQ(automat->AddJobsForStatus(doc, variant, pagination, staKeyObj(kStatus), &excluded), 0);
    EXPECT_EQ(typesQueued(), (std::vector<std::string>{"11", "16"}));

    // A setting the automation did not load (the e-proof, only in the south cluster) is passed over.
    Sql("DELETE FROM aqu WHERE aqujsekeyi BETWEEN 15300000 AND 15399999");
    const ZTKeyArr north = Keys({kNorthCluster});
    // Loading again replaces the held settings, so type 16 drops out of the result although the
    // status itself is unchanged.
    ASSERT_EQ(automat->LoadJobSettings(&north), 0);
    ASSERT_EQ(automat->AddJobsForStatus(doc, variant, pagination, staKeyObj(kStatus), nullptr), 0);
    EXPECT_EQ(typesQueued(), (std::vector<std::string>{"11", "12", "17"}));
}

TEST_F(AutomatMgrTest, TheProxyReachesTheManager) {
    // Built from the factory alone, so the settings are loaded and read through the registered
    // interface and not through the fixture's pointer.
    AutomatMgr proxy(factory);
    ASSERT_EQ(proxy.LoadJobSettings(nullptr), 0) << log.All();
    LBArray2 names;
    ASSERT_EQ(proxy.GetJobSettingNamesOfType(17, names), 0);
    ASSERT_GE(names.GetCount(), 1);
    // FindKey gives a position, so 0 already counts as found.
    EXPECT_GE(names.FindKey(kCertified), 0);
}

} // namespace automat_mgr_test
