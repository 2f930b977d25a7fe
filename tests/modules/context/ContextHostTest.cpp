// The context module on the headless host, made by the application's start as the host starts
// it: what it posts waits in the session's queue and reaches a receiver on the next idle, in
// posting order; a language change (1109) sets the texts' language and the plug-in's interface
// language there, and every open window of the plug-in reads its title again and is redrawn.
#include "app/core/AppTxtHand.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModVeskLayoutApp.h"
#include "app/core/ModuleMakerSlots.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "host/ui/dialogs/IxDialogImpl.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxPallete.h"
#include "modules/context/ModContext.h"
#include "platform/hostsim/model/documents/HostQuit.h"
#include "platform/hostsim/sdk/CControlView.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/sys/Settings.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace context_host_test {

constexpr ClassID kStartupBoss = 0xAD1F0;
// A title whose German and French texts differ: "Fehler", "Erreur".
constexpr int32_t kTitleText = (7 << 16) | 3;

class ContextHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.Ok());
        if (const char *old = std::getenv("XDG_CONFIG_HOME"))
            m_oldConfigHome = old;
        const std::string roaming = m_folder.Local("roaming");
        std::filesystem::create_directories(roaming + "/zentavia/CS");
        setenv("XDG_CONFIG_HOME", roaming.c_str(), 1);
        std::ofstream(roaming + "/zentavia/CS/VeskCS.ini", std::ios::binary) << "[General]\nLanguage=2\n";
        psys::SetSettingOverride("AUTOMATION", "1");
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        service.reset(
            static_cast<IStartupShutdownService *>(CreateObject(kStartupBoss, IStartupShutdownService::kDefaultIID)));
        ASSERT_TRUE(service);
        app = std::make_unique<VeskLayoutAppImpl>();
    }
    void TearDown() override {
        m_palettes.clear();
        m_widgets.clear();
        if (service)
            service->Shutdown();
        service.reset();
        app.reset();
        hostsim::HostQuit::Reset();
        ErrorUtils::PMSetGlobalErrorCode(0);
        psys::ClearSettingOverride("AUTOMATION");
        if (m_oldConfigHome.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", m_oldConfigHome.c_str(), 1);
    }

    // An open palette of the plug-in on a host panel.
    IxPallete *OpenPalette(int32_t windowId) {
        auto palette = std::make_unique<IxPallete>(windowId, 20003, 0, 2, kTitleText, -1);
        std::string error;
        InterfacePtr<IPMUnknown> panel(hostsim::ui::MakeWidget(hostid::kClass_7F0021, "panel", error));
        EXPECT_TRUE(panel) << error;
        if (!palette->GetImpl() || !panel)
            return nullptr;
        palette->GetImpl()->SetHostObject(panel.get());
        m_widgets.push_back(std::move(panel));
        m_palettes.push_back(std::move(palette));
        return m_palettes.back().get();
    }
    static int32_t Redraws(const IxPallete &palette) {
        InterfacePtr<IControlView> view(palette.GetImpl()->GetHostObject(), IControlView::kDefaultIID);
        return view ? static_cast<CControlView *>(view.get())->CountRedraws() : -1;
    }

    testsupport::TempFolder m_folder{"vesk-context-host"};
    std::string m_oldConfigHome;
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    hosttest::AlertHookRecorder alerts;
    testsupport::ScopedSlot<IxWindowHost> windowSlot{IxWindowHostSlot, IxWindowImplRoutines};
    // The application's module with its idle delivery of messages, and the context module.
    testsupport::ScopedSlot<ModuleMaker> appMaker{ModVeskLayoutAppMakerSlot, &MakeModVeskLayoutApp};
    testsupport::ScopedSlot<ModuleMaker> contextMaker{ModContextMakerSlot, &MakeModContext};
    std::unique_ptr<VeskLayoutAppImpl> app;
    InterfacePtr<IStartupShutdownService> service;

private:
    std::vector<InterfacePtr<IPMUnknown>> m_widgets;
    std::vector<std::unique_ptr<IxPallete>> m_palettes;
};

TEST_F(ContextHostTest, ALanguageChangeReachesTheTextsThePlugInAndEveryOpenWindow) {
    service->Startup();
    ModContextPtr context;
    ASSERT_TRUE(context);
    ASSERT_NE(app->GetTextHandler(), nullptr);
    EXPECT_EQ(app->GetTextHandler()->GetLanguage(), 2);
    IxPallete *first = OpenPalette(0xAD4E0);
    IxPallete *second = OpenPalette(0xAD4E1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const int32_t firstBefore = Redraws(*first), secondBefore = Redraws(*second);

    // French, as the settings dialog sets it: the content language and its code.
    LanguageContext language;
    context->GetLanguage(language);
    language.m_contentLanguage.lankeyi = 4;
    language.m_languageCode = 4;
    context->SetLanguage(language);
    // Posted: nothing is applied before the next idle.
    EXPECT_EQ(app->GetTextHandler()->GetLanguage(), 2);
    EXPECT_EQ(app->GetUILanguage(), 2);
    host.RunIdle(1000);
    EXPECT_EQ(app->GetTextHandler()->GetLanguage(), 4);
    EXPECT_EQ(app->GetUILanguage(), 4);
    for (IxPallete *palette : {first, second}) {
        EXPECT_EQ(testsupport::Narrow(palette->GetTitle()), "Erreur");
    }
    // Each window is redrawn alike.
    const int32_t refresh = Redraws(*first) - firstBefore;
    EXPECT_GT(refresh, 0);
    EXPECT_EQ(Redraws(*second) - secondBefore, refresh);

    // The same record again posts nothing: no window refreshes.
    context->SetLanguage(language);
    host.RunIdle(1000);
    EXPECT_EQ(Redraws(*first), firstBefore + refresh);
    // German again.
    language.m_contentLanguage.lankeyi = 2;
    language.m_languageCode = 2;
    context->SetLanguage(language);
    host.RunIdle(1000);
    EXPECT_EQ(app->GetUILanguage(), 2);
    EXPECT_EQ(testsupport::Narrow(first->GetTitle()), "Fehler");
    EXPECT_EQ(Redraws(*second), secondBefore + 2 * refresh);
}

TEST_F(ContextHostTest, TheDocumentsMessagesWaitForTheIdleAndArriveInPostingOrder) {
    service->Startup();
    ModContextPtr context;
    ASSERT_TRUE(context);
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    ASSERT_NE(messages, nullptr);
    std::vector<testsupport::ModuleMessage> delivered;
    auto *recorder = new testsupport::ModuleMessageRecorder(delivered, {1000, 1001, 1025, 1035});
    ASSERT_TRUE(recorder->Subscribed());
    using testsupport::PayloadBytes;
    // A new file: its keys, then its element (no user logged in: none, the empty key) and the
    // attribute emptied with it.
    const std::vector<testsupport::ModuleMessage> fileChanged = {
        {1000, PayloadBytes().Int(1000).Int(4711).Int(15200003)},
        {1025, PayloadBytes().Int(1025).Int(1).Int(3258).Int(0).Int(0)},
        {1035, PayloadBytes().Int(1035).Int(1).Int(3015).Int(0).Int(0).Int(0)},
    };
    context->SetDocument(dvfKeyObj(4711), kavKeyObj(15200003));
    EXPECT_EQ(testsupport::QueuedMessages(*messages), fileChanged);
    EXPECT_TRUE(delivered.empty());
    host.RunIdle(1000);
    EXPECT_EQ(delivered, fileChanged);
    EXPECT_TRUE(testsupport::QueuedMessages(*messages).empty());
    // The catalogue variant only.
    delivered.clear();
    context->SetDocument(dvfKeyObj(4711), kavKeyObj(7700003));
    host.RunIdle(1000);
    EXPECT_EQ(delivered,
              (std::vector<testsupport::ModuleMessage>{{1001, PayloadBytes().Int(1001).Int(4711).Int(7700003)}}));
}

} // namespace context_host_test
