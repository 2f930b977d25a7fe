// The application's two modules: the core module's message receiver, and the user-interface
// module's workspace files, preview palettes, dialogs and the feature table of a session nobody
// is logged in to. The palettes and dialogs of the common user interface are stood in through
// their start-up slots.
#include "app/core/AppDocEventReceiver.h"
#include "app/core/AppIdleEventReceiver.h"
#include "app/core/AppMsgEventReceiver.h"
#include "app/core/MessageIds.h"
#include "app/core/ModVeskLayoutApp.h"
#include "app/core/ModVeskLayoutAppUI.h"
#include "app/core/ModVeskLayoutAppUIHost.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxIdleEventManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxIdleMsgEventReceiver.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/window/IxPallete.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPalleteUtilsHost.h"
#include "tests/support/DebugModuleDouble.h"
#include "tests/support/ElementModuleDouble.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionModuleDouble.h"
#include "tests/support/TestText.h"

#include "tests/app/AppTestSession.h"
#include "tests/app/SettingsContextStandIns.h"

#include "app/contracts/IModDebug.h"
#include "app/contracts/IModElement.h"
#include "app/core/PaletteHandles.h"
#include "app/contracts/IModPictUI.h"
#include "app/contracts/IModSection.h"
#include "ix/core/IxMenuEventManager.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "ix/objects/IxUIDRefList.h"
#include "app/contracts/ConfigData.h"
#include "app/ui/PalTextXmlContent.h"
#include "modules/automation/AutoSettings.h"
#include "modules/automation/ModAutomatOldUIHooks.h"
#include "modules/automationui/AutomatUIPaletteRoutines.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace application_modules_test {

using testsupport::Narrow;

using apptest::g_idle;
using apptest::g_modules;
using apptest::TestSessionData;

// What the stand-ins were asked, in order, and what they answer.
std::vector<std::string> g_asked;
std::map<std::string, int32_t> g_answers;
int32_t g_settingsPage = 0;
IxMenuEventManager *s_menus = nullptr;
IxWindowManager *s_windows = nullptr;

// A live palette window of the palette set: its configuration id and the features it needs.
class PaletteWindow : public IxWindow {
public:
    PaletteWindow(int32_t id, int32_t configId, std::vector<int32_t> features) : IxWindow(1, configId), m_id(id) {
        for (int32_t feature : features)
            ZTDiscard(m_featureIds.Add(feature), "a test's two ids fit");
    }
    int32_t GetWindowId() override { return m_id; }
    int32_t GetParentWindowId() override { return 0; }
    int32_t GetWindowKind() override { return 2; }
    int32_t IsShown() override { return 0; }

private:
    int32_t m_id;
};
ConfigW *g_loginIni = nullptr;

int32_t Answer(const std::string &what) {
    g_asked.push_back(what);
    auto it = g_answers.find(what);
    return it == g_answers.end() ? 0 : it->second;
}

int32_t InstallWorkspace(const ZTWString &name) {
    return Answer("install " + Narrow(name));
}

IxPalleteUtilsHost WorkspaceHost() {
    IxPalleteUtilsHost host;
    host.installWorkspace = &InstallWorkspace;
    return host;
}

ModVeskLayoutAppUIPalettes Palettes() {
    ModVeskLayoutAppUIPalettes palettes;
    palettes.createPreview = [](VeskLayoutAppImpl &, int32_t number) {
        return Answer("preview " + std::to_string(number));
    };
    palettes.createTextXmlContent = [](VeskLayoutAppImpl &) { return Answer("text xml"); };
    palettes.resetPreview = [](int32_t number) { ZTDiscard(Answer("reset " + std::to_string(number)), "nothing"); };
    palettes.debugPaletteExists = [] { return Answer("debug palette"); };
    return palettes;
}

ModVeskLayoutAppUIDialogs Dialogs() {
    ModVeskLayoutAppUIDialogs dialogs{};
    dialogs.showLogin = [](VeskLayoutAppImpl &, ConfigW *ini, ZTDatabaseConfig *, int32_t debug) {
        g_loginIni = ini;
        return Answer("login debug " + std::to_string(debug));
    };
    dialogs.showSettings = [](IModuleApp &, ConfigData *, int32_t page) {
        g_settingsPage = page;
        return Answer("settings");
    };
    dialogs.showAutomationSettings = [](IModuleApp &, ConfigData *) { return Answer("automation settings"); };
    return dialogs;
}

int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_asked.push_back("alert " + Narrow(text));
    return IxAlertOk;
}

// A registered module that only carries its id.
class PlainModule : public ModVeskLayoutBase {
public:
    explicit PlainModule(int32_t id) : ModVeskLayoutBase(id) {}
};

// The modules whose switches decide features, each answering the switch it is given.
class SwitchedDebug : public ModVeskLayoutBase, public testsupport::DebugModuleDouble {
public:
    explicit SwitchedDebug(int32_t active) : ModVeskLayoutBase(1038), m_active(active) {}
    int32_t IsActive() const override { return m_active; }

private:
    int32_t m_active;
};

class SwitchedElements : public ModVeskLayoutBase, public testsupport::ElementModuleDouble {
public:
    explicit SwitchedElements(int32_t service) : ModVeskLayoutBase(1020), m_service(service) {}
    int32_t HasSimilarElementService() override { return m_service; }

private:
    int32_t m_service;
};

class SwitchedPictures : public ModVeskLayoutBase, public testsupport::PictUIModuleDouble {
public:
    SwitchedPictures(int32_t tree, int32_t editable) : ModVeskLayoutBase(1010), m_tree(tree), m_editable(editable) {}
    int32_t IsHierarchyEnabled() const override { return m_tree; }
    int32_t IsHierarchyManagementEnabled() const override { return m_editable; }

private:
    int32_t m_tree, m_editable;
};

// The element browser's palette as far as the feature table looks for it.
class BrowserPaletteWindow : public IxPallete {
public:
    BrowserPaletteWindow() : IxPallete(PalElementBrowserPtr::kWindowIdBase, 30029, 0, 2, -1, 16) {}
    int32_t GetWindowId() override { return PalElementBrowserPtr::kWindowIdBase; }
};

// The debug palette as far as the login dialog's debug option looks for it.
class DebugPaletteWindow : public IxPallete {
public:
    DebugPaletteWindow() : IxPallete(PalDebugPtr::kWindowIdBase, 30030, 0, 2, -1, PalDebugPtr::kPaletteNumber) {}
    int32_t GetWindowId() override { return PalDebugPtr::kWindowIdBase; }
};

int32_t DialogAlert(const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
    return IxAlertOk;
}

// The automation's settings dialog: notes its mode and whether its settings came fresh.
int32_t EditAutomationSettings(AutoSettings &, ConfigData *config, int32_t mode, int32_t &ok) {
    g_asked.push_back("automation dialog mode " + std::to_string(mode) + (config ? " with settings" : ""));
    ok = Answer("automation ok");
    return Answer("automation fails");
}

class SwitchedSections : public ModVeskLayoutBase, public testsupport::SectionModuleDouble {
public:
    explicit SwitchedSections(int32_t enabled) : ModVeskLayoutBase(1051), m_enabled(enabled) {}
    int32_t IsEnabled() const override { return m_enabled; }

private:
    int32_t m_enabled;
};

class ApplicationModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_modules = new IxModuleManager;
        g_idle = new IxIdleEventManager;
        g_asked.clear();
        g_answers.clear();
        g_settingsPage = 0;
        g_loginIni = nullptr;
        app = std::make_unique<VeskLayoutAppImpl>();
        ui = new ModVeskLayoutAppUI;
        ui->SetApp(app.get());
    }
    void TearDown() override {
        delete g_modules;
        g_modules = nullptr;
        delete g_idle;
        g_idle = nullptr;
        app.reset();
    }

    std::vector<std::string> Asked(const std::string &prefix) const {
        std::vector<std::string> out;
        for (const std::string &what : g_asked)
            if (what.rfind(prefix, 0) == 0)
                out.push_back(what);
        return out;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, TestSessionData};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    std::unique_ptr<VeskLayoutAppImpl> app;
    ModVeskLayoutAppUI *ui = nullptr; // owned by the module manager
};

TEST_F(ApplicationModulesTest, TheCoreModuleMakesTheMessageReceiverOnlyWhereTheIdleManagerOwnsIt) {
    ModVeskLayoutApp *core = new ModVeskLayoutApp;
    EXPECT_EQ(core->GetModuleId(), 1000);
    EXPECT_EQ(core->Init(), 0);
    ASSERT_EQ(g_idle->GetCount(), 1);
    EXPECT_NE(dynamic_cast<IxIdleMsgEventReceiver *>(g_idle->GetAt(0)), nullptr);
    testsupport::ScopedSlot<IxSessionData> none(IxSessionDataSlot);
    EXPECT_EQ(core->Init(), 0);
    EXPECT_EQ(g_idle->GetCount(), 1);
}

IxDocEventManager *s_documents = nullptr;
IxMsgEventManager *s_messages = nullptr;
IxIdleEventManager *s_idleBeside = nullptr;
IxSessionData DocumentsMessagesAndIdle() {
    IxSessionData data;
    data.docEventManager = [] { return s_documents; };
    data.msgEventManager = [] { return s_messages; };
    data.idleEventManager = [] { return s_idleBeside; };
    return data;
}

// The core module's document and message receivers are made only while an idle manager is there
// as well; the message receiver hears the framework's document messages of its own accord.
TEST(ApplicationCoreReceivers, TheDocumentAndMessageReceiversAreMadeOnlyBesideAnIdleManager) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, DocumentsMessagesAndIdle};
    for (const bool withIdle : {true, false}) {
        SCOPED_TRACE(withIdle);
        auto documents = std::make_unique<IxDocEventManager>();
        auto messages = std::make_unique<IxMsgEventManager>();
        auto idle = withIdle ? std::make_unique<IxIdleEventManager>() : nullptr;
        s_documents = documents.get();
        s_messages = messages.get();
        s_idleBeside = idle.get();
        ModVeskLayoutApp core;
        ASSERT_EQ(core.Init(), 0);
        if (withIdle) {
            ASSERT_EQ(idle->GetCount(), 1);
            EXPECT_NE(dynamic_cast<IxIdleMsgEventReceiver *>(idle->GetAt(0)), nullptr);
            ASSERT_EQ(documents->GetCount(), 1);
            EXPECT_NE(dynamic_cast<AppDocEventReceiver *>(documents->GetAt(0)), nullptr);
            ASSERT_EQ(messages->GetCount(), 1);
            const auto *receiver = dynamic_cast<AppMsgEventReceiver *>(messages->GetAt(0));
            ASSERT_NE(receiver, nullptr);
            for (int32_t id = MessageIds::kDocumentCreated; id <= MessageIds::kDocumentBeforeClose; ++id)
                EXPECT_TRUE(receiver->IsSubscribed(id)) << id;
            EXPECT_FALSE(receiver->IsSubscribed(MessageIds::kDocumentAfterClose));
        } else {
            EXPECT_EQ(documents->GetCount(), 0);
            EXPECT_EQ(messages->GetCount(), 0);
        }
        // The managers delete what they hold.
        idle.reset();
        messages.reset();
        documents.reset();
        s_idleBeside = nullptr;
        s_messages = nullptr;
        s_documents = nullptr;
    }
}

TEST_F(ApplicationModulesTest, TheStartHookCopiesTheWorkspacesAndShowsTheFirstFailure) {
    testsupport::ScopedSlot<IxPalleteUtilsHost> host(IxPalleteUtilsHostSlot, WorkspaceHost);
    const struct {
        int32_t first, second;
        std::vector<std::string> asked;
    } cases[] = {
        {0, 0, {"install Document Default.xml", "install Document Template Default.xml"}},
        {0, 0x7000D, {"install Document Default.xml", "install Document Template Default.xml"}},
        {0x7000D, 0, {"install Document Default.xml"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
        g_asked.clear();
        g_answers = {{"install Document Default.xml", c.first}, {"install Document Template Default.xml", c.second}};
        EXPECT_EQ(ui->StartHook(), 0);
        EXPECT_EQ(Asked("install"), c.asked);
        EXPECT_EQ(Asked("alert").size(), c.first || c.second ? 1u : 0u);
    }
    // Without the host's workspace folder the first copy fails and says so.
    testsupport::ScopedSlot<IxPalleteUtilsHost> noHost(IxPalleteUtilsHostSlot);
    g_asked.clear();
    EXPECT_EQ(ui->StartHook(), 0);
    EXPECT_EQ(Asked("alert").size(), 1u);
}

TEST_F(ApplicationModulesTest, InteractivelyThePreviewPalettesThenTheTextPaletteAreMade) {
    testsupport::ScopedSlot<ModVeskLayoutAppUIPalettes> palettes(ModVeskLayoutAppUIPalettesSlot, Palettes);
    EXPECT_EQ(ui->CreatePalettes(), 0);
    std::vector<std::string> expected;
    for (int32_t i = 0; i < 10; ++i)
        expected.push_back("preview " + std::to_string(i));
    expected.push_back("text xml");
    EXPECT_EQ(g_asked, expected);

    // The first error stops the palettes and is answered.
    g_asked.clear();
    g_answers["preview 3"] = 0x70019;
    EXPECT_EQ(ui->CreatePalettes(), 0x70019);
    EXPECT_EQ(g_asked, (std::vector<std::string>{"preview 0", "preview 1", "preview 2", "preview 3"}));
    g_answers.clear();
    g_answers["text xml"] = 0x90001;
    EXPECT_EQ(ui->CreatePalettes(), 0x90001);

    // In automation mode there are none.
    g_asked.clear();
    ZTDiscard(app->SetAutomationMode(1), "interactive before");
    EXPECT_EQ(ui->CreatePalettes(), 0);
    EXPECT_TRUE(g_asked.empty());
}

TEST_F(ApplicationModulesTest, WithoutTheCommonUserInterfaceThereIsNoPaletteAndNoDialog) {
    EXPECT_EQ(ui->CreatePalettes(), 0);
    ui->Logout();
    EXPECT_EQ(ui->ReadConfiguration(), 0);
    EXPECT_EQ(ui->ShowLoginDialog(nullptr, app->GetDatabaseConfig()), 0);
    EXPECT_TRUE(g_asked.empty());
}

TEST_F(ApplicationModulesTest, LoginAndLogoutResetEveryPreviewPalette) {
    testsupport::ScopedSlot<ModVeskLayoutAppUIPalettes> palettes(ModVeskLayoutAppUIPalettesSlot, Palettes);
    EXPECT_EQ(ui->ReadConfiguration(), 0);
    EXPECT_EQ(Asked("reset").size(), 10u);
    ui->Logout();
    EXPECT_EQ(Asked("reset").size(), 20u);
    EXPECT_EQ(Asked("reset").back(), "reset 9");
}

TEST_F(ApplicationModulesTest, TheDialogsAnswerOneOnlyForOk) {
    testsupport::ScopedSlot<ModVeskLayoutAppUIPalettes> palettes(ModVeskLayoutAppUIPalettesSlot, Palettes);
    testsupport::ScopedSlot<ModVeskLayoutAppUIDialogs> dialogs(ModVeskLayoutAppUIDialogsSlot, Dialogs);
    // The login dialog's debug option follows the debug palette.
    g_answers["debug palette"] = 1;
    g_answers["login debug 1"] = 7;
    EXPECT_EQ(ui->ShowLoginDialog(nullptr, app->GetDatabaseConfig()), 1);
    g_answers["debug palette"] = 0;
    EXPECT_EQ(ui->ShowLoginDialog(nullptr, app->GetDatabaseConfig()), 0);
    EXPECT_EQ(Asked("login"), (std::vector<std::string>{"login debug 1", "login debug 0"}));

    // Interactively the settings dialog on its page, in automation mode the automation settings.
    // The settings record belongs to the configuration module; the dialogs here do not read it.
    ConfigData *settings = nullptr;
    g_answers["settings"] = 1;
    EXPECT_EQ(ui->ShowSettingsDialog(settings), 1);
    EXPECT_EQ(g_settingsPage, 0xAD4D4);
    ZTDiscard(app->SetAutomationMode(1), "interactive before");
    EXPECT_EQ(ui->ShowSettingsDialog(settings), 0);
    EXPECT_EQ(Asked("automation settings").size(), 1u);
    EXPECT_EQ(Asked("settings").size(), 1u);
}

// The module answers the framework's alerts with the error dialog from its start until the host
// quits; the start-up table itself installs none.
TEST_F(ApplicationModulesTest, TheErrorDialogAnswersAlertsFromInitUntilQuit) {
    testsupport::ScopedSlot<IxAlertHook> noSlot{IxAlertHookSlot};
    testsupport::ScopedSlot<ModVeskLayoutAppUIDialogs> dialogs(ModVeskLayoutAppUIDialogsSlot, [] {
        ModVeskLayoutAppUIDialogs routines = Dialogs();
        routines.errorAlert = &DialogAlert;
        return routines;
    });
    EXPECT_EQ(IxAlert::GetHook(), nullptr);
    ASSERT_EQ(ui->Init(), 0);
    EXPECT_EQ(IxAlert::GetHook(), &DialogAlert);
    EXPECT_EQ(ui->PrepareQuit(), 0);
    EXPECT_EQ(IxAlert::GetHook(), nullptr);
}

// The login dialog's debug option follows the common user interface's debug palette, and in
// automation mode the settings dialog is the automation's, on its folder tab.
TEST_F(ApplicationModulesTest, TheCommonDialogsSeeTheDebugPaletteAndTheAutomationSettings) {
    testsupport::ScopedSlot<ModVeskLayoutAppUIPalettes> palettes(ModVeskLayoutAppUIPalettesSlot, CommonUiPalettes);
    testsupport::ScopedSlot<ModVeskLayoutAppUIDialogs> dialogs(ModVeskLayoutAppUIDialogsSlot, [] {
        ModVeskLayoutAppUIDialogs routines = AutomationUiDialogs();
        routines.showLogin = Dialogs().showLogin;
        return routines;
    });
    EXPECT_EQ(ui->ShowLoginDialog(nullptr, app->GetDatabaseConfig()), 0);
    IxWindowManager windows;
    s_windows = &windows;
    testsupport::ScopedSlot<IxSessionData> withWindows(IxSessionDataSlot, [] {
        IxSessionData data = TestSessionData();
        data.windowManager = [] { return s_windows; };
        return data;
    });
    ZTDiscard(windows.AddWindow(new DebugPaletteWindow), "the manager takes it");
    EXPECT_EQ(ui->ShowLoginDialog(nullptr, app->GetDatabaseConfig()), 0);
    s_windows = nullptr;
    EXPECT_EQ(Asked("login"), (std::vector<std::string>{"login debug 0", "login debug 1"}));

    testsupport::ScopedSlot<ModAutomatOldUIPalettes> automation(ModAutomatOldUIPalettesSlot, [] {
        ModAutomatOldUIPalettes routines;
        routines.editSettings = &EditAutomationSettings;
        return routines;
    });
    ZTDiscard(app->SetAutomationMode(1), "interactive before");
    ConfigData settings;
    const struct {
        int32_t ok, fails, want;
        size_t alerts;
    } cases[] = {{1, 0, 1, 0}, {0, 0, 0, 0}, {1, 0x70019, 0, 1}};
    for (const auto &c : cases) {
        g_answers["automation ok"] = c.ok;
        g_answers["automation fails"] = c.fails;
        g_asked.clear();
        EXPECT_EQ(ui->ShowSettingsDialog(&settings), c.want) << c.ok << " " << c.fails;
        EXPECT_EQ(Asked("automation dialog"), std::vector<std::string>{"automation dialog mode 1 with settings"});
        EXPECT_EQ(Asked("alert").size(), c.alerts);
    }
}

TEST_F(ApplicationModulesTest, LoggedOutTheFeatureTableGainsWhatTheInstalledModulesOffer) {
    IxPaletteSetConfig config;
    ASSERT_EQ(config.GetFeatures().Add(ZTWString(u"LEFT_OVER"), 999), 0);
    ui->FillFeatureTable(config);
    const LBArray2 &table = config.GetFeatures();
    EXPECT_GE(table.FindKey(999), 0);
    EXPECT_GE(table.FindKey(kFeatureConfigurePaletteSets), 0);
    for (int32_t id : {kFeatureElementsSearch, kFeatureJobList, kFeatureRasterLayout, kFeatureNumberAssignedImages})
        EXPECT_LT(table.FindKey(id), 0) << id;

    // The element browser, the job list and the raster layout, each when its module is there.
    new PlainModule(1020);
    new PlainModule(1018);
    ui->FillFeatureTable(config);
    EXPECT_GE(table.FindKey(kFeatureElementsSearch), 0) << "the module alone offers the element search";
    IxWindowManager windows;
    s_windows = &windows;
    testsupport::ScopedSlot<IxSessionData> withWindows(IxSessionDataSlot, [] {
        IxSessionData data = TestSessionData();
        data.windowManager = [] { return s_windows; };
        return data;
    });
    ZTDiscard(windows.AddWindow(new BrowserPaletteWindow), "the manager takes it");
    ui->FillFeatureTable(config);
    s_windows = nullptr;
    EXPECT_GE(table.FindKey(kFeatureElementsSearch), 0);
    EXPECT_GE(table.FindKey(kFeatureJobList), 0);
    EXPECT_LT(table.FindKey(kFeatureRasterLayout), 0);
    new PlainModule(1025);
    ui->FillFeatureTable(config);
    ui->FillFeatureTable(config);
    EXPECT_GE(table.FindKey(kFeatureRasterLayout), 0);
    // Each feature once, with its name.
    EXPECT_EQ(table.GetCount(), 5);
    EXPECT_EQ(Narrow(*table.GetTextAt(table.FindKey(kFeatureRasterLayout))), "VESKLAYOUT_FEATURE_RASTER_LAYOUT");
    EXPECT_EQ(Narrow(*table.GetTextAt(table.FindKey(kFeatureConfigurePaletteSets))),
              "VESKLAYOUT_FEATURE_CONFIGURE_PALETTE_SETS");
}

TEST_F(ApplicationModulesTest, TheModulesSwitchesDecideTheirFeatures) {
    const struct {
        const char *name;
        int32_t debug, similar, tree, editable;
        std::vector<int32_t> present, absent;
    } cases[] = {
        {"every switch off",
         0,
         0,
         0,
         0,
         {kFeatureElementsSearch},
         {kFeatureDebug, kFeatureSimilarElementsSearch, kFeatureImageTreeVisible, kFeatureImageTreeEditable}},
        {"debug and similar elements",
         1,
         1,
         0,
         0,
         {kFeatureDebug, kFeatureSimilarElementsSearch},
         {kFeatureImageTreeVisible, kFeatureImageTreeEditable}},
        {"the image tree shown",
         0,
         0,
         1,
         0,
         {kFeatureImageTreeVisible},
         {kFeatureDebug, kFeatureSimilarElementsSearch, kFeatureImageTreeEditable}},
        {"the image tree edited", 0, 0, 0, 1, {kFeatureImageTreeEditable}, {kFeatureImageTreeVisible}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        delete g_modules;
        g_modules = new IxModuleManager;
        ui = new ModVeskLayoutAppUI;
        ui->SetApp(app.get());
        new SwitchedDebug(c.debug);
        new SwitchedElements(c.similar);
        new SwitchedPictures(c.tree, c.editable);
        // Section documents need a login.
        new SwitchedSections(1);
        IxPaletteSetConfig config;
        ui->FillFeatureTable(config);
        const LBArray2 &table = config.GetFeatures();
        for (int32_t id : c.present)
            EXPECT_GE(table.FindKey(id), 0) << id;
        for (int32_t id : c.absent)
            EXPECT_LT(table.FindKey(id), 0) << id;
        EXPECT_LT(table.FindKey(kFeatureSectionDocument), 0);
    }
    IxPaletteSetConfig config;
    ui->FillFeatureTable(config);
    const LBArray2 &table = config.GetFeatures();
    EXPECT_EQ(Narrow(*table.GetTextAt(table.FindKey(kFeatureImageTreeEditable))),
              "VESKLAYOUT_FEATURE_IMAGETREE_EDITABLE");
}

TEST_F(ApplicationModulesTest, TheLoginMakesTheUsersPaletteSetCurrentAndTheLogoutDropsItsLoginPart) {
    testsupport::ScopedSlot<ModVeskLayoutAppUIPalettes> palettes(ModVeskLayoutAppUIPalettesSlot, Palettes);
    // Without the context module the previews are reset and nothing else happens.
    EXPECT_EQ(ui->ReadConfiguration(), 0);
    auto *context = new apptest::StandInContext;
    EXPECT_EQ(ui->ReadConfiguration(), 0);
    // Without the settings module: the plug-in's own set.
    EXPECT_EQ(context->calls, (std::vector<std::string>{"palette set 0 1"}));

    auto *config = new apptest::StandInConfig;
    config->settings.PaletteSet = 42;
    context->calls.clear();
    context->paletteSetResult = 0xE0066;
    // The context's answer is the hook's.
    EXPECT_EQ(ui->ReadConfiguration(), 0xE0066);
    context->paletteSetResult = 0;
    g_asked.clear();
    ui->Logout();
    // The set in force again, without what the login allowed, then the previews.
    EXPECT_EQ(context->calls, (std::vector<std::string>{"palette set 42 1", "palette set 42 0"}));
    EXPECT_EQ(Asked("reset").size(), 10u);

    // The settings module without a settings record names no set.
    config->withSettings = false;
    context->calls.clear();
    EXPECT_EQ(ui->ReadConfiguration(), 0);
    EXPECT_EQ(context->calls, (std::vector<std::string>{"palette set 0 1"}));
}

TEST_F(ApplicationModulesTest, ThePlugInsOwnPaletteSetIsPreparedFromTheLiveWindowsWithItsFeatures) {
    IxWindowManager windows;
    s_windows = &windows;
    testsupport::ScopedSlot<IxSessionData> withWindows(IxSessionDataSlot, [] {
        IxSessionData data = TestSessionData();
        data.windowManager = [] { return s_windows; };
        return data;
    });
    ZTDiscard(windows.AddWindow(new PaletteWindow(0xAD4DA, 10, {kFeatureJobList})), "the manager takes it");
    ZTDiscard(windows.AddWindow(new PaletteWindow(0xAD4DB, 11, {kFeatureDebug})), "the manager takes it");
    ASSERT_EQ(IxPlugin::Get(), app.get());
    LBArray2 &own = app->GetPaletteSetConfig().GetFeatures();
    ASSERT_EQ(own.Add(ZTWString(u"VESKLAYOUT_FEATURE_JOB_LIST"), kFeatureJobList), 0);

    IxPaletteSetConfig config;
    ASSERT_EQ(config.GetFeatures().Add(ZTWString(u"LEFT_OVER"), 999), 0);
    ASSERT_EQ(ui->LoadPaletteSet(uicKeyObj(0), config), 0);
    // The configuration was reset, took the plug-in's own features, and was then built from the
    // windows, each available as those features allow.
    EXPECT_LT(config.GetFeatures().FindKey(999), 0);
    EXPECT_GE(config.GetFeatures().FindKey(kFeatureJobList), 0);
    ASSERT_NE(config.FindPalette(10), nullptr);
    ASSERT_NE(config.FindPalette(11), nullptr);
    EXPECT_EQ(config.FindPalette(10)->GetAvailable(), 1);
    EXPECT_EQ(config.FindPalette(11)->GetAvailable(), 0);
    s_windows = nullptr;
}

TEST_F(ApplicationModulesTest, LoggedOutTheLoginSwitchesOfThePaletteSetStayOff) {
    IxPaletteSetConfig config;
    EXPECT_EQ(ui->EnableLoginFeatures(config), 0);
    EXPECT_EQ(config.GetFlag(76), 0);
    EXPECT_EQ(config.GetFlag(78), 0);
}

TEST_F(ApplicationModulesTest, TheMenuHandlingSeesEveryChangeOfTheBusyState) {
    IxMenuEventManager menus;
    testsupport::ScopedSlot<IxSessionData> withMenus(IxSessionDataSlot, [] {
        IxSessionData data = TestSessionData();
        data.menuEventManager = [] { return s_menus; };
        return data;
    });
    s_menus = &menus;
    EXPECT_EQ(app->SetBusy(1), 0);
    EXPECT_EQ(menus.GetState(), 1);
    // A state the menus changed themselves stays until the busy state changes again.
    menus.SetState(5);
    EXPECT_EQ(app->SetBusy(1), 1);
    EXPECT_EQ(menus.GetState(), 5);
    EXPECT_EQ(app->SetBusy(0), 1);
    EXPECT_EQ(menus.GetState(), 0);
    s_menus = nullptr;
}

// An application whose unattended login and heartbeat only count.
class CountingApp : public VeskLayoutAppImpl {
public:
    int32_t AutoLogin() override {
        ++logins;
        return loginResult;
    }
    int32_t SessionHeartbeat() override {
        ++heartbeats;
        return 0x90001;
    }
    int32_t logins = 0, heartbeats = 0, loginResult = 0;
};

TEST_F(ApplicationModulesTest, TheUnattendedLoginIsTriedOnceOnTheFirstIdleWithoutASession) {
    struct Case {
        bool loggedInFirst;
        int32_t loginResult;
        int32_t alerts;
    };
    for (const Case &c : {Case{false, 0, 0}, Case{false, 0x70019, 1}, Case{true, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.loggedInFirst) + "/" + std::to_string(c.loginResult));
        g_asked.clear();
        CountingApp counting;
        counting.loginResult = c.loginResult;
        AppIdleEventReceiver *receiver = new AppIdleEventReceiver(&counting);
        counting.SetLoggedIn(c.loggedInFirst ? 1 : 0);
        receiver->OnIdle();
        // A session opened before postpones the login to the first idle that finds none.
        EXPECT_EQ(counting.logins, c.loggedInFirst ? 0 : 1);
        counting.SetLoggedIn(0);
        receiver->OnIdle();
        receiver->OnIdle();
        EXPECT_EQ(counting.logins, 1);
        // The heartbeat on every idle, its failure unshown.
        EXPECT_EQ(counting.heartbeats, 3);
        EXPECT_EQ(static_cast<int32_t>(Asked("alert").size()), c.alerts);
        delete receiver;
    }
}

} // namespace application_modules_test
