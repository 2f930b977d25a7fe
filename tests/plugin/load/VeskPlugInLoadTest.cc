// The plug-in module as the host loads it: named as the host knows it, keeping the libraries it is
// built of to itself, touching no file while it loads, registering its implementations under the system's plug-in id
// through the host plug-in object its load made, and unloading so that it loads again.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/PlugIn.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace vesk_plugin_load_test {

constexpr PluginID kPluginId = 0xAD200;

bool IsLoaded() {
    void *handle = dlopen(VESK_PLUGIN_MODULE, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    dlclose(handle);
    return true;
}

class VeskPlugInLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_profile.Ok());
        // Whatever the module's start writes goes to the test's folder: the roaming application data
        // and the home folder.
        host.UseConfigFolder(m_profile.Path());
        if (const char *home = std::getenv("HOME"))
            m_home = home;
        setenv("HOME", m_profile.Path().c_str(), 1);
    }
    void TearDown() override {
        if (m_home)
            setenv("HOME", m_home->c_str(), 1);
        else
            unsetenv("HOME");
    }

    bool ProfileIsEmpty() { return std::filesystem::is_empty(m_profile.Path()); }

    testsupport::TempFolder m_profile{"vesk-plugin-load"};
    std::optional<std::string> m_home;
    testsupport::HostDriver host;
};

TEST_F(VeskPlugInLoadTest, TheModuleKeepsItsLibrariesToItselfAndTouchesNoFileAtLoad) {
    EXPECT_EQ(std::filesystem::path(VESK_PLUGIN_MODULE).filename(), "VeskZI6.pln");
    ASSERT_FALSE(IsLoaded());
    void *handle = dlopen(VESK_PLUGIN_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    using GetPlugInFunction = PlugIn *(*)();
    auto entry = reinterpret_cast<GetPlugInFunction>(dlsym(handle, "GetPlugIn"));
    ASSERT_NE(entry, nullptr);
    // The load made the host plug-in object of the system's plug-in id.
    PlugIn *plugIn = entry();
    ASSERT_NE(plugIn, nullptr);
    EXPECT_EQ(plugIn->GetPluginID(), kPluginId);
    // The start-up walk and its table, the host plug-in object's maker, the application object and
    // the framework's plug-in object, a base library's walk: the module's own.
    for (const char *name :
         {"_Z11VeskStartupv", "_Z12VeskShutdownv", "kVeskStartupRows", "kVeskStartupRowCount", "_Z15GetPlugInObjectv",
          "_ZN17VeskLayoutAppImplC1Ev", "_ZN8IxPlugin3GetEv", "_Z13ZTWalkStartupPK12ZTStartupRowi"}) {
        EXPECT_EQ(dlsym(handle, name), nullptr) << name;
    }
    EXPECT_TRUE(ProfileIsEmpty());
    dlclose(handle);
    EXPECT_FALSE(IsLoaded());
    EXPECT_TRUE(ProfileIsEmpty());
}

TEST_F(VeskPlugInLoadTest, LoadingRegistersTheImplementationsUnderThePlugInId) {
    const size_t hostsOwn = host.Host().Implementations().Size();
    // The start finds no configuration folder in the empty profile and says so in the error
    // dialog, which answers every alert of the module: its message, OK alone, no details.
    std::u16string message;
    bool noShown = true, cancelShown = true, detailsShown = true;
    host.ScriptDo([&](IWindow *window) {
        message = hostsim::user::ShownText(window, 0xAD516);
        const auto shown = [&](WidgetID id) {
            IControlView *view = hostsim::user::Find(window, id);
            return view && view->IsVisible(0);
        };
        noShown = shown(0xAD518);
        cancelShown = shown(0x603);
        detailsShown = shown(0xAD517);
        hostsim::user::Click(window, 0x602);
    });
    ASSERT_EQ(host.LoadPlugIn(VESK_PLUGIN_MODULE), "");
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(noShown);
    EXPECT_FALSE(cancelShown);
    EXPECT_FALSE(detailsShown);
    ASSERT_EQ(host.Host().PlugIns().size(), 1u);
    PlugIn *plugIn = host.Host().PlugIns()[0].plugIn;
    EXPECT_EQ(plugIn->GetPluginID(), kPluginId);
    IDFile file;
    EXPECT_EQ(plugIn->GetPlugInFile(file), 1);
    EXPECT_EQ(file.GetPath(), VESK_PLUGIN_MODULE);
    // The registration list's 119 records and the one beyond the table, handed over by the
    // registry whose slot the start-up walk filled before the plug-in object was made.
    EXPECT_EQ(host.Host().Implementations().Size() - hostsOwn, 119u + 1u);
    for (ImplementationID id : {0xAD006u, 0xAD09Du, 0xAD0B9u, 0xAD0BAu, 0xB1D00u}) {
        const hostsim::ImplementationTable::Entry *found = host.Host().Implementations().Find(id);
        ASSERT_NE(found, nullptr) << std::hex << id;
        EXPECT_EQ(found->owner, kPluginId) << std::hex << id;
    }
}

TEST_F(VeskPlugInLoadTest, UnloadingLeavesNothingBehindAndTheModuleLoadsAgain) {
    const size_t hostsOwn = host.Host().Implementations().Size();
    // Each start's error dialog about the missing configuration folder is closed with OK.
    host.ScriptClick(0x602);
    ASSERT_EQ(host.LoadPlugIn(VESK_PLUGIN_MODULE), "");
    const size_t registered = host.Host().Implementations().Size();
    ASSERT_GT(registered, hostsOwn);
    hostsim::HostRuntime::Reset();
    EXPECT_FALSE(IsLoaded());
    EXPECT_EQ(host.Host().Implementations().Size(), hostsOwn);
    EXPECT_FALSE(host.Host().Implementations().Contains(0xAD006u));
    // A second load builds everything anew: the walk fills the slots the unload emptied.
    host.ScriptClick(0x602);
    ASSERT_EQ(host.LoadPlugIn(VESK_PLUGIN_MODULE), "");
    EXPECT_EQ(host.Host().Implementations().Size(), registered);
    EXPECT_EQ(host.Host().PlugIns()[0].plugIn->GetPluginID(), kPluginId);
}

} // namespace vesk_plugin_load_test
