// The job search and the asset search against the stand-in's jobs and asset services on the demo
// database: what the preload calls send, the counts of their answers, the pages of found jobs
// and the job cache the first page starts afresh, the asset criteria as they travel and the kept
// asset keys.
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/JobListRowData.h"
#include "datamodel/JobUserCriteriumData.h"
#include "datamodel/dokData.h"
#include "datamodel/searchItem2Data.h"
#include "datamodel/stringstringData.h"
#include "managers/domain/job/AssetSearchMgrImpl.h"
#include "managers/domain/job/JobProcedures.h"
#include "managers/domain/job/JobSearchMgrImpl.h"
#include "managers/domain/job/SearchAssetsByUserCriteriumProcedure.h"
#include "managers/impl/AssetSearchCriterium.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/JobSession.h"

#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace job_search_test {

using namespace jobsession;
using Keys = std::vector<int32_t>;
using Lines = std::vector<std::string>;

// Search field ids of the image browser: the asset's name and its creation date.
constexpr int32_t kNameField = 0, kCreatedField = 5;

class JobSearchTest : public JobSession {
protected:
    void SetUp() override {
        JobSession::SetUp();
        // An ASSERT in the base SetUp leaves only that function, so without this check the
        // managers would be looked up in a session that never started.
        if (HasFatalFailure())
            return;
        search = MadeManager<JobSearchMgrImpl>(IJobSearchMgr::kInterfaceId);
        assets = MadeManager<AssetSearchMgrImpl>(IAssetSearchMgr::kInterfaceId);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(search, nullptr) << "made at login";
        ASSERT_NE(assets, nullptr) << "made at login";
    }

    // The jobs' due and start dates of the date searches, around the service's clock pinned to
    // 2027-01-02 10:00:00 UTC.
    void PinDueDates() {
        // The first statement clears the dates of all jobs, so just four have a due date
        // afterwards. At the pinned 10:00, 501 was due the day before and 504 the month before;
        // 502 is due at 18:00 the same day and so not yet overdue; 503 was due at 08:00 and is
        // both due today and overdue, though it starts only the next morning.
        testsupport::RunSql(m_file, "UPDATE auf SET aufbisd = NULL, aufvond = NULL;"
                                    "UPDATE auf SET aufbisd = '2027-01-01 12:00:00' WHERE aufkeyi = 15000501;"
                                    "UPDATE auf SET aufbisd = '2027-01-02 18:00:00' WHERE aufkeyi = 15000502;"
                                    "UPDATE auf SET aufbisd = '2027-01-02 08:00:00', aufvond = '2027-01-03 08:00:00' "
                                    "WHERE aufkeyi = 15000503;"
                                    "UPDATE auf SET aufbisd = '2026-12-01 00:00:00' WHERE aufkeyi = 15000504;");
        // This ASSERT leaves only the helper, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE: otherwise they would go on with an unpinned clock.
        ASSERT_EQ(server.Control("soap jobs-clock=1798884000"), "ok\n");
    }

    // Every page of a result, by job key.
    Keys AllPages(int32_t request, int32_t total, int32_t perPage) {
        Keys out;
        // Pages count from 0. A total of 6 at 3 per page reads pages 0 and 1 and stops at 2, since
        // 2 * 3 is not below 6. The perPage test keeps a page size of 0 from looping without end,
        // so a search that left its counts at 0 gives an empty list without asking for a page.
        for (int32_t page = 0; perPage > 0 && page * perPage < total; ++page) {
            ZTObjArr rows;
            EXPECT_EQ(search->GetFoundJobs(request, page, rows), 0) << log.All();
            for (int32_t key : FirstKeys(rows))
                out.push_back(key);
        }
        return out;
    }

    ZTObjArr Criteria(std::initializer_list<AssetSearchCriterium> list) {
        ZTObjArr out;
        for (const AssetSearchCriterium &c : list)
            EXPECT_EQ(out.Add(c), 0);
        return out;
    }
    // A flag of 1 compares this criterium's text without regard to case: in the browser test
    // "jobsearch" finds the three assets with 1 and none with 0. The ignoreCase argument of
    // SearchAssets is a separate switch for the whole search.
    AssetSearchCriterium Criterium(int32_t field, const char16_t *value, int32_t op, int32_t flag = 0) {
        return AssetSearchCriterium(ObjectModel(), field, ZTWString(value), op, flag);
    }
    // Reads the keys the manager kept from its last search; callers do not pass the request id of
    // that search. The array starts with a 1 in it, so a manager that appended to the array
    // instead of replacing its content would fail the comparisons.
    Keys Found() {
        ZTKeyArr keys;
        EXPECT_EQ(keys.Add(1), 0);
        EXPECT_EQ(assets->GetFoundAssetKeys(0, 7, keys), 0);
        Keys out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        return out;
    }

    JobSearchMgrImpl *search = nullptr;
    AssetSearchMgrImpl *assets = nullptr;
};

TEST_F(JobSearchTest, AFilterSearchSendsItsContextOnlyWhenThereIsOne) {
    // No count or request id can be -1, so values left unwritten by the search would show up
    // below.
    int32_t total = -1, perPage = -1, request = -1;
    ASSERT_EQ(search->SearchJobsByFilter(6, ZTObjArr(), 0, 0, 0, total, perPage, request), 0) << log.All();
    // The base SetUp emptied the record at its end, so this search's call is the only one
    // expected. Calls() cuts out the session id's value, hence the bare "sid=".
    EXPECT_EQ(Calls(), (Lines{"JobsExtService.preloadJobs(sid=,selectionFilterItem=6,contextKeysAttachmentId=,"
                              "sortJobFieldId=0,completedJobsToo=false,descending=false)"}))
        << "an empty id and no attachment";
    EXPECT_GT(request, 0);
    EXPECT_EQ(perPage, 3);
    // State 3 marks a done job, and this search leaves those out. COALESCE counts a job without a
    // state as open; a plain NULL <> 3 is not true in SQL and would drop it.
    EXPECT_EQ(total, std::stoi(Text("SELECT COUNT(*) FROM auf WHERE COALESCE(aufstas, 0) <> 3")));

    ZTObjArr context;
    ASSERT_EQ(context.Add(dokKeyObj(kKitchen, kVariant)), 0);
    ASSERT_EQ(context.Add(dokKeyObj(kBathroom, kVariant)), 0);
    // Sort field 1 (title), descending; the high bits of the sort field are not sent.
    ASSERT_EQ(search->SearchJobsByFilter(10, context, 0x10001, 1, 1, total, perPage, request), 0);
    EXPECT_EQ(Calls(), (Lines{"JobsExtService.preloadJobs(sid=,selectionFilterItem=10,contextKeysAttachmentId="
                              "8650158750002030483895161215936,sortJobFieldId=1,completedJobsToo=true,"
                              "descending=true)[attachment]"}));
    // Six jobs at three per page fill two pages, so the list below also shows that the descending
    // order runs on from page 0 to page 1. The finished bathroom job is among them because done
    // jobs are asked for here.
    EXPECT_EQ(total, 6);
    // Titles descending: Retouch, Proof, Count, Check the bathroom tiles, Check the bathroom,
    // Bathroom done.
    EXPECT_EQ(AllPages(request, total, perPage),
              (Keys{kRetouch, kProofKitchen, kCountPages, kCheckTiles, kCheckBathroom, kBathroomDone}));
}

// The open, due-today and overdue filters against the service's clock, pinned to the session's
// time; the "my" forms keep the editor's own jobs, done jobs are never overdue.
TEST_F(JobSearchTest, TheDateFiltersFollowTheServicesClock) {
    ASSERT_NO_FATAL_FAILURE(PinDueDates());
    // Job 506 is done but now has a due date before the clock, so only its state keeps it out of
    // the overdue lists.
    testsupport::RunSql(m_file, "UPDATE auf SET aufbisd = '2027-01-01 00:00:00' WHERE aufkeyi = 15000506;");
    const auto found = [&](int32_t filter) {
        int32_t total = 0, perPage = 0, request = 0;
        EXPECT_EQ(search->SearchJobsByFilter(filter, ZTObjArr(), 0, 1, 0, total, perPage, request), 0) << log.All();
        return AllPages(request, total, perPage);
    };
    // Filters 2 and 8 are due today, 3 and 9 overdue, the lower number of each pair for the
    // editor's own jobs. With the clock at 10:00 on 2 January, 502 and 503 are due that day, and
    // 501, 503 and 504 are overdue. The "my" forms drop 502 from the first list and 504 from the
    // second.
    const struct {
        int32_t filter;
        Keys jobs;
    } exact[] = {
        {2, {kRetouch}},
        {8, {kCountPages, kRetouch}},
        {3, {kProofKitchen, kRetouch}},
        {9, {kProofKitchen, kRetouch, kCheckBathroom}},
    };
    for (const auto &c : exact)
        EXPECT_EQ(found(c.filter), c.jobs) << "filter " << c.filter;
    const auto has = [](const Keys &keys, int32_t key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    // The open lists are not compared whole; only the jobs whose dates, owner or state matter here
    // are looked for in them.
    const Keys mineOpen = found(1), allOpen = found(7);
    EXPECT_TRUE(has(mineOpen, kProofKitchen));
    EXPECT_FALSE(has(mineOpen, kCountPages)) << "the administrator's";
    EXPECT_TRUE(has(allOpen, kCountPages));
    for (const Keys &open : {mineOpen, allOpen}) {
        EXPECT_FALSE(has(open, kRetouch)) << "starts tomorrow";
        EXPECT_FALSE(has(open, kBathroomDone)) << "done";
    }
    // A day on: the retouch has started, nothing is due that day.
    ASSERT_EQ(server.Control("soap jobs-clock=1798970400"), "ok\n");
    // The clock now stands at 10:00 on 3 January, two hours after the start set for the retouch.
    EXPECT_TRUE(has(found(1), kRetouch));
    // The latest due date set is 18:00 on 2 January, so the day after has none.
    EXPECT_EQ(found(8), Keys{});
    // A clock value that is no number is answered with "bad" instead of "ok".
    EXPECT_EQ(server.Control("soap jobs-clock=soon"), "bad\n");
}

TEST_F(JobSearchTest, TheCriteriaSearchAlwaysSendsItsCriteriaRow) {
    JobUserCriteriumData criteria;
    // The blank after the comma must not become part of the second name. The page test shows that
    // LAYOUT's open jobs are the three kettle ones, so the bathroom check below can only be found
    // through ADMIN.
    criteria.submittedUsers = ZTWString(u"LAYOUT, ADMIN");
    criteria.recipients = ZTWString(u"BOB");
    int32_t total = 0, perPage = 0, request = 0;
    ASSERT_EQ(search->SearchJobsByUserCriterium(criteria, 0, 0, 0, total, perPage, request), 0) << log.All();
    EXPECT_EQ(Calls(), (Lines{"JobsExtService.preloadJobsForUserCriterium(sid=,attachmentId="
                              "8650158750002030483895161215936,sortJobFieldId=0,completedJobsToo=false,"
                              "descending=false)[attachment]"}));
    // Submitted by LAYOUT or ADMIN with BOB among the recipients.
    EXPECT_EQ(AllPages(request, total, perPage), (Keys{kCheckBathroom, kKettlePhoto}));
}

// The due codes of the search dialog search as the "all" date filters do, 4 the jobs that start
// later; the catalogue and page criteria hold for one of a job's documents, its workflow
// object's or an attached one (the bathroom's check also attaches the kitchen). A bound that is
// no positive number is refused.
TEST_F(JobSearchTest, TheDueCodesAndTheDocumentCriteriaNarrowTheCriteriaSearch) {
    ASSERT_NO_FATAL_FAILURE(PinDueDates());
    // The first statement gives the tests' variant the type 15000099, which the variant cases look
    // for. The second gives the bathroom document folio 21 and leaves the kitchen without a folio
    // row, so the folio cases can tell the two apart.
    testsupport::RunSql(m_file, "UPDATE kav SET kavkvtkeyi = 15000099 WHERE kavkeyi = 15000011;"
                                "INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) "
                                "VALUES (15000102, 15000011, 0, 21, '', '');");
    const auto byFilter = [&](int32_t filter) {
        int32_t total = 0, perPage = 0, request = 0;
        EXPECT_EQ(search->SearchJobsByFilter(filter, ZTObjArr(), 0, 0, 0, total, perPage, request), 0) << log.All();
        return AllPages(request, total, perPage);
    };
    // With a result pointer the code goes to the caller, for searches that are meant to fail;
    // without one a code other than 0 fails the test here. After a refused search the counts are
    // 0, so AllPages asks for no page and returns an empty list.
    const auto byCriteria = [&](const JobUserCriteriumData &criteria, int32_t *result = nullptr) {
        int32_t total = 0, perPage = 0, request = 0;
        const int32_t code = search->SearchJobsByUserCriterium(criteria, 0, 0, 0, total, perPage, request);
        if (result)
            *result = code;
        else
            EXPECT_EQ(code, 0) << log.All();
        return AllPages(request, total, perPage);
    };
    const struct {
        int16_t code;
        int32_t filter;
    } dueCodes[] = {{1, 7}, {2, 9}, {3, 8}};
    for (const auto &c : dueCodes) {
        JobUserCriteriumData criteria;
        criteria.dueFilter = c.code;
        const Keys found = byCriteria(criteria);
        // Two empty lists would also be equal, so the comparison with the filter search proves
        // something only when jobs were found.
        EXPECT_FALSE(found.empty()) << "code " << c.code;
        EXPECT_EQ(found, byFilter(c.filter)) << "code " << c.code;
    }
    JobUserCriteriumData future;
    // PinDueDates cleared the start dates of all jobs but 503, which makes it the only one that
    // can start later than the clock.
    future.dueFilter = 4;
    EXPECT_EQ(byCriteria(future), Keys{kRetouch}) << "starts tomorrow";

    // The bathroom check stands in both lists because it also attaches the kitchen. The combined
    // list below still names it once: a job with two matching documents is found a single time.
    // The finished bathroom job is missing from all three, as done jobs are not asked for.
    const Keys kitchen{kProofKitchen, kCountPages, kRetouch, kCheckBathroom};
    const Keys bathroom{kCheckBathroom, kCheckTiles};
    // The page and folio cases keep to this test's catalogue: the demo has other documents.
    const char16_t *const kCatalogue = u"15000010";
    const Keys documents{kProofKitchen, kCountPages, kRetouch, kCheckBathroom, kCheckTiles};
    // A type of 0 or an empty text leaves that criterium out. A page or folio range needs only to
    // overlap the document's own: pages 2 to 3 find both documents, and folios from 22 still find
    // the bathroom, whose stored folio is 21, while folios to 20 end before it. An unknown key in
    // a list, as in "15000010,99", does not disturb the known one.
    const struct {
        const char *name;
        int32_t type;
        const char16_t *catalogs, *variants, *wpFrom, *wpTo, *folioFrom, *folioTo;
        Keys jobs;
    } cases[] = {
        {"the catalogue", 0, u"15000010", u"", u"", u"", u"", u"", documents},
        {"another catalogue", 0, u"15000010,99", u"", u"", u"", u"", u"", documents},
        {"no such catalogue", 0, u"99", u"", u"", u"", u"", u"", {}},
        {"the catalogue type", 15000001, u"", u"", u"", u"", u"", u"", documents},
        {"no such catalogue type", 99, u"", u"", u"", u"", u"", u"", {}},
        {"the variant type", 0, u"", u"15000099", u"", u"", u"", u"", documents},
        {"another variant type", 0, u"", u"15380161", u"", u"", u"", u"", {}},
        {"pages from 3", 0, kCatalogue, u"", u"3", u"", u"", u"", bathroom},
        {"pages to 2", 0, kCatalogue, u"", u"", u"2", u"", u"", kitchen},
        {"pages 2 to 3", 0, kCatalogue, u"", u"2", u"3", u"", u"", documents},
        {"pages from 6", 0, kCatalogue, u"", u"6", u"", u"", u"", {}},
        {"folios from 22", 0, kCatalogue, u"", u"", u"", u"22", u"", bathroom},
        {"folios to 20", 0, kCatalogue, u"", u"", u"", u"", u"20", {}},
        {"folios from 1: the kitchen has none", 0, kCatalogue, u"", u"", u"", u"1", u"", bathroom},
        {"pages and the kitchen's variant type", 0, u"", u"15000099", u"", u"2", u"", u"", kitchen},
    };
    for (const auto &c : cases) {
        JobUserCriteriumData criteria;
        criteria.catalogTypeKey = c.type;
        criteria.catalogKeys = ZTWString(c.catalogs);
        criteria.variantKeys = ZTWString(c.variants);
        criteria.wpFrom = ZTWString(c.wpFrom);
        criteria.wpTo = ZTWString(c.wpTo);
        criteria.folioFrom = ZTWString(c.folioFrom);
        criteria.folioTo = ZTWString(c.folioTo);
        EXPECT_EQ(byCriteria(criteria), c.jobs) << c.name;
    }
    // Zero is refused as well as a negative number, and "12a" is refused as a whole, not read as
    // 12.
    for (const char16_t *bound : {u"-2", u"0", u"12a"}) {
        JobUserCriteriumData criteria;
        criteria.wpFrom = ZTWString(bound);
        int32_t code = 0;
        EXPECT_EQ(byCriteria(criteria, &code), Keys{});
        EXPECT_EQ(code, 0x700C9) << demosession::S(criteria.wpFrom);
    }
}

TEST_F(JobSearchTest, PagesHoldOnlyJobListRowsAndTheFirstStartsTheJobCacheAfresh) {
    int32_t total = 0, perPage = 0, request = 0;
    JobUserCriteriumData criteria;
    criteria.submittedUsers = ZTWString(u"LAYOUT");
    ASSERT_EQ(search->SearchJobsByUserCriterium(criteria, 0, 0, 0, total, perPage, request), 0) << log.All();
    // The test rests on this count: three jobs at three per page leave page 1 empty.
    ASSERT_EQ(total, 3);
    // After the two loads the proof is held twice and the page count once, so a single release
    // gives a different result for each.
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kProofKitchen, kCountPages}), 0), 0);
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kProofKitchen}), 0), 0);

    ZTObjArr rows;
    // Page 1 has to be asked for before page 0. The other way round, page 0 would already have
    // released the jobs, and the count below could not show that a later page leaves them alone.
    ASSERT_EQ(search->GetFoundJobs(request, 1, rows), 0);
    EXPECT_EQ(FirstKeys(rows), (Keys{})) << "three jobs fill page 0 alone";
    EXPECT_EQ(JobCount(kCountPages), 1) << "page 1 releases nothing";

    ASSERT_EQ(search->GetFoundJobs(request, 0, rows), 0);
    // The server closes each page with its preload row: only the job-list rows come back.
    EXPECT_EQ(FirstKeys(rows), (Keys{kKettlePhoto, kKettlePrice, kKettleText}));
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        EXPECT_EQ(rows.GetAt(i)->GetClassId(), JobListRowData::kClassId);
    EXPECT_EQ(JobCount(kCountPages), -1) << "released once: gone";
    EXPECT_EQ(JobCount(kProofKitchen), 1) << "released once: still held by its other load";
}

TEST_F(JobSearchTest, AFailedSearchLeavesNoCountsAndNoRows) {
    ASSERT_EQ(server.Control("soap fail=JobsExtService.preloadJobs:1"), "ok\n");
    // The outputs start at 5, so a sum of 0 shows that the failing search cleared them and did not
    // merely leave them untouched.
    int32_t total = 5, perPage = 5, request = 5;
    EXPECT_EQ(search->SearchJobsByFilter(0, ZTObjArr(), 0, 0, 0, total, perPage, request), 0x700C9);
    EXPECT_EQ(total + perPage + request, 0);

    // A request id the server does not know.
    ASSERT_EQ(jobs->LoadJobs(JobKeys({kCountPages}), 0), 0);
    ZTObjArr rows;
    // The row put in beforehand makes the empty array below meaningful: the failed call has to
    // clear what the caller passed in.
    ASSERT_EQ(rows.Add(aufKeyObj(1)), 0);
    EXPECT_EQ(search->GetFoundJobs(4711, 0, rows), 0x700C9);
    EXPECT_EQ(rows.GetCount(), 0);
    // A successful page 0 would have released this job, as the test before shows; the release must
    // therefore depend on the page having arrived.
    EXPECT_EQ(JobCount(kCountPages), 1) << "a failed first page keeps the cache";
}

TEST_F(JobSearchTest, TheAssetRequestCarriesTheOptionRowThenOneRowPerCriterium) {
    struct Case {
        int32_t ignoreCase;
        const char *option;
    };
    for (const Case c : {Case{0, "false"}, Case{1, "true"}}) {
        ZTKeyArr found;
        int32_t count = 0, pageSize = 0, request = 0;
        const ZTObjArr criteria =
            Criteria({Criterium(kNameField, u"Lemon", 5, 1), Criterium(kCreatedField, u"2026", 7, 1),
                      Criterium(kNameField, u"x", 8, 0), Criterium(kNameField, u"Lime", 1, 0)});
        // The rows are read straight after construction, without Run, so this test sends nothing
        // to the asset service.
        SearchAssetsByUserCriteriumProcedure procedure(ObjectModel(), criteria, 0, 0, c.ignoreCase, found, count,
                                                       pageSize, request);
        const ZTObjArr &rows = procedure.GetRequestRows();
        // One option row and four criteria make five. The casts below rely on this count and
        // order, as they do not check the class of a row.
        ASSERT_EQ(rows.GetCount(), 5);
        const auto &option = static_cast<const stringstringData &>(*rows.GetAt(0));
        EXPECT_EQ(demosession::S(option.value1), "ignorecase");
        EXPECT_EQ(demosession::S(option.value2), c.option);
        struct Item {
            const char *field, *table;
            int16_t op;
            int32_t kind;
            const char *value;
            int32_t flags;
        };
        // Field 0 travels as "4" and field 5 as "9", while the operator goes out unchanged.
        // Operators 7 and 8 send the text "NULL" in place of the given value, so both "2026" and
        // "x" disappear, and the date's flag of 1 goes out as 0. The rows are the same for both
        // values of ignoreCase, which shows in the option row alone.
        const Item expected[] = {{"4", "1", 5, 2, "Lemon", 1},
                                 {"9", "1", 7, 2, "NULL", 0},
                                 {"4", "1", 8, 2, "NULL", 0},
                                 {"4", "1", 1, 2, "Lime", 0}};
        for (int32_t i = 0; i < 4; ++i) {
            const auto &item = static_cast<const searchItem2Data &>(*rows.GetAt(i + 1));
            EXPECT_EQ(demosession::S(item.Field), expected[i].field) << i;
            EXPECT_EQ(demosession::S(item.Table), expected[i].table) << i;
            EXPECT_EQ(item.Operator, expected[i].op) << i;
            EXPECT_EQ(item.NumOperand, expected[i].kind) << i;
            EXPECT_EQ(demosession::S(item.StrOperand), expected[i].value) << i;
            EXPECT_EQ(item.Flags, expected[i].flags) << i;
        }
    }
}

TEST_F(JobSearchTest, FoundAssetsAreKeptInReplyOrderOrReversed) {
    struct Case {
        int32_t descending;
        int32_t ignoreCase;
        const char16_t *name;
        Keys found;
    };
    // With case, "Jobsearch l" finds just the lime, since the lemon's name has a capital L;
    // without case it finds both. The third case expects the three keys in falling order, the
    // reverse of the order an ascending search gives.
    const Case cases[] = {
        {0, 0, u"Jobsearch l", Keys{kLime}},
        {0, 1, u"Jobsearch l", Keys{kLemon, kLime}},
        {1, 1, u"jobsearch", Keys{kOrange, kLime, kLemon}},
        {1, 1, u"Jobsearch Or", Keys{kOrange}},
    };
    for (const Case &c : cases) {
        int32_t count = 0, pageSize = 0, request = 0;
        ASSERT_EQ(assets->SearchAssets(Criteria({Criterium(kNameField, c.name, 5)}), 0, c.descending, c.ignoreCase,
                                       count, pageSize, request),
                  0)
            << log.All();
        EXPECT_EQ(Found(), c.found) << demosession::S(ZTWString(c.name));
        EXPECT_EQ(count, static_cast<int32_t>(c.found.size()));
        EXPECT_EQ(pageSize, 50);
    }
    // The last case was a descending one, yet the parameters of its call do not show it and the
    // sort field is still 0.
    EXPECT_EQ(Calls().back(), "AssetBinaryService.search(sid=,searchConfigAttachmentId=8650158750002030483895161215936,"
                              "bldSortItemDataExt=0)[attachment]");
}

// The image browser's fields and operators: names, information and file names compared as the
// operator says, with or without case, several criteria all holding.
TEST_F(JobSearchTest, TheBrowsersFieldsAndOperatorsNarrowTheAssets) {
    // Field 130 reaches the same asset names as kNameField does in the other tests, and this set
    // of operators has a negated partner for contains, begins and ends.
    constexpr int32_t kName = 130, kInfo = 131, kFile = 139;
    constexpr int32_t kEquals = 0, kUndefined = 16, kContains = 10, kNotContains = 11, kBegins = 12,
                      kNotBegins = 13, kEnds = 14, kNotEnds = 15;
    struct Case {
        std::vector<AssetSearchCriterium> criteria;
        Keys found;
    };
    // Most cases add this criterium to stay within the three test assets; a negated operator alone
    // could also match other assets of the demo.
    const AssetSearchCriterium ours = Criterium(kName, u"jobsearch", kBegins, 1);
    // "LEMON" without case finds the lemon by its ending, while "lemon" with case matches no
    // ending, so its negation keeps all three. The undefined operator ignores its empty value and
    // finds the asset without information. The quote and percent sign of the last case must pass
    // as plain text: the search has to succeed and find nothing.
    const Case cases[] = {
        {{ours}, Keys{kLemon, kLime, kOrange}},
        {{Criterium(kName, u"jobsearch", kBegins, 0)}, Keys{}},
        {{ours, Criterium(kName, u"LEMON", kEnds, 1)}, Keys{kLemon}},
        {{ours, Criterium(kName, u"lemon", kNotEnds, 0)}, Keys{kLemon, kLime, kOrange}},
        {{Criterium(kName, u"Jobsearch lime", kEquals, 0)}, Keys{kLime}},
        {{ours, Criterium(kName, u"jobsearch", kNotBegins, 1)}, Keys{}},
        {{ours, Criterium(kInfo, u"", kUndefined, 0)}, Keys{kLime}},
        {{ours, Criterium(kFile, u"L", kNotContains, 1)}, Keys{kOrange}},
        {{ours, Criterium(kInfo, u"o'w%", kContains, 1)}, Keys{}},
    };
    for (const Case &c : cases) {
        ZTObjArr criteria;
        for (const AssetSearchCriterium &criterium : c.criteria)
            ASSERT_EQ(criteria.Add(criterium), 0);
        int32_t count = 0, pageSize = 0, request = 0;
        ASSERT_EQ(assets->SearchAssets(criteria, 0, 0, 0, count, pageSize, request), 0) << log.All();
        EXPECT_EQ(Found(), c.found) << demosession::S(c.criteria.back().GetValue());
    }
}

TEST_F(JobSearchTest, AFailedAssetSearchKeepsNoKeys) {
    int32_t count = 0, pageSize = 0, request = 0;
    ASSERT_EQ(
        assets->SearchAssets(Criteria({Criterium(kNameField, u"Jobsearch", 6)}), 0, 0, 0, count, pageSize, request), 0)
        << log.All();
    // The first search has to leave keys behind, or the empty list at the end would not show that
    // the failed one dropped them.
    ASSERT_EQ(Found(), (Keys{kLemon, kLime, kOrange}));
    ASSERT_EQ(server.Control("soap fail=AssetBinaryService.search:1"), "ok\n");
    EXPECT_EQ(
        assets->SearchAssets(Criteria({Criterium(kNameField, u"Jobsearch", 6)}), 0, 0, 0, count, pageSize, request),
        0x700C9);
    EXPECT_EQ(count + pageSize + request, 0);
    EXPECT_EQ(Found(), (Keys{}));
}

TEST_F(JobSearchTest, TheAssetSearchAsksForTheSessionBeforeTheAddress) {
    services.url.clear();
    ZTKeyArr found;
    int32_t count = 5, pageSize = 5, request = 5;
    const ZTObjArr criteria = Criteria({Criterium(kNameField, u"Jobsearch", 6)});
    // Neither a session nor the service's address: not logged in.
    SearchAssetsByUserCriteriumProcedure first(ObjectModel(), criteria, 0, 0, 0, found, count, pageSize, request);
    // Both the session and the address are missing, so this code shows which is looked for first.
    EXPECT_EQ(first.Run(), ClientWebServiceConnectMgr::kNotLoggedIn);
    EXPECT_EQ(count + request, 0);
    // The page size is 50 although no call went out, so it does not come from a reply.
    EXPECT_EQ(pageSize, 50);
    EXPECT_TRUE(Calls().empty());
}

// Without the rights to see and edit all jobs the server lists only the user's own jobs (its
// submitted ones and those sent to it) and refuses to finish or delete another user's job,
// writing nothing; the user's own job is still its to delete.
TEST_F(JobSearchTest, WithoutTheJobRightsTheServerKeepsOtherUsersJobsFromTheUser) {
    // The right is taken away in the database after login, so the calls below must follow the rows
    // as they are now.
    TakeJobRights();
    int32_t total = 0, perPage = 0, request = 0;
    ASSERT_EQ(search->SearchJobsByFilter(0, ZTObjArr(), 0, 0, 0, total, perPage, request), 0) << log.All();
    // Counts the open jobs the editor submitted or received. The subquery with IN counts a job
    // once, even when the editor is both its sender and a recipient.
    const std::string own = testsupport::QueryText(
        m_file, "SELECT COUNT(*) FROM auf WHERE COALESCE(aufstas, 0) <> 3 AND (aufbnunamc = 'EDITOR' OR aufkeyi IN "
                "(SELECT afnaufkeyi FROM afn WHERE afnbnunamc = 'EDITOR'))");
    EXPECT_EQ(std::to_string(total), own);
    // Were all open jobs the editor's own, the equality above would hold without any restriction;
    // this makes sure that some are left out.
    EXPECT_LT(total, std::stoi(testsupport::QueryText(m_file, "SELECT COUNT(*) FROM auf WHERE "
                                                              "COALESCE(aufstas, 0) <> 3")))
        << "other users' jobs are left out";

    const std::string state = "SELECT COALESCE(aufstas, 0) FROM auf WHERE aufkeyi = " + std::to_string(kCountPages);
    // The state is read before the two refused calls and compared after both, so a change by
    // either of them would show.
    const std::string before = testsupport::QueryText(m_file, state);
    ZTObjArr created, changed, deleted;
    EXPECT_NE(jobs->SetJobsToDone(JobKeys({kCountPages}), changed), 0) << "submitted by ADMIN";
    EXPECT_NE(jobs->DeleteJobs(JobKeys({kCountPages}), created, changed, deleted), 0);
    EXPECT_EQ(testsupport::QueryText(m_file, state), before) << "nothing written";
    // The editor may still delete this job without the right, and the count below checks that its
    // row has really gone.
    EXPECT_EQ(jobs->DeleteJobs(JobKeys({kRetouch}), created, changed, deleted), 0) << log.All();
    EXPECT_EQ(testsupport::QueryText(m_file, "SELECT COUNT(*) FROM auf WHERE aufkeyi = " + std::to_string(kRetouch)),
              "0");
}

} // namespace job_search_test
