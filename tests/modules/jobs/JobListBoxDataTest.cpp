// The job list model over a job search double: the first three pages at once and the rest as
// rows are drawn, the client's order only for a complete list, the kind filter, removing rows
// with the visible rows and the order kept in step, the correction markers, and the export's
// text file.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/JobListRowData.h"
#include "datamodel/JobUserCriteriumData.h"
#include "datamodel/aufData.h"
#include "managers/impl/IJobSearchMgr.h"
#include "managers/impl/IKorMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/JobDocCorrCounterArr.h"
#include "modules/jobs/JobListBoxData.h"
#include "modules/jobs/ModJobReceivers.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace job_list_box_data_test {

// The server's side of the search: rows by job key, sorted by the column the sort field names
// (the title or the key), paged.
class SearchDouble : public IJobSearchMgr {
public:
    // Identity, clone and interface lookup carry no behaviour here: both ids are the interface's
    // own constant, and Clone and QueryInterface hand back null.
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }

    int32_t SearchJobsByFilter(int32_t filter, const ZTObjArr &, int32_t sortField, int32_t, int32_t descending,
                               int32_t &total, int32_t &perPage, int32_t &requestId) override {
        // Each search is recorded, while fetching a page records nothing here, so the size of this
        // list tells a new search from further paging through an old one.
        searches.push_back({filter, sortField, descending});
        order.clear();
        for (size_t i = 0; i < rows.size(); ++i)
            order.push_back(static_cast<int32_t>(i));
        // Indexes into rows are sorted, not the rows themselves, so rows stays as the test wrote
        // it. Field 1 sorts by title and any other value by key; the stable sort leaves equal
        // titles in the order they have in rows.
        std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
            return sortField == 1 ? rows[a].title < rows[b].title : rows[a].key < rows[b].key;
        });
        // Reversing the finished order also turns equal titles around, so in a descending search
        // ties come last entry first.
        if (descending)
            std::reverse(order.begin(), order.end());
        total = static_cast<int32_t>(rows.size());
        // The page size told to the model is the one GetFoundJobs cuts by. A test that wants
        // another size has to set pageSize before it loads.
        perPage = pageSize;
        requestId = 77;
        return 0;
    }
    int32_t GetFoundJobs(int32_t requestId, int32_t page, ZTObjArr &out) override {
        // The page is noted before the request id is checked, so a refused request would show up
        // in the list as well.
        pages.push_back(page);
        if (requestId != 77)
            return 0x100019;
        // Pages count from 0. With 250 jobs at 50 a page, page 4 covers positions 200 to 249. A
        // page past the end adds no rows and still returns 0.
        for (int32_t i = page * pageSize; i < (page + 1) * pageSize && i < static_cast<int32_t>(order.size()); ++i) {
            const Row &r = rows[order[i]];
            JobListRowData row;
            row.jobKey = r.key;
            row.jobTitle = ZTWString(r.title.c_str());
            row.objectType = r.type;
            row.info = ZTWString(r.info.c_str());
            row.comment = ZTWString(r.comment.c_str());
            row.workingPages = ZTWString(r.pages.c_str());
            row.catalogName = ZTWString(u"Garden");
            row.variantName = ZTWString(u"DE");
            row.dueDate = ZTWString(r.due.c_str());
            EXPECT_EQ(out.Add(row), 0);
        }
        return 0;
    }

    // The tests fill this by position in brace lists, so the order of the members matters. A row
    // that leaves out the type counts as 150.
    struct Row {
        int32_t key;
        std::u16string title;
        int16_t type = 150;
        std::u16string info, comment, pages, due;
    };
    struct Search {
        int32_t filter, sortField, descending;
    };
    std::vector<Row> rows;
    std::vector<Search> searches;
    // Page numbers in the order they were asked for, over all requests and all models of a test;
    // clear it to look at one model alone.
    std::vector<int32_t> pages;
    std::vector<int32_t> order;
    int32_t pageSize = 50;
};

// The correction counts: (job, kind, count) entries as the correction manager gives them.
class KorDouble : public IKorMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    int32_t LoadJobMarkSymbols(const ZTObjArr &jobs, JobDocCorrCounterArr &counters) override {
        // One element per call, holding the number of jobs asked about. It shows both how often
        // the counts were fetched and for how many jobs at once.
        asked.push_back(jobs.GetCount());
        // The entries are returned whatever jobs were asked for. A kind of -1 survives the cast to
        // 16 bits, so kinds outside the known range do reach the model.
        for (const auto &e : entries) {
            JobDocCorrCounter c;
            c.Init(e[0], static_cast<int16_t>(e[1]), e[2]);
            EXPECT_EQ(counters.Add(c), 0);
        }
        return 0;
    }
    // The remaining calls report success and leave their output untouched; they exist so that the
    // class can be instantiated.
    int32_t LoadByProList(const ZTKeyArr &, int32_t, ZTObjArr &) override { return 0; }
    int32_t LoadByProSds(const proKeyObj &, int32_t, ZTObjArr &) override { return 0; }
    int32_t LoadByDva(const dvaKeyObj &, const kavKeyObj &, ZTObjArr &) override { return 0; }
    int32_t LoadByDvaPage(const dvaKeyObj &, const kavKeyObj &, int16_t, int32_t, ZTObjArr &) override { return 0; }
    int32_t LoadByDvfSds(const dvfKeyObj &, int32_t, ZTObjArr &) override { return 0; }
    int32_t LoadByDvf(const dvfKeyObj &, ZTObjArr &) override { return 0; }
    int32_t LoadByKey(const korKeyObj &, korData &) override { return 0; }
    int32_t InsertNumbered(const korData &, ZTObjArr &) override { return 0; }
    int32_t UpdateChecked(const korKeyObj &, const korData &, int32_t) override { return 0; }
    int32_t DeleteByKom(const komKeyObj &) override { return 0; }
    int32_t DeleteByDok(const dokKeyObj &) override { return 0; }
    int32_t DeleteByDva(const dvaKeyObj &) override { return 0; }
    int32_t DeleteByDvf(const dvfKeyObj &) override { return 0; }
    int32_t DeleteMany(const ZTObjArr &) override { return 0; }
    int32_t LoadDocMarkCounts(const ZTObjArr &, DocCorrCounterArr &) override { return 0; }
    int32_t NumberMarks(const dvaKeyObj &, const kavKeyObj &, int16_t) override { return 0; }

    std::vector<std::array<int32_t, 3>> entries;
    std::vector<int32_t> asked;
};

class JobListBoxDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory is set up with an empty manager list first, then the two doubles are
        // registered under the interface ids they stand in for. The fixture keeps its own pointers
        // to them, to fill in data and read the records.
        ASSERT_EQ(factory.CreateManagersFrom(nullptr, 0), 0);
        search = new SearchDouble();
        kor = new KorDouble();
        ASSERT_EQ(factory.RegisterManager(IJobSearchMgr::kInterfaceId, search), 0);
        ASSERT_EQ(factory.RegisterManager(IKorMgr::kInterfaceId, kor), 0);
        // The application holds a pointer to the factory pointer, so factoryPtr has to be a member
        // that lives as long as app, not a local of this method.
        factoryPtr = &factory;
        app.factory = &factoryPtr;
    }
    // Keys run from 1 to count while the title letters run backwards, so sorting by title and by
    // key give opposite results. With 12 jobs, job 1 is "job l" and job 12 is "job a". Beyond 26
    // jobs the letters repeat and titles are no longer unique.
    void Jobs(int32_t count) {
        for (int32_t i = 1; i <= count; ++i)
            search->rows.push_back({i, u"job " + std::u16string(1, char16_t(u'a' + (count - i) % 26)), 150, u"", u"", u"", u""});
    }
    // Reading the keys does not load pages: a visible row that has not been fetched yet appears as
    // 0.
    std::vector<int32_t> VisibleJobs(JobListBoxData &model) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < model.GetRowCount(); ++i)
            out.push_back(model.GetJobKeyOfVisibleRow(i));
        return out;
    }
    // Sorts by the column at that display position, as a click on its title does.
    void SortBy(JobListBoxData &model, int32_t columnId, int32_t descending) {
        // The model stores the sort column as a display position, while the tests name columns by
        // id, hence the conversion.
        model.m_sortColumn = model.GetColumnPosition(columnId);
        model.m_sortDescending = descending;
        ZTKeyArr rows;
        ASSERT_EQ(model.GetAllRowKeys(rows), 0);
        model.SortRows(rows);
        // The rows are passed in plain ascending order and cover the whole list, which also lifts
        // an earlier kind filter. The sorted order the tests then see must therefore come from
        // what SortRows left in the model, so it has to run first.
        ZTKeyArr all;
        for (int32_t row = 0; row < model.GetFound(); ++row)
            ASSERT_EQ(all.Add(row), 0);
        ASSERT_EQ(model.SetVisibleRows(all), 0);
    }

    // The members are destroyed in reverse order, so app goes before the pointer and the factory
    // it refers to.
    DataModelFactory factory;
    DataModelFactory *factoryPtr = nullptr;
    uidialoghost::TestApp app;
    SearchDouble *search = nullptr;
    KorDouble *kor = nullptr;
};

TEST_F(JobListBoxDataTest, ThreePagesComeFirstAndTheRestWhenTheirRowsAreDrawn) {
    // At 50 jobs a page this makes five pages, 0 to 4. The first three give the 150 loaded rows
    // below.
    Jobs(250);
    JobListBoxData model(&app);
    model.InitColumns();
    ASSERT_EQ(model.LoadByFilter(1, ZTObjArr(), 0, 0), 0);
    EXPECT_EQ(search->pages, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(model.GetLoadedCount(), 150);
    EXPECT_EQ(model.GetRowCount(), 250) << "rows not fetched are still rows of the list";
    EXPECT_FALSE(model.IsComplete());
    // This has to be checked before the cell text is read, because reading the text is what
    // fetches the missing pages.
    EXPECT_EQ(model.GetJobKeyOfVisibleRow(200), 0) << "not loaded yet";
    // Row 200 lies on page 4 (200 / 50), and page 3 is fetched on the way so that the loaded rows
    // have no gap. The server sorted by key, so the row counted from 0 holds job 201.
    EXPECT_EQ(testsupport::Narrow(model.GetCellText(1, 200)), "201");
    EXPECT_EQ(search->pages, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(model.IsComplete());
    EXPECT_EQ(model.LoadNextPage(), JobListBoxData::kNoMoreJobs);
    // The sort field of the first column, ascending, went to the server.
    ASSERT_EQ(search->searches.size(), 1u);
    EXPECT_EQ(search->searches[0].sortField, 0);

    JobListBoxData all(&app);
    all.InitColumns();
    // Both models share the double, so the first one's pages are dropped before the second load.
    search->pages.clear();
    ASSERT_EQ(all.LoadByFilter(1, ZTObjArr(), 0, 1), 0);
    EXPECT_EQ(search->pages, (std::vector<int32_t>{0, 1, 2, 3, 4})) << "the export asks for every page";
}

TEST_F(JobListBoxDataTest, OnlyACompleteListIsSortedOnTheClient) {
    Jobs(12);
    // Twelve jobs at 3 a page make four pages. The first three bring 9 jobs, which leaves the list
    // incomplete by exactly one page.
    search->pageSize = 3;
    JobListBoxData model(&app);
    model.InitColumns();
    ASSERT_EQ(model.LoadByFilter(1, ZTObjArr(), 0, 0), 0);
    ASSERT_EQ(model.GetLoadedCount(), 9);
    SortBy(model, 2, 0);
    EXPECT_TRUE(VisibleJobs(model).empty()) << "an incomplete list waits for the server's order";

    // Complete: the title sorts on the client, ties by the server's order; the ID as numbers.
    ASSERT_EQ(model.LoadNextPage(), 0);
    ASSERT_TRUE(model.IsComplete());
    SortBy(model, 2, 0);
    std::vector<int32_t> byTitle = VisibleJobs(model);
    EXPECT_EQ(byTitle, (std::vector<int32_t>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    SortBy(model, 1, 0);
    EXPECT_EQ(VisibleJobs(model), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << "2 before 10";
    SortBy(model, 1, 1);
    EXPECT_EQ(VisibleJobs(model).front(), 12);
    EXPECT_EQ(search->searches.size(), 1u) << "no new search for a complete list";
}

TEST_F(JobListBoxDataTest, SortKeysOfDatesAndWorkingPages) {
    // The model gets these rows in key order, so row 0 is job 1, row 1 is job 2 and row 2 is job
    // 3. SortKey below takes the row, not the job key.
    search->rows = {{1, u"a", 150, u"", u"", u"12", u"3.4.2026"},
                    {2, u"b", 150, u"", u"", u"4-5", u""},
                    {3, u"c", 150, u"", u"", u"x", u"1.4.2026"}};
    JobListBoxData model(&app);
    model.InitColumns();
    ASSERT_EQ(model.LoadByFilter(1, ZTObjArr(), 0, 0), 0);
    SortBy(model, 12, 0);
    EXPECT_EQ(VisibleJobs(model), (std::vector<int32_t>{2, 3, 1})) << "no due date first";
    SortBy(model, 15, 0);
    // The key ends in the first number of the working pages, padded to six digits so that text
    // order equals number order: "4-5" gives 000004, which sorts before the 000012 of job 1. Text
    // without a number gives 000000 and comes first.
    EXPECT_EQ(testsupport::Narrow(model.SortKey(15, 1)), "Garden [DE] 000004");
    EXPECT_EQ(testsupport::Narrow(model.SortKey(15, 2)), "Garden [DE] 000000");
    EXPECT_EQ(VisibleJobs(model), (std::vector<int32_t>{3, 2, 1}));
    // Working pages compare as numbers: "x" (none), 4, 12.
    SortBy(model, 103, 0);
    EXPECT_EQ(VisibleJobs(model), (std::vector<int32_t>{3, 2, 1}));
    SortBy(model, 2, 1);
    EXPECT_EQ(VisibleJobs(model), (std::vector<int32_t>{3, 2, 1})) << "by title, descending";
}

TEST_F(JobListBoxDataTest, NumbersBeyondThirtyTwoBitsCompareByTheirValue) {
    // Working pages of the five jobs: 3 000 000 000, 2, 12, 7 with zeros in front, and twenty digits.
    search->rows = {{1, u"a", 150, u"", u"", u"3000000000", u""},
                    {2, u"b", 150, u"", u"", u"2", u""},
                    {3, u"c", 150, u"", u"", u"12", u""},
                    {4, u"d", 150, u"", u"", u"0000000000000000000007", u""},
                    {5, u"e", 150, u"", u"", u"18446744073709551621", u""}};
    JobListBoxData model(&app);
    model.InitColumns();
    ASSERT_EQ(model.LoadByFilter(1, ZTObjArr(), 0, 0), 0);
    // Cut to 32 signed bits, 3000000000 would turn negative and sort first. The twenty digits are
    // 2^64 + 5, so 64-bit arithmetic that wraps would read 5 and put job 5 between 2 and 7.
    // Comparing by text length alone would put the padded 7 after 12.
    SortBy(model, 103, 0);
    EXPECT_EQ(VisibleJobs(model), (std::vector<int32_t>{2, 4, 3, 1, 5}));
    SortBy(model, 103, 1);
    EXPECT_EQ(VisibleJobs(model), (std::vector<int32_t>{5, 1, 3, 4, 2}));
}

TEST_F(JobListBoxDataTest, KindsNarrowTheRowsAndRemovedJobsKeepTheOthersInStep) {
    Jobs(10);
    // The index is one less than the job key: jobs 2, 3 and 4 get the types 170, 0 and 140. This
    // has to happen before the load, which copies the types into the model's rows.
    search->rows[1].type = 170;
    search->rows[2].type = 0;
    search->rows[3].type = 140;
    JobListBoxData model(&app);
    model.InitColumns();
    ASSERT_EQ(model.LoadByFilter(1, ZTObjArr(), 0, 0), 0);
    ZTKeyArr kinds;
    ASSERT_EQ(kinds.Add(150), 0);
    model.ApplyKindFilter(0, kinds);
    EXPECT_EQ(VisibleJobs(model), (std::vector<int32_t>{1, 5, 6, 7, 8, 9, 10}));
    // The kind -1 stands for "other". It brings back job 3 with type 0, but not jobs 2 and 4,
    // whose types 170 and 140 are not in the list. That job 3 returns also shows that a filter
    // starts from the whole list and not from the rows left by the one before.
    ASSERT_EQ(kinds.Add(-1), 0);
    model.ApplyKindFilter(0, kinds);
    EXPECT_EQ(VisibleJobs(model), (std::vector<int32_t>{1, 3, 5, 6, 7, 8, 9, 10})) << "object type 0 is other";

    ZTKeyArr gone;
    ASSERT_EQ(gone.Add(3), 0);
    ASSERT_EQ(model.RemoveJobs(gone), 0);
    EXPECT_EQ(model.GetFound(), 9);
    EXPECT_EQ(VisibleJobs(model), (std::vector<int32_t>{1, 5, 6, 7, 8, 9, 10}));
    // Positions among the visible rows and rows of the whole list are different numbers. After job
    // 3 is gone, job 10 is row 8 of nine, but visible row 6, because jobs 2 and 4 before it are
    // filtered out.
    EXPECT_EQ(model.GetVisibleRowOfJob(10, 0), 6);
    EXPECT_EQ(model.FindRow(10, 0), 8) << "the former row 9";
}

TEST_F(JobListBoxDataTest, CorrectionMarkersOfTheNineKindsAndNoOthers) {
    Jobs(2);
    // Each entry is job, kind, count. The large counts for kinds 9 and -1 would show as an
    // additional mark if the model folded them into one of its nine columns.
    kor->entries = {{1, 0, 2}, {1, 4, 1}, {1, 9, 5}, {1, -1, 5}, {2, 7, 1}};
    JobListBoxData model(&app);
    model.InitColumns();
    ASSERT_EQ(model.LoadByFilter(1, ZTObjArr(), 0, 0), 0);
    // One call covers both jobs; the counts are not fetched job by job.
    EXPECT_EQ(kor->asked, (std::vector<int32_t>{2}));
    // One character per kind, from column 300 for kind 0 to column 308 for kind 8. Job 1 has marks
    // at kinds 0 and 4, job 2 at kind 7.
    std::vector<std::string> marks(2);
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t kind = 0; kind < 9; ++kind)
            marks[row] += testsupport::Narrow(model.GetCellText(300 + kind, row)).empty() ? "." : "#";
    EXPECT_EQ(marks, (std::vector<std::string>{"#...#....", ".......#."})) << "kinds 9 and -1 count nowhere";
    EXPECT_NE(model.GetCellGraphic(304, 0), nullptr);
    // Read straight after the graphic of the marked cell, so that it speaks of that cell and not
    // of the empty ones asked for next.
    EXPECT_EQ(model.GetLastPicture(), JobListBoxData::kMarkTextPicture);
    EXPECT_EQ(model.GetCellGraphic(301, 0), nullptr);
    EXPECT_EQ(model.GetCellGraphic(2, 0), nullptr);

    // Hidden correction counts fetch nothing and hide their columns.
    JobListBoxData hidden(&app);
    hidden.InitColumns();
    // Switched off before the load, since the load is what asks for the counts. The number of
    // calls stays at the one made by the first model.
    hidden.SetShowCorrectionCounts(0);
    ASSERT_EQ(hidden.LoadByFilter(1, ZTObjArr(), 0, 0), 0);
    EXPECT_EQ(kor->asked.size(), 1u);
    EXPECT_FALSE(hidden.IsColumnVisible(300));
}

// Binary mode keeps CR LF as two bytes on Windows too, where text mode would turn it into a single
// LF and hide what the export wrote. A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(JobListBoxDataTest, TheExportWritesOneLinePerJobWithCrLfAndNoShiftedColumn) {
    // Each field carries one character that would break the table if written as it is: a TAB would
    // start a new column, CR and LF a new line. The second title has one letter that Windows-1252
    // contains and one sign that it does not.
    search->rows = {{1, u"Tab\there", 150, u"first\rsecond", u"a\nb", u"", u""},
                    {2, u"Caf\u00e9 \u2603", 170, u"", u"", u"", u""}};
    JobListBoxData model(&app);
    model.InitColumns();
    model.SetShowCorrectionCounts(0);
    ASSERT_EQ(model.LoadByFilter(1, ZTObjArr(), 0, 1), 0);
    const std::string path = ::testing::TempDir() + "job-export.txt";
    ZTWString wide;
    for (char c : path)
        wide += ZTWString(std::u16string(1, char16_t(c)).c_str());
    ASSERT_EQ(model.ExportText(wide), 0);
    const std::string text = ReadAll(path);
    std::vector<std::string> lines;
    size_t from = 0;
    // After the loop, from stands just behind the last CR LF. It equals the text's size only if
    // nothing follows that line end, which is checked next.
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    EXPECT_EQ(from, text.size()) << "every line ends with CR LF";
    // A heading line and one line for each of the two jobs.
    ASSERT_EQ(lines.size(), 3u);
    auto cells = [](const std::string &line) { return std::count(line.begin(), line.end(), '\t'); };
    EXPECT_EQ(cells(lines[0]), 37) << "the correction columns are hidden";
    EXPECT_EQ(cells(lines[1]), 37) << "a TAB in the title shifts nothing";
    EXPECT_EQ(cells(lines[2]), 37);
    EXPECT_NE(lines[1].find("Tab here\t"), std::string::npos);
    EXPECT_NE(lines[1].find("\tfirst\t"), std::string::npos) << "the description up to its first CR";
    EXPECT_NE(lines[1].find("\tab\t"), std::string::npos) << "LF is dropped";
    // The space after the hex escape ends it; a following hex digit would be read as part of the
    // same character.
    EXPECT_NE(lines[2].find("Caf\xe9 ?"), std::string::npos) << "Windows-1252, ? for what it lacks";
    std::remove(path.c_str());

    // The same loaded model is exported again, so the switch takes effect on the columns without a
    // new load.
    model.SetShowCorrectionCounts(1);
    ASSERT_EQ(model.ExportText(wide), 0);
    const std::string shown = ReadAll(path);
    // Counting bare LF is enough here, because the one inside the comment field is dropped: three
    // lines give three.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 3);
    // The nine correction columns add nine TABs to the 37 from before.
    EXPECT_EQ(cells(shown.substr(0, shown.find("\r\n"))), 46);
    std::remove(path.c_str());

    EXPECT_EQ(model.ExportText(ZTWString(u"/nonexistent-folder/job-export.txt")), 0x7000A)
        << "a file that cannot be made is reported";
}

// The idle reload is due once the interval has passed, also across the tick counter's wrap: the
// ticks of a 32-bit millisecond counter wrap from 257698037 to 0.
TEST(ModJobIdleTest, TheReloadIsDueByTheDifferenceOfTicks) {
    // The interval is in seconds and the ticks run at 60 a second, so 60 means 3600 ticks: from
    // tick 1 it is not yet due at 3600 (3599 passed) but is at 3601. An interval of 0 or below is
    // never due.
    struct Case {
        uint32_t now, last;
        int32_t interval;
        bool due;
    } cases[] = {
        {3600, 1, 60, false},         {3599, 0, 60, false},          {3601, 1, 60, true},
        {100, 0xFFFFFF00u, 60, false}, {3500, 0xFFFFFF00u, 60, true}, {50, 40, 0, false},
        {50, 40, -5, false},          {0xFFFFFFF0u, 0xFFFFF000u, 60, true},
        {17999, 0, 300, false},       {18001, 1, 300, true},
        // Half an interval before the millisecond counter's wrap, then a little after it.
        {100, 257698037u - 1800, 60, false}, {1799, 257698037u - 1800, 60, true},
    };
    // For the last pair, 1800 ticks remain up to 257698037 and the step to 0 is one more. At tick
    // 1799 that makes 1800 + 1 + 1799 = 3600, just due; at tick 100 it is 1901, not due. A plain
    // 32-bit difference would give a huge number at tick 100 and reload too early.
    for (const Case &c : cases)
        EXPECT_EQ(ModJobIdleEventReceiver::IsDue(c.now, c.last, c.interval), c.due)
            << c.now << " " << c.last << " " << c.interval;
}

} // namespace job_list_box_data_test
