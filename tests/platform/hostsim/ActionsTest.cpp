#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/support/HostDriver.h"

namespace ActionsTest {

constexpr PluginID kPlugIn = 0xAD200;
constexpr ClassID kMenuClass = 0xAD005;
constexpr ClassID kOtherClass = 0xAD0FA;
constexpr ClassID kFirstFilterClass = 0xAD0F9;
constexpr ClassID kSecondFilterClass = 0xAD0F8;
constexpr ClassID kNoComponentClass = 0xAD0F7;

std::vector<std::string> &Log() {
    static std::vector<std::string> log;
    return log;
}

std::string Hex(uint32_t v) {
    return hostsim::ui::HexId(v);
}

// Performs by logging; reports every action it is asked for disabled when its id is odd.
class Component final : public CPMUnknown<IActionComponent> {
public:
    using CPMUnknown::CPMUnknown;
    void UpdateActionStates(IPMUnknown *context, IActionStateList *list, const PMPoint &, IControlView *) override {
        std::string seen = "states";
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            seen += " " + Hex(list->GetActionAt(i));
            if (list->GetActionAt(i) & 1)
                list->SetStateAt(i, kDisabled_Unselected);
        }
        Log().push_back(seen + (context == GetExecutionContextSession() ? " in session" : " elsewhere"));
    }
    void PerformAction(IPMUnknown *context, ActionID action, const PMPoint &, IControlView *widget) override {
        Log().push_back("perform " + Hex(action) + (widget ? " with widget" : "") +
                        (context == GetExecutionContextSession() ? " in session" : " elsewhere"));
    }
};

// The first filter sends action 0x121205 to the other class as 0x121206; the second only looks.
class FirstFilter final : public CPMUnknown<IActionFilter> {
public:
    using CPMUnknown::CPMUnknown;
    void FilterAction(ClassID *cls, ActionID *action, PMString *name, PMString *, int32_t *) override {
        Log().push_back("first " + Hex(*cls) + " " + Hex(*action) + " " + name->GetUTF8String());
        if (*action == 0x121205) {
            *cls = kOtherClass;
            *action = 0x121206;
        }
    }
};

class SecondFilter final : public CPMUnknown<IActionFilter> {
public:
    using CPMUnknown::CPMUnknown;
    void FilterAction(ClassID *cls, ActionID *action, PMString *, PMString *, int32_t *) override {
        Log().push_back("second " + Hex(*cls) + " " + Hex(*action));
    }
};

// A dynamic menu that puts one entry into the host's menus at every rebuild.
class DynamicMenu final : public CPMUnknown<IDynamicMenu> {
public:
    using CPMUnknown::CPMUnknown;
    void RebuildMenu(int32_t, int32_t) override {
        Log().push_back("rebuild");
        InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
        InterfacePtr<IApplication> app(session->QueryApplication());
        InterfacePtr<IActionManager> actions(app->QueryActionManager());
        InterfacePtr<IMenuManager> menus(actions.get(), IMenuManager::kDefaultIID);
        menus->RemoveMenuItems(0x121200);
        actions->AddAction(kMenuClass, 0x121200, PMString("Open"), PMString("VESK Other"), 0, 1, kInvalidInterfaceID,
                           0);
        menus->AddMenuItem(0x121200, PMString("Main:&Module"), 0.0, 0, 0);
    }
};

struct Host {
    Host() {
        Log().clear();
        hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
        rt.Implementations().Add(MakeFactoryRecord<Component, IActionComponent>(hostid::kImpl_AD006, "Component"),
                                 kPlugIn);
        rt.Implementations().Add(MakeFactoryRecord<FirstFilter, IActionFilter>(hostid::kImpl_AD057, "First"), kPlugIn);
        rt.Implementations().Add(MakeFactoryRecord<SecondFilter, IActionFilter>(hostid::kImpl_AD0B7, "Second"),
                                 kPlugIn);
        rt.Implementations().Add(MakeFactoryRecord<DynamicMenu, IDynamicMenu>(hostid::kImpl_AD007, "Dynamic"), kPlugIn);
        rt.Classes().Apply({false, kMenuClass, "Menus", {{IActionComponent::kDefaultIID, hostid::kImpl_AD006}}},
                           kPlugIn);
        rt.Classes().Apply({false, kOtherClass, "Other", {{IActionComponent::kDefaultIID, hostid::kImpl_AD006}}},
                           kPlugIn);
        rt.Classes().Apply({false, kNoComponentClass, "NoComponent", {}}, kPlugIn);
        InterfacePtr<ISession> session(driver.Session(), ISession::kDefaultIID);
        EXPECT_TRUE(session);
        InterfacePtr<IApplication> app(session->QueryApplication());
        actions.reset(app->QueryActionManager());
        EXPECT_TRUE(actions);
        menus = InterfacePtr<IMenuManager>(actions.get(), IMenuManager::kDefaultIID);
        shortcuts = InterfacePtr<IShortcutManager>(actions.get(), IShortcutManager::kDefaultIID);
    }
    void AddFilters() {
        // Registered second first: the order of registration decides, not the class id.
        hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
        rt.Classes().Apply({false, kFirstFilterClass, "First", {{IActionFilter::kDefaultIID, hostid::kImpl_AD057}}},
                           kPlugIn);
        rt.Classes().Apply({false, kSecondFilterClass, "Second", {{IActionFilter::kDefaultIID, hostid::kImpl_AD0B7}}},
                           kPlugIn);
    }
    void Add(ActionID id, const char *name, ClassID cls = kMenuClass) {
        actions->AddAction(cls, id, PMString(name, PMString::kNoTranslate), PMString("VESK Other"), 0, 1,
                           kInvalidInterfaceID, 0);
    }

    testsupport::HostDriver driver;
    InterfacePtr<IActionManager> actions;
    InterfacePtr<IMenuManager> menus;
    InterfacePtr<IShortcutManager> shortcuts;
};

using Strings = std::vector<std::string>;

struct ShortcutCase {
    const char16_t *text;
    bool ok;
    int32_t key;
    int32_t modifiers;
    const char16_t *english; // the text formatted back
};

class ShortcutTexts : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutTexts, AreReadWithEnglishAndGermanNamesThroughUtility0x1610B) {
    testsupport::HostDriver d;
    InterfacePtr<IShortcutUtils> utils(static_cast<IShortcutUtils *>(UtilsBoss::QueryUtils(0x1610B)));
    ASSERT_TRUE(utils);
    VirtualKey key(77);
    int16_t modifiers = 9;
    const ShortcutCase &c = GetParam();
    EXPECT_EQ(utils->ParseShortcutString(PMString(c.text), key, modifiers), c.ok ? 1 : 0);
    EXPECT_EQ(key.GetKeyCode(), c.key);
    EXPECT_EQ(modifiers, c.modifiers);
    if (c.ok) {
        EXPECT_EQ(hostsim::FormatShortcutText(key, modifiers), std::u16string(c.english));
    }
}

constexpr int32_t kCmd = kShortcutCommand, kOpt = kShortcutOption, kShift = kShortcutShift;

INSTANTIATE_TEST_SUITE_P(
    Host, ShortcutTexts,
    ::testing::Values(ShortcutCase{u"Ctrl+Alt+O", true, 'O', kCmd | kOpt, u"Ctrl+Alt+O"},
                      ShortcutCase{u"Strg+Wahl+O", true, 'O', kCmd | kOpt, u"Ctrl+Alt+O"},
                      ShortcutCase{u"Befehl+Umschalt+F5", true, kVirtualKeyF1 + 4, kCmd | kShift, u"Ctrl+Shift+F5"},
                      ShortcutCase{u"Cmd+Opt+7", true, '7', kCmd | kOpt, u"Ctrl+Alt+7"},
                      ShortcutCase{u"ctrl+shift+k", true, 'K', kCmd | kShift, u"Ctrl+Shift+K"},
                      ShortcutCase{u"Alt+Del", true, kVirtualKeyDelete, kOpt, u"Alt+Del"},
                      ShortcutCase{u"F12", true, kVirtualKeyF1 + 11, 0, u"F12"}, ShortcutCase{u"", false, 0, 0, u""},
                      ShortcutCase{u"Ctrl+", false, 0, 0, u""}, ShortcutCase{u"Hyper+K", false, 0, 0, u""},
                      ShortcutCase{u"Ctrl+F25", false, 0, 0, u""}, ShortcutCase{u"Ctrl+KK", false, 0, 0, u""}));

TEST(Actions, TheActionManagerKnowsRegistersAndRemovesThroughTheSessionsApplication) {
    Host host;
    host.Add(0x121200, "Open");
    host.Add(0x121201, "Close");
    EXPECT_EQ(host.actions->IsValidAction(0x121200), 1);
    EXPECT_EQ(host.actions->IsValidAction(0x121299), 0);
    host.Add(0x121200, "Open again", kOtherClass);
    EXPECT_EQ(host.driver.ActionName(0x121200), u"Open again") << "a second registration replaces the first";
    host.actions->RemoveAction(0x121200, 0, kMenuClass);
    EXPECT_EQ(host.actions->IsValidAction(0x121200), 1) << "another class does not remove it";
    host.actions->RemoveAction(0x121200, 0, kInvalidClass);
    EXPECT_EQ(host.actions->IsValidAction(0x121200), 0);
    EXPECT_EQ(host.actions->IsValidAction(0x121201), 1);
}

TEST(Actions, MenusListTheirEntriesByPositionWithSeparatorsAndSubmenus) {
    Host host;
    host.Add(0x121200, "Open");
    host.Add(0x121201, "Close");
    host.Add(0x121202, "Deep");
    host.Add(0xAD100, "");
    host.Add(0x121203, "Later");
    host.menus->AddMenuItem(0x121201, PMString("Main:&Module"), 2.0, 0, 0);
    host.menus->AddMenuItem(0x121200, PMString("Main:&Module"), 0.0, 0, 0);
    host.menus->AddMenuItem(0x121203, PMString("Main:&Module:-"), 1.0, 0, 0);
    host.menus->AddMenuItem(0xAD100, PMString("Main:&Module:Sub:"), 3.0, 0, 0);
    host.menus->AddMenuItem(0x121202, PMString("Main:&Module:Sub"), 4.0, 0, 0);
    host.menus->AddMenuItem(0x121203, PMString("Main:&Module"), 2.0, 0, 0);
    host.shortcuts->AddShortcut(0x121200, PMString("DefaultContext"), VirtualKey('O'), kShortcutCommand);
    EXPECT_EQ(host.driver.DumpMenus(), "Main:&Module\n"
                                       "  0x121200 Open [Ctrl+O]\n"
                                       "  -\n"
                                       "  0x121201 Close\n"
                                       "  0x121203 Later\n"
                                       "  > Sub\n"
                                       "Main:&Module:Sub\n"
                                       "  0x121202 Deep\n");
    const auto lines = host.driver.Menu(u"Main:&Module");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4].kind, hostsim::MenuLine::kSubmenu);
    EXPECT_EQ(lines[4].submenu, u"Main:&Module:Sub");

    host.menus->RemoveMenuItem(PMString("Main:&Module"), 0x121203);
    EXPECT_EQ(host.driver.Menu(u"Main:&Module").size(), 4u) << "only the entry under that path goes";
    host.menus->RemoveMenuItems(0x121203);
    host.menus->RemoveMenuItems(0xAD100);
    EXPECT_EQ(host.driver.DumpMenus(), "Main:&Module\n"
                                       "  0x121200 Open [Ctrl+O]\n"
                                       "  0x121201 Close\n"
                                       "Main:&Module:Sub\n"
                                       "  0x121202 Deep\n");
}

TEST(Actions, AShortcutIsBoundToOneActionPerContextUntilItsBindingIsDropped) {
    Host host;
    auto &k = host.shortcuts;
    const PMString context("DefaultContext");
    k->AddShortcut(0x121200, context, VirtualKey('O'), kShortcutCommand);
    k->AddShortcut(0x121201, context, VirtualKey('O'), kShortcutCommand);
    k->AddShortcut(0x121201, PMString("TextContext"), VirtualKey('O'), kShortcutCommand);
    EXPECT_EQ(k->GetActionFromShortcut(context, VirtualKey('O'), kShortcutCommand), 0x121200u)
        << "a bound shortcut keeps its first action";
    EXPECT_EQ(k->GetActionFromShortcut(PMString("TextContext"), VirtualKey('O'), kShortcutCommand), 0x121201u);
    EXPECT_EQ(
        k->GetActionFromShortcut(context, VirtualKey('O'), static_cast<int16_t>(kShortcutCommand | kShortcutShift)),
        kInvalidActionID);
    k->RemoveShortcutsOf(0x121200);
    EXPECT_EQ(k->GetActionFromShortcut(context, VirtualKey('O'), kShortcutCommand), kInvalidActionID);
    k->AddShortcut(0x121201, context, VirtualKey('O'), kShortcutCommand);
    EXPECT_EQ(host.driver.ShortcutsOf(0x121201), (std::vector<std::u16string>{u"Ctrl+O", u"Ctrl+O"}));
}

TEST(Actions, PerformingRunsTheFiltersInRegistrationOrderThenTheFilteredComponent) {
    Host host;
    host.AddFilters();
    auto &d = host.driver;
    host.Add(0x121200, "Open");
    host.Add(0x121205, "Export");
    EXPECT_TRUE(d.PerformAction(0x121200));
    EXPECT_TRUE(d.PerformAction(0x121205));
    EXPECT_EQ(Log(),
              (Strings{"first 0xAD005 0x121200 Open", "second 0xAD005 0x121200", "perform 0x121200 in session",
                       "first 0xAD005 0x121205 Export", "second 0xAD0FA 0x121206", "perform 0x121206 in session"}));
    Log().clear();
    host.Add(0x121207, "Nobody", kNoComponentClass);
    EXPECT_FALSE(d.PerformAction(0x121207)) << "a class without a component performs nothing";
    EXPECT_FALSE(d.PerformAction(0x121299)) << "an unknown action";
    EXPECT_EQ(Log(), (Strings{"first 0xAD0F7 0x121207 Nobody", "second 0xAD0F7 0x121207"}));
}

TEST(Actions, PressingAShortcutPerformsTheActionBoundInTheDefaultContextWhenItIsEnabled) {
    Host host;
    auto &d = host.driver;
    host.Add(0x121200, "Open");
    host.Add(0x121201, "Close");
    host.shortcuts->AddShortcut(0x121200, PMString("DefaultContext"), VirtualKey('O'),
                                static_cast<int16_t>(kShortcutCommand | kShortcutOption));
    host.shortcuts->AddShortcut(0x121200, PMString("TextContext"), VirtualKey('P'), kShortcutCommand);
    host.shortcuts->AddShortcut(0x121201, PMString("DefaultContext"), VirtualKey('W'), kShortcutCommand);
    EXPECT_EQ(d.PressShortcut(u"Ctrl+Alt+O"), 0x121200u);
    EXPECT_EQ(d.PressShortcut(u"Ctrl+P"), kInvalidActionID) << "bound in another context only";
    EXPECT_EQ(d.PressShortcut(u"Ctrl+"), kInvalidActionID);
    // The component reports the odd action disabled: its shortcut does nothing, as its menu item.
    EXPECT_EQ(d.PressShortcut(u"Ctrl+W"), kInvalidActionID);
    EXPECT_EQ(d.ActionState(0x121201), kDisabled_Unselected);
    EXPECT_EQ(Log(),
              (Strings{"states 0x121200 in session", "perform 0x121200 in session", "states 0x121201 in session"}));
}

TEST(Actions, TheStateUpdateAsksEachComponentClassForItsOwnActions) {
    Host host;
    auto &d = host.driver;
    host.Add(0x121200, "Open");
    host.Add(0x121201, "Close");
    host.Add(0x121203, "Other", kOtherClass);
    d.UpdateActionStates();
    EXPECT_EQ(Log(), (Strings{"states 0x121200 0x121201 in session", "states 0x121203 in session"}));
    EXPECT_EQ(d.ActionState(0x121200), kEnabledAction);
    EXPECT_EQ(d.ActionState(0x121201), kDisabled_Unselected);
    EXPECT_EQ(d.ActionState(0x121203), kDisabled_Unselected);
    EXPECT_EQ(d.ActionState(0x121299), kDisabled_Unselected) << "an unknown action is not enabled";
}

TEST(Actions, TheHostAsksEachDynamicMenuToRebuildWhenTheTestDoes) {
    Host host;
    auto &d = host.driver;
    EXPECT_EQ(d.RebuildMenus(), 0);
    hostsim::HostRuntime::Get().Classes().Apply(
        {true, kMenuClass, "", {{IDynamicMenu::kDefaultIID, hostid::kImpl_AD007}}}, kPlugIn);
    EXPECT_EQ(d.RebuildMenus(), 1);
    EXPECT_EQ(d.RebuildMenus(), 1);
    EXPECT_EQ(Log(), (Strings{"rebuild", "rebuild"}));
    EXPECT_EQ(d.DumpMenus(), "Main:&Module\n  0x121200 Open\n");
}

TEST(Actions, TheDialogManagerReportsTheModalStateTheTestSets) {
    Host host;
    InterfacePtr<IDialogMgr> dialogs(host.driver.Session(), IDialogMgr::kDefaultIID);
    ASSERT_TRUE(dialogs);
    EXPECT_EQ(dialogs->IsModal(), 0);
    host.driver.SetModal(true);
    EXPECT_EQ(dialogs->IsModal(), 1);
    host.driver.SetModal(false);
    EXPECT_EQ(dialogs->IsModal(), 0);
}

} // namespace ActionsTest
