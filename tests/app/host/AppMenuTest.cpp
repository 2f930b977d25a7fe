// The application's menu in the headless host, as the user opens it from the main menu bar: the
// interactive menu with its palette submenus filtered by the palette set (a hidden palette and
// the features the set enables), the automation-mode menu, and show/hide items whose texts follow
// their palettes' panels and whose choice shows or hides the panel.
#include "app/contracts/ConfigData.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/IModAutomatJobs.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModExportUI.h"
#include "app/contracts/IModPictUI.h"
#include "app/contracts/IModVgb.h"
#include "ix/core/IxAlert.h"
#include "tests/support/AutomatJobsModuleDouble.h"
#include "tests/support/AutomatOldModuleDouble.h"
#include "tests/support/AutomatOldUIModuleDouble.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/TestText.h"
#include "app/core/AboutBoxSeam.h"
#include "app/core/ModuleIds.h"
#include "app/ui/DlgAbout.h"
#include "app/ui/DocDbContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/ui/UiViewResources.h"
#include "app/core/AppMenuEventReceiver.h"
#include "app/core/AppMsgEventReceiverUI.h"
#include "app/core/AppSelEventReceiver.h"
#include "app/core/ModVeskLayoutAppUI.h"
#include "app/core/PaletteHandles.h"
#include "app/core/RecentFiles.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/vgbData.h"
#include "managers/registry/DataModelFactory.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/values/records/DokSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "host/ui/menus/IxMenuImplRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "app/core/ModVeskLayoutAppUIHost.h"
#include "tests/app/SettingsContextStandIns.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxPallete.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/DokuModuleDouble.h"
#include "tests/support/DokuUIModuleDouble.h"
#include "tests/support/ExportUIModuleDouble.h"
#include "tests/support/PictUIModuleDouble.h"

#include <algorithm>
#include "tests/support/VgbModuleDouble.h"
#include "tests/support/ZerederModuleDouble.h"
#include "tests/managers/support/ShippedTexts.h"

#include "tests/managers/objects/DomainDoubles.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "datamodel/dvfData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace app_menu_test {

const std::u16string kRoot = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey";

// The interactive menu before login, with no palette made and no feature enabled: the items that
// need a feature (jobs, perspectives, layouts, element search) and the empty automat-jobs and
// search menus are left out by the host; without a session only the login, the palettes' items
// and the about are enabled.
constexpr const char kInteractive[] = "Main:0xAD200kVeskLayoutCatalogMenuItemKey\n"
                                      "  Login...\n"
                                      "  -\n"
                                      "  Show documents [Ctrl+Alt+O] (disabled)\n"
                                      "  Document status... (disabled)\n"
                                      "  Batch print... (disabled)\n"
                                      "  > Asset functions\n"
                                      "    Update assets (disabled)\n"
                                      "    Adjust asset size (disabled)\n"
                                      "    Replace local assets with VESK assets (disabled)\n"
                                      "  Export... (disabled)\n"
                                      "  Position numbering... (disabled)\n"
                                      "  Document settings... (disabled)\n"
                                      "  Save variant as... (disabled)\n"
                                      "  Automatic placement (disabled)\n"
                                      "  Document check (disabled)\n"
                                      "  Document schedule... (disabled)\n"
                                      "  Generate index... (disabled)\n"
                                      "  Calculate component areas (disabled)\n"
                                      "  Resolve overflow and underflow (disabled)\n"
                                      "  -\n"
                                      "  Open document template... (disabled)\n"
                                      "  Template settings... (disabled)\n"
                                      "  Copy from another template... (disabled)\n"
                                      "  -\n"
                                      "  Configuration... (disabled)\n"
                                      "  -\n"
                                      "  > VESK &Palettes\n"
                                      "    Show placeholders\n"
                                      "    Show jobs\n"
                                      "    Show strikes\n"
                                      "    Show tables\n"
                                      "    -\n"
                                      "    > &Element palettes\n"
                                      "      Show elements and components\n"
                                      "      Show links list\n"
                                      "      Show assigned assets\n"
                                      "      Show article list\n"
                                      "      Show price list\n"
                                      "      Show index assignments list\n"
                                      "      Show article attribute list\n"
                                      "      Show component-article assignments\n"
                                      "    Show asset light table\n"
                                      "    > &Document palettes\n"
                                      "      Show documents\n"
                                      "      Show correction list\n"
                                      "      Show document pages\n"
                                      "      Show document check report\n"
                                      "      Show index\n"
                                      "      Show box identifications\n"
                                      "    Show component templates\n"
                                      "    Show logos\n"
                                      "  -\n"
                                      "  About VESK CS...\n";

// A palette of the system's: window id, view and palette number of its handle.
class TestPalette : public IxPallete {
public:
    TestPalette(int32_t windowId, int32_t view, int32_t number) : IxPallete(windowId, view, 0, 2, -1, number) {}
};

std::string View(int32_t view, int32_t windowId) {
    char id[16];
    std::snprintf(id, sizeof id, "0x%X", static_cast<unsigned>(windowId));
    return "view " + std::to_string(view) + "\npanel " + id + " class 0xAD003 frame 0 0 200 300\n";
}

// The application object with the test's manager factory, when it has one (logged in).
class MenuApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory ? *factory : nullptr; }
    DataModelFactory *const *factory = nullptr;
};

// The host with the menu and window slots, the menu's texts, the application object and its menu
// receiver, over the fixture Base.
template <class Base> class MenuFixture : public Base {
protected:
    MenuFixture() {
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
    }
    void SetUp() override {
        Base::SetUp();
        ASSERT_EQ(texts.loaded, 0);
        app = std::make_unique<MenuApp>();
        menu = new AppMenuEventReceiver(app.get());
    }
    void TearDown() override {
        // The receiver and the palettes go while the session's managers are still there.
        delete menu;
        palettes.clear();
        app.reset();
        Base::TearDown();
    }
    // Makes the palette with its host panel, hidden.
    template <class Handle> IxPallete *MakePalette(int32_t view) {
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, View(view, Handle::kWindowIdBase));
        palettes.push_back(std::make_unique<TestPalette>(Handle::kWindowIdBase, view, Handle::kPaletteNumber));
        host.InitPalettes();
        // The host shows a new panel; the tests start from a hidden one.
        host.HidePanel(Handle::kWindowIdBase);
        return palettes.back().get();
    }
    std::string Rebuild() {
        host.RebuildMenus();
        return host.ListMenuBar();
    }
    // A new document of the host brought to the front; the menus built again when asked.
    void NewFrontDocument(const char *name, bool rebuild = true, IDataBase **made = nullptr) {
        IDataBase *document = host.NewDocument(name);
        ASSERT_NE(document, nullptr);
        host.FrontDocument(document);
        if (made)
            *made = document;
        if (rebuild)
            Rebuild();
    }
    // The application object is the plug-in object whose palette set the host's menu reads.
    IxPaletteSetConfig &Set() { return app->GetPaletteSetConfig(); }

    dialoghost::UseUI ui;
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxWindowHost> windowSlot{IxWindowHostSlot, IxWindowImplRoutines};
    testsupport::ScopedSlot<IxControlHost> controlSlot{IxControlHostSlot, IxControlImplRoutines};
    testsupport::ScopedSlot<IxMenuHost> menuSlot{IxMenuHostSlot, IxMenuImplRoutines};
    shippedtexts::ShippedMessages texts{3, 30204};
    std::unique_ptr<MenuApp> app;
    // Owned by the session's menu event manager once made; deleted here before the session goes.
    AppMenuEventReceiver *menu = nullptr;
    std::vector<std::unique_ptr<IxPallete>> palettes;
};

using AppMenuTest = MenuFixture<::testing::Test>;

// Logged in to a copy of the demo database.
class AppMenuLoginTest : public MenuFixture<demosession::DemoSession> {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        app->factory = &factory;
        AddConfiguration("account", demosession::BackEnd::Oracle,
                         {{"db-user-name", "system"}, {"db-user-password", "manager"}});
        ASSERT_EQ(LoginWith("account", "EDITOR", "Editor-Pass2"), 0);
    }
};

TEST_F(AppMenuTest, TheInteractiveMenuHasTheLoginTheDocumentsShortcutAndThePaletteSubmenus) {
    EXPECT_EQ(Rebuild(), kInteractive);
    // "Ctrl+Alt+O" is bound to the documents item; without a session the item is disabled, and
    // so pressing it does nothing, as choosing the item does nothing.
    std::vector<hostsim::MenuLine> root = host.Menu(kRoot);
    ASSERT_GE(root.size(), 3u);
    EXPECT_EQ(root[2].caption, u"Show documents");
    EXPECT_EQ(host.ShortcutsOf(root[2].action), std::vector<std::u16string>{u"Ctrl+Alt+O"});
    EXPECT_EQ(host.PressShortcut(u"Ctrl+Alt+O"), kInvalidActionID);
    // A second rebuild gives the same menu.
    EXPECT_EQ(Rebuild(), kInteractive);
}

TEST_F(AppMenuTest, ThePaletteSetHidesAPaletteNumberAndOffersItemsOnlyForItsFeatures) {
    const struct {
        const char *name;
        int32_t hiddenPalette; // 0: none
        int32_t feature;       // 0: none enabled
        const char *present;   // a line the menu then has ("" none)
        const char *absent;    // a line it then lacks
    } cases[] = {
        {"strikes hidden", 44, 0, "    Show tables\n", "    Show strikes\n"},
        {"documents hidden: the item and its shortcut", 81, 0, "  Document status... (disabled)\n",
         "  Show documents [Ctrl+Alt+O]"},
        {"job list enabled", 0, kFeatureJobList, "  Show documents [Ctrl+Alt+O] (disabled)\n  Show jobs (disabled)\n",
         "Configuration of perspectives..."},
        {"configuring palette sets enabled", 0, kFeatureConfigurePaletteSets,
         "  Configuration... (disabled)\n  Configuration of perspectives... (disabled)\n",
         "  Show documents [Ctrl+Alt+O] (disabled)\n  Show jobs"},
        {"layouts enabled", 0, kFeatureRasterLayout,
         "    > Layouts and &Grids palettes\n      Show element layouts\n      Show page layouts\n"
         "      Show grid list\n    Show logos\n",
         "&Search element palettes"},
        {"element search enabled", 0, kFeatureElementsSearch,
         "    Show logos\n    > &Search element palettes\n      Show element search\n"
         "      Show element search assigned assets\n",
         "Layouts and &Grids palettes"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Set().Clear(), 0);
        if (c.hiddenPalette) {
            ASSERT_EQ(Set().SetPaletteVisible(c.hiddenPalette, 0), 0);
        }
        if (c.feature) {
            ASSERT_EQ(Set().GetFeatures().Add(ZTWString(u"feature"), c.feature), 0);
        }
        const std::string menuText = Rebuild();
        EXPECT_NE(menuText.find(c.present), std::string::npos) << menuText;
        EXPECT_EQ(menuText.find(c.absent), std::string::npos) << menuText;
    }
    // Hiding the documents palette also takes its shortcut away.
    ASSERT_EQ(Set().Clear(), 0);
    ASSERT_EQ(Set().SetPaletteVisible(PalDocumentPtr::kPaletteNumber, 0), 0);
    Rebuild();
    EXPECT_EQ(host.PressShortcut(u"Ctrl+Alt+O"), kInvalidActionID);
}

TEST_F(AppMenuTest, InAutomationModeTheMenuHoldsOnlyTheLoginTheAutomatItemsAndTheAbout) {
    (void)app->SetAutomationMode(1);
    EXPECT_EQ(Rebuild(), "Main:0xAD200kVeskLayoutCatalogMenuItemKey\n"
                         "  Login...\n"
                         "  -\n"
                         "  Start automat (disabled)\n"
                         "  Automat settings... (disabled)\n"
                         "  Show automat jobs (disabled)\n"
                         "  -\n"
                         "  About VESK CS...\n");
    // With the report palette made, its item comes in; the automat-jobs item follows number 27 of
    // the palette set, so a set hiding 67 leaves that item in and one hiding 27 takes it out.
    MakePalette<PalAutomatLogPtr>(20401);
    ASSERT_EQ(Set().SetPaletteVisible(PalEditAutomatJobsPtr::kPaletteNumber, 0), 0);
    std::string menuText = Rebuild();
    EXPECT_NE(menuText.find("  Automat settings... (disabled)\n  Show report\n  Show automat jobs (disabled)\n"),
              std::string::npos)
        << menuText;
    // With the debug palette, its two items come in too: the debug batch after the settings, the
    // debug palette's item after the automat jobs.
    MakePalette<PalDebugPtr>(20406);
    menuText = Rebuild();
    EXPECT_NE(menuText.find("  Start automat (disabled)\n  Automat settings... (disabled)\n  Debug batch process... "
                            "(disabled)\n  Show report\n  Show automat jobs (disabled)\n  Show Debug\n  -\n  "
                            "About VESK CS...\n"),
              std::string::npos)
        << menuText;
    ASSERT_EQ(Set().SetPaletteVisible(PalAutomatJobsPtr::kPaletteNumber, 0), 0);
    menuText = Rebuild();
    EXPECT_EQ(menuText.find("automat jobs"), std::string::npos) << menuText;
    // Back in interactive work, none of the automat items is left.
    (void)app->SetAutomationMode(0);
    menuText = Rebuild();
    // The debug items need the debug feature there, which the set does not enable.
    for (const char *line : {"Start automat", "Automat settings...", "Show report", "Debug"})
        EXPECT_EQ(menuText.find(line), std::string::npos) << line;
}

TEST_F(AppMenuTest, AShowHideItemFollowsItsPaletteAndChoosingItTogglesThePanel) {
    IxPallete *strikes = MakePalette<PalStrikePtr>(20402);
    IxPallete *documents = MakePalette<PalDocumentPtr>(20403);
    const std::u16string palettesMenu = kRoot + u":VESK &Palettes";
    Rebuild();
    // Toggling a hidden palette shows it; the text follows at the next rebuild, and choosing the
    // item again hides it.
    ASSERT_FALSE(host.IsPanelShown(PalStrikePtr::kWindowIdBase));
    ASSERT_TRUE(host.ChooseMenuItem(palettesMenu + u":Show strikes"));
    EXPECT_TRUE(host.IsPanelShown(PalStrikePtr::kWindowIdBase));
    EXPECT_NE(strikes->IsShown(), 0);
    std::string menuText = Rebuild();
    EXPECT_NE(menuText.find("    Hide strikes\n"), std::string::npos) << menuText;
    EXPECT_FALSE(host.ChooseMenuItem(palettesMenu + u":Show strikes")) << "the old text is gone";
    ASSERT_TRUE(host.ChooseMenuItem(palettesMenu + u":Hide strikes"));
    EXPECT_FALSE(host.IsPanelShown(PalStrikePtr::kWindowIdBase));
    EXPECT_NE(Rebuild().find("    Show strikes\n"), std::string::npos);

    // The documents palette has two items and the shortcut: each toggles the same panel, and the
    // other palettes stay as they are. Without a session the root menu's item, and with it the
    // shortcut bound to it, is disabled: only the palettes menu's item shows the panel.
    EXPECT_EQ(host.PressShortcut(u"Ctrl+Alt+O"), kInvalidActionID);
    EXPECT_EQ(documents->IsShown(), 0);
    ASSERT_TRUE(host.ChooseMenuItem(palettesMenu + u":&Document palettes:Show documents"));
    EXPECT_NE(documents->IsShown(), 0);
    menuText = Rebuild();
    // Without a session the root menu's documents item is disabled; its text follows all the same.
    EXPECT_NE(menuText.find("  Hide documents [Ctrl+Alt+O] (disabled)\n"), std::string::npos) << menuText;
    EXPECT_NE(menuText.find("      Hide documents\n"), std::string::npos) << menuText;
    ASSERT_TRUE(host.ChooseMenuItem(palettesMenu + u":&Document palettes:Hide documents"));
    EXPECT_EQ(documents->IsShown(), 0);
    EXPECT_EQ(strikes->IsShown(), 0);
}

TEST_F(AppMenuTest, ChoosingIsIgnoredWhileTheApplicationIsBusyAndAMissingPaletteIsLeftAlone) {
    IxPallete *strikes = MakePalette<PalStrikePtr>(20404);
    const std::u16string palettesMenu = kRoot + u":VESK &Palettes";
    Rebuild();
    (void)app->SetBusy(1);
    ASSERT_TRUE(host.ChooseMenuItem(palettesMenu + u":Show strikes"));
    EXPECT_EQ(strikes->IsShown(), 0);
    (void)app->SetBusy(0);
    // The tables palette was never made: its item is there and choosing it changes nothing.
    ASSERT_TRUE(host.ChooseMenuItem(palettesMenu + u":Show tables"));
    EXPECT_EQ(strikes->IsShown(), 0);
    EXPECT_NE(Rebuild().find("    Show tables\n"), std::string::npos);
    // A handle made while its palette was missing stays null after the palette is made.
    PalTablePtr before;
    IxPallete *tables = MakePalette<PalTablePtr>(20405);
    EXPECT_FALSE(before);
    EXPECT_EQ(PalTablePtr().Get(), tables);
    AppMenuEventReceiver::TogglePalette(nullptr);
    AppMenuEventReceiver::TogglePalette(tables);
    EXPECT_TRUE(host.IsPanelShown(PalTablePtr::kWindowIdBase));
}

// "on" or "off" for an item of the menu listing, "absent" when the listing has no such item.
std::string StateOf(const std::string &menuText, const std::string &caption) {
    if (menuText.find(" " + caption + "\n") != std::string::npos)
        return "on";
    if (menuText.find(" " + caption + " (disabled)\n") != std::string::npos)
        return "off";
    return "absent";
}

TEST_F(AppMenuTest, TheItemsAreEnabledByTheLoginTheFrontDocumentTheRightsAndTheEdition) {
    using C = AppMenuEventReceiver::Conditions;
    const auto with = [](std::initializer_list<int32_t C::*> flags) {
        C c;
        for (int32_t C::*flag : flags)
            c.*flag = 1;
        return c;
    };
    const struct {
        const char *name;
        C conditions;
        std::vector<std::pair<std::string, std::string>> states; // caption, "on" or "off"
    } cases[] = {
        {"logged out",
         with({}),
         {{"Login...", "on"},
          {"Batch print...", "off"},
          {"Export...", "off"},
          {"Configuration...", "off"},
          {"Document schedule...", "off"},
          {"Show strikes", "on"},
          {"About VESK CS...", "on"}}},
        {"busy: every item that needs not busy",
         with({&C::busy, &C::loggedIn, &C::front, &C::database}),
         {{"Login...", "off"},
          {"Batch print...", "off"},
          {"Export...", "off"},
          {"Position numbering...", "off"},
          {"Configuration...", "off"},
          {"Show strikes", "on"}}},
        {"logged in, nothing loaded: the logout, batch print, no document check",
         with({&C::loggedIn}),
         {{"Login...", "on"},
          {"Batch print...", "on"},
          {"Document check", "off"},
          {"Export...", "on"},
          {"Position numbering...", "off"},
          {"Configuration...", "on"}}},
        {"a database document: no logout, no batch print, the document check",
         with({&C::loggedIn, &C::front, &C::database, &C::loaded}),
         {{"Login...", "off"},
          {"Batch print...", "off"},
          {"Document check", "on"},
          {"Position numbering...", "on"},
          {"Document settings...", "on"},
          {"Update assets", "on"},
          {"Save variant as...", "off"}}},
        {"a section document in front",
         with({&C::loggedIn, &C::front, &C::loaded, &C::section}),
         {{"Login...", "off"},
          {"Batch print...", "off"},
          {"Export...", "off"},
          {"Update assets", "off"},
          {"Adjust asset size", "off"},
          {"Document check", "off"}}},
        {"save variant: the right, the own variant, not the Dunka edition",
         with({&C::loggedIn, &C::front, &C::database, &C::loaded, &C::maySaveLocal, &C::ownVariant}),
         {{"Save variant as...", "on"}, {"Automatic placement", "off"}, {"Resolve overflow and underflow", "off"}}},
        {"save variant in the Dunka edition",
         with({&C::loggedIn, &C::front, &C::database, &C::loaded, &C::maySaveLocal, &C::ownVariant, &C::dunka}),
         {{"Save variant as...", "off"}}},
        {"save variant of another variant than the catalogue's",
         with({&C::loggedIn, &C::front, &C::database, &C::loaded, &C::maySaveLocal}),
         {{"Save variant as...", "off"}}},
        {"the layout rights",
         with({&C::loggedIn, &C::front, &C::database, &C::loaded, &C::maySaveLocal, &C::mayModifyLayout}),
         {{"Automatic placement", "on"}, {"Resolve overflow and underflow", "on"}}},
        {"a temporary document is not exported",
         with({&C::loggedIn, &C::front, &C::temporary}),
         {{"Export...", "off"}, {"Update assets", "on"}}},
        {"a template document",
         with({&C::loggedIn, &C::front, &C::docTemplate, &C::loaded}),
         {{"Template settings...", "on"}, {"Copy from another template...", "on"}, {"Batch print...", "off"}}},
        {"no template document",
         with({&C::loggedIn, &C::front}),
         {{"Template settings...", "off"}, {"Copy from another template...", "off"}}},
        {"component areas need the module's switch",
         with({&C::loggedIn, &C::front, &C::database, &C::zereder}),
         {{"Calculate component areas", "on"}}},
        {"component areas without the switch",
         with({&C::loggedIn, &C::front, &C::database}),
         {{"Calculate component areas", "off"}, {"Generate index...", "off"}}},
        {"the index needs one framed page item",
         with({&C::loggedIn, &C::front, &C::database, &C::frameSelected}),
         {{"Generate index...", "on"}}},
        {"the asset light table in the Dunka edition", with({&C::dunka}), {{"Show asset light table", "off"}}},
        {"the asset light table in the Dunka edition with a template",
         with({&C::dunka, &C::docTemplate}),
         {{"Show asset light table", "on"}}},
    };
    Rebuild();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        menu->UpdateStandardMenus(c.conditions);
        const std::string menuText = host.ListMenuBar();
        for (const auto &[caption, state] : c.states)
            EXPECT_EQ(StateOf(menuText, caption), state) << caption;
    }
}

// The grid list palette: counts how often its controls are brought up to date.
class GridListPalette : public TestPalette {
public:
    GridListPalette() : TestPalette(PalGridListPtr::kWindowIdBase, 20411, PalGridListPtr::kPaletteNumber) {}
    void UpdateControls() override { ++updates; }
    int updates = 0;
};

// Every update of the menu states brings the grid list's own controls up to date while it is
// shown, and leaves a hidden grid list alone.
TEST_F(AppMenuTest, TheMenuUpdateBringsTheShownGridListsControlsUpToDate) {
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, View(20411, PalGridListPtr::kWindowIdBase));
    auto grids = std::make_unique<GridListPalette>();
    GridListPalette *grid = grids.get();
    palettes.push_back(std::move(grids));
    host.InitPalettes();
    host.HidePanel(PalGridListPtr::kWindowIdBase);
    Rebuild();
    grid->updates = 0;
    menu->UpdateStandardMenus(AppMenuEventReceiver::Conditions());
    EXPECT_EQ(grid->updates, 0);
    host.ShowPanel(PalGridListPtr::kWindowIdBase);
    ASSERT_NE(grid->IsShown(), 0);
    grid->updates = 0;
    menu->UpdateStandardMenus(AppMenuEventReceiver::Conditions());
    EXPECT_EQ(grid->updates, 1);
}

// A palette that counts how often its controls are brought up to date.
class CountingPalette : public TestPalette {
public:
    using TestPalette::TestPalette;
    void UpdateControls() override { ++updates; }
    int updates = 0;
};

// Every layout selection brings the shown tables palette up to date, also when the table context
// stays as it was, and every text selection the shown text-XML palette; hidden ones are left alone.
TEST_F(AppMenuTest, TheShownTablesAndTextXmlPalettesFollowEachSelection) {
    const auto make = [&](int32_t view, int32_t windowId, int32_t number) {
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, View(view, windowId));
        auto palette = std::make_unique<CountingPalette>(windowId, view, number);
        CountingPalette *made = palette.get();
        palettes.push_back(std::move(palette));
        return made;
    };
    CountingPalette *tables = make(20412, PalTablePtr::kWindowIdBase, PalTablePtr::kPaletteNumber);
    CountingPalette *xml = make(20413, PalTextXmlContentPtr::kWindowIdBase, PalTextXmlContentPtr::kPaletteNumber);
    host.InitPalettes();
    host.HidePanel(PalTablePtr::kWindowIdBase);
    host.HidePanel(PalTextXmlContentPtr::kWindowIdBase);
    // Owned by the session's event managers once made.
    auto *selection = new AppSelEventReceiver(app.get());
    new AppMsgEventReceiverUI(app.get());
    IDataBase *document = host.NewDocument("selections");
    ASSERT_NE(document, nullptr);
    const UID frame = host.TextFrame(document, host.LayerOf(document), PMRect(0, 0, 100, 40));
    const IxUIDRef item = UIDRefToIxUIDRef(UIDRef(document, frame));
    const IxUIDRef story = UIDRefToIxUIDRef(UIDRef(document, host.StoryOf(document, frame)));
    IxUIDRefList selected;
    ASSERT_EQ(selected.Add(item), 0);
    const auto select = [&] {
        selection->OnSelectionChanged(selected);
        selection->OnTextSelectionChanged(item, story, 0, 0, 0);
    };
    tables->updates = xml->updates = 0;
    select();
    EXPECT_EQ(tables->updates, 0) << "hidden";
    EXPECT_EQ(xml->updates, 0) << "hidden";

    host.ShowPanel(PalTablePtr::kWindowIdBase);
    host.ShowPanel(PalTextXmlContentPtr::kWindowIdBase);
    ASSERT_NE(tables->IsShown(), 0);
    ASSERT_NE(xml->IsShown(), 0);
    tables->updates = xml->updates = 0;
    selection->OnSelectionChanged(selected);
    selection->OnSelectionChanged(selected);
    EXPECT_EQ(tables->updates, 2) << "the same selection again";
    EXPECT_EQ(xml->updates, 0);
    selection->OnTextSelectionChanged(item, story, 0, 0, 0);
    EXPECT_EQ(xml->updates, 1);
    EXPECT_EQ(tables->updates, 2);
}

TEST_F(AppMenuTest, TheAboutItemShowsTheAboutBoxWhenTheCommonInterfaceProvidesIt) {
    Rebuild();
    // Without the runner the item does nothing.
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":About VESK CS..."));
    testsupport::ScopedSlot<AboutBoxRunner> about{AboutBoxSlot, ShowAboutBox};
    host.AddViewResource(IxPlugin::PluginId, UiViewResources());
    int32_t shown = 0;
    host.UI().QueueDialogStep([&shown](IWindow *window) {
        ++shown;
        hostsim::user::Click(window, 0x602);
    });
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":About VESK CS..."));
    EXPECT_EQ(shown, 1) << "the box was shown once and closed with OK";
}

TEST_F(AppMenuTest, LoggedOutOnlyTheItemsThatNeedNoSessionAreEnabled) {
    const std::string menuText = Rebuild();
    for (const char *caption : {"Login...", "Show placeholders", "Show strikes", "Show tables", "About VESK CS..."})
        EXPECT_EQ(StateOf(menuText, caption), "on") << caption << "\n" << menuText;
    for (const char *caption : {"Document status...", "Batch print...", "Update assets", "Export...", "Document check",
                                "Document schedule...", "Open document template...", "Configuration..."})
        EXPECT_EQ(StateOf(menuText, caption), "off") << caption << "\n" << menuText;
    // A disabled item is not chosen, and the busy application disables the login.
    EXPECT_FALSE(host.ChooseMenuItem(kRoot + u":Batch print..."));
    (void)app->SetBusy(1);
    EXPECT_EQ(StateOf(Rebuild(), "Login..."), "off");
    (void)app->SetBusy(0);
}

TEST_F(AppMenuTest, InAutomationModeTheItemsFollowTheLoginAndTheRunningAutomat) {
    (void)app->SetAutomationMode(1);
    Rebuild();
    const struct {
        int32_t loggedIn;
        int32_t active;
        const char *login;
        const char *startStop;
        const char *settings;
    } cases[] = {
        {0, 0, "on", "off", "off"},
        {1, 0, "on", "on", "on"},
        {1, 1, "off", "on", "off"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.loggedIn * 2 + c.active);
        menu->UpdateAutomatMenus(c.loggedIn, c.active);
        const std::string menuText = host.ListMenuBar();
        EXPECT_EQ(StateOf(menuText, "Login..."), c.login) << menuText;
        EXPECT_EQ(StateOf(menuText, "Start automat"), c.startStop) << menuText;
        EXPECT_EQ(StateOf(menuText, "Automat settings..."), c.settings) << menuText;
    }
    (void)app->SetAutomationMode(0);
}

TEST_F(AppMenuLoginTest, LoggedInTheLoginItemOffersTheLogoutAndTheAutomatJobsMenuItsRequests) {
    std::string menuText = Rebuild();
    EXPECT_EQ(menuText.rfind("Main:0xAD200kVeskLayoutCatalogMenuItemKey\n  Logout\n  -\n", 0), 0u) << menuText;
    // No database document in front: only the requests that need a login, and the shop export
    // only with its feature.
    EXPECT_NE(menuText.find("  > Automat jobs\n    Request PDF documents...\n    Request Postscript documents...\n"
                            "    Show automat jobs\n  > VESK &Palettes\n"),
              std::string::npos)
        << menuText;
    // With the debug palette the logout names the configuration and the user.
    MakePalette<PalDebugPtr>(20407);
    menuText = Rebuild();
    EXPECT_EQ(menuText.rfind("Main:0xAD200kVeskLayoutCatalogMenuItemKey\n  Logout : account : EDITOR\n  -\n", 0), 0u)
        << menuText;
}

TEST_F(AppMenuLoginTest, LoggedInWithNothingLoadedTheLogoutAndBatchPrintAreEnabled) {
    std::string menuText = Rebuild();
    for (const char *caption :
         {"Logout", "Batch print...", "Export...", "Configuration...", "Document schedule...", "Show documents"})
        EXPECT_EQ(StateOf(menuText, caption), "on") << caption << "\n" << menuText;
    // Enabled, the documents item's shortcut performs it.
    const std::vector<hostsim::MenuLine> root = host.Menu(kRoot);
    ASSERT_GE(root.size(), 3u);
    ASSERT_EQ(root[2].caption, u"Show documents");
    EXPECT_EQ(host.PressShortcut(u"Ctrl+Alt+O"), root[2].action);
    // No document is loaded: nothing to check, no document's settings.
    for (const char *caption : {"Document check", "Document settings...", "Save variant as...", "Update assets"})
        EXPECT_EQ(StateOf(menuText, caption), "off") << caption << "\n" << menuText;
    // Busy, the logout is disabled at the next update.
    (void)app->SetBusy(1);
    EXPECT_EQ(StateOf(Rebuild(), "Logout"), "off");
    (void)app->SetBusy(0);
    EXPECT_EQ(StateOf(Rebuild(), "Logout"), "on");
}

// A template open for editing counts as loaded although no document of it is in front: no
// logout, no batch print, and the document check is offered.
TEST_F(AppMenuLoginTest, ATemplateOpenForEditingCountsAsLoaded) {
    DocTemplateMgr templates(factory);
    ASSERT_EQ(templates.LoadTemplate(vgbKeyObj(20), 1, nullptr, nullptr), 0) << log.All();
    std::string menuText = Rebuild();
    EXPECT_EQ(StateOf(menuText, "Logout"), "off") << menuText;
    EXPECT_EQ(StateOf(menuText, "Batch print..."), "off") << menuText;
    EXPECT_EQ(StateOf(menuText, "Document check"), "on") << menuText;
    ASSERT_EQ(templates.ReleaseTemplate(vgbKeyObj(20), 1), 0);
    menuText = Rebuild();
    EXPECT_EQ(StateOf(menuText, "Logout"), "on") << menuText;
    EXPECT_EQ(StateOf(menuText, "Batch print..."), "on") << menuText;
}

// The document status follows the right to change the status of the front database document's
// working plan: denied while the plan has open jobs of the first kind; the answer stays in force
// while a document without a database document is in front.
TEST_F(AppMenuLoginTest, TheDocumentStatusFollowsTheRightOnTheFrontDocumentsWorkingPlan) {
    // The variant file 600's document, as the document manager holds an open one; it is not
    // loaded, so its working plan is 0, which here has an open job of the first kind.
    Sql("INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) "
        "VALUES (0, 0, 1, 'Unplanned', 0, 0, 140)");
    Sql("INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (90, 0, 0, 'Open', 1)");
    Sql("INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, "
        "aufstas, auftyps, aufcons) VALUES (990, 0, 0, 90, 'EDITOR', '', 0, 'Open job', 0, 1, 0)");
    // The workflow is on in the central configuration, as a login reads it.
    ASSERT_EQ(CentralConfig(factory).Load(), 0);
    ASSERT_EQ(CentralConfig(factory).GetWorkflowEnabled(), 1);
    auto *document = new Document(factory, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    DocumentMgr documents(factory);
    if (ObjectMgr(&documents, documentstores::kOpenDocuments).Add(dvfKeyObj(600), document) != 0) {
        delete document;
        FAIL() << "the document could not be held open";
    }
    testsupport::ScopedSlot<IxDocumentsFacadeHost> facade{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> routines{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines()};
    IDataBase *front = nullptr;
    ASSERT_NO_FATAL_FAILURE(NewFrontDocument("flyer", false, &front));
    DokSlug file(1000, 60, 600, 101, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(front, front->GetRootUID())), file), 0);
    std::string menuText = Rebuild();
    EXPECT_EQ(StateOf(menuText, "Document settings..."), "on") << menuText;
    EXPECT_EQ(StateOf(menuText, "Document status..."), "off") << menuText;
    // A plain document in front keeps the last answer.
    ASSERT_NO_FATAL_FAILURE(NewFrontDocument("plain", false));
    menuText = Rebuild();
    EXPECT_EQ(StateOf(menuText, "Document settings..."), "off") << menuText;
    EXPECT_EQ(StateOf(menuText, "Document status..."), "off") << menuText;
}

// A receiver that first sees a free working plan enables the status.
TEST_F(AppMenuLoginTest, TheDocumentStatusIsOfferedOnAPlanWithoutOpenJobs) {
    auto *document = new Document(factory, dvfKeyObj(600), kavKeyObj(101), kavKeyObj(101));
    DocumentMgr documents(factory);
    if (ObjectMgr(&documents, documentstores::kOpenDocuments).Add(dvfKeyObj(600), document) != 0) {
        delete document;
        FAIL() << "the document could not be held open";
    }
    testsupport::ScopedSlot<IxDocumentsFacadeHost> facade{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> routines{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines()};
    // Logged in but no database document yet: no answer asked, the status is not offered.
    EXPECT_EQ(StateOf(Rebuild(), "Document status..."), "off");
    IDataBase *front = nullptr;
    ASSERT_NO_FATAL_FAILURE(NewFrontDocument("flyer", false, &front));
    DokSlug file(1000, 60, 600, 101, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(front, front->GetRootUID())), file), 0);
    EXPECT_EQ(StateOf(Rebuild(), "Document status..."), "on");
}

// The global right to open templates and the catalogue-type right, each granted by the test; the
// catalogue types asked are recorded.
class MenuRights : public domaindoubles::Double<IRightsMgr> {
public:
    using Double::Double;
    int32_t MayUseRights1Bit1Or2() override { return openTemplates; }
    int32_t MayUseKtyRights1Bit17(const ktyKeyObj &type) override {
        askedTypes.push_back(type.ktykeyi);
        return typeRight;
    }
    int32_t openTemplates = 0, typeRight = 0;
    std::vector<int32_t> askedTypes;
};

// Opening templates needs the user's right; in the Dunka edition the logos of a database document
// need the right on its catalogue type.
TEST_F(AppMenuLoginTest, OpeningTemplatesAndTheEditionsLogosFollowTheUsersRights) {
    auto *rights = new MenuRights(ObjectModel());
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IRightsMgr::kInterfaceId, rights), 0);
    EXPECT_EQ(StateOf(Rebuild(), "Open document template..."), "off");
    rights->openTemplates = 1;
    EXPECT_EQ(StateOf(Rebuild(), "Open document template..."), "on");

    const auto customer = [this](const char *name) {
        Sql(std::string("UPDATE cnf SET cnfvalc = '") + name +
            "' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    };
    ASSERT_NO_FATAL_FAILURE(customer("Dunka"));
    DocumentMgr documents(factory);
    ASSERT_EQ(documents.LoadDocumentModel(dvfKeyObj(600)), 0) << log.All();
    Document *document = documents.FindDocument(dvfKeyObj(600));
    ASSERT_NE(document, nullptr);
    const int32_t type = document->GetKtyKey().ktykeyi;
    ASSERT_NE(type, 0);
    testsupport::ScopedSlot<IxDocumentsFacadeHost> facade{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> routines{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines()};
    IDataBase *front = nullptr;
    ASSERT_NO_FATAL_FAILURE(NewFrontDocument("flyer", false, &front));
    DokSlug file(1000, 60, 600, 101, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(front, front->GetRootUID())), file), 0);
    std::string menuText = Rebuild();
    EXPECT_EQ(StateOf(menuText, "Show logos"), "off") << menuText;
    EXPECT_NE(std::find(rights->askedTypes.begin(), rights->askedTypes.end(), type), rights->askedTypes.end());
    rights->typeRight = 1;
    menuText = Rebuild();
    EXPECT_EQ(StateOf(menuText, "Show logos"), "on") << menuText;
    ASSERT_NO_FATAL_FAILURE(customer("4711 Demo"));
}

// The documents module's core: records the locks it is asked for.
class RecentDoku : public ModVeskLayoutBase, public testsupport::DokuModuleDouble {
public:
    RecentDoku() : ModVeskLayoutBase(IModDoku::kModuleId) {}
    int32_t LockDocumentVariant(const dvfKeyObj &file, int32_t &noLock, int32_t &alreadyLoaded, int32_t) override {
        locks.push_back(file.dvfkeyi);
        noLock = alreadyLoaded = 0;
        return 0;
    }
    int32_t OpenDocument(DocParam &, IxUIDRef &, ZTWPath *, int32_t) override { return 1; }
    std::vector<int32_t> locks;
};

// The documents module's interactive side: records the jobs it is to open.
class RecentDokuUI : public ModVeskLayoutBase, public testsupport::DokuUIModuleDouble {
public:
    RecentDokuUI() : ModVeskLayoutBase(IModDokuUI::kModuleId) {}
    int32_t QueueDocumentToOpen(const DocParam &) override { return 1; }
    int32_t OpenDocument(const DocParam &param) override {
        opened.push_back({param._nDvfKey, param._nPavKey, param._nContentKavKey, param._nAquKavKey});
        return 0;
    }
    int32_t OpenDocumentInVariant(const IxUIDRef &, const kavKeyObj &) override { return 1; }
    int32_t CreateVariantFromOpenDoc(const IxUIDRef &, const DocParam &, int32_t) override { return 1; }
    int32_t ChangeDocumentStatus(const dvfKeyObj &, int32_t *) override { return 1; }
    int32_t ApplyDocumentSettings(const IxUIDRef &, const dokData &, const vgbKeyObj &, int32_t, int32_t, int32_t,
                                  const ZTWString &, const int32_t (&)[9]) override {
        return 1;
    }
    int32_t ShowDocumentSchedule(const IxUIDRef &) override { return 1; }
    int32_t GenerateIndex(const IxUIDRef &) override { return 1; }
    int32_t AutoPlaceComponents(const IxUIDRef &) override { return 1; }
    std::vector<std::vector<int32_t>> opened;
};

// The open right of variant files as the recent documents ask it: one file may be opened.
class OpenRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    OpenRights(ZTUnknown *model, int32_t file) : Double(model), m_file(file) {}
    int32_t MayOpenDocumentVariant(const dvfKeyObj &file) override { return file.dvfkeyi == m_file ? 1 : 0; }

private:
    int32_t m_file;
};

TEST_F(AppMenuLoginTest, TheRecentDocumentsOfTheDatabaseOpenFromTheMenuAndClearListEmptiesTheSection) {
    // The one file the user may open here.
    constexpr int32_t kCoverFile = 24000600;
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId,
                                            new OpenRights(ObjectModel(), kCoverFile)),
              0);
    testsupport::TempFolder folder("vesk-menu-recent");
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/VeskCS.ini").c_str());
    app->SetConfig(&ini);
    // One entry that does not parse and twelve that do, under keys that sort as numbered; the
    // section is the configuration's.
    ini.m_section = "RecentFilesCS1account";
    ASSERT_NE(ini.SetString("RecentFile00", "$(1)$(Broken)"), 0);
    // The user may open the third's file; the others stay listed, greyed.
    for (int i = 1; i <= 12; ++i) {
        const std::string key = std::string("RecentFile") + (i < 10 ? "0" : "") + std::to_string(i);
        const std::string entry = "$(" + std::to_string(i == 3 ? kCoverFile : 600 + i) + ")$(" + std::to_string(i) +
                                  ")$(110)$(0)$(Document " + std::to_string(i) + ")";
        ASSERT_NE(ini.SetString(key.c_str(), entry.c_str()), 0);
    }
    std::string menuText = Rebuild();
    const size_t at = menuText.find("  > Recent documents...\n");
    ASSERT_NE(at, std::string::npos) << menuText;
    std::string expected = "  > Recent documents...\n";
    for (int i = 1; i <= 10; ++i)
        expected +=
            "    &" + std::to_string(i) + " Document " + std::to_string(i) + (i == 3 ? "" : " (disabled)") + "\n";
    expected += "    -\n    Clear list...\n";
    EXPECT_EQ(menuText.substr(at, expected.size()), expected);

    // Choosing an item locks and opens its document; without the documents modules nothing happens.
    const std::u16string recent = kRoot + u":Recent documents...";
    ASSERT_TRUE(host.ChooseMenuItem(recent + u":&3 Document 3"));
    {
        RecentDoku doku;
        RecentDokuUI dokuUI;
        Rebuild();
        ASSERT_TRUE(host.ChooseMenuItem(recent + u":&3 Document 3"));
        EXPECT_EQ(doku.locks, (std::vector<int32_t>{kCoverFile}));
        EXPECT_EQ(dokuUI.opened, (std::vector<std::vector<int32_t>>{{kCoverFile, 3, 110, 0}}));
    }
    // A rebuild reuses the items: the list's length does not grow the menu.
    EXPECT_EQ(Rebuild(), Rebuild());

    ASSERT_TRUE(host.ChooseMenuItem(recent + u":Clear list..."));
    std::vector<std::string> read;
    ASSERT_EQ(ReadRecentFiles(&ini, "CS1", "account", read), 0);
    EXPECT_TRUE(read.empty());
    menuText = Rebuild();
    EXPECT_EQ(menuText.find("Recent documents"), std::string::npos) << menuText;
    app->SetConfig(nullptr);
}

// The pictures module's interactive side and the export module: record what the menu asks.
class MenuPictUI : public ModVeskLayoutBase, public testsupport::PictUIModuleDouble {
public:
    MenuPictUI() : ModVeskLayoutBase(ModuleIds::kModPictUI) {}
    int32_t GetReplaceNonVeskImages() const override { return 1; }
    int32_t UpdateSelectedImages() override { return Called("update"); }
    int32_t CreateScalingJobs() override { return Called("scale"); }
    int32_t ReplaceNonVeskImages() override { return Called("replace"); }
    int32_t ExportImages(const ZTKeyArr &, int32_t) override { return Called("export"); }
    int32_t OpenImages(const ZTKeyArr &) override { return Called("open"); }
    int32_t DeleteImages(ZTKeyArr &) override { return Called("delete"); }
    int32_t CheckoutImages(const ZTKeyArr &) override { return Called("checkout"); }
    int32_t GetCheckedOutImageKeys(ZTKeyArr &) override { return Called("checked out"); }
    int32_t Called(const char *what) {
        calls.push_back(what);
        return 0;
    }
    std::vector<std::string> calls;
};

class MenuExportUI : public ModVeskLayoutBase, public testsupport::ExportUIModuleDouble {
public:
    MenuExportUI() : ModVeskLayoutBase(ModuleIds::kModExportUI) {}
    int32_t ExportDocuments(const IxUIDRef &document) override {
        exported.push_back(document.IsValid() ? 1 : 0);
        return 0;
    }
    std::vector<int32_t> exported;
};

TEST_F(AppMenuLoginTest, TheAssetCommandsAndTheExportGoToTheirModulesWithTheFrontDocument) {
    const std::u16string assets = kRoot + u":Asset functions";
    // Without the modules the commands do nothing.
    Rebuild();
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Export..."));
    MenuPictUI pictures;
    MenuExportUI exports;
    Rebuild();
    // Without a front document: the export with an empty handle; the asset commands wait for one.
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Export..."));
    EXPECT_FALSE(host.ChooseMenuItem(assets + u":Update assets"));
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    ASSERT_NO_FATAL_FAILURE(NewFrontDocument("flyer"));
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Export..."));
    for (const char16_t *item : {u":Update assets", u":Adjust asset size", u":Replace local assets with VESK assets"})
        EXPECT_TRUE(host.ChooseMenuItem(assets + item));
    EXPECT_EQ(exports.exported, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(pictures.calls, (std::vector<std::string>{"update", "scale", "replace"}));
    // Nothing is loaded, so there is nothing to check.
    EXPECT_FALSE(host.ChooseMenuItem(kRoot + u":Document check"));
}

// The alerts shown while a template item runs.
std::vector<std::string> g_templateAlerts;
int32_t RecordTemplateAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_templateAlerts.push_back(testsupport::Narrow(text));
    return IxAlertOk;
}

// The pictures module's asset-key side: its flag, and the documents it was told to show or hide
// the keys of (1 with a handle, 0 without); the code it is told to answer.
class MenuPict : public ModVeskLayoutBase, public testsupport::PictModuleDouble {
public:
    MenuPict() : ModVeskLayoutBase(ModuleIds::kModPict) {}
    int32_t GetAssetKeysShown() const override { return shown; }
    void SetAssetKeysShown(int32_t value) override { shown = value; }
    int32_t ShowImageKeys(const IxUIDRef &document) override { return Called("show", document); }
    int32_t HideImageKeys(const IxUIDRef &document) override { return Called("hide", document); }
    int32_t Called(const char *what, const IxUIDRef &document) {
        calls.push_back(std::string(what) + (document.IsValid() ? " front" : " none"));
        return answer;
    }
    int32_t shown = 0;
    int32_t answer = 0;
    std::vector<std::string> calls;
};

// The asset-keys item shows the keys when they are hidden and hides them when shown; the flag and
// so the item's text change only when the module succeeds, and without a front document only the
// flag changes.
TEST_F(AppMenuLoginTest, TheAssetKeysItemShowsOrHidesTheKeysOfTheFrontDocumentAndFlipsItsText) {
    const std::u16string assets = kRoot + u":Asset functions";
    g_templateAlerts.clear();
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, RecordTemplateAlert};
    MenuPict pictures;
    Rebuild();
    ASSERT_TRUE(host.ChooseMenuItem(assets + u":Show asset keys"));
    EXPECT_TRUE(pictures.calls.empty());
    EXPECT_EQ(pictures.shown, 1);
    Rebuild();
    ASSERT_TRUE(host.ChooseMenuItem(assets + u":Hide asset keys"));
    EXPECT_EQ(pictures.shown, 0);

    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    ASSERT_NO_FATAL_FAILURE(NewFrontDocument("flyer"));
    ASSERT_TRUE(host.ChooseMenuItem(assets + u":Show asset keys"));
    EXPECT_EQ(pictures.shown, 1);
    // A failure is shown and leaves the flag, so the item still offers to hide.
    pictures.answer = 0x70019;
    Rebuild();
    ASSERT_TRUE(host.ChooseMenuItem(assets + u":Hide asset keys"));
    EXPECT_EQ(pictures.shown, 1);
    EXPECT_EQ(g_templateAlerts.size(), 1u);
    pictures.answer = 0;
    Rebuild();
    ASSERT_TRUE(host.ChooseMenuItem(assets + u":Hide asset keys"));
    EXPECT_EQ(pictures.shown, 0);
    EXPECT_EQ(pictures.calls, (std::vector<std::string>{"show front", "hide front", "hide front"}));
    EXPECT_EQ(g_templateAlerts.size(), 1u);
}

// The settings dialog as the common interface runs it: notes the page and answers OK after
// choosing French and a palette set, or Cancel.
int32_t g_settingsPage = -1;
int32_t g_settingsAnswer = 0;
int32_t AnswerSettings(IModuleApp &, ConfigData *settings, int32_t page) {
    g_settingsPage = page;
    if (g_settingsAnswer && settings) {
        settings->FieldLanguage = 4;
        settings->LanguageCode = 4;
        settings->PaletteSet = 7300605;
    }
    return g_settingsAnswer;
}
ModVeskLayoutAppUIDialogs SettingsDialogs() {
    ModVeskLayoutAppUIDialogs dialogs{};
    dialogs.showSettings = &AnswerSettings;
    return dialogs;
}

// "Configuration..." runs the dialog on all tabs over the module's record; only OK saves it and
// hands the language and the palette set to the context.
TEST_F(AppMenuLoginTest, TheConfigurationItemSavesTheSettingsAndSetsTheContextOnlyAfterOk) {
    testsupport::ScopedSlot<ModVeskLayoutAppUIDialogs> dialogs(ModVeskLayoutAppUIDialogsSlot, SettingsDialogs);
    apptest::StandInConfig config;
    apptest::StandInContext context;
    Rebuild();
    g_settingsAnswer = 0;
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Configuration..."));
    EXPECT_EQ(g_settingsPage, 0) << "every tab";
    EXPECT_EQ(config.saves, 0);
    EXPECT_TRUE(context.calls.empty());
    g_settingsAnswer = 1;
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Configuration..."));
    EXPECT_EQ(config.saves, 1);
    EXPECT_EQ(context.calls, (std::vector<std::string>{"language 4 4", "palette set 7300605 1"}));
}

// The template documents module: records what the menu asks, and answers with its code.
class MenuVgb : public ModVeskLayoutBase, public testsupport::VgbModuleDouble {
public:
    MenuVgb() : ModVeskLayoutBase(ModuleIds::kModVgb) {}
    int32_t CreateTemplateDocument(const DocParam &) override { return Called("create"); }
    int32_t OpenTemplateDocument(const DocParam &) override { return Called("open"); }
    int32_t DuplicateTemplateDocument(const DocParam &) override { return Called("duplicate"); }
    int32_t DeleteTemplateDocument(const DocParam &) override { return Called("delete"); }
    int32_t RecoverTemplateDocument(const DocParam &) override { return Called("recover"); }
    int32_t EditTemplateSettings(const IxUIDRef &document) override {
        return Called(document.IsValid() ? "settings of the front" : "settings");
    }
    int32_t CopyFromOtherTemplate(const IxUIDRef &document) override {
        return Called(document.IsValid() ? "copy into the front" : "copy");
    }
    int32_t Called(const char *what) {
        calls.push_back(what);
        return answer;
    }
    std::vector<std::string> calls;
    int32_t answer = 0;
};

// "Template settings..." and "Copy from another template..." go to the template documents module
// with the front document, and need one; what the module answers is shown.
// The settings module, failing to store its settings.
class UnsavedConfig : public apptest::StandInConfig {
public:
    int32_t SaveSettings(ZTConfig *, ZTDatabaseConfig *) override {
        ++saves;
        return ZTErr::ALLOCERR;
    }
};

// Settings the module could not store are shown as the failure and not put in force: no
// language, no palette set.
TEST_F(AppMenuLoginTest, SettingsThatCouldNotBeStoredAreNotPutInForce) {
    testsupport::ScopedSlot<ModVeskLayoutAppUIDialogs> dialogs(ModVeskLayoutAppUIDialogsSlot, SettingsDialogs);
    UnsavedConfig config;
    apptest::StandInContext context;
    g_templateAlerts.clear();
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, RecordTemplateAlert};
    Rebuild();
    g_settingsAnswer = 1;
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Configuration..."));
    EXPECT_EQ(config.saves, 1);
    EXPECT_EQ(g_templateAlerts.size(), 1u);
    EXPECT_TRUE(context.calls.empty());
    g_settingsAnswer = 0;
}

// The palette-set dialog's run: the key it was opened with; the code its run answers.
int32_t g_paletteSetsKey = -1;
int32_t g_paletteSetsAnswer = 0;
int32_t AnswerPaletteSets(IModuleApp &, const uicKeyObj &current) {
    g_paletteSetsKey = current.uickeyi;
    return g_paletteSetsAnswer;
}

// The perspectives item opens the palette sets with the settings' one marked; a run of the
// dialog that fails is shown, one that ends normally shows nothing.
TEST_F(AppMenuLoginTest, ThePerspectivesItemShowsAFailedRunOfThePaletteSetsDialog) {
    ModVeskLayoutAppUIDialogs answers{};
    answers.showPaletteSets = &AnswerPaletteSets;
    testsupport::ScopedSlot<ModVeskLayoutAppUIDialogs> dialogs(ModVeskLayoutAppUIDialogsSlot, answers);
    apptest::StandInConfig config;
    config.settings.PaletteSet = 7300605;
    ASSERT_EQ(Set().GetFeatures().Add(ZTWString(u"feature"), kFeatureConfigurePaletteSets), 0);
    g_templateAlerts.clear();
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, RecordTemplateAlert};
    Rebuild();
    g_paletteSetsAnswer = 0;
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Configuration of perspectives..."));
    EXPECT_EQ(g_paletteSetsKey, 7300605);
    EXPECT_TRUE(g_templateAlerts.empty());
    g_paletteSetsAnswer = ZTErr::ALLOCERR;
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Configuration of perspectives..."));
    EXPECT_EQ(g_templateAlerts.size(), 1u);
}

TEST_F(AppMenuLoginTest, TheTemplateItemsGoToTheTemplateModuleWithTheFrontDocument) {
    MenuVgb templates;
    g_templateAlerts.clear();
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, RecordTemplateAlert};
    Rebuild();
    const auto action = [this](const char16_t *caption) {
        for (const hostsim::MenuLine &line : host.Menu(kRoot))
            if (line.caption == caption)
                return static_cast<int32_t>(line.action);
        return static_cast<int32_t>(kInvalidActionID);
    };
    const int32_t settings = action(u"Template settings..."), copy = action(u"Copy from another template...");
    ASSERT_NE(settings, static_cast<int32_t>(kInvalidActionID));
    ASSERT_NE(copy, static_cast<int32_t>(kInvalidActionID));
    menu->OnMenuAction(copy);
    EXPECT_TRUE(templates.calls.empty()) << "no front document";
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    ASSERT_NO_FATAL_FAILURE(NewFrontDocument("template", false));
    menu->OnMenuAction(settings);
    menu->OnMenuAction(copy);
    EXPECT_EQ(templates.calls, (std::vector<std::string>{"settings of the front", "copy into the front"}));
    EXPECT_TRUE(g_templateAlerts.empty());
    templates.answer = 0x70013;
    menu->OnMenuAction(copy);
    EXPECT_EQ(g_templateAlerts.size(), 1u) << "the module's code is shown";
}

// The automat-job requests and the document schedule, recorded.
class MenuAutomatJobs : public ModVeskLayoutBase, public testsupport::AutomatJobsModuleDouble {
public:
    MenuAutomatJobs() : ModVeskLayoutBase(ModuleIds::kModAutomatJobs) {}
    int32_t CreateProofJobs(const IxUIDRef &, int32_t, const ZTKeyArr *) override { return Called("proof"); }
    int32_t CreateCertifiedDocJob(const IxUIDRef &, int32_t, const ZTKeyArr *) override { return Called("certified"); }
    int32_t CreateComponentAreaJob(const IxUIDRef &) override { return Called("areas"); }
    int32_t CreateStatusJob(const IxUIDRef &) override { return Called("ziv"); }
    int32_t CreateElementJobs() override { return Called("element pdf"); }
    int32_t CreatePdfJobs() override { return Called("pdf"); }
    int32_t CreatePostScriptJobs() override { return Called("postscript"); }
    int32_t CreateShopJobs() override { return Called("shop"); }
    int32_t IsInstalled() const override { return 1; }
    int32_t SubmitJobs() override { return Called("submit"); }
    int32_t CreateWorkflowJobs(int32_t, int32_t) override { return Called("workflow"); }
    int32_t Called(const char *what) {
        calls.push_back(what);
        return 0;
    }
    std::vector<std::string> calls;
};

class ScheduleDokuUI : public RecentDokuUI {
public:
    int32_t ShowDocumentSchedule(const IxUIDRef &document) override {
        schedules.push_back(document.IsValid() ? 1 : 0);
        return 0;
    }
    int32_t ChangeDocumentStatus(const dvfKeyObj &file, int32_t *) override {
        statuses.push_back(file.dvfkeyi);
        return 0;
    }
    std::vector<int32_t> schedules;
    std::vector<int32_t> statuses;
};

TEST_F(AppMenuLoginTest, TheAutomatJobRequestsAndTheDocumentScheduleGoToTheirModules) {
    const std::u16string requests = kRoot + u":Automat jobs";
    // Without the modules the items do nothing.
    Rebuild();
    ASSERT_TRUE(host.ChooseMenuItem(requests + u":Request PDF documents..."));
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Document schedule..."));
    MenuAutomatJobs jobs;
    ScheduleDokuUI documents;
    Rebuild();
    ASSERT_TRUE(host.ChooseMenuItem(requests + u":Request PDF documents..."));
    ASSERT_TRUE(host.ChooseMenuItem(requests + u":Request Postscript documents..."));
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Document schedule..."));
    testsupport::ScopedSlot<IxDocumentsFacadeHost> facades{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    IDataBase *document = nullptr;
    ASSERT_NO_FATAL_FAILURE(NewFrontDocument("flyer", true, &document));
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Document schedule..."));
    EXPECT_EQ(jobs.calls, (std::vector<std::string>{"pdf", "postscript"}));
    EXPECT_EQ(documents.schedules, (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(documents.opened.empty());

    // The status is the file's the front document's slug names; without a slug nothing is asked.
    ActionID status = kInvalidActionID;
    for (const hostsim::MenuLine &line : host.Menu(kRoot))
        if (line.caption == u"Document status...")
            status = line.action;
    ASSERT_NE(status, kInvalidActionID);
    menu->OnMenuAction(static_cast<int32_t>(status));
    EXPECT_TRUE(documents.statuses.empty());
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    DokSlug file(1000, 100, 600, 101);
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID())), file), 0);
    menu->OnMenuAction(static_cast<int32_t>(status));
    EXPECT_EQ(documents.statuses, std::vector<int32_t>{600});
}

// The shop export request is governed by the mobile publishing action of the palette set: with it
// enabled the item stands last among the requests and goes to the automat-jobs module.
TEST_F(AppMenuLoginTest, TheShopExportRequestFollowsTheMobileFeatureAndGoesToTheJobsModule) {
    const std::u16string shop = kRoot + u":Automat jobs:Request export of shop data for VESK Digital...";
    MenuAutomatJobs jobs;
    EXPECT_EQ(Rebuild().find("Request export of shop data"), std::string::npos);
    ASSERT_EQ(Set().GetFeatures().Add(ZTWString(u"feature"), kFeatureMobile), 0);
    const std::string menuText = Rebuild();
    EXPECT_NE(menuText.find("    Request Postscript documents...\n    Request export of shop data for VESK Digital...\n"
                            "    Show automat jobs\n"),
              std::string::npos)
        << menuText;
    EXPECT_EQ(StateOf(menuText, "Request export of shop data for VESK Digital..."), "on") << menuText;
    ASSERT_TRUE(host.ChooseMenuItem(shop));
    EXPECT_EQ(jobs.calls, std::vector<std::string>{"shop"});
}

TEST_F(AppMenuLoginTest, TheDunkaEditionsJobsItemsUseItsJobListAndItsMenuHasNeitherLayoutNorSearchPalettes) {
    Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    CentralConfig central(factory);
    ASSERT_EQ(central.Load(), 0);
    ASSERT_EQ(central.IsCustomer(4), 1);
    // Every feature the items ask for is enabled: only the edition leaves items out.
    for (const int32_t feature : {kFeatureDunka, kFeatureJobList, kFeatureRasterLayout, kFeatureElementsSearch})
        ASSERT_EQ(Set().GetFeatures().Add(ZTWString(u"feature"), feature), 0);
    std::string menuText = Rebuild();
    EXPECT_NE(menuText.find("  Show documents [Ctrl+Alt+O]\n  Show jobs\n"), std::string::npos) << menuText;
    EXPECT_NE(menuText.find("    > Layouts and &Grids palettes\n      Show grid list\n    Show logos\n  -\n"),
              std::string::npos)
        << menuText;
    for (const char *line : {"Show element layouts", "Show page layouts", "Search element palettes"})
        EXPECT_EQ(menuText.find(line), std::string::npos) << line;
    // Both jobs items follow the edition's job list, palette 59: hiding the other one's 15 leaves
    // them, hiding 59 takes both out.
    ASSERT_EQ(Set().SetPaletteVisible(PalJobListPtr::kPaletteNumber, 0), 0);
    menuText = Rebuild();
    EXPECT_NE(menuText.find("  Show documents [Ctrl+Alt+O]\n  Show jobs\n"), std::string::npos) << menuText;
    EXPECT_NE(menuText.find("    Show placeholders\n    Show jobs\n"), std::string::npos) << menuText;
    ASSERT_EQ(Set().SetPaletteVisible(PalJobListDunkaPtr::kPaletteNumber, 0), 0);
    EXPECT_EQ(Rebuild().find("Show jobs"), std::string::npos);
}

// The automation's modules as the automation-mode menu drives them: what they were told, the
// automat's running state, and the code the settings answer.
class MenuAutomat : public ModVeskLayoutBase, public testsupport::AutomatOldModuleDouble {
public:
    MenuAutomat() : ModVeskLayoutBase(ModuleIds::kModAutomatOld) {}
    int32_t Start() override { return Called("start", 1); }
    int32_t Stop() override { return Called("stop", 0); }
    int32_t AutomatIsActive() const override { return active; }
    int32_t Called(const char *what, int32_t running) {
        calls.push_back(what);
        active = running;
        return 0;
    }
    int32_t active = 0;
    std::vector<std::string> calls;
};

class MenuAutomatUI : public ModVeskLayoutBase, public testsupport::AutomatOldUIModuleDouble {
public:
    MenuAutomatUI() : ModVeskLayoutBase(ModuleIds::kModAutomatOldUI) {}
    int32_t EditSettings() override {
        calls.push_back("settings");
        return answer;
    }
    void ToggleLogPalette() override { calls.push_back("report"); }
    int32_t answer = 0;
    std::vector<std::string> calls;
};

// In automation mode the start item starts a stopped automat and, with the text it then has, stops
// it again; the settings item edits the settings while the automat is stopped and shows a failure;
// the report item has the automation's interface toggle its log, not the menu the palette.
TEST_F(AppMenuLoginTest, InAutomationModeTheAutomatItemsGoToTheAutomationsModules) {
    (void)app->SetAutomationMode(1);
    MenuAutomat automat;
    MenuAutomatUI ui;
    IxPallete *report = MakePalette<PalAutomatLogPtr>(20401);
    g_templateAlerts.clear();
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, RecordTemplateAlert};
    std::string menuText = Rebuild();
    EXPECT_NE(menuText.find("  Start automat\n  Automat settings...\n  Show report\n"), std::string::npos) << menuText;
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Start automat"));
    menuText = Rebuild();
    EXPECT_NE(menuText.find("  Stop automat\n  Automat settings... (disabled)\n"), std::string::npos) << menuText;
    EXPECT_FALSE(host.ChooseMenuItem(kRoot + u":Automat settings..."));
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Stop automat"));
    EXPECT_NE(Rebuild().find("  Start automat\n  Automat settings...\n"), std::string::npos);
    EXPECT_EQ(automat.calls, (std::vector<std::string>{"start", "stop"}));

    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Automat settings..."));
    EXPECT_TRUE(g_templateAlerts.empty());
    ui.answer = ZTErr::ALLOCERR;
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Automat settings..."));
    EXPECT_EQ(g_templateAlerts.size(), 1u);
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Show report"));
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"settings", "settings", "report"}));
    EXPECT_FALSE(report->IsShown());
    (void)app->SetAutomationMode(0);
}

// The component-areas module: its switch and the documents it was told to calculate.
class MenuZereder : public ModVeskLayoutBase, public testsupport::ZerederModuleDouble {
public:
    MenuZereder() : ModVeskLayoutBase(ModuleIds::kModZereder) {}
    int32_t IsZerederEnabled() const override { return enabled; }
    int32_t ZerederDocument(const IxUIDRef &document) override {
        calls.push_back(document.IsValid() ? "front" : "none");
        return 0;
    }
    int32_t enabled = 0;
    std::vector<std::string> calls;
};

// The component-areas item asks the module's switch again when it is chosen, since the switch
// may have gone off since the states were updated, and needs a front document.
TEST_F(AppMenuLoginTest, TheComponentAreasItemAsksTheModulesSwitchAgainAndNeedsAFrontDocument) {
    MenuZereder areas;
    areas.enabled = 1;
    Rebuild();
    const auto action = [this] {
        for (const hostsim::MenuLine &line : host.Menu(kRoot))
            if (line.caption == u"Calculate component areas")
                return static_cast<int32_t>(line.action);
        return static_cast<int32_t>(kInvalidActionID);
    };
    ASSERT_NE(action(), static_cast<int32_t>(kInvalidActionID));
    menu->OnMenuAction(action());
    EXPECT_TRUE(areas.calls.empty());
    testsupport::ScopedSlot<IxDocumentsFacadeHost> facades{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    ASSERT_NO_FATAL_FAILURE(NewFrontDocument("leaflet"));
    areas.enabled = 0;
    menu->OnMenuAction(action());
    EXPECT_TRUE(areas.calls.empty());
    areas.enabled = 1;
    menu->OnMenuAction(action());
    EXPECT_EQ(areas.calls, std::vector<std::string>{"front"});
}

// The settings dialog of the menu login: the pages it opened on, and what each run answers (and
// the server it gives the settings, when any).
struct LoginSettingsRun {
    int32_t ok;
    const char *server;
};
std::vector<LoginSettingsRun> g_settingsRuns;
std::vector<int32_t> g_settingsPages;
std::vector<std::string> g_loginAlerts;
int32_t RecordLoginAlert(const ZTWString &text, const ZTWString &detail, int16_t, int16_t, int16_t) {
    g_loginAlerts.push_back(testsupport::Narrow(text) + "|" + testsupport::Narrow(detail));
    return IxAlertOk;
}

// Without a configuration server in the settings the menu login says so and opens the settings on
// their General tab until one is given or the dialog is cancelled; a server given is loaded (a
// load error names the server) and the settings saved. The login is tried afterwards either way.
TEST_F(AppMenuTest, TheLoginAsksForAConfigurationServerUntilOneIsGivenOrTheDialogCancelled) {
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, RecordLoginAlert};
    testsupport::ScopedSlot<ModVeskLayoutAppUIDialogs> dialogs(ModVeskLayoutAppUIDialogsSlot, [] {
        ModVeskLayoutAppUIDialogs routines{};
        routines.showSettings = [](IModuleApp &, ConfigData *settings, int32_t page) {
            g_settingsPages.push_back(page);
            if (g_settingsRuns.empty())
                return 0;
            const LoginSettingsRun run = g_settingsRuns.front();
            g_settingsRuns.erase(g_settingsRuns.begin());
            if (run.server)
                settings->ServiceURL = ZTString(run.server);
            return run.ok;
        };
        return routines;
    });
    apptest::StandInConfig config;
    Rebuild();
    struct Case {
        const char *what;
        std::vector<LoginSettingsRun> runs;
        size_t pages;
        int32_t saves;
        std::vector<std::string> alerts;
    } cases[] = {
        {"cancelled at once", {}, 1, 0, {"message F0050|"}},
        {"confirmed without a server, then with one that cannot be reached",
         {{1, nullptr}, {1, "http://127.0.0.1:9/none"}},
         2,
         1,
         {"message F0050|", "message F0050|http://127.0.0.1:9/none"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        config.settings.ServiceURL = ZTString();
        config.saves = 0;
        g_settingsRuns = c.runs;
        g_settingsPages.clear();
        g_loginAlerts.clear();
        ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Login..."));
        EXPECT_EQ(g_settingsPages, std::vector<int32_t>(c.pages, 0xAD4D3));
        EXPECT_EQ(config.saves, c.saves);
        EXPECT_EQ(g_loginAlerts, c.alerts);
        EXPECT_EQ(app->IsLoggedIn(), 0);
    }
    // With a server in the settings nothing is asked.
    g_settingsPages.clear();
    g_loginAlerts.clear();
    config.settings.ServiceURL = ZTString("http://127.0.0.1:9/none");
    ASSERT_TRUE(host.ChooseMenuItem(kRoot + u":Login..."));
    EXPECT_TRUE(g_settingsPages.empty());
}

} // namespace app_menu_test
