// The dynamic menu and the menu items' action component in the headless host, with the menus of
// two modules: what reaches the host's menus, actions and shortcuts on a rebuild, and what a menu
// action does.
#include "host/ui/menus/InActionComponent.h"
#include "host/ui/menus/InDynamicMenu.h"
#include "host/ui/menus/IxMenuImplRoutines.h"
#include "host/ui/menus/IxMenuItemImpl.h"
#include "ix/core/IxMenu.h"
#include "ix/core/IxMenuEventReceiver.h"
#include "ix/core/IxMenuItem.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace in_dynamic_menu_test {

constexpr int32_t kHiddenPalette = 5;
constexpr int32_t kPricesFeature = 7;
constexpr int32_t kStockFeature = 9;

// The first module: a top-level menu with a submenu two levels deep, two separators in a row, a
// separator followed only by hidden items, and items the palette set hides.
class VeskMenus : public IxMenuEventReceiver {
public:
    explicit VeskMenus(std::vector<std::string> &log) : m_log(log) {
        for (auto &item : m_items)
            item = std::make_unique<IxMenuItem>();
        m_items[5]->SetConfigId(kHiddenPalette);
        (void)m_items[6]->GetFeatureIds().Add(kPricesFeature);
        (void)m_items[7]->GetFeatureIds().Add(kStockFeature);
        m_items[9]->SetConfigId(kHiddenPalette);
    }
    void OnBuildMenus() override {
        m_log.push_back("A build");
        m_top.SetName(u"Vesk");
        m_documents.SetParent(u"Documents", &m_top);
        m_recent.SetParent(u"Recent", &m_documents);
        const struct {
            IxMenu *menu;
            const char16_t *text;
            const char16_t *shortcut;
        } rows[] = {{&m_top, u"Open", u"Ctrl+Alt+O"}, {&m_top, u":-", u""},          {&m_top, u":-", u""},
                    {&m_top, u"Close", u"Ctrl+W"},    {&m_recent, u"Last", u""},     {&m_top, u"Palette", u""},
                    {&m_top, u"Prices", u""},         {&m_top, u"Stock", u"Ctrl+S"}, {&m_documents, u":-", u""},
                    {&m_documents, u"Archive", u""}};
        for (size_t i = 0; i < std::size(rows); ++i) {
            m_items[i]->SetMenu(rows[i].menu);
            m_items[i]->SetTexts(rows[i].text, rows[i].text, u"");
            m_items[i]->SetShortcut(rows[i].shortcut);
        }
    }
    void OnUpdateMenuStates() override {
        m_log.push_back("A update");
        m_items[0]->SetEnabled(openEnabled ? 1 : 0);
    }
    void OnMenuAction(int32_t actionId) override { m_log.push_back("A action " + std::to_string(actionId)); }

    IxMenuItem &Item(size_t i) { return *m_items[i]; }
    bool openEnabled = true;

private:
    std::vector<std::string> &m_log;
    IxMenu m_top, m_documents, m_recent;
    std::unique_ptr<IxMenuItem> m_items[10];
};

// The second module: one menu with one item.
class ExtrasMenus : public IxMenuEventReceiver {
public:
    explicit ExtrasMenus(std::vector<std::string> &log) : m_log(log) {}
    void OnBuildMenus() override {
        m_log.push_back("B build");
        m_menu.SetName(u"Extras");
        m_check.SetMenu(&m_menu);
        m_check.SetTexts(u"Check", u"Check", u"");
        m_check.SetShortcut(u"Ctrl+K");
    }
    void OnUpdateMenuStates() override { m_log.push_back("B update"); }
    void OnMenuAction(int32_t actionId) override { m_log.push_back("B action " + std::to_string(actionId)); }

private:
    std::vector<std::string> &m_log;
    IxMenu m_menu;
    IxMenuItem m_check;
};

// The lists that follow the front document: recent documents and three variant lists, each item
// made for this build only.
class ListMenus : public IxMenuEventReceiver {
public:
    static constexpr int32_t kCounts[4] = {10, 256, 256, 256};
    static constexpr const char16_t *kPaths[4] = {u"Main:Lists:Recent", u"Main:Lists:Project variants",
                                                  u"Main:Lists:Content variants", u"Main:Lists:E-proofs"};

    ListMenus() {
        for (int32_t list = 0; list < 4; ++list)
            for (int32_t n = 0; n < kCounts[list]; ++n)
                m_items[list].push_back(std::make_unique<IxMenuItem>());
    }
    void OnBuildMenus() override {
        m_top.SetName(u"Lists");
        const char16_t *names[4] = {u"Recent", u"Project variants", u"Content variants", u"E-proofs"};
        for (int32_t list = 0; list < 4; ++list) {
            m_menus[list].SetParent(names[list], &m_top);
            for (int32_t n = 0; n < shown[list]; ++n) {
                std::u16string text = u"entry ";
                text += static_cast<char16_t>(u'a' + list);
                for (char c : std::to_string(n))
                    text += static_cast<char16_t>(c);
                m_items[list][static_cast<size_t>(n)]->SetMenu(&m_menus[list]);
                m_items[list][static_cast<size_t>(n)]->SetTexts(text.c_str(), text.c_str(), u"");
            }
        }
    }
    void OnUpdateMenuStates() override {}
    void OnMenuAction(int32_t) override {}

    std::vector<int32_t> ActionIds() const {
        std::vector<int32_t> ids;
        for (const auto &list : m_items)
            for (const auto &item : list)
                if (item->GetImpl()->GetActionId() != 0)
                    ids.push_back(item->GetImpl()->GetActionId());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    int32_t shown[4] = {10, 256, 256, 256};

private:
    IxMenu m_top, m_menus[4];
    std::vector<std::unique_ptr<IxMenuItem>> m_items[4];
};

struct Fixture : ::testing::Test {
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        IxPaletteSetConfig &set = plugin.GetPaletteSetConfig();
        ASSERT_EQ(set.SetPaletteVisible(kHiddenPalette, 0), 0);
        ASSERT_EQ(set.GetFeatures().Add(ZTWString(u"Prices"), kPricesFeature), 0);
        vesk = new VeskMenus(log);
        extras = new ExtrasMenus(log);
    }
    void TearDown() override {
        delete extras;
        delete vesk;
    }

    testsupport::HostDriver host;
    hosttest::SessionSlots session;
    testsupport::ScopedSlot<IxMenuHost> menus{IxMenuHostSlot, IxMenuImplRoutines};
    hosttest::RecordingPlugin plugin;
    std::vector<std::string> log;
    // Owned by the session's menu event manager once made; deleted here before the session goes.
    VeskMenus *vesk = nullptr;
    ExtrasMenus *extras = nullptr;
};

constexpr const char kMenus[] = "Main:Vesk\n"
                                "  0x121200 Open [Ctrl+Alt+O]\n"
                                "  -\n"
                                "  0x121202 Close [Ctrl+W]\n"
                                "  > Documents\n"
                                "  0x121204 Prices\n"
                                "Main:Vesk:Documents\n"
                                "  > Recent\n"
                                "Main:Vesk:Documents:Recent\n"
                                "  0x121203 Last\n"
                                "Main:Extras\n"
                                "  0x121205 Check [Ctrl+K]\n";

using InDynamicMenuTest = Fixture;

TEST_F(InDynamicMenuTest, ARebuildRegistersTheShownItemsSubmenusAndShortcutsOfEveryModule) {
    InDynamicMenu::Rebuild();
    EXPECT_EQ(log, (std::vector<std::string>{"A build", "A update", "B build", "B update"}));
    EXPECT_EQ(host.DumpMenus(), kMenus);
    // The intermediate submenu first, each with the lower id and position; the item after them.
    const std::vector<hostsim::MenuLine> top = host.Menu(u"Main:Vesk");
    ASSERT_EQ(top.size(), 5u);
    EXPECT_EQ(top[3].action, 0xAD100u);
    EXPECT_EQ(top[3].position, 3.0);
    const std::vector<hostsim::MenuLine> documents = host.Menu(u"Main:Vesk:Documents");
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].action, 0xAD101u);
    EXPECT_EQ(documents[0].position, 4.0);
    EXPECT_EQ(host.Menu(u"Main:Vesk:Documents:Recent").at(0).position, 5.0);
    const hostsim::HostAction *open = host.Actions().FindAction(0x121200);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->componentClass, 0xAD005u);
    EXPECT_EQ(open->area.GetUTF16(), u"VESK Other");
    EXPECT_EQ(open->enablingType, 1);
    EXPECT_EQ(host.Actions().FindAction(0xAD100)->enablingType, 2);
    // The hidden palette's items, the disabled feature's item and the dropped separators are reset
    // and never reach the host.
    for (size_t i : {1u, 5u, 7u, 8u, 9u}) {
        EXPECT_EQ(vesk->Item(i).GetImpl()->GetActionId(), 0) << i;
        EXPECT_TRUE(vesk->Item(i).GetMenuPath().IsEmpty()) << i;
    }
    EXPECT_TRUE(host.ShortcutsOf(0x121206).empty());
    EXPECT_EQ(host.PressShortcut(u"Ctrl+S"), kInvalidActionID);
    EXPECT_EQ(vesk->Item(3).GetImpl()->GetActionId(), 0x121202);
}

TEST_F(InDynamicMenuTest, TheHostRebuildsThroughTheDynamicMenuOfTheMenuActionsClass) {
    InterfacePtr<IDynamicMenu> menu(static_cast<IDynamicMenu *>(::CreateObject(0xAD005, IDynamicMenu::kDefaultIID)));
    ASSERT_TRUE(menu);
    menu->RebuildMenu(0, 0);
    EXPECT_EQ(host.DumpMenus(), kMenus);
}

TEST_F(InDynamicMenuTest, ASecondRebuildClearsWhatTheFirstRegisteredAndGivesTheSameMenus) {
    InDynamicMenu::Rebuild();
    // An entry of the plug-in's range that no rebuild made goes with the clear too.
    host.Actions().AddAction({.id = 0x1213FF, .componentClass = 0xAD005, .name = PMString(u"stale")});
    host.Actions().AddMenuEntry({.action = 0x1213FF, .path = u"Main:Vesk"});
    InDynamicMenu::Rebuild();
    EXPECT_EQ(host.DumpMenus(), kMenus);
    EXPECT_FALSE(host.IsActionRegistered(0x1213FF));
    EXPECT_EQ(host.ShortcutsOf(0x121200), (std::vector<std::u16string>{u"Ctrl+Alt+O"}));
}

TEST_F(InDynamicMenuTest, AMenuActionReachesEveryReceiverThenTheirUpdatesThenTakesItsShortcutBack) {
    InDynamicMenu::Rebuild();
    log.clear();
    // Another action took the check's shortcut; the open item's is taken too, but open is disabled
    // by the update the action brings, so its shortcut stays where it is.
    VirtualKey k, o;
    int16_t kMods = 0, oMods = 0;
    ASSERT_TRUE(hostsim::ParseShortcutText(u"Ctrl+K", k, kMods));
    ASSERT_TRUE(hostsim::ParseShortcutText(u"Ctrl+Alt+O", o, oMods));
    host.Actions().RemoveShortcutsOf(0x121205);
    host.Actions().RemoveShortcutsOf(0x121200);
    host.Actions().AddShortcut({u"DefaultContext", k, kMods, 0x7777});
    host.Actions().AddShortcut({u"DefaultContext", o, oMods, 0x7778});
    vesk->openEnabled = false;

    ASSERT_TRUE(host.PerformAction(0x121202));
    EXPECT_EQ(log, (std::vector<std::string>{"A action 1184258", "B action 1184258", "A update", "B update"}));
    EXPECT_EQ(host.PressShortcut(u"Ctrl+K"), 0x121205u);
    EXPECT_TRUE(host.ShortcutsOf(0x7777).empty());
    EXPECT_EQ(host.ShortcutsOf(0x7778), (std::vector<std::u16string>{u"Ctrl+Alt+O"}));
    EXPECT_TRUE(host.ShortcutsOf(0x121200).empty());
}

TEST_F(InDynamicMenuTest, AnActionOfNoMenuItemIsDroppedAndStatesFollowTheItemsUnlessTheHostIsModal) {
    InDynamicMenu::Rebuild();
    log.clear();
    host.Actions().AddAction({.id = 0x121300, .componentClass = 0xAD005, .name = PMString(u"orphan")});
    EXPECT_TRUE(host.PerformAction(0x121300));
    EXPECT_TRUE(log.empty());

    vesk->openEnabled = false;
    InDynamicMenu::Rebuild();
    host.UpdateActionStates();
    EXPECT_EQ(host.ActionState(0x121200), kDisabled_Unselected);
    EXPECT_EQ(host.ActionState(0x121202), kEnabledAction);
    EXPECT_EQ(host.ActionState(0x121205), kEnabledAction);
    host.SetModal(true);
    host.UpdateActionStates();
    EXPECT_EQ(host.ActionState(0x121202), kDisabled_Unselected);
    EXPECT_EQ(host.ActionState(0x121205), kDisabled_Unselected);
    host.SetModal(false);
}

TEST_F(InDynamicMenuTest, FullListsOfRecentDocumentsAndVariantsReachTheHostAndTheirIdsComeBack) {
    auto *lists = new ListMenus;
    InDynamicMenu::Rebuild();
    for (int32_t list = 0; list < 4; ++list)
        EXPECT_EQ(host.Menu(ListMenus::kPaths[list]).size(), static_cast<size_t>(ListMenus::kCounts[list])) << list;
    EXPECT_EQ(host.Menu(u"Main:Lists:E-proofs").back().caption, u"entry d255");
    const std::vector<int32_t> first = lists->ActionIds();
    ASSERT_EQ(first.size(), 778u);
    EXPECT_EQ(std::adjacent_find(first.begin(), first.end()), first.end()) << "each item its own action";
    for (int32_t id : first)
        EXPECT_NE(host.Actions().FindAction(static_cast<ActionID>(id)), nullptr) << id;

    // A shorter list on the next build leaves no entry of the longer one behind.
    lists->shown[0] = 3;
    lists->shown[3] = 1;
    InDynamicMenu::Rebuild();
    EXPECT_EQ(host.Menu(ListMenus::kPaths[0]).size(), 3u);
    EXPECT_EQ(host.Menu(ListMenus::kPaths[3]).size(), 1u);
    EXPECT_EQ(host.Menu(ListMenus::kPaths[1]).size(), 256u);

    // Items made anew after the old ones went get the same actions: the ids were given back.
    delete lists;
    lists = new ListMenus;
    InDynamicMenu::Rebuild();
    EXPECT_EQ(lists->ActionIds(), first);
    EXPECT_EQ(host.Menu(ListMenus::kPaths[2]).size(), 256u);
    delete lists;
}

// A module whose menu is left unnamed this build (no name, no parent) still files its item on it.
class UnplacedMenus : public IxMenuEventReceiver {
public:
    void OnBuildMenus() override {
        m_item.SetMenu(&m_menu);
        m_item.SetTexts(u"Stray", u"Stray", u"");
    }
    void OnUpdateMenuStates() override {}
    void OnMenuAction(int32_t) override {}

    IxMenu m_menu;
    IxMenuItem m_item;
};

// An unplaced menu's path is its bare, empty name: its item is not shown, and no nameless menu or
// submenu (a path of a colon) reaches the host beside the others.
TEST_F(InDynamicMenuTest, AnItemOfAMenuNeverNamedOrParentedStaysOutOfTheHostsMenus) {
    auto *unplaced = new UnplacedMenus;
    InDynamicMenu::Rebuild();
    EXPECT_TRUE(unplaced->m_menu.GetPath().IsEmpty());
    EXPECT_TRUE(unplaced->m_item.GetMenuPath().IsEmpty());
    EXPECT_EQ(unplaced->m_item.GetImpl()->GetActionId(), 0);
    EXPECT_EQ(host.DumpMenus(), kMenus);
    EXPECT_TRUE(host.Menu(u":").empty());
    delete unplaced;
}

TEST(InDynamicMenuShortcutTest, OnTheGermanUserInterfaceModifierNamesAreReplacedBeforeParsing) {
    testsupport::HostDriver host;
    const struct {
        int16_t ui;
        const char16_t *text;
        const char16_t *expected;
    } cases[] = {{3, u"Ctrl+Alt+O", u"Strg+Alt+O"},
                 {3, u"Ctrl+Cmd+Opt+Ctrl+P", u"Strg+Befehl+Wahl+Strg+P"},
                 {3, u"Shift+F5", u"Shift+F5"},
                 {2, u"Ctrl+Cmd+Opt+P", u"Ctrl+Cmd+Opt+P"},
                 {1, u"Ctrl+O", u"Ctrl+O"}};
    for (const auto &c : cases) {
        host.SetUserInterfaceLocale(c.ui);
        EXPECT_EQ(std::u16string(InDynamicMenu::HostShortcutText(c.text).GetText()), c.expected) << c.ui;
    }
}

TEST_F(InDynamicMenuTest, GermanShortcutsAreBoundAsTheirEnglishKeys) {
    host.SetUserInterfaceLocale(3);
    InDynamicMenu::Rebuild();
    EXPECT_EQ(host.PressShortcut(u"Ctrl+Alt+O"), 0x121200u);
    EXPECT_EQ(host.PressShortcut(u"Strg+K"), 0x121205u);
}

} // namespace in_dynamic_menu_test
