// The customer edition's job list on the headless host over doubles of the edition's managers:
// the cells of the list model, what a load reads and in which order the rows come, the chained
// popups with their weeks and "<all>" entries, the filter by the user's rights, the buttons,
// set to done and the settings.
#include "app/core/MessageIds.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aufData.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxHostAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/impl/ICentralConfig.h"
#include "managers/impl/IDataBaseMgr.h"
#include "managers/impl/IDunkaJobMgr.h"
#include "managers/impl/IDunkaVLMgr.h"
#include "managers/impl/IJobRightsMgr.h"
#include "managers/objects/DunkaDocJobDetails.h"
#include "managers/objects/DunkaDocJobInfo.h"
#include "managers/objects/DunkaLvaJobInfo.h"
#include "managers/objects/DunkaWtrKeyObj.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/jobs/JobDialogViews.h"
#include "modules/jobs/JobListBoxDataDunka.h"
#include "modules/jobs/ModJobUI.h"
#include "modules/jobs/PalJobList.h"
#include "modules/jobs/PalJobListDunka.h"
#include "platform/sys/Clock.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/modules/jobs/JobTexts.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/support/MemorySettings.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/DokuUIModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pal_job_list_dunka_test {

using testsupport::Narrow;
using M = JobListBoxDataDunka;
using P = PalJobListDunka;

// Drives the customer edition's job list at two levels: the list model alone, and the palette with
// its popups and buttons on a simulated host. The doubles hold a small fixed world of sales lines,
// media, weeks, promotions and jobs, and record what is read from them. The base fixture registers
// them and freezes the clock; the derived one adds the palette, which a test must show and then
// log in before its popups hold anything. Choices go through the host's widgets as a user makes
// them, and results are read from the palette, the doubles and the recorded alerts.
constexpr int32_t kShelves = 700, kPosters = 701;
// Catalogue keys of the two promotions listed as "15" and "22"; the sales line keys above are a
// separate range, so a mix-up of the two would show.
constexpr int32_t kGardenOne = 800, kGardenTwo = 801;

// Takes the calendar year and a month from 1 to 12 and converts them to what the date expects,
// years since 1900 and months from 0: 2026, 12 becomes 126, 11.
ZTDatum Day(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0) {
    ZTDatum date;
    EXPECT_EQ(date.SetFromTm(year - 1900, month - 1, day, hour, minute, 0), 0);
    return date;
}

aufData JobRow(int32_t key, const ZTDatum &due) {
    aufData row;
    row.aufkeyi = key;
    row.aufbisd = due;
    row.aufaufd = Day(2026, 12, 1, 8, 30);
    return row;
}

// week is the year times 100 plus the week, so 202605 is week 5 of 2026. An empty editor means
// that the document belongs to nobody.
struct DocJob {
    int32_t key;
    ZTDatum due;
    int32_t week, catalog, folioFrom, folioTo;
    const char16_t *editor;
    int32_t document;
};

// The page range and the folio range get the same numbers, so the cells for pages and folio show
// the same text for a job. The 9 set as second catalogue number is what the phase column shows.
std::unique_ptr<DunkaDocJobInfo> MakeDocJob(const DocJob &job) {
    DunkaDocJobDetails d;
    d.documentKey = job.document;
    d.catalogKey = job.catalog;
    d.catalogNumber1 = job.week;
    d.catalogNumber2 = 9;
    d.catalogName = ZTWString(u"Garden print");
    d.firstPage = job.folioFrom;
    d.lastPage = job.folioTo;
    d.folioFirstPage = job.folioFrom;
    d.folioLastPage = job.folioTo;
    d.fileEditor = ZTWString(job.editor);
    return std::make_unique<DunkaDocJobInfo>(JobRow(job.key, job.due), d);
}

// The edition's job manager: the entries it hands out per kind, how often each kind was read,
// and what was set to done.
class JobMgrDouble : public domaindoubles::Double<IDunkaJobMgr> {
public:
    using Double::Double;
    // Ignores the sales line and the catalogues when choosing jobs: they are recorded, and the
    // whole document list is handed out. A test checks the recorded keys to see what was asked
    // for, not the rows.
    int32_t LoadDocumentJobs(const ktyKeyObj &, const ZTObjArr &catalogs, ZTHashTable &entries) override {
        ++documentReads;
        lastCatalogs.clear();
        for (int32_t i = 0; i < catalogs.GetCount(); ++i)
            lastCatalogs.push_back(static_cast<const katKeyObj *>(catalogs.GetAt(i))->katkeyi);
        // Clones go into the table, so the double keeps its own jobs and can hand out the same set
        // at the next read.
        for (const auto &job : documents)
            if (const int32_t rc = entries.Insert(static_cast<DunkaJobInfo *>(job->Clone())))
                return rc;
        // Returned after the entries are in, so a preset error meets a table that is already
        // filled and the model has to drop those entries itself.
        return documentResult;
    }
    int32_t LoadLogoVariantJobs(const ktyKeyObj &, ZTHashTable &entries) override {
        ++symbolReads;
        for (const auto &job : symbols)
            if (const int32_t rc = entries.Insert(static_cast<DunkaJobInfo *>(job->Clone())))
                return rc;
        return 0;
    }
    // Records the keys in the order given. Despite the method's name, the document jobs 20 and 30
    // of the done test arrive here as well.
    int32_t FinishLogoVariantJobs(const ZTObjArr &jobs, ZTObjArr &) override {
        for (int32_t i = 0; i < jobs.GetCount(); ++i)
            finished.push_back(static_cast<const aufKeyObj *>(jobs.GetAt(i))->aufkeyi);
        return 0;
    }
    std::vector<std::unique_ptr<DunkaJobInfo>> documents, symbols;
    int32_t documentResult = 0;
    int32_t documentReads = 0, symbolReads = 0;
    std::vector<int32_t> lastCatalogs, finished;
};

// The edition's lists: two sales lines, the shelves with two media, the posters with none.
class VLMgrDouble : public domaindoubles::Double<IDunkaVLMgr> {
public:
    using Double::Double;
    // Posters come first, and the palette makes the first entry current at login, so tests start
    // on the sales line without media.
    int32_t FillVLList(LBArray2 &names, int32_t byCatalogType) override {
        EXPECT_EQ(byCatalogType, 1);
        names.Clear();
        int32_t rc = names.Add(ZTWString(u"Posters"), kPosters);
        return rc != 0 ? rc : names.Add(ZTWString(u"Shelves"), kShelves);
    }
    // A sales line other than the shelves gives an empty list and success, which the palette must
    // treat as "no media" and not as an error.
    int32_t FillWtrList(const ktyKeyObj &type, LBArray2 &names) override {
        names.Clear();
        if (type.ktykeyi != kShelves)
            return 0;
        int32_t rc = names.Add(ZTWString(u"Garden"), 1);
        return rc != 0 ? rc : names.Add(ZTWString(u"Kitchen"), 2);
    }
    // Goes by the medium's name: Garden has weeks 5 and 52 of 2026, while Kitchen has none and
    // leaves the week popup with "<all>" alone.
    int32_t GetWtrNumbers(const DunkaWtrKeyObj &wtr, ZTKeyArr &numbers) override {
        numbers.FreeBlock();
        if (Narrow(wtr.wtrbezc) != "Garden")
            return 0;
        int32_t rc = numbers.Add(202605);
        return rc != 0 ? rc : numbers.Add(202652);
    }
    // Number 0 stands for every week and gives both promotions. 202605 gives "15" alone and 202652
    // gives "22" alone; another week gives an empty list. The restriction flag does not change the
    // list, it is recorded for the test that checks it.
    int32_t FillCatInfoList(const DunkaWtrKeyObj &, int32_t number, int32_t restrict, LBArray2 &names,
                            int32_t) override {
        restrictions.push_back(restrict);
        names.Clear();
        int32_t rc = number == 0 || number == 202605 ? names.Add(ZTWString(u"15"), kGardenOne) : 0;
        return rc != 0 || (number != 0 && number != 202652) ? rc : names.Add(ZTWString(u"22"), kGardenTwo);
    }
    std::vector<int32_t> restrictions;
};

// The fields are read at the time of the call, so a test can change the rights and fill the filter
// again without a new login.
class RightsDouble : public domaindoubles::Double<IJobRightsMgr> {
public:
    using Double::Double;
    int32_t MaySeeDocumentJobs() override { return documents; }
    int32_t MaySeeSymbolOrderJobs() override { return symbols; }
    int32_t documents = 1, symbols = 1;
};

// Answers 1 for the one number held in customer. Changing it between two logins switches the
// edition.
class EditionDouble : public domaindoubles::Double<ICentralConfig> {
public:
    using Double::Double;
    int32_t IsCustomer(int16_t number) override { return number == customer ? 1 : 0; }
    int16_t customer = 0;
};

class LoginDouble : public domaindoubles::Double<IDataBaseMgr> {
public:
    using Double::Double;
    void GetUserName(ZTWString &out) override { out = ZTWString(u"EDITOR"); }
};

inline IxMsgEventManager *g_messages = nullptr;

inline std::vector<int32_t> g_errors;
inline std::vector<std::pair<std::string, int16_t>> g_questions;
inline int32_t g_answer = IxAlertNo;
// Error codes and questions are kept apart, so a test can require that no error came up while
// questions did. The answer is read when the question is asked.
IxHostAlert Alerts() {
    IxHostAlert alert;
    alert.errorAlert = [](int32_t code) { g_errors.push_back(code); };
    alert.modalAlert = [](const ZTWString &text, int16_t, int16_t, int16_t defaultButton) {
        g_questions.emplace_back(Narrow(text), defaultButton);
        return g_answer;
    };
    return alert;
}

class JobListDunkaTest : public ::testing::Test {
protected:
    // The globals are emptied here because they outlive the fixture. The palette's fixture runs
    // this first, since its palette needs the application to lead to the factory.
    void SetUp() override {
        ASSERT_EQ(factory.CreateManagersFrom(nullptr, 0), 0);
        jobs = new JobMgrDouble(&factory);
        vls = new VLMgrDouble(&factory);
        rights = new RightsDouble(&factory);
        ASSERT_EQ(factory.RegisterManager(IDunkaJobMgr::kInterfaceId, jobs), 0);
        ASSERT_EQ(factory.RegisterManager(IDunkaVLMgr::kInterfaceId, vls), 0);
        ASSERT_EQ(factory.RegisterManager(IJobRightsMgr::kInterfaceId, rights), 0);
        ASSERT_EQ(factory.RegisterManager(IDataBaseMgr::kInterfaceId, new LoginDouble(&factory)), 0);
        factoryPtr = &factory;
        ui.app.factory = &factoryPtr;
        g_errors.clear();
        g_questions.clear();
        g_answer = IxAlertNo;
        // With a fixed time the due dots do not depend on the day of the run: job 5, due on
        // 2026-01-01, is past, and the jobs due in January 2027 are still ahead.
        psys::SetWallClockOverride(1798358400, 0); // 2026-12-27 08:00:00 UTC
    }
    // The override is global, so without this the tests that follow would run at the frozen time.
    void TearDown() override { psys::ClearWallClockOverride(); }

    // Document jobs on weeks 52 and 5 and a symbol order job of each reference type.
    void DemoJobs() {
        // Within a kind the higher key goes in first, 30 before 20 and 25 before 5, so rows in key
        // order cannot come from the order of insertion.
        jobs->documents.push_back(MakeDocJob({30, Day(2027, 1, 20), 202652, kGardenOne, 12, 13, u"", 0}));
        jobs->documents.push_back(MakeDocJob({20, Day(2027, 1, 10), 202605, kGardenTwo, 12, 12, u"EDITOR", 0}));
        // No due date: the cell shows "-", the dot stays off, and the job sorts before the dated
        // ones.
        jobs->symbols.push_back(
            std::make_unique<DunkaLvaJobInfo>(JobRow(25, ZTDatum()), 70, 7, ZTWString(u"red"), ZTWString(u"Sun"), 1));
        // Differs from job 25 in its last argument, 3 instead of 1, and is the one that may not be
        // set to done.
        jobs->symbols.push_back(
            std::make_unique<DunkaLvaJobInfo>(JobRow(5, Day(2026, 1, 1)), 71, 7, ZTWString(u"blue"), ZTWString(u"Sun"), 3));
    }
    // The keys in the order in which the rows are displayed, which is what the sort checks
    // compare.
    std::vector<int32_t> Rows(M &model) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < model.GetRowCount(); ++i)
            out.push_back(model.GetRowKey(i));
        return out;
    }
    std::vector<std::string> Texts(const LBArray2 &entries) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < entries.GetCount(); ++i)
            out.push_back(Narrow(*entries.GetTextAt(i)));
        return out;
    }
    ZTObjArr Catalogs(std::initializer_list<int32_t> keys) {
        ZTObjArr out;
        for (const int32_t key : keys)
            EXPECT_EQ(out.Add(katKeyObj(key)), 0);
        return out;
    }

    // Members end in reverse order, so the host and its application go before the factory they
    // point to.
    DataModelFactory factory;
    DataModelFactory *factoryPtr = nullptr;
    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxHostAlert> alerts{IxHostAlertSlot, Alerts};
    JobMgrDouble *jobs = nullptr;
    VLMgrDouble *vls = nullptr;
    RightsDouble *rights = nullptr;
    // Supplies the labels that the tests compare as text, such as "<all>" and "document jobs
    // only".
    jobtests::JobTexts texts;
};

TEST_F(JobListDunkaTest, TheCellsShowWeekDueDotFolioAndKindAsTheListReadsThem) {
    DemoJobs();
    // Due at this minute: the dot is on.
    jobs->documents.push_back(MakeDocJob({40, Day(2026, 12, 27, 8, 0), 202601, kGardenOne, 0, 0, u"", 0}));
    M model(&ui.app);
    // Comes before Load, because defining the columns drops the rows; the end of this test shows
    // that.
    ASSERT_EQ(model.DefineColumns(), 0);
    // Job 20 belongs to the other promotion and still appears, since the double hands out its
    // whole list whatever the catalogues are.
    ASSERT_EQ(model.Load(ktyKeyObj(kShelves), Catalogs({kGardenOne}), M::kAllJobs, M::kByJobId), 0);
    struct Case {
        int32_t job, column;
        const char *text;
    };
    // The week is split without a leading zero: 202605 gives "5/2026". Equal first and last folios
    // collapse to one number, and 0 to 0 gives "-". An unknown job such as 99 gives an empty text,
    // not an error.
    const Case cases[] = {
        {30, M::kWeek, "52/2026"},   {20, M::kWeek, "5/2026"},    {30, M::kFolio, "12 - 13"},
        {20, M::kFolio, "12"},       {40, M::kFolio, "-"},        {30, M::kPages, "12 - 13"},
        {20, M::kKind, "DOK"},       {25, M::kKind, "SYM"},       {25, M::kDueDate, "-"},
        {25, M::kDue, "0"},          {30, M::kDue, "0"},          {40, M::kDue, "1"},
        {5, M::kDue, "1"},           {20, M::kId, "20"},          {30, M::kPhase, "9"},
        {30, M::kProject, "Garden print"}, {25, M::kProject, ""},  {25, M::kWeek, ""},
        {25, M::kAttachment, "Sun/red"}, {99, M::kId, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Narrow(model.GetCellText(c.column, c.job)), c.text) << "job " << c.job << " column " << c.column;
    // The graphic needs both the due column and a job that is due: job 30 is not yet due, and the
    // id column has none even for job 40.
    EXPECT_NE(model.GetCellGraphic(M::kDue, 40), nullptr);
    EXPECT_EQ(model.GetCellGraphic(M::kDue, 30), nullptr);
    EXPECT_EQ(model.GetCellGraphic(M::kId, 40), nullptr);
    EXPECT_EQ(model.GetColumnCount(), 17);
    ASSERT_EQ(model.DefineColumns(), 0);
    EXPECT_EQ(model.GetColumnCount(), 17) << "defined once";
    EXPECT_EQ(model.GetRowCount(), 0) << "defining the columns drops the rows";
}

// Loads one kind, then changes filter and sort through BuildRows and watches the read counters: a
// kind missing so far is fetched, and a kind already held is sorted or hidden without a new read.
TEST_F(JobListDunkaTest, AKindIsReadOnceAndTheSortsPutDocumentJobsFirst) {
    DemoJobs();
    M model(&ui.app);
    ASSERT_EQ(model.DefineColumns(), 0);
    ASSERT_EQ(model.Load(ktyKeyObj(kShelves), Catalogs({kGardenOne, kGardenTwo}), M::kDocumentJobs, M::kByJobId), 0);
    EXPECT_EQ(Rows(model), (std::vector<int32_t>{20, 30}));
    EXPECT_EQ(jobs->lastCatalogs, (std::vector<int32_t>{kGardenOne, kGardenTwo}));
    EXPECT_EQ(model.GetLoadedKinds(), M::kDocumentJobs);
    // "<all>" now adds the symbol order jobs without reading the document jobs again.
    ASSERT_EQ(model.BuildRows(M::kAllJobs, M::kByWeek), 0);
    EXPECT_EQ(jobs->documentReads, 1);
    EXPECT_EQ(jobs->symbolReads, 1);
    EXPECT_EQ(Rows(model), (std::vector<int32_t>{20, 30, 5, 25})) << "week 5 before week 52, symbols by id";
    // Here the kinds mix, unlike in the sort by week: 25 without a date, 5 due on 2026-01-01, then
    // 20 and 30 due on 10 and 20 January 2027.
    ASSERT_EQ(model.BuildRows(M::kAllJobs, M::kByDueDate), 0);
    EXPECT_EQ(Rows(model), (std::vector<int32_t>{25, 5, 20, 30})) << "no due date first, then by date";
    // Narrowing the filter hides the document rows and reads nothing, so the symbol counter stays
    // at 1.
    ASSERT_EQ(model.BuildRows(M::kSymbolOrderJobs, M::kByJobId), 0);
    EXPECT_EQ(Rows(model), (std::vector<int32_t>{5, 25}));
    EXPECT_EQ(jobs->symbolReads, 1);

    // A failing read leaves nothing loaded.
    jobs->documentResult = ZTErr::ALLOCERR;
    // The double fills the table before it fails, so job 20 was briefly there. The model must
    // report no loaded kind and must not find the job any more.
    EXPECT_EQ(model.Load(ktyKeyObj(kShelves), Catalogs({kGardenOne}), M::kAllJobs, M::kByJobId), ZTErr::ALLOCERR);
    EXPECT_EQ(model.GetLoadedKinds(), 0);
    EXPECT_EQ(model.GetJob(20), nullptr);
}

class PalJobListDunkaTest : public JobListDunkaTest {
protected:
    void SetUp() override {
        JobListDunkaTest::SetUp();
        // A failed ASSERT leaves just the function it stands in. The base SetUp returns normally
        // after one, so the caller has to look for the failure itself; the tests do the same after
        // Show.
        if (HasFatalFailure())
            return;
        // The view resources must be known to the host before the palette is made and its controls
        // are created from them.
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, JobDialogViewResources());
        palette = std::make_unique<P>(ui.app);
    }
    void TearDown() override {
        // The palette refers to the application, so it goes first, while the host is still alive
        // and the clock still frozen.
        palette.reset();
        JobListDunkaTest::TearDown();
    }
    // Follows the order of a real start: controls made and set up, panels created from the palette
    // set, then the panel shown. The palette is still logged out afterwards, so its popups are
    // hidden and empty.
    void Show() {
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        // The edition's palette shows only where the set enables its feature.
        IxPaletteSetConfig set;
        ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"Jobs"), P::kFeatureKey), 0);
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(P::kWindowId), nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(P::kWindowId);
        ASSERT_TRUE(palette->IsShown());
    }
    // A widget that is not found counts as not shown.
    bool Shown(int32_t widget) {
        IControlView *view = ui.host.PanelWidget(P::kWindowId, widget);
        return view && view->IsVisible(0);
    }
    // The popup's entry chosen as the user chooses it.
    void Choose(int32_t widget, int32_t popup, int32_t key) {
        // widget is the popup's id in the view and popup its number in the palette: 0 sales line,
        // 1 medium, 2 week, 3 promotion, 4 filter, 5 sort. The key is turned into the entry's
        // position, which is what a click delivers: the shelves, key 700, are at position 1.
        const int32_t at = palette->GetEntries(popup).FindKey(key);
        ASSERT_GE(at, 0) << key;
        ASSERT_TRUE(hostsim::user::Choose(ui.host.Panel(P::kWindowId), widget, at));
    }
    std::unique_ptr<P> palette;
};

// Walks down the chain. A choice refills the popups below it, and the list is read when refresh is
// pressed, so the read counters and the recorded catalogues show what a choice really led to.
TEST_F(PalJobListDunkaTest, ThePopupsChainFromTheSalesLineWithWeeksAndAllEntries) {
    Show();
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(Shown(view_pal_job_list_dunka::kSalesLinePopup)) << "logged out";
    palette->SetLoggedIn(1);
    // The message is evaluated just when the check fails, that is when there is an entry, so
    // front() does not meet an empty list.
    ASSERT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
    EXPECT_TRUE(palette->IsInitialised());
    EXPECT_TRUE(Shown(view_pal_job_list_dunka::kSalesLinePopup));
    EXPECT_EQ(Texts(palette->GetEntries(0)), (std::vector<std::string>{"Posters", "Shelves"}));
    EXPECT_EQ(palette->GetCurrentSalesLine(), kPosters);
    // A sales line without media: only "<all>", no medium, and no refresh unless symbol order
    // jobs only are asked for.
    EXPECT_EQ(Texts(palette->GetEntries(1)), (std::vector<std::string>{"<all>"}));
    EXPECT_TRUE(palette->GetCurrentMedium().IsEmpty());
    EXPECT_FALSE(Shown(view_pal_job_list_dunka::kRefresh));
    EXPECT_EQ(Texts(palette->GetEntries(4)),
              (std::vector<std::string>{"<all>", "document jobs only", "symbol order jobs only"}));
    // Symbol order jobs hang on the sales line and not on a promotion, so refresh becomes possible
    // although the posters have none.
    Choose(view_pal_job_list_dunka::kFilterPopup, 4, M::kSymbolOrderJobs);
    EXPECT_TRUE(Shown(view_pal_job_list_dunka::kRefresh));
    // The jobs appear in the doubles after login, which changes nothing on screen until refresh
    // reads them.
    DemoJobs();
    palette->OnControlEvent(view_pal_job_list_dunka::kRefresh, 1);
    EXPECT_EQ(jobs->documentReads, 0) << "no promotion: only the symbol order jobs";
    EXPECT_EQ(jobs->symbolReads, 1);
    EXPECT_EQ(palette->GetListData().GetRowCount(), 2);

    // The shelves: their media, the weeks of the first medium as "KW w/yyyy", the promotions.
    Choose(view_pal_job_list_dunka::kSalesLinePopup, 0, kShelves);
    EXPECT_EQ(palette->GetListData().GetRowCount(), 0) << "another sales line empties the list";
    EXPECT_EQ(Texts(palette->GetEntries(1)), (std::vector<std::string>{"Garden", "Kitchen"}));
    EXPECT_EQ(Narrow(palette->GetCurrentMedium()), "Garden");
    EXPECT_EQ(Texts(palette->GetEntries(2)), (std::vector<std::string>{"<all>", "KW 5/2026", "KW 52/2026"}));
    EXPECT_EQ(Texts(palette->GetEntries(3)), (std::vector<std::string>{"<all>", "15", "22"}));
    // Week 52 has one promotion, so "15" disappears from the popup while "<all>" stays in front.
    Choose(view_pal_job_list_dunka::kIssueWeekPopup, 2, 202652);
    EXPECT_EQ(Texts(palette->GetEntries(3)), (std::vector<std::string>{"<all>", "22"}));
    // "<all>" as promotion loads every listed promotion.
    Choose(view_pal_job_list_dunka::kIssueWeekPopup, 2, 0);
    // The filter still stood on symbol orders, with which no catalogue would be asked for.
    Choose(view_pal_job_list_dunka::kFilterPopup, 4, M::kAllJobs);
    palette->OnControlEvent(view_pal_job_list_dunka::kRefresh, 1);
    EXPECT_EQ(jobs->lastCatalogs, (std::vector<int32_t>{kGardenOne, kGardenTwo}));
    EXPECT_EQ(palette->GetListData().GetRowCount(), 4);
    Choose(view_pal_job_list_dunka::kPromotionIDPopup, 3, kGardenTwo);
    palette->OnControlEvent(view_pal_job_list_dunka::kRefresh, 1);
    EXPECT_EQ(jobs->lastCatalogs, (std::vector<int32_t>{kGardenTwo}));
    // The medium without weeks: "<all>" alone, the promotions of every week.
    Choose(view_pal_job_list_dunka::kAdvertisingMediumPopup, 1, 2);
    EXPECT_EQ(Texts(palette->GetEntries(2)), (std::vector<std::string>{"<all>"}));
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();

    // Logging out hides the popups and drops the loaded jobs, so the next user does not see the
    // rows of the last one.
    palette->SetLoggedIn(0);
    EXPECT_FALSE(palette->IsInitialised());
    EXPECT_FALSE(Shown(view_pal_job_list_dunka::kSalesLinePopup));
    EXPECT_EQ(palette->GetListData().GetLoadedKinds(), 0);
}

// The session's hook is a lambda without captures, so it reaches the test's module manager through
// this global.
IxModuleManager *g_dunkaModules = nullptr;

// The documents module of a user whose structure is not restricted.
class UnrestrictedDokuUI : public ModVeskLayoutBase, public testsupport::DokuUIModuleDouble {
public:
    // The value 0 is the switch that the palette passes on as the restriction when it reads the
    // promotions.
    UnrestrictedDokuUI() : ModVeskLayoutBase(IModDokuUI::kModuleId) { dunkaValue = 0; }
};

// The promotions are read with the documents module's catalogue restriction switch, restricted
// when that module is absent.
TEST_F(PalJobListDunkaTest, PromotionsFollowTheDocumentsModulesRestriction) {
    Show();
    if (HasFatalFailure())
        return;
    IxModuleManager modules;
    UnrestrictedDokuUI documents;
    // A copy of the session in force with one hook replaced, so whatever else the host has set up
    // keeps working.
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_dunkaModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_dunkaModules = &modules;
    palette->SetLoggedIn(1);
    Choose(view_pal_job_list_dunka::kSalesLinePopup, 0, kShelves);
    ASSERT_FALSE(vls->restrictions.empty());
    EXPECT_EQ(vls->restrictions.back(), 1) << "without the documents module";
    // The module is added after the sales line was chosen. The palette must look it up at the next
    // read, because a value kept from login would still be 1.
    modules.Add(&documents);
    Choose(view_pal_job_list_dunka::kIssueWeekPopup, 2, 202652);
    // Taken out before the end of the test, since documents is declared after modules and is
    // destroyed first.
    modules.Remove(&documents);
    g_dunkaModules = nullptr;
    EXPECT_EQ(vls->restrictions.back(), 0) << "the module's switch";
}

TEST_F(PalJobListDunkaTest, TheFilterOffersTheKindsTheUserMaySee) {
    struct Case {
        int32_t documents, symbols;
        std::vector<std::string> entries;
    };
    // "<all>" is offered just when both kinds are allowed; with a single kind it would mean the
    // same as that kind's own entry.
    const Case cases[] = {
        {1, 1, {"<all>", "document jobs only", "symbol order jobs only"}},
        {1, 0, {"document jobs only"}},
        {0, 1, {"symbol order jobs only"}},
        {0, 0, {}},
    };
    Show();
    if (HasFatalFailure())
        return;
    palette->SetLoggedIn(1);
    for (const Case &c : cases) {
        rights->documents = c.documents;
        rights->symbols = c.symbols;
        ASSERT_EQ(palette->FillFilter(), 0);
        EXPECT_EQ(Texts(palette->GetEntries(4)), c.entries) << c.documents << c.symbols;
        // Each fill falls back to the first entry: "<all>" in the first row, the one kind in the
        // next two, and 0 when the popup is empty.
        EXPECT_EQ(palette->GetCurrentFilter(), c.entries.empty() ? 0 : palette->GetEntries(4).GetKeyAt(0));
    }
    // Without a filter there is nothing to reload.
    EXPECT_FALSE(Shown(view_pal_job_list_dunka::kRefresh));
}

TEST_F(PalJobListDunkaTest, SetToDoneFollowsTheQualificationAndAsksWithYesFirst) {
    DemoJobs();
    // Job 30's document belongs to nobody, job 20's to the user, job 31's to another user.
    jobs->documents.push_back(MakeDocJob({31, Day(2027, 1, 21), 202652, kGardenOne, 3, 3, u"OTHER", 0}));
    Show();
    if (HasFatalFailure())
        return;
    palette->SetLoggedIn(1);
    Choose(view_pal_job_list_dunka::kSalesLinePopup, 0, kShelves);
    palette->OnControlEvent(view_pal_job_list_dunka::kRefresh, 1);
    // Three document jobs and two symbol order jobs: with both rights the filter starts on
    // "<all>".
    ASSERT_EQ(palette->GetListData().GetRowCount(), 5);
    struct Case {
        std::vector<int32_t> selected;
        bool done, one;
    };
    // Set to done needs a selection in which no job is barred: 20 and 30 pass together, while 30
    // with 31 fails because 31 belongs to another user. Viewing and opening look at the number
    // alone and need exactly one job, so they stay available for 31.
    const Case cases[] = {
        {{30}, true, true},       {{20, 30}, true, false}, {{25}, true, true},  {{5}, false, true},
        {{31}, false, true},      {{30, 31}, false, false}, {{}, false, false},
    };
    for (const Case &c : cases) {
        ZTKeyArr keys;
        for (const int32_t key : c.selected)
            ASSERT_EQ(keys.Add(key), 0);
        // Selecting through the palette must also update the buttons; nothing else is called
        // before they are checked.
        palette->SelectJobs(keys);
        ZTKeyArr back;
        palette->GetSelectedJobs(back);
        EXPECT_EQ(back.GetCount(), keys.GetCount());
        EXPECT_EQ(Shown(view_pal_job_list_dunka::kDone), c.done)
            << "first " << (c.selected.empty() ? 0 : c.selected[0]);
        EXPECT_EQ(Shown(view_pal_job_list_dunka::kViewJob), c.one);
        EXPECT_EQ(Shown(view_pal_job_list_dunka::kOpen), c.one);
    }
    ZTKeyArr two;
    ASSERT_EQ(two.Add(20), 0);
    ASSERT_EQ(two.Add(30), 0);
    palette->SelectJobs(two);
    ASSERT_EQ(palette->SetJobsToDone(), 0);
    EXPECT_TRUE(jobs->finished.empty()) << "No keeps the jobs";
    g_answer = IxAlertYes;
    // Selected again, so that the second round does not depend on what the refused one left
    // selected.
    palette->SelectJobs(two);
    ASSERT_EQ(palette->SetJobsToDone(), 0);
    EXPECT_EQ(jobs->finished, (std::vector<int32_t>{20, 30}));
    ASSERT_EQ(g_questions.size(), 2u);
    EXPECT_EQ(g_questions[1].first, "Do you want to set the jobs to done?");
    EXPECT_EQ(g_questions[1].second, IxAlertYes);
    // One read from refresh and one after the jobs were finished. The round answered with No read
    // nothing.
    EXPECT_EQ(jobs->documentReads, 2) << "the list is read again";
    EXPECT_EQ(palette->GetSelectedJob(), 0);
}

// A change of the interface language reaches the palette through its implementation: the
// columns are defined again (a title changed since is the defined one again), the user's layout
// (a dragged width, a moved column) stays, and the jobs the list showed are read again; a list
// without rows reads nothing.
TEST_F(PalJobListDunkaTest, TheInterfaceLanguageDefinesTheColumnsAgainAndReloadsAShownList) {
    DemoJobs();
    Show();
    if (HasFatalFailure())
        return;
    palette->SetLoggedIn(1);
    M &model = palette->GetListData();
    // Width and title are taken before the changes, so the checks compare with the defined values
    // and not with fixed numbers.
    const int16_t width = model.GetColumnWidth(M::kId);
    const ZTWString title = model.GetColumnTitle(M::kId);
    model.SetColumnWidth(M::kId, static_cast<int16_t>(width + 25));
    ASSERT_EQ(model.MoveColumn(model.GetColumnPosition(M::kId), 4), 0);
    const int32_t moved = model.GetColumnPosition(M::kId);
    // A title set from outside stands for one in the former language. The rebuild has to replace
    // it while it keeps width and position.
    model.SetColumnTitle(M::kId, ZTWString(u"stale"), -1);
    palette->GetImpl()->RebuildOwner();
    EXPECT_EQ(Narrow(model.GetColumnTitle(M::kId)), Narrow(title));
    EXPECT_EQ(model.GetColumnWidth(M::kId), width + 25);
    EXPECT_EQ(model.GetColumnPosition(M::kId), moved);
    EXPECT_EQ(jobs->documentReads, 0) << "nothing shown, nothing read";

    // Second half, now with rows: the same rebuild must read the jobs again, because their texts
    // depend on the language too.
    Choose(view_pal_job_list_dunka::kSalesLinePopup, 0, kShelves);
    palette->OnControlEvent(view_pal_job_list_dunka::kRefresh, 1);
    ASSERT_EQ(model.GetRowCount(), 4);
    ASSERT_EQ(jobs->documentReads, 1);
    palette->GetImpl()->RebuildOwner();
    EXPECT_EQ(model.GetColumnWidth(M::kId), width + 25);
    // One read from refresh, one from the rebuild. The row count stays 4, so the old rows were
    // replaced and not added to.
    EXPECT_EQ(jobs->documentReads, 2);
    EXPECT_EQ(model.GetRowCount(), 4);
    EXPECT_EQ(model.GetColumnCount(), 17);
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
}

// Saves the choices of one palette and loads them into a new one. The values differ from the first
// entries a fresh login would pick, so a choice that got lost would show.
TEST_F(PalJobListDunkaTest, TheSettingsComeBackAsPendingChoicesOfTheFirstFill) {
    Show();
    if (HasFatalFailure())
        return;
    palette->SetLoggedIn(1);
    Choose(view_pal_job_list_dunka::kSalesLinePopup, 0, kShelves);
    Choose(view_pal_job_list_dunka::kAdvertisingMediumPopup, 1, 2);
    Choose(view_pal_job_list_dunka::kFilterPopup, 4, M::kDocumentJobs);
    Choose(view_pal_job_list_dunka::kSort, 5, M::kByWeek);
    testsupport::MemorySettings settings;
    settings.SetSection(ZTWString(u"PalJobListDunka"));
    palette->SaveSettings(settings);
    // The medium is stored by its name, the sales line by its key written as a number.
    EXPECT_EQ(Narrow(ZTWString(settings.values[u"Wtr"].c_str())), "Kitchen");
    EXPECT_EQ(Narrow(ZTWString(settings.values[u"VL"].c_str())), std::to_string(kShelves));

    auto again = std::make_unique<P>(ui.app);
    palette.reset();
    // Show and Choose work on this member, so the new palette has to take the old one's place
    // before it is shown.
    palette = std::move(again);
    Show();
    if (HasFatalFailure())
        return;
    // Loaded before login, when the popups are still empty. The choices have to wait and are
    // applied as login fills one popup after the other.
    palette->LoadSettings(settings);
    palette->SetLoggedIn(1);
    EXPECT_EQ(palette->GetCurrentSalesLine(), kShelves);
    EXPECT_EQ(Narrow(palette->GetCurrentMedium()), "Kitchen");
    EXPECT_EQ(palette->GetCurrentFilter(), M::kDocumentJobs);
    EXPECT_EQ(palette->GetCurrentSort(), M::kByWeek);
    EXPECT_TRUE(g_errors.empty()) << std::hex << g_errors.front();
}

TEST_F(PalJobListDunkaTest, OpeningASymbolOrderJobPostsItsSalesLineForTheLogoPalette) {
    IxMsgEventManager messages;
    g_messages = &messages;
    // The host's session with a message queue the test reads.
    IxSessionData data = IxSessionDataSlot.Get();
    // Captureless like the module hook above, so the local queue is reached through g_messages.
    data.msgEventManager = [] { return g_messages; };
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, data};
    DemoJobs();
    // Its variant key is 0 where job 25 has 70; that is what makes opening it fail with the "not
    // in database" code.
    jobs->symbols.push_back(
        std::make_unique<DunkaLvaJobInfo>(JobRow(26, ZTDatum()), 0, 7, ZTWString(u"gone"), ZTWString(u"Sun"), 1));
    Show();
    if (HasFatalFailure())
        return;
    palette->SetLoggedIn(1);
    Choose(view_pal_job_list_dunka::kFilterPopup, 4, M::kSymbolOrderJobs);
    palette->OnControlEvent(view_pal_job_list_dunka::kRefresh, 1);
    ASSERT_EQ(palette->GetListData().GetRowCount(), 3);
    auto select = [&](int32_t job) {
        ZTKeyArr keys;
        ASSERT_EQ(keys.Add(job), 0);
        palette->SelectJobs(keys);
    };
    select(25);
    ASSERT_EQ(palette->OpenAttachment(), 0);
    // The payload carries the message id, the current sales line and 0. The sales line is still
    // the posters, the first entry, as this test chooses no other.
    const std::vector<testsupport::ModuleMessage> expected{
        {MessageIds::kLogoSymbolOrderChosen,
         testsupport::PayloadBytes().Int(MessageIds::kLogoSymbolOrderChosen).Int(kPosters).Int(0).Bytes()}};
    EXPECT_EQ(testsupport::QueuedMessages(messages), expected);
    // Emptied so that the check after job 26 sees nothing but what that job posts.
    messages.RemoveQueued(MessageIds::kLogoSymbolOrderChosen);
    // A job whose logo variant is gone opens nothing.
    select(26);
    EXPECT_EQ(palette->OpenAttachment(), VESKNGERR_LVA_NOT_IN_DB);
    EXPECT_TRUE(testsupport::QueuedMessages(messages).empty());
    // The queue is a local of this test, so the global must not keep its address.
    g_messages = nullptr;
}

// The palette set's entry lays the buttons out (one switched off), the label and popup pairs go
// to three rows below them and the list fills the rest.
TEST_F(PalJobListDunkaTest, TheButtonsComeFirstThenThreeRowsOfPairsThenTheList) {
    Show();
    if (HasFatalFailure())
        return;
    palette->SetLoggedIn(1);
    // A missing widget gives an empty rectangle instead of a crash, and the position checks then
    // fail with the widget's id.
    const auto frame = [&](WidgetID id) {
        IControlView *view = ui.host.PanelWidget(P::kWindowId, id);
        return view ? view->GetFrame() : PMRect();
    };
    const auto enabled = [&](WidgetID id) {
        IControlView *view = ui.host.PanelWidget(P::kWindowId, id);
        return view && view->IsEnabled();
    };
    // Taken before the layout runs, to show that the pairs move down but not sideways.
    const double promotionLeft = frame(view_pal_job_list_dunka::kPromotionIDPopup).Left();
    IxPaletteConfig config(ZTWString(u"Jobs"), -1, P::kConfigId, 1, 1);
    // This entry is what leaves kViewJob disabled after the layout. kOpen has no entry here and
    // stays enabled.
    ASSERT_EQ(config.GetControls().Add(new IxControlConfig(ZTWString(), 0, 10166, 0, 1)), 0);
    palette->ArrangeControls(400, 300, config);
    EXPECT_FALSE(enabled(view_pal_job_list_dunka::kViewJob)) << "switched off by the palette set";
    EXPECT_TRUE(enabled(view_pal_job_list_dunka::kOpen));
    const double top = frame(view_pal_job_list_dunka::kSalesLinePopup).Top();
    EXPECT_GE(top, frame(view_pal_job_list_dunka::kRefresh).Bottom());
    // Offsets from the first row, whose own top depends on how far the buttons reach. The rows are
    // 21 apart, so the list starts at 3 times 21, or 63, below it.
    const std::vector<std::pair<WidgetID, double>> rows = {{view_pal_job_list_dunka::kSalesLine, 0},
                                                           {view_pal_job_list_dunka::kPromotionIDPopup, 0},
                                                           {view_pal_job_list_dunka::kAdvertisingMediumPopup, 21},
                                                           {view_pal_job_list_dunka::kFilter, 21},
                                                           {view_pal_job_list_dunka::kIssueWeekPopup, 42},
                                                           {view_pal_job_list_dunka::kSort, 42},
                                                           {view_pal_job_list_dunka::kPanel, 63}};
    for (const auto &[id, below] : rows)
        EXPECT_EQ(frame(id).Top(), top + below) << std::hex << id;
    EXPECT_EQ(frame(view_pal_job_list_dunka::kPromotionIDPopup).Left(), promotionLeft)
        << "the pairs keep their places across";
    // The list takes what is left of the 400 by 300 given to ArrangeControls, down to the bottom
    // and across to the right edge.
    EXPECT_EQ(frame(view_pal_job_list_dunka::kPanel).Bottom(), 300);
    EXPECT_EQ(frame(view_pal_job_list_dunka::kPanel).Right(), 400);
}

// The standard list by the same entry: its toolbar with the filter popup, the kind row moved up
// to the toolbar's bottom and the list 5 below the kind row.
TEST_F(PalJobListDunkaTest, TheStandardListPutsTheKindRowBelowItsToolbar) {
    // A second palette beside the fixture's own, on the same host. It has its own window, feature
    // and configuration ids, so it goes through the steps of Show by itself.
    PalJobList standard(ui.app);
    ASSERT_NE(standard.GetImpl(), nullptr);
    standard.GetImpl()->CreateControls();
    standard.GetImpl()->InitControls();
    IxPaletteSetConfig set;
    ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"Jobs"), PalJobList::kFeatureJobList), 0);
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    ASSERT_NE(ui.host.Panel(PalJobList::kWindowId), nullptr) << ui.host.DumpPanels();
    ui.host.ShowPanel(PalJobList::kWindowId);
    const auto frame = [&](WidgetID id) {
        IControlView *view = ui.host.PanelWidget(PalJobList::kWindowId, id);
        return view ? view->GetFrame() : PMRect();
    };
    IxPaletteConfig config(ZTWString(u"Jobs"), -1, PalJobList::kConfigId, 1, 1);
    ASSERT_EQ(config.GetControls().Add(new IxControlConfig(ZTWString(), 0, 10174, 0, 1)), 0);
    standard.ArrangeControls(300, 400, config);
    IControlView *exportButton = ui.host.PanelWidget(PalJobList::kWindowId, view_pal_job_list::kExport);
    ASSERT_NE(exportButton, nullptr);
    EXPECT_FALSE(exportButton->IsEnabled()) << "switched off by the palette set";
    // A narrow palette wraps the toolbar: the kind row starts below its last row.
    const double top = frame(view_pal_job_list::kShowFor).Top();
    EXPECT_GE(top, frame(view_pal_job_list::kShowCompletedJobs).Bottom());
    // Both buttons belong to the toolbar. At a width of 300 the later one lands on a lower row,
    // which makes the check against its bottom edge meaningful.
    EXPECT_GT(frame(view_pal_job_list::kShowCompletedJobs).Top(), frame(view_pal_job_list::kNew).Top()) << "wrapped";
    for (const WidgetID id : {view_pal_job_list::kDocuments, view_pal_job_list::kElements, view_pal_job_list::kAssets,
                              view_pal_job_list::kOther})
        EXPECT_EQ(frame(id).Top(), top) << std::hex << id;
    // Measured from the kind buttons and not from the label, as the gap of 5 starts at their lower
    // edge.
    EXPECT_EQ(frame(view_pal_job_list::kPanel).Top(), frame(view_pal_job_list::kDocuments).Bottom() + 5);
    EXPECT_EQ(frame(view_pal_job_list::kPanel).Bottom(), 400);
    EXPECT_EQ(frame(view_pal_job_list::kPanel).Right(), 300);
}

// At login the jobs module switches on the list of the edition in force: the customer edition's
// palette fills its popups only in that edition, and logout empties it again.
TEST_F(PalJobListDunkaTest, TheJobsModuleLogsInTheEditionsOwnList) {
    palette.reset(); // the module makes its own
    // customer starts at 0, which is not the edition's number, so the first login is one of the
    // standard edition.
    auto *edition = new EditionDouble(&factory);
    ASSERT_EQ(factory.RegisterManager(ICentralConfig::kInterfaceId, edition), 0);
    ModJobUI module;
    module.SetApp(&ui.app);
    ASSERT_EQ(module.CreatePalettes(), 0);
    PalJobListDunka *dunka = module.GetDunkaPalette();
    ASSERT_NE(dunka, nullptr);
    ASSERT_NE(module.GetPalette(), nullptr) << "both lists always exist";
    IxPaletteSetConfig set;
    // The palette is made visible before either login, so whether it gets filled depends on the
    // edition alone.
    ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"Jobs"), P::kFeatureKey), 0);
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    ui.host.ShowPanel(P::kWindowId);
    ASSERT_TRUE(dunka->IsShown());
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_FALSE(dunka->IsInitialised()) << "the standard edition";
    module.Logout();
    // Changed between logout and the next login, because the edition is asked for when the
    // configuration is read.
    edition->customer = ModJobUI::kDunkaEdition;
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_TRUE(dunka->IsInitialised());
    EXPECT_EQ(Texts(dunka->GetEntries(0)), (std::vector<std::string>{"Posters", "Shelves"}));
    module.Logout();
    EXPECT_FALSE(dunka->IsInitialised());
    // The window framework keeps the module's palettes; here the test ends them.
    delete module.GetPalette();
    delete dunka;
}

} // namespace pal_job_list_dunka_test
