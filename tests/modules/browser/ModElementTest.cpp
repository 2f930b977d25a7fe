// The element module on a copy of the demo database: its cluster and project-right filters of
// the browser's results as the editor sees them, and how its messages and logins reach the
// palettes it made.
#include "app/contracts/LanguageContext.h"
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/ktyData.h"
#include "datamodel/proData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "modules/browser/ElementResults.h"
#include "modules/browser/ModElement.h"

#include "app/contracts/LanguageContext.h"
#include "modules/browser/ModElementMsgEventReceiver.h"
#include "modules/context/ModContextMsgEventReceiver.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Clusters of the copy: the editor works in the first; a variant type of each and one whose
// cluster row is gone; a variant of each type in the demo project.
constexpr int32_t kMine = 13490001, kForeign = 13490002;
// The cluster hangs two steps away from a variant: kav 13490021 names the variant type 13490011,
// whose kvt row names cluster 13490001. The variant 13490023 names type 13490098, for which
// Prepare writes no kvt row.
constexpr int32_t kMineVariant = 13490021, kForeignVariant = 13490022, kLostTypeVariant = 13490023;
constexpr int32_t kNoClusterVariant = 102;
constexpr int32_t kBaseVariant = 100;
constexpr int32_t kProject = 10;

using BrowserApp = testsupport::TextApp;

// Fills just the keys that the filters look at. The row need not exist in the database, and the
// key serves to tell the rows apart in the results.
proData Row(int32_t key, int32_t project, int32_t variant) {
    proData row;
    row.prokeyi = key;
    row.prokatkeyi = project;
    row.prokavkeyi = variant;
    return row;
}

// Keeps the order of the rows, so a comparison also shows that a filter did not reorder them. The
// cast is unchecked: the array must hold proData.
std::vector<int32_t> Keys(const ZTObjArr &rows) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        keys.push_back(static_cast<const proData *>(rows.GetAt(i))->prokeyi);
    return keys;
}

// Rows of every kind the cluster filter tells apart, keyed 1 to 7.
ZTObjArr ClusterRows() {
    // In order: no project at all, the base variant, the user's own cluster, a foreign one, a
    // variant type without a cluster, a variant without a kav row, and a variant whose type is
    // gone.
    ZTObjArr rows;
    for (const proData &row : {Row(1, 0, 0), Row(2, kProject, kBaseVariant), Row(3, kProject, kMineVariant),
                               Row(4, kProject, kForeignVariant), Row(5, kProject, kNoClusterVariant),
                               Row(6, kProject, 13490099), Row(7, kProject, kLostTypeVariant)})
        EXPECT_EQ(rows.Add(row), 0);
    return rows;
}

class ModElementTest : public demosession::DemoSession {
protected:
    // Changes the database first, then logs in, loads the user's rights and has the module read
    // its configuration, since each step works on what the one before left. Its ASSERTs leave just
    // this function, so callers have to check for a fatal failure themselves.
    void Prepare(const std::string &useCluster, bool member, bool clusters = true, const char *user = "EDITOR",
                 const char *password = "Editor-Pass2") {
        Sql("UPDATE cnf SET cnfvalc = '" + useCluster + "' WHERE cnfsecc = 'Admin' AND cnftagc = 'UseCluster';" + R"(
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (13490001, 1, 0, 0, 'Harbour');
INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (13490002, 1, 0, 0, 'Inland');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (13490011, 1, 13490001, 0, 'Harbour shops');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (13490012, 1, 13490002, 0, 'Inland shops');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13490021, 10, 13490011, 100, 'Harbour');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13490022, 10, 13490012, 100, 'Inland');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13490023, 10, 13490098, 100, 'Lost type');
)");
        // The membership is written for EDITOR whichever user logs in, so it has an effect just
        // for that user.
        if (member)
            Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('EDITOR', 13490001);");
        // The variant types keep their cluster keys, but no cluster is left for anyone.
        if (!clusters)
            Sql("DELETE FROM bcz; DELETE FROM clt;");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", user, password), 0) << log.All();
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(testsupport::W(user))), 0) << log.All();
        app = std::make_unique<BrowserApp>(factory);
        // The module reads its configuration through the app and so needs it first.
        module.SetApp(app.get());
        ASSERT_EQ(module.ReadConfiguration(), 0);
    }

    std::unique_ptr<BrowserApp> app;
    // Declared after the app and so destroyed before it, as the module holds a plain pointer to
    // the app.
    ModElement module;
};

TEST_F(ModElementTest, TheClusterFilterKeepsClusterZeroAndTheUsersOwnClusters) {
    const struct {
        const char *name;
        const char *useCluster;
        bool member, clusters;
        std::vector<int32_t> kept;
    } cases[] = {
        // Unknown variants and variant types are removed: their cluster cannot be told.
        {"a member of the harbour cluster", "1", true, true, {1, 2, 3, 5}},
        // The rights give a user in no cluster of a project type every cluster of it.
        {"a user in no cluster of the type", "1", false, true, {1, 2, 3, 4, 5}},
        // No cluster left for the user: nothing to filter by.
        {"no cluster left for the user", "1", false, false, {1, 2, 3, 4, 5, 6, 7}},
        {"clusters not in use", "0", false, true, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture has already run SetUp once, and Prepare inserts rows with fixed keys. A new
        // session for each case gives a database without the rows of the case before. The module
        // stays the same, so its configuration has to replace what it read earlier.
        TearDown();
        SetUp();
        Prepare(c.useCluster, c.member, c.clusters);
        if (HasFatalFailure())
            return;
        ZTObjArr rows = ClusterRows();
        // The filter removes rows from the array it is given. For the harbour member row 4 goes as
        // foreign and rows 6 and 7 because no cluster can be found for them, which leaves 1, 2, 3
        // and 5.
        EXPECT_EQ(module.FilterByUserClusters(rows), 0);
        EXPECT_EQ(Keys(rows), c.kept);
    }
}

TEST_F(ModElementTest, AnElementsClusterIsItsVariantTypes) {
    Prepare("1", true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(module.UsesClusters(), 1);
    // Looked up one by one rather than compared as a whole, so other clusters in the list do not
    // matter.
    const std::vector<int32_t> &mine = module.GetUserClusters();
    EXPECT_NE(std::find(mine.begin(), mine.end(), kMine), mine.end());
    EXPECT_EQ(std::find(mine.begin(), mine.end(), kForeign), mine.end());
    EXPECT_EQ(testsupport::Narrow(module.GetUserName()), "EDITOR");
    // A row without a project or without a variant has cluster 0 and is no error. Row 5 shows that
    // the project counts first: its variant belongs to the foreign cluster, but without a project
    // the answer is still 0.
    const struct {
        proData row;
        int32_t rc, cluster;
    } cases[] = {
        {Row(1, kProject, kMineVariant), 0, kMine},
        {Row(2, kProject, kForeignVariant), 0, kForeign},
        {Row(3, kProject, kNoClusterVariant), 0, 0},
        {Row(4, kProject, kBaseVariant), 0, 0},
        {Row(5, 0, kForeignVariant), 0, 0},
        {Row(6, kProject, 0), 0, 0},
    };
    for (const auto &c : cases) {
        // Starts at -1 so that a 0 in the result must have been written by the call.
        int32_t cluster = -1;
        EXPECT_EQ(module.GetElementCluster(c.row, cluster), c.rc) << c.row.prokeyi;
        EXPECT_EQ(cluster, c.cluster) << c.row.prokeyi;
    }
    int32_t cluster = -1;
    // The cluster is 0 here as well, just as for an element that has none. The return code is what
    // tells a failed lookup from cluster 0.
    EXPECT_NE(module.GetElementCluster(Row(7, kProject, kLostTypeVariant), cluster), 0);
    EXPECT_EQ(cluster, 0);
}

TEST_F(ModElementTest, TheProjectRightFilterKeepsOnlyProjectsTheUserMayUse) {
    // The administrator may use every project of a type.
    Prepare("0", false, true, "ADMIN", "Admin-Pass1");
    ASSERT_FALSE(HasFatalFailure());
    // Made anew for each case, because the filter empties the array it works on.
    const auto rows = [] {
        ZTObjArr out;
        for (const proData &row : {Row(1, kProject, kBaseVariant), Row(2, 11, 110), Row(3, 24, 0), Row(4, 0, 0)})
            EXPECT_EQ(out.Add(row), 0);
        return out;
    };
    // Projects 10 and 11 are of type 1, project 24 is of another type, and a row without a project
    // is of none, so type 1 keeps rows 1 and 2. Type 0 keeps nothing here, whereas PostProcessKeys
    // further down skips this filter for it.
    const struct {
        const char *name;
        int32_t type;
        std::vector<int32_t> kept;
    } cases[] = {
        {"the flyers", 1, {1, 2}},
        {"no type", 0, {}},
        // A type without a project the user may use gives nothing, not everything.
        {"a type without projects", 7200001, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ZTObjArr elements = rows();
        EXPECT_EQ(module.FilterByCatalogTypeRights(ktyKeyObj(c.type), elements), 0);
        EXPECT_EQ(Keys(elements), c.kept);
    }
}

// Palettes that write down what the module asks of them.
std::vector<std::string> g_calls;
// What the recording browser's Create returns. A value other than 0 stands for a browser that
// could not be made.
int32_t g_browserCreate = 0;
// The result list's selection the recording browser reports.
std::vector<std::pair<int32_t, int32_t>> g_selectedElements;

// Writes each request into g_calls with its argument in the text, so that one comparison covers
// which palettes were asked, with what and in which order.
class RecordingBrowser : public ElementBrowserView {
public:
    int32_t Create() override {
        g_calls.push_back("browser create");
        return g_browserCreate;
    }
    void ResetCriteria(int32_t afterLogout) override {
        g_calls.push_back("browser reset " + std::to_string(afterLogout));
    }
    void ClearAfterLogout() override { g_calls.push_back("browser clear"); }
    void InitCriteria() override { g_calls.push_back("browser criteria"); }
    void EnsureMinimumWidth() override { g_calls.push_back("browser width"); }
    void UpdateButtonStates() override { g_calls.push_back("browser buttons"); }
    int32_t RefreshComponentDetails(int32_t rebuild) override {
        g_calls.push_back("browser details " + std::to_string(rebuild));
        return 0;
    }
    void OnLanguageChanged(const LanguageContext &language) override {
        g_calls.push_back("browser language " + std::to_string(language.m_contentLanguage.lankeyi));
    }
    // Gives the pairs of g_selectedElements in their order, after emptying the caller's array, so
    // keys from an earlier call do not stay.
    int32_t GetSelectedElementKeys(ZTObjArr &keys) override {
        keys.Reset(0);
        for (const auto &[element, variant] : g_selectedElements)
            if (const int32_t rc = keys.Add(proKeyObj(element, variant)))
                return rc;
        return 0;
    }
};

class RecordingThumbnails : public AssignedThumbsView {
public:
    int32_t Create() override {
        g_calls.push_back("thumbnails create");
        return 0;
    }
    void SetThumbnailSize(int16_t size) override { g_calls.push_back("thumbnails size " + std::to_string(size)); }
    int32_t Reload() override {
        g_calls.push_back("thumbnails reload");
        return 0;
    }
    void UpdateButtons() override { g_calls.push_back("thumbnails buttons"); }
    void SetElement(const proKeyObj &element) override {
        g_calls.push_back("thumbnails element " + std::to_string(element.prokeyi));
    }
};

class RecordingWebPreview : public WebPreviewListView {
public:
    int32_t Create() override {
        g_calls.push_back("web create");
        return 0;
    }
    void ShowPanel() override { g_calls.push_back("web show"); }
    void HidePanel() override { g_calls.push_back("web hide"); }
    void UpdateControls() override { g_calls.push_back("web buttons"); }
};

// The palettes are globals: the makers hand out their addresses, so they outlive the modules and
// must not be deleted by them. What they record goes to g_calls, which tests clear before the step
// they look at.
RecordingBrowser g_browser;
RecordingThumbnails g_thumbnails;
RecordingWebPreview g_webPreview;

ElementPaletteMakers Recording() {
    ElementPaletteMakers makers;
    makers.makeBrowser = [](IModuleApp &) -> ElementBrowserView * { return &g_browser; };
    makers.makeThumbnails = [](IModuleApp &) -> AssignedThumbsView * { return &g_thumbnails; };
    makers.makeWebPreview = [](IModuleApp &) -> WebPreviewListView * { return &g_webPreview; };
    return makers;
}

// Read by the lambda in WithModules, which captures nothing. It is null between tests.
IxModuleManager *g_modules = nullptr;

IxSessionData WithModules() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_modules; };
    return data;
}

// Tests the module against the recording palettes, with an app that has no factory and therefore
// no database.
class ModElementPalettesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record and the browser's return code are globals and would otherwise carry over from
        // the test before.
        g_calls.clear();
        g_browserCreate = 0;
        g_modules = &modules;
        module = new ModElement(Recording());
        module->SetApp(&app);
    }
    void TearDown() override {
        delete module;
        g_modules = nullptr;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, WithModules()};
    IxModuleManager modules;
    BrowserApp app{nullptr};
    ModElement *module = nullptr;
};

TEST_F(ModElementPalettesTest, ThePalettesAreMadeInOrderAndTheBrowsersFailureStopsTheRest) {
    EXPECT_EQ(module->CreatePalettes(), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"browser create", "thumbnails create", "web create"}));

    // The old module goes before the next one is made, so that the module manager never has two of
    // them.
    delete module;
    module = new ModElement(Recording());
    module->SetApp(&app);
    g_calls.clear();
    g_browserCreate = 0x70019;
    // The browser's own code is passed on unchanged. The thumbnails and the web list are not tried
    // afterwards, so GetThumbnails still gives null.
    EXPECT_EQ(module->CreatePalettes(), 0x70019);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"browser create"}));
    EXPECT_EQ(module->GetThumbnails(), nullptr);

    // In automation mode nothing is made.
    delete module;
    module = new ModElement(Recording());
    module->SetApp(&app);
    g_calls.clear();
    ASSERT_EQ(app.SetAutomationMode(1), 0);
    // Making no palettes in automation mode counts as success, so a caller cannot tell it from the
    // return code.
    EXPECT_EQ(module->CreatePalettes(), 0);
    EXPECT_TRUE(g_calls.empty());
}

// The components module groups by the variant of the first element selected in the browser,
// however many are selected.
TEST_F(ModElementPalettesTest, TheGroupingKeyIsTheVariantOfTheFirstSelectedElement) {
    EXPECT_EQ(module->GetBrowserGroupingKey(), 0) << "no browser yet";
    ASSERT_EQ(module->CreatePalettes(), 0);
    // In the last case two elements are selected: the first has variant 101 and the second 100,
    // and the answer is 101. An empty selection gives 0, as a missing browser does.
    const struct {
        std::vector<std::pair<int32_t, int32_t>> selected;
        int32_t key;
    } cases[] = {
        {{}, 0},
        {{{2000, 100}}, 100},
        {{{2001, 101}, {2000, 100}}, 101},
    };
    for (const auto &c : cases) {
        g_selectedElements = c.selected;
        EXPECT_EQ(module->GetBrowserGroupingKey(), c.key) << c.selected.size();
    }
    // The selection is a global and would reach the next test.
    g_selectedElements.clear();
}

TEST_F(ModElementPalettesTest, MessagesRefreshThePalettesTheirTableNames) {
    ASSERT_EQ(module->CreatePalettes(), 0);
    ModElementMsgEventReceiver receiver(*module);
    // Has no buffer behind it: these messages are told apart by their id alone, and their content
    // is not needed.
    IxStorageReader reader(nullptr);
    // The calls are compared in their order: the details are rebuilt before the buttons are
    // updated. An id the receiver does not know, such as 1026, gives 0 and no call.
    const struct {
        int32_t id;
        std::vector<std::string> calls;
    } cases[] = {
        {9, {"browser buttons", "thumbnails buttons"}},
        {10, {"browser buttons", "thumbnails buttons"}},
        {1003, {"browser buttons", "thumbnails buttons"}},
        // The link button follows the current element and its links.
        {1025, {"browser details 1", "browser buttons", "thumbnails buttons"}},
        {1083, {"browser details 1", "browser buttons", "thumbnails buttons"}},
        // A deleted link leaves the thumbnails alone.
        {1084, {"browser details 1", "browser buttons"}},
        {1051, {"browser buttons", "web buttons", "thumbnails reload"}},
        {1026, {}},
    };
    for (const auto &c : cases) {
        g_calls.clear();
        EXPECT_EQ(receiver.OnMessage(c.id, reader), 0) << c.id;
        EXPECT_EQ(g_calls, c.calls) << c.id;
    }
    // A receiver that goes before the module leaves it; the module's end clears the ones left.
    { ModElementMsgEventReceiver gone(*module); }
    // Without the module the messages find nothing to refresh.
    delete module;
    // Set to null so that the delete in TearDown does nothing.
    module = nullptr;
    g_calls.clear();
    EXPECT_EQ(receiver.OnMessage(1025, reader), 0);
    EXPECT_TRUE(g_calls.empty());
}

// The context module's receiver of a new language hands it to the browser through the module;
// without the module nothing is told.
TEST_F(ModElementPalettesTest, TheContextsLanguageMessageReachesTheBrowser) {
    ASSERT_EQ(module->CreatePalettes(), 0);
    // Two values travel in one message to two places: the content language's key goes to the
    // browser, and the language code, 3 here, goes to the app's text handler.
    LanguageContext language;
    language.m_contentLanguage.lankeyi = 14500002;
    language.m_languageCode = 3;
    ZTBuffer payload;
    IxStorageWriter writer(&payload);
    ASSERT_EQ(writer.Write(language), 0);
    // This receiver is given the app and not the element module, so it has to find the module
    // through the session's module manager. That is why the second half, after the delete, finds
    // nobody to tell.
    ModContextMsgEventReceiver receiver(&app);
    g_calls.clear();
    IxStorageReader reader(&payload);
    EXPECT_EQ(receiver.OnMessage(LanguageContext::kStorageType, reader), 0);
    EXPECT_EQ(g_calls, std::vector<std::string>{"browser language 14500002"});
    EXPECT_EQ(app.GetTextHandler()->GetLanguage(), 3);

    delete module;
    module = nullptr;
    g_calls.clear();
    IxStorageReader again(&payload);
    EXPECT_EQ(receiver.OnMessage(LanguageContext::kStorageType, again), 0);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(ModElementPalettesTest, LogoutResetsTheBrowserAndTheWebListFollowsItsSwitch) {
    ASSERT_EQ(module->CreatePalettes(), 0);
    g_calls.clear();
    module->Logout();
    // The 1 tells the browser that the reset follows a logout. After the browser is cleared come
    // the same three refreshes that message 1051 causes.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"browser reset 1", "browser clear", "browser buttons", "web buttons", "thumbnails reload"}));
    g_calls.clear();
    EXPECT_EQ(module->ShowWebPreviewList(1), 0);
    EXPECT_EQ(module->ShowWebPreviewList(0), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"web show", "web hide"}));

    ZTRealRect bounds;
    // The return value is a code and not a yes: 1 while no bounds have been set, 0 once there are
    // some to read.
    EXPECT_EQ(module->GetDragBounds(bounds), 1);
    module->SetDragBounds(ZTRealRect(0, 0, 50, 50));
    EXPECT_EQ(module->GetDragBounds(bounds), 0);
    EXPECT_EQ(bounds, ZTRealRect(0, 0, 50, 50));
}

} // namespace

namespace {

// The login's order: the palettes refreshed first except in the Dunka edition, then set up.
TEST_F(ModElementTest, TheLoginRefreshesThePalettesFirstExceptInTheDunkaEdition) {
    const struct {
        const char *customer;
        std::vector<std::string> calls;
    } cases[] = {
        {"4711 Demo", {"browser buttons", "web buttons", "thumbnails reload", "browser width", "browser criteria"}},
        {"Dunka", {"browser width", "browser criteria"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.customer);
        // As in the cluster test, each case needs a database of its own, since Prepare inserts
        // rows with fixed keys.
        TearDown();
        SetUp();
        // Written before Prepare logs in, so that the configuration is read with this customer in
        // it.
        Sql(std::string("UPDATE cnf SET cnfvalc = '") + c.customer +
            "' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
        Prepare("0", false);
        if (HasFatalFailure())
            return;
        // As the application's login has read the central configuration.
        CentralConfig central(factory);
        ASSERT_EQ(central.Load(), 0);
        // A second module beside the fixture's own, which has no recording palettes and has
        // already read its configuration in Prepare.
        ModElement browser(Recording());
        browser.SetApp(app.get());
        ASSERT_EQ(browser.CreatePalettes(), 0);
        // Drops the three calls from making the palettes, so that just those of the login are
        // compared.
        g_calls.clear();
        EXPECT_EQ(browser.ReadConfiguration(), 0);
        EXPECT_EQ(g_calls, c.calls);
    }
}

} // namespace

namespace {

// The counterpart of Keys for arrays of proKeyObj. The two cannot be exchanged:
// KeepAccessibleProjects gives keys, while PostProcessKeys gives whole rows.
std::vector<int32_t> KeyValues(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const proKeyObj *>(keys.GetAt(i))->prokeyi);
    return out;
}

// Every result source ends in the same post-processing: the project rights of the loaded type,
// the cluster filter, at most 1000 rows; and what is shown keeps only accessible projects.
TEST_F(ModElementTest, ResultsKeepTheAllowedProjectsAndAtMostAThousandRows) {
    // The recursive query writes 1001 elements with the keys 13500001 to 13501001, one more than
    // the limit. The single row after them lies in project 24, which is not of type 1.
    Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1001) "
        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) "
        "SELECT 13500000 + i, 100, 10, 'Bulk', 1, 1, 1, 0, 0 FROM n;"
        "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) "
        "VALUES (13490300, 13490301, 24, 'Other type', 1, 1, 1, 0, 0);");
    Prepare("0", false, true, "ADMIN", "Admin-Pass1");
    ASSERT_FALSE(HasFatalFailure());
    ZTObjArr keys;
    // Of these four keys the last has no row and drops out when the rows are loaded. The third
    // exists but is of another project type.
    for (const auto &key : {std::pair<int32_t, int32_t>{2000, 100}, {2001, 101}, {13490300, 13490301}, {99999, 100}})
        ASSERT_EQ(keys.Add(proKeyObj(key.first, key.second)), 0);
    ZTObjArr rows;
    int32_t limited = -1;
    ASSERT_EQ(element_results::PostProcessKeys(*factory, module, 1, keys, rows, limited), 0);
    EXPECT_EQ(Keys(rows), (std::vector<int32_t>{2000, 2001}));
    EXPECT_EQ(limited, 0);
    // No project type loaded: no project-right filter.
    ZTObjArr unfiltered;
    // With type 0 the row in project 24 stays, so three of the four keys remain: the missing
    // element is left out with or without the filter.
    ASSERT_EQ(element_results::PostProcessKeys(*factory, module, 0, keys, unfiltered, limited), 0);
    const std::vector<int32_t> all = Keys(unfiltered);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_NE(std::find(all.begin(), all.end(), 13490300), all.end());
    ZTObjArr shown;
    ASSERT_EQ(element_results::KeepAccessibleProjects(*factory, 1, rows, shown), 0);
    EXPECT_EQ(KeyValues(shown), (std::vector<int32_t>{2000, 2001}));
    // A type without an accessible project shows nothing; no type shows everything.
    ASSERT_EQ(element_results::KeepAccessibleProjects(*factory, 7200001, rows, shown), 0);
    // The array still held two keys from the call before, so this also shows that the result
    // replaces the old content.
    EXPECT_TRUE(KeyValues(shown).empty());
    ASSERT_EQ(element_results::KeepAccessibleProjects(*factory, 0, rows, shown), 0);
    EXPECT_EQ(KeyValues(shown), (std::vector<int32_t>{2000, 2001}));

    ZTObjArr many;
    for (int32_t i = 1; i <= 1001; ++i)
        ASSERT_EQ(many.Add(proKeyObj(13500000 + i, 100)), 0);
    // 1001 keys go in and 1000 rows come out. The flag tells the caller that rows were cut off,
    // while the return code stays 0.
    ASSERT_EQ(element_results::PostProcessKeys(*factory, module, 0, many, rows, limited), 0);
    EXPECT_EQ(rows.GetCount(), element_results::kMaxElements);
    EXPECT_EQ(limited, 1);
    // Leaves exactly 1000 keys. The count is the same as before but nothing was cut off, so the
    // flag must go back to 0: it is set above the limit and not at it.
    many.DeleteAt(many.GetCount() - 1);
    ASSERT_EQ(element_results::PostProcessKeys(*factory, module, 0, many, rows, limited), 0);
    EXPECT_EQ(rows.GetCount(), element_results::kMaxElements);
    EXPECT_EQ(limited, 0);
}

} // namespace
