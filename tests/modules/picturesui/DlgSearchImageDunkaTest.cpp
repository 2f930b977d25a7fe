// The customer edition's asset search dialog in the headless host: what each tab writes into
// the connector's search data, the name of one or two characters refused with the data left as
// it was, the attribute popup, and the terms and tab remembered only after a change and never
// after Cancel.
#include "modules/picturesui/dialogs/DlgSearchImageDunka.h"

#include "app/core/UiConfigSeam.h"
#include "app/core/FrontDocumentSeam.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/support/HostDriver.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/core/IxAlert.h"
#include "modules/pictures/connectors/DunkaAttrType.h"
#include "modules/pictures/connectors/DunkaSearchData.h"
#include "modules/picturesui/dialogs/SearchImageDunkaViews.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/PictDialogHooks.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "modules/picturesui/ModPictUI.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/modules/support/CentralConfigFixture.h"
#include "tests/modules/support/FactoryApp.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace dlg_search_image_dunka_test {

using D = DlgSearchImageDunka;
using Art = PalSearchImageDunkaArticle;
using Logo = PalSearchImageDunkaLogo;
using Sym = PalSearchImageDunkaSymbol;
constexpr WidgetID kOk = uitesthooks::kOk, kCancel = uitesthooks::kCancel;

std::string Str(const ZTString &text) {
    return text.GetText() ? text.GetText() : "";
}

std::string Shown(IWindow *window, WidgetID id) {
    return testsupport::Narrow(ZTWString(uidialoghost::TextOf(window, id).c_str()));
}

bool Checked(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}

// The shipped labels and the dialog's own texts.
class SearchTexts : public ZTTextHandler {
public:
    SearchTexts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        EXPECT_EQ(ZTLoadTextResource(m_provider, languages, 30005), 0);
        EXPECT_EQ(ZTLoadTextResource(m_provider, languages, 30142), 0);
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    ~SearchTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override { return m_provider.GetText(GetLanguage(), key, out); }

private:
    ZTTextProvider m_provider;
};

class DlgSearchImageDunkaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        // The dialog's Reset reaches the settings through the application, as the host does.
        ui.app.SetConfig(ini.get());
        uitesthooks::SettingsInUse() = ui.app.GetUiConfig();
        uitesthooks::Alerts().clear();
        for (const auto &[id, name] : {std::pair{15402201, "Colour"}, std::pair{15402202, "Capacity"}}) {
            auto type = std::make_unique<_AttrType>();
            type->attributeId = id;
            type->displayText = ZTString(name);
            attributes.types.push_back(std::move(type));
        }
    }
    void TearDown() override {
        uitesthooks::SettingsInUse() = nullptr;
        ui.app.SetConfig(nullptr);
    }
    // "<none>" for a key never written; the INI keeps an empty text as no value.
    std::string Stored(const char *section, const char *key, const char *missing = "<none>") {
        ini->m_section = ZTString(section);
        ZTString value;
        ini->GetString(key, value, missing);
        return Str(value);
    }
    void Store(const char *section, const char *key, const char *value) {
        ini->m_section = ZTString(section);
        ASSERT_NE(ini->SetString(key, value), 0);
    }
    // One modal run with the step; the hook's end.
    int32_t Run(const std::function<void(IWindow *)> &step) {
        ui.Step([&](IWindow *window) { step(window); });
        int32_t ended = -1;
        EXPECT_EQ(SearchImageDunkaDialogRoutines().run(*fresh, &attributes, ended), 0);
        EXPECT_TRUE(hostsim::HostUI::Get().GetErrors().empty())
            << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        return ended;
    }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{SearchImageDunkaViewResources()}};
    testsupport::TempFolder folder{"vesk-dunka-search-dialog"};
    std::unique_ptr<ConfigW> ini;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    testsupport::ScopedSlot<UiConfigMaker> uiConfigMaker{UiConfigMakerSlot, &MakeUiIniConfig};
    SearchTexts texts;
    _RefSysAttrTypes attributes{1};
    // The connector's data a run writes: made anew per case.
    std::unique_ptr<DunkaSearchData> fresh = std::make_unique<DunkaSearchData>();
};

// Each tab checks its own name: one or two characters are refused with the data untouched, an
// empty name or three characters are written with the tab's search type.
TEST_F(DlgSearchImageDunkaTest, EachTabWritesItsTermsAndRefusesANameOfOneOrTwoCharacters) {
    struct Case {
        const char *name;
        int32_t tab;
        WidgetID nameField, startsWithBox;
        const char *typed;
        bool startsWith;
        bool accepted;
        int32_t searchType;
    };
    const Case cases[] = {
        {"article, empty name", 0, Art::kName, Art::kStartsWith, "", false, true, 0},
        {"article, two characters", 0, Art::kName, Art::kStartsWith, "ke", false, false, 0},
        {"article, three characters", 0, Art::kName, Art::kStartsWith, "ket", true, true, 0},
        {"logo, one character", 1, Logo::kName, Logo::kStartsWith, "k", false, false, 1},
        {"logo, three characters", 1, Logo::kName, Logo::kStartsWith, "Dun", true, true, 1},
        {"symbol, two characters", 2, Sym::kName, Sym::kStartsWith, "ab", false, false, 2},
        {"symbol, empty name", 2, Sym::kName, Sym::kStartsWith, "", false, true, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        uitesthooks::Alerts().clear();
        fresh = std::make_unique<DunkaSearchData>();
        DunkaSearchData &data = *fresh;
        data.SetSearchType(7);
        data.SetName(ZTString("before"));
        data.SetArticleNo(ZTString("0815"));
        size_t alertsAfterOk = 0;
        const int32_t ended = Run([&](IWindow *window) {
            ASSERT_TRUE(hostsim::user::SelectTab(window, D::kRider, c.tab));
            if (c.tab == 0)
                ASSERT_TRUE(hostsim::user::Type(window, Art::kArticleNo, u"4713"));
            ASSERT_TRUE(hostsim::user::Type(window, c.nameField, std::u16string(testsupport::W(c.typed).GetText())));
            if (c.startsWith)
                ASSERT_TRUE(uidialoghost::Click(window, c.startsWithBox));
            uidialoghost::Click(window, kOk);
            alertsAfterOk = uitesthooks::Alerts().size();
            // A refused name keeps the dialog open: Cancel still closes it.
            if (!c.accepted)
                uidialoghost::Click(window, kCancel);
        });
        EXPECT_EQ(ended, c.accepted ? DlgSearchImageDunkaHook::kOk : DlgSearchImageDunkaHook::kCancel);
        EXPECT_EQ(alertsAfterOk, c.accepted ? 0u : 1u) << ::testing::PrintToString(uitesthooks::Alerts());
        if (!c.accepted) {
            EXPECT_EQ(data.GetSearchType(), 7);
            EXPECT_EQ(Str(data.GetName()), "before");
            EXPECT_EQ(Str(data.GetArticleNo()), "0815");
            continue;
        }
        EXPECT_EQ(data.GetSearchType(), c.searchType);
        EXPECT_EQ(Str(data.GetName()), c.typed);
        EXPECT_EQ(Str(data.GetArticleNo()), c.tab == 0 ? "4713" : "") << "only the article tab has a number";
        EXPECT_EQ(data.GetIgnoreCase(), 1);
        EXPECT_EQ(data.GetStartsWith(), c.startsWith ? 1 : 0);
        EXPECT_EQ(data.GetAttrAndValues(), nullptr);
    }
}

// The popup lists "<none>", "-" and the set's attributes; the value shows with any but "<none>",
// and only an attribute of the set becomes the criterion.
TEST_F(DlgSearchImageDunkaTest, OnlyAnAttributeOfTheSetBecomesTheCriterionWithItsValue) {
    struct Case {
        const char *name;
        int32_t entry;
        bool valueShown;
        int32_t attribute; // 0: no criterion
    };
    const Case cases[] = {
        {"<none>", 0, false, 0},
        {"-", 1, true, 0},
        {"the second attribute", 3, true, 15402202},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fresh = std::make_unique<DunkaSearchData>();
        DunkaSearchData &data = *fresh;
        ASSERT_EQ(data.SetAttribute(attributes.types[0].get(), ZTString("old")), 0);
        // The attribute the case before chose is remembered: each case starts without one.
        Store("PalSearchImageDunkaArticle", "Attribute", "0");
        std::vector<std::string> entries;
        bool shownAtStart = true, shownAfter = false;
        const int32_t ended = Run([&](IWindow *window) {
            InterfacePtr<IStringListControlData> list(dialoghost::Widget(window, Art::kAttribute),
                                                      IStringListControlData::kDefaultIID);
            for (int32_t i = 0; list && i < list->Length(); ++i)
                entries.push_back(psys::Utf16ToUtf8(list->GetString(i).GetUTF16()));
            shownAtStart = uidialoghost::Shown(window, Art::kValue) || uidialoghost::Shown(window, Art::kValueLabel);
            ASSERT_TRUE(hostsim::user::Choose(window, Art::kAttribute, c.entry));
            shownAfter = uidialoghost::Shown(window, Art::kValue) && uidialoghost::Shown(window, Art::kValueLabel);
            if (shownAfter)
                ASSERT_TRUE(hostsim::user::Type(window, Art::kValue, u"2"));
            uidialoghost::Click(window, kOk);
        });
        EXPECT_EQ(ended, DlgSearchImageDunkaHook::kOk);
        EXPECT_EQ(entries, (std::vector<std::string>{"<none>", "-", "Colour", "Capacity"}));
        EXPECT_FALSE(shownAtStart);
        EXPECT_EQ(shownAfter, c.valueShown);
        AttrAndValuesArr *criteria = data.GetAttrAndValues();
        if (!c.attribute) {
            EXPECT_EQ(criteria, nullptr) << "the old criterion is emptied";
            continue;
        }
        ASSERT_NE(criteria, nullptr);
        ASSERT_EQ(criteria->GetCount(), 1);
        ASSERT_NE(criteria->GetEntry(0)->type, nullptr);
        EXPECT_EQ(criteria->GetEntry(0)->type->attributeId, c.attribute);
        EXPECT_EQ(Str(criteria->GetEntry(0)->values[0]), "2");
    }
}

// Terms and the tab are written only after a change and never after Cancel; Reset empties the
// fields and stores them empty.
TEST_F(DlgSearchImageDunkaTest, TermsAndTabAreRememberedOnlyAfterAChangeAndNeverAfterCancel) {
    // Untouched and closed with OK: nothing is written.
    EXPECT_EQ(Run([&](IWindow *window) { uidialoghost::Click(window, kOk); }), DlgSearchImageDunkaHook::kOk);
    EXPECT_EQ(Stored("DlgSearchImageDunka", "Tab"), "<none>");
    EXPECT_EQ(Stored("PalSearchImageDunkaArticle", "Name"), "<none>");

    // A change on the logo tab and on the article tab, closed with OK.
    Run([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::Type(window, Art::kName, u"kettle"));
        ASSERT_TRUE(hostsim::user::Choose(window, Art::kAttribute, 2));
        ASSERT_TRUE(hostsim::user::Type(window, Art::kValue, u"red"));
        ASSERT_TRUE(hostsim::user::SelectTab(window, D::kRider, 1));
        ASSERT_TRUE(hostsim::user::Type(window, Logo::kName, u"Dunka"));
        ASSERT_TRUE(uidialoghost::Click(window, Logo::kStartsWith));
        uidialoghost::Click(window, kOk);
    });
    EXPECT_EQ(Stored("DlgSearchImageDunka", "Tab"), "PalSearchImageDunkaLogo");
    EXPECT_EQ(Stored("PalSearchImageDunkaLogo", "Name"), "Dunka");
    EXPECT_EQ(Stored("PalSearchImageDunkaLogo", "StartsWith"), "y");
    EXPECT_EQ(Stored("PalSearchImageDunkaArticle", "Name"), "kettle");
    EXPECT_EQ(Stored("PalSearchImageDunkaArticle", "Attribute"), "2");
    EXPECT_EQ(Stored("PalSearchImageDunkaArticle", "Value"), "red");

    // The next opening shows them on the logo tab; what Cancel leaves behind is forgotten.
    std::string shownName, shownValue, shownLogo;
    bool logoStarts = false, valueShown = false;
    EXPECT_EQ(Run([&](IWindow *window) {
                  shownLogo = Shown(window, Logo::kName);
                  logoStarts = Checked(window, Logo::kStartsWith);
                  ASSERT_TRUE(hostsim::user::Type(window, Logo::kName, u"changed"));
                  ASSERT_TRUE(hostsim::user::SelectTab(window, D::kRider, 0));
                  shownName = Shown(window, Art::kName);
                  shownValue = Shown(window, Art::kValue);
                  valueShown = uidialoghost::Shown(window, Art::kValue);
                  uidialoghost::Click(window, kCancel);
              }),
              DlgSearchImageDunkaHook::kCancel);
    EXPECT_EQ(shownLogo, "Dunka");
    EXPECT_TRUE(logoStarts);
    EXPECT_EQ(shownName, "kettle");
    EXPECT_EQ(shownValue, "red");
    EXPECT_TRUE(valueShown);
    EXPECT_EQ(Stored("PalSearchImageDunkaLogo", "Name"), "Dunka");
    EXPECT_EQ(Stored("DlgSearchImageDunka", "Tab"), "PalSearchImageDunkaLogo");

    // Reset empties every tab and stores the empty terms at once.
    bool resetBefore = false, resetAfter = false, valueAfter = true;
    std::string logoAfter = "x";
    Run([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::Type(window, Logo::kName, u"other"));
        resetBefore = uidialoghost::Enabled(window, D::kReset);
        ASSERT_TRUE(uidialoghost::Click(window, D::kReset));
        resetAfter = uidialoghost::Enabled(window, D::kReset);
        logoAfter = Shown(window, Logo::kName);
        ASSERT_TRUE(hostsim::user::SelectTab(window, D::kRider, 0));
        valueAfter = uidialoghost::Shown(window, Art::kValue);
        uidialoghost::Click(window, kCancel);
    });
    EXPECT_TRUE(resetBefore);
    EXPECT_TRUE(resetAfter) << "the reset is a change of its own";
    EXPECT_EQ(logoAfter, "");
    EXPECT_FALSE(valueAfter);
    EXPECT_EQ(Stored("PalSearchImageDunkaLogo", "Name", ""), "");
    EXPECT_EQ(Stored("PalSearchImageDunkaLogo", "StartsWith"), "n");
    EXPECT_EQ(Stored("PalSearchImageDunkaArticle", "Name", ""), "");
    EXPECT_EQ(Stored("PalSearchImageDunkaArticle", "Attribute"), "0");
}

} // namespace dlg_search_image_dunka_test

namespace dlg_search_image_dunka_test {

IxModuleManager *g_modules = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The application whose picture connector is the customer edition's.
class DunkaApp : public modtest::FactoryApp {
public:
    using FactoryApp::FactoryApp;
    CiPicConnector *GetPictureConnector() override { return connector; }
    CiPicConnector *connector = nullptr;
};

struct Run {
    int32_t result;
    int32_t ended;
    DunkaSearchData *data;
};
Run g_run{0, DlgSearchImageDunkaHook::kCancel, nullptr};
std::vector<Run> g_runs;

DlgSearchImageDunkaHook ScriptedSearchDialog() {
    DlgSearchImageDunkaHook hook;
    hook.run = [](DunkaSearchData &data, const _RefSysAttrTypes *, int32_t &ended) {
        g_runs.push_back({g_run.result, g_run.ended, &data});
        ended = g_run.ended;
        return g_run.result;
    };
    return hook;
}

// In the customer edition the image search asks the edition's dialog over the connector's own
// search data: Cancel ends the search with 0x70001, the dialog's failure is the search's, and
// after OK the connector searches (here without a database, so it cannot).
class ModPictUIDunkaSearchTest : public modtest::CentralConfigFixture {
protected:
    void SetUp() override {
        CentralConfigFixture::SetUp();
        if (HasFatalFailure())
            return;
        g_modules = &modules;
        g_runs.clear();
        Configure({{u"Admin", u"Customer", u"Dunka"}, {u"Images", u"Connector", u"Dunka"}});
        app.connector = &connector;
        auto *pictures = new ModPict; // the module manager owns it
        pictures->SetApp(&app);
        picturesConfig.Put("Images", "Connector", "Dunka");
        pictures->ApplyImageSettings(picturesConfig);
        ASSERT_EQ(pictures->GetCustomerConnector(), &connector);
        module.SetApp(&app);
    }
    void TearDown() override {
        g_modules = nullptr;
        CentralConfigFixture::TearDown();
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<DlgSearchImageDunkaHook> dialogSlot{DlgSearchImageDunkaSlot, ScriptedSearchDialog};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    IxModuleManager modules;
    DunkaApp app{&factory};
    DunkaPictCon2 connector{nullptr, &factory, ZTWString()};
    picturestest::MemoryConfig picturesConfig;
    ModPictUI module;
};

TEST_F(ModPictUIDunkaSearchTest, TheEditionsDialogRunsOverTheConnectorsSearchDataBeforeTheSearch) {
    const struct {
        const char *name;
        int32_t result, ended, expected;
    } cases[] = {
        {"cancelled", 0, DlgSearchImageDunkaHook::kCancel, ZTErr::CMDCANC},
        {"closed otherwise", 0, 0, 0},
        {"the dialog's failure", ZTErr::ALLOCERR, 0, ZTErr::ALLOCERR},
        {"OK: the connector searches, without a database it cannot", 0, DlgSearchImageDunkaHook::kOk,
         ZTErr::ALLOCERR},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_runs.clear();
        g_run = {c.result, c.ended, nullptr};
        ZTKeyArr keys;
        ASSERT_EQ(keys.Add(4), 0);
        EXPECT_EQ(module.SearchImages(keys), c.expected);
        ASSERT_EQ(g_runs.size(), 1u);
        EXPECT_EQ(g_runs[0].data, &connector.GetSearchData()) << "the connector's own search data";
        EXPECT_EQ(keys.GetCount(), 0);
    }
}


// After OK the search is narrowed to the VL of the front document's catalogue type, on the demo
// database's customer tables (the blue logo withdrawn in the shelves' VL north): without a front
// document the search data keeps no VL and finds both logos, with the shelves' document in front
// it takes VL north and the blue logo is left out.
class ModPictUIDunkaSearchDemoTest : public picturetest::ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        if (HasFatalFailure())
            return;
        g_modules = &modules;
        g_runs.clear();
        g_run = {0, DlgSearchImageDunkaHook::kOk, nullptr};
        SetCentral("Admin", "Customer", "Dunka");
        Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES "
            "(15400001, 0, 0, 0, 'EDITOR', 0, 0)");
        Sql("INSERT INTO wfs_imgst (vlnum, glbimgid, glbimgst) VALUES (15400010, 15400851, 8)");
        ASSERT_EQ(LoginAgain(), 0) << log.All();
        ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0);
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
        ASSERT_EQ(CentralConfig(factory).IsCustomer(4), 1);
        // The login's documents module loads the user's VLs.
        ASSERT_EQ(ClientDunkaVLMgr(factory).LoadAll(0), 0) << log.All();
        pictures->access = DataBaseMgr(factory).GetSessionSQLAccess();
        ASSERT_NE(pictures->access, nullptr);
        dunka = std::make_unique<DunkaPictCon2>(pictures.get(), factory, ZTWString());
        app = std::make_unique<DunkaApp>(factory);
        app->connector = dunka.get();
        auto *pictModule = new ModPict; // the module manager owns it
        pictModule->SetApp(app.get());
        picturesConfig.Put("Images", "Connector", "Dunka");
        pictModule->ApplyImageSettings(picturesConfig);
        ASSERT_EQ(pictModule->GetCustomerConnector(), dunka.get());
        module.SetApp(app.get());
        // What the symbol tab's OK wrote.
        dunka->GetSearchData().SetSearchType(2);
        dunka->GetSearchData().SetName(ZTString("logo"));
    }
    void TearDown() override {
        g_front = nullptr;
        g_templateType = 0;
        g_modules = nullptr;
        dunka.reset();
        ConnectorSession::TearDown();
    }
    std::vector<int32_t> Found() {
        ZTKeyArr keys;
        EXPECT_EQ(module.SearchImages(keys), 0) << log.All();
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        std::sort(out.begin(), out.end());
        return out;
    }

    static inline ::Document *g_front = nullptr;
    static inline int32_t g_templateType = 0;
    static FrontDocumentRoutines Front() {
        FrontDocumentRoutines routines{};
        routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) { return g_front; };
        // As the common UI answers: the database document's type, else its variant group's.
        routines.getDocKtyKey = [](DataModelFactory *, const IxUIDRef &, ktyKeyObj &key) -> int32_t {
            key = g_front ? g_front->GetKtyKey() : ktyKeyObj(g_templateType);
            return g_front || g_templateType ? 1 : 0;
        };
        return routines;
    }
    testsupport::HostDriver host;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Front};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<DlgSearchImageDunkaHook> dialogSlot{DlgSearchImageDunkaSlot, ScriptedSearchDialog};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    IxModuleManager modules;
    std::unique_ptr<DunkaPictCon2> dunka;
    std::unique_ptr<DunkaApp> app;
    picturestest::MemoryConfig picturesConfig;
    ModPictUI module;
};

TEST_F(ModPictUIDunkaSearchDemoTest, AfterOkTheSearchTakesTheVLOfTheFrontDocumentsCatalogueType) {
    EXPECT_EQ(Found(), (std::vector<int32_t>{154008502, 154008513})) << "no front document";
    EXPECT_EQ(dunka->GetSearchData().GetVL(), 0);

    // The garden print's North file, of the shelves.
    constexpr int32_t kNorthFile = 15400220, kNorth = 15400170;
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kNorthFile)), 0) << log.All();
    ::Document shelves(factory, dvfKeyObj(kNorthFile), kavKeyObj(kNorth), kavKeyObj());
    ASSERT_EQ(shelves.GetKtyKey().ktykeyi, 15400001);
    g_front = &shelves;
    IDataBase *document = host.NewDocument("Garden print North");
    ASSERT_NE(document, nullptr);
    host.FrontDocument(document);
    EXPECT_EQ(Found(), (std::vector<int32_t>{154008502})) << "withdrawn in VL north";
    EXPECT_EQ(dunka->GetSearchData().GetVL(), 15400010);
    EXPECT_EQ(g_runs.size(), 2u);

    // A template document of the same type has no database document: its variant group names it.
    g_front = nullptr;
    g_templateType = 15400001;
    dunka->GetSearchData().SetVL(0);
    EXPECT_EQ(Found(), (std::vector<int32_t>{154008502})) << "the template's VL";
    EXPECT_EQ(dunka->GetSearchData().GetVL(), 15400010);
}

} // namespace dlg_search_image_dunka_test
