// A plug-in's menus on the headless host: two modules' menus rebuilt through the plug-in's dynamic
// menu into the host's menus, actions and shortcuts (German modifier names on the German user
// interface), and a menu action that reaches both modules' receivers and takes its shortcut back.
#include <dlfcn.h>

#include <string>
#include <vector>

#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PMLocaleId.h"
#include "tests/support/HostDriver.h"

namespace host_menus_test {

std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

constexpr const char kMenus[] = "Main:Vesk\n"
                                "  0x121200 Open [Ctrl+Alt+O]\n"
                                "  -\n"
                                "  0x121202 Prices\n"
                                "  > Recent\n"
                                "Main:Vesk:Recent\n"
                                "  0x121203 Last [Ctrl+L]\n"
                                "Main:Corrections\n"
                                "  0x121204 Check [Ctrl+K]\n";

class HostMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 3: the German user interface.
        host.Host().SetUserInterfaceLocale(PMLocaleId(3));
        ASSERT_EQ(host.LoadPlugIn(HOST_MENUS_PLUGIN), "");
        void *handle = dlopen(HOST_MENUS_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(handle, nullptr);
        takeReport = reinterpret_cast<const char *(*)()>(dlsym(handle, "MenusTestTakeReport"));
        dlclose(handle);
        ASSERT_NE(takeReport, nullptr);
    }
    // The host asks the plug-in's dynamic menu, on the class of its menu actions, to rebuild.
    void Rebuild() {
        InterfacePtr<IDynamicMenu> menu(
            static_cast<IDynamicMenu *>(::CreateObject(0xAD005, IDynamicMenu::kDefaultIID)));
        ASSERT_TRUE(menu);
        menu->RebuildMenu(0, 0);
    }
    std::vector<std::string> Report() { return Lines(takeReport()); }

    testsupport::HostDriver host;
    const char *(*takeReport)() = nullptr;
};

TEST_F(HostMenusTest, BothModulesMenusAreRebuiltIntoTheHostsMenusWithTheirShortcuts) {
    Rebuild();
    EXPECT_EQ(Report(), (std::vector<std::string>{"documents build", "documents update", "corrections build",
                                                  "corrections update"}));
    EXPECT_EQ(host.DumpMenus(), kMenus);
    // The hidden feature's item and its shortcut never reach the host.
    EXPECT_EQ(host.PressShortcut(u"Ctrl+S"), kInvalidActionID);
    EXPECT_EQ(host.PressShortcut(u"Strg+Alt+O"), 0x121200u);
    EXPECT_EQ(Report(), (std::vector<std::string>{"documents action 1184256", "corrections action 1184256",
                                                  "documents update", "corrections update"}));
}

TEST_F(HostMenusTest, AMenuActionTakesAShortcutBackFromTheActionThatHeldIt) {
    Rebuild();
    (void)Report();
    VirtualKey key;
    int16_t modifiers = 0;
    ASSERT_TRUE(hostsim::ParseShortcutText(u"Ctrl+K", key, modifiers));
    host.Actions().RemoveShortcutsOf(0x121204);
    host.Actions().AddShortcut({u"DefaultContext", key, modifiers, 0x7777});
    ASSERT_TRUE(host.PerformAction(0x121203));
    EXPECT_EQ(Report(), (std::vector<std::string>{"documents action 1184259", "corrections action 1184259",
                                                  "documents update", "corrections update"}));
    EXPECT_EQ(host.ShortcutsOf(0x121204), (std::vector<std::u16string>{u"Ctrl+K"}));
    EXPECT_TRUE(host.ShortcutsOf(0x7777).empty());
    // A second rebuild gives the same menus.
    Rebuild();
    EXPECT_EQ(host.DumpMenus(), kMenus);
}

} // namespace host_menus_test
