// The application object as the headless host starts, quits and stops it: the host's start-up
// service runs the application's start steps in the host's order (the modules' start hook before
// the language), the start-up command the version step on the next pump, the quit the state save
// and the modules' quit, the shut-down the release of the handlers. The modules live in the
// host session's module manager.
#include "app/core/AppTxtHand.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleMakerSlots.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "host/document/observers/InApplicationObserver.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxUtils.h"
#include "platform/hostsim/model/documents/HostQuit.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/sys/Settings.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace application_host_start_test {

constexpr ClassID kStartupBoss = 0xAD1F0;

// What the module saw, in order: the hook and the texts' language at that moment.
std::vector<std::string> g_seen;

class WatchingModule : public ModVeskLayoutBase {
public:
    WatchingModule() : ModVeskLayoutBase(1013) {}
    int32_t Init() override { return Note("Init"); }
    int32_t StartHook() override { return Note("StartHook"); }
    int32_t CreatePalettes() override { return Note("CreatePalettes"); }
    int32_t LateStartHook() override { return Note("LateStartHook"); }
    int32_t PrepareQuit() override { return Note("PrepareQuit"); }
    void LoadState(ConfigW &) override { Record("LoadState"); }
    void SaveState(ConfigW &) override { Record("SaveState"); }
    void FillFeatureTable(IxPaletteSetConfig &) override { Record("FillFeatureTable"); }

private:
    void Record(const char *hook) {
        AppTxtHand *texts = GetApp() ? GetApp()->GetTextHandler() : nullptr;
        g_seen.push_back(std::string(hook) + " " + std::to_string(texts ? texts->GetLanguage() : 0));
    }
    int32_t Note(const char *hook) {
        Record(hook);
        return 0;
    }
};

ModVeskLayoutBase *MakeWatching() {
    return new WatchingModule;
}

class ApplicationHostStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.Ok());
        if (const char *old = std::getenv("XDG_CONFIG_HOME"))
            m_oldConfigHome = old;
        m_roaming = m_folder.Local("roaming");
        std::filesystem::create_directories(m_roaming + "/zentavia/CS");
        setenv("XDG_CONFIG_HOME", m_roaming.c_str(), 1);
        // The user chose French over the host's English.
        std::ofstream(m_roaming + "/zentavia/CS/VeskCS.ini", std::ios::binary) << "[General]\nLanguage=4\n";
        psys::SetSettingOverride("AUTOMATION", "1");
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        service.reset(
            static_cast<IStartupShutdownService *>(CreateObject(kStartupBoss, IStartupShutdownService::kDefaultIID)));
        ASSERT_TRUE(service);
        g_seen.clear();
        app = std::make_unique<VeskLayoutAppImpl>();
    }
    void TearDown() override {
        service.reset();
        hostsim::HostQuit::Reset();
        ErrorUtils::PMSetGlobalErrorCode(0);
        psys::ClearSettingOverride("AUTOMATION");
        if (m_oldConfigHome.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", m_oldConfigHome.c_str(), 1);
    }

    testsupport::TempFolder m_folder{"vesk-app-host"};
    std::string m_roaming;
    std::string m_oldConfigHome;
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    hosttest::AlertHookRecorder alerts;
    testsupport::ScopedSlot<ModuleMaker> maker{ModConfigMakerSlot, &MakeWatching};
    std::unique_ptr<VeskLayoutAppImpl> app;
    InterfacePtr<IStartupShutdownService> service;
};

TEST_F(ApplicationHostStartTest, TheHostStartsQuitsAndStopsTheApplicationInItsOrder) {
    service->Startup();
    EXPECT_TRUE(hosttest::AlertHookRecorder::Questions().empty());
    EXPECT_EQ(app->GetAutomationMode(), 1);
    // The modules' start hook runs before the language is set: the texts still have their own
    // language then, and the INI's French from the language step on.
    ASSERT_EQ(g_seen.size(), 4u);
    EXPECT_EQ(g_seen[0], "Init 2");
    EXPECT_EQ(g_seen[1], "StartHook 2");
    EXPECT_EQ(g_seen[2], "CreatePalettes 4");
    EXPECT_EQ(g_seen[3], "LoadState 4");
    ASSERT_NE(IxModuleManager::Get(), nullptr);
    EXPECT_EQ(IxModuleManager::Get()->GetCount(), 1);

    // The start-up command runs the version step on the next pump.
    host.RunIdle();
    EXPECT_EQ(std::vector<std::string>(g_seen.begin() + 4, g_seen.end()),
              (std::vector<std::string>{"LateStartHook 4", "FillFeatureTable 4"}));
    int32_t product = 0, major = 0, minor = 0, build = 0;
    app->GetVersion(product, major, minor, build);
    EXPECT_EQ(product, 307);
    EXPECT_EQ(build, 226);

    // The quit saves the states, then the modules' quit.
    g_seen.clear();
    // (The start-up service attached its application observer at the start.)
    EXPECT_EQ(IxUtils::QuitApplication(), 1);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"SaveState 4", "PrepareQuit 4"}));
    EXPECT_EQ(app->IsClosing(), 1);

    service->Shutdown();
    EXPECT_EQ(app->GetTextHandler(), nullptr);
    EXPECT_EQ(app->GetConfig(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(m_roaming + "/zentavia/CS/VeskCS.ini"));
}

} // namespace application_host_start_test
