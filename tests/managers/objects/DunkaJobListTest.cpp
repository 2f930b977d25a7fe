// The job lists of the Dunka edition: which entries a job selector takes and in which order,
// and the open correction marks of the jobs' documents counted per job and kind on the demo
// database.
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aufData.h"
#include "managers/objects/DunkaDocJobDetails.h"
#include "managers/objects/DunkaDocJobInfo.h"
#include "managers/objects/DunkaLvaJobInfo.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/objects/DunkaJobInfo.h"
#include "managers/selectors/DunkaJobSelector.h"
#include "managers/sql/JobDocCorrCounter.h"
#include "managers/sql/JobDocCorrCounterArr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace dunka_job_list_test {

aufData JobRow(int32_t key, int32_t dueDay) {
    aufData row;
    row.aufkeyi = key;
    EXPECT_EQ(row.aufbisd.SetFromTm(126, 4, dueDay, 0, 0, 0), 0);
    return row;
}

std::unique_ptr<DunkaDocJobInfo> DocJob(int32_t key, int32_t dueDay, int32_t document, int32_t variant,
                                        int32_t number1, int32_t catalog, int32_t firstPage, int32_t folioPage = 0) {
    DunkaDocJobDetails details;
    details.documentKey = document;
    details.variantKey = variant;
    details.catalogNumber1 = number1;
    details.catalogKey = catalog;
    details.firstPage = firstPage;
    details.folioFirstPage = folioPage;
    return std::make_unique<DunkaDocJobInfo>(JobRow(key, dueDay), details);
}

std::unique_ptr<DunkaLvaJobInfo> LogoJob(int32_t key, int32_t dueDay) {
    return std::make_unique<DunkaLvaJobInfo>(JobRow(key, dueDay), 70, 7, ZTWString(u"red"), ZTWString(u"Sun"), 1);
}

// The job keys of the accepted entries in the selector's order.
std::vector<int32_t> Select(const DunkaJobSelector &selector, const std::vector<const ZTObject *> &entries) {
    std::vector<const ZTObject *> taken;
    for (const ZTObject *entry : entries)
        if (selector.Match(entry))
            taken.push_back(entry);
    std::sort(taken.begin(), taken.end(),
              [&](const ZTObject *a, const ZTObject *b) { return selector.Compare(a, b) < 0; });
    std::vector<int32_t> keys;
    for (const ZTObject *entry : taken)
        keys.push_back(entry->HashValue());
    return keys;
}

class DunkaJobListEntries : public ::testing::Test {
protected:
    void SetUp() override {
        // Document jobs on two documents and variants; two catalogues with their numbers.
        owned.push_back(DocJob(40, 9, 500, 11, 2, 800, 5));
        owned.push_back(DocJob(10, 3, 500, 12, 1, 900, 7));
        owned.push_back(DocJob(30, 3, 501, 11, 1, 900, 3));
        // Its pagination puts it on page 2, before document 501's page 3.
        owned.push_back(DocJob(35, 1, 502, 11, 1, 900, 12, 2));
        owned.push_back(LogoJob(25, 1));
        owned.push_back(LogoJob(5, 20));
        for (const auto &entry : owned)
            entries.push_back(entry.get());
    }

    std::vector<std::unique_ptr<DunkaJobInfo>> owned;
    std::vector<const ZTObject *> entries;
};

TEST_F(DunkaJobListEntries, KindAndKeysChooseTheEntries) {
    const struct {
        int32_t kind, document, variant;
        std::set<int32_t> expected;
    } cases[] = {
        {3, 0, 0, {40, 10, 30, 35, 25, 5}},
        {1, 0, 0, {40, 10, 30, 35}},
        {2, 0, 0, {25, 5}},
        {3, 500, 0, {40, 10}},
        {3, 500, 12, {10}},
        {3, 0, 11, {40, 30, 35}},
        // A logo-variant job has no document: a document or variant key never takes it.
        {2, 500, 0, {}},
        {2, 0, 11, {}},
        {1, 777, 0, {}},
        {4, 0, 0, {}},
    };
    for (const auto &c : cases) {
        const DunkaJobSelector selector(c.kind, c.document, c.variant, 0);
        const std::vector<int32_t> got = Select(selector, entries);
        EXPECT_EQ(std::set<int32_t>(got.begin(), got.end()), c.expected)
            << c.kind << " " << c.document << " " << c.variant;
        EXPECT_EQ(got.size(), c.expected.size());
    }
    // Other objects in a store are no entries.
    EXPECT_EQ(DunkaJobSelector(3, 0, 0, 0).Match(nullptr), 0);
}

TEST_F(DunkaJobListEntries, OrdersByDueDateOrCataloguePageThenJobKey) {
    const struct {
        int32_t order;
        std::vector<int32_t> expected;
    } cases[] = {
        // Equal due dates come by job key.
        {1, {25, 35, 10, 30, 40, 5}},
        // Catalogue number, catalogue, first page; logo-variant jobs after, among themselves by key.
        {2, {35, 30, 10, 40, 5, 25}},
        {0, {5, 10, 25, 30, 35, 40}},
        {7, {5, 10, 25, 30, 35, 40}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Select(DunkaJobSelector(3, 0, 0, c.order), entries), c.expected) << c.order;

    // Keys far apart do not overflow into the wrong order.
    auto low = DocJob(-2000000000, 1, 1, 1, -2000000000, 1, 1);
    auto high = DocJob(2000000000, 1, 1, 1, 2000000000, 1, 1);
    for (int32_t order : {0, 1, 2}) {
        const DunkaJobSelector selector(3, 0, 0, order);
        EXPECT_LT(selector.Compare(low.get(), high.get()), 0) << order;
        EXPECT_GT(selector.Compare(high.get(), low.get()), 0) << order;
    }
}

TEST_F(DunkaJobListEntries, ClonesKeepRowDetailsAndKind) {
    std::unique_ptr<ZTObject> copy(owned[3]->Clone());
    const DunkaJobInfo *info = DunkaJobInfo::From(copy.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetKind(), 1);
    EXPECT_EQ(copy->GetClassId(), 4576);
    const DunkaDocJobDetails &details = static_cast<const DunkaDocJobInfo *>(info)->GetDetails();
    EXPECT_EQ(details.documentKey, 502);
    EXPECT_EQ(details.GetListFirstPage(), 2);
    EXPECT_EQ(info->GetJob().aufbisd.Compare(owned[3]->GetJob().aufbisd), 0);

    std::unique_ptr<ZTObject> logo(owned[4]->Clone());
    EXPECT_EQ(logo->GetClassId(), 4577);
    EXPECT_EQ(DunkaJobInfo::From(logo.get())->GetKind(), 2);
    EXPECT_EQ(DunkaJobInfo::From(logo.get())->GetDisplayText(), ZTWString(u"Sun/red"));

    auto doc = DocJob(1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(doc->AddAssetKey(9), 0);
    EXPECT_EQ(doc->AddAssetKey(9), 0);
    EXPECT_EQ(doc->AddAssetKey(4), 0);
    EXPECT_EQ(doc->GetDetails().assetKeys.GetCount(), 2);
}

TEST(JobDocCorrCounterRecord, InitSetsAllMembersAndNewItemsAreEmpty) {
    JobDocCorrCounterArr counters;
    JobDocCorrCounter item;
    ASSERT_EQ(counters.Add(item), 0);
    item.Init(9300701, 8, 3);
    ASSERT_EQ(counters.Add(item), 0);
    ASSERT_EQ(counters.GetCount(), 2);
    EXPECT_EQ(std::make_tuple(counters[0].job, counters[0].symbol, counters[0].count), std::make_tuple(0, 0, 0));
    EXPECT_EQ(std::make_tuple(counters[1].job, counters[1].symbol, counters[1].count), std::make_tuple(9300701, 8, 3));
}

class JobCorrectionCounters : public demosession::EditorSession {};

TEST_F(JobCorrectionCounters, OpenPageMarksOfTheJobsDocumentVariantsOncePerKind) {
    ZTObjArr jobs;
    for (int32_t key : {9300701, 9300702, 9300703})
        jobs.Add(aufKeyObj(key));
    JobDocCorrCounterArr counters;
    JobDocCorrCounter stale; // whatever the array held goes
    stale.Init(1, 1, 1);
    ASSERT_EQ(counters.Add(stale), 0);
    ASSERT_EQ(ClientKorMgr(factory).LoadJobMarkSymbols(jobs, counters), 0) << log.All();
    std::set<std::tuple<int32_t, int32_t, int32_t>> found;
    for (int32_t i = 0; i < counters.GetCount(); ++i)
        found.insert({counters[i].job, counters[i].symbol, counters[i].count});
    // Marks of all variants count for both jobs, a variant's own only for its job, a kind found
    // twice once; done marks, marks of a status data set and marks that are no page marks not
    // at all; the image job has no document.
    const std::set<std::tuple<int32_t, int32_t, int32_t>> expected = {
        {9300701, 1, 1}, {9300701, 3, 1}, {9300701, 9, 1}, {9300702, 1, 1}, {9300702, 8, 1}, {9300702, 9, 1},
    };
    EXPECT_EQ(found, expected);
    EXPECT_EQ(counters.GetCount(), int32_t(expected.size()));
}

} // namespace dunka_job_list_test
