#include "host/document/observers/InApplicationObserver.h"

#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/config/ZTWConfig.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgEventReceiver.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDatabaseObserver.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_application_observer_test {

using hosttest::RecordingPlugin;

constexpr ClassID kStartupBoss = 0xAD1F0;
constexpr ClassID kQuit = 0x133;
constexpr PMIID kApplication = 0x103;

class Layout : public IxLayoutEventReceiver {
public:
    Layout(std::vector<std::string> &log, std::string name, int32_t answer)
        : m_log(log), m_name(std::move(name)), m_answer(answer) {}
    int32_t MayQuit() override {
        m_log.push_back("MayQuit " + m_name);
        return m_answer;
    }

private:
    std::vector<std::string> &m_log;
    std::string m_name;
    int32_t m_answer;
};

class Messages : public IxMsgEventReceiver {
public:
    explicit Messages(std::vector<std::string> &log) : IxMsgEventReceiver(0), m_log(log) { (void)Subscribe(77); }
    int32_t OnMessage(int32_t id, IxStorageReader &) override {
        m_log.push_back("message " + std::to_string(id));
        return 0;
    }

private:
    std::vector<std::string> &m_log;
};

// The plug-in's classes in the host and the application observer on the start-up service's object.
class ApplicationObserverTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        observer.reset(static_cast<IObserver *>(CreateObject(kStartupBoss, IObserver::kDefaultIID)));
        ASSERT_TRUE(observer);
        plugin.calls.clear();
        new Messages(log);
        ASSERT_EQ(IxMsgEventManager::Get()->Enqueue(77, new ZTBuffer(), IxUIDRef(), ZTWString(u"posted")), 0);
    }
    void TearDown() override { observer.reset(); }

    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    RecordingPlugin plugin;
    InterfacePtr<IObserver> observer;
    std::vector<std::string> log;
};

TEST_F(ApplicationObserverTest, QuittingAsksTheLayoutReceiversDeliversTheQueueAndSavesTheStates) {
    new Layout(log, "a", 1);
    new Layout(log, "b", 1);
    ErrorUtils::PMSetGlobalErrorCode(0);
    observer->Update(kQuit, nullptr, kApplication, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"MayQuit a", "MayQuit b", "message 77"}));
    EXPECT_EQ(IxMsgEventManager::Get()->GetQueuedCount(), 0);
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{"SaveModuleStates", "PrepareQuit"}));
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 0);
}

TEST_F(ApplicationObserverTest, AReceiverThatRefusesCancelsTheQuitAndTouchesNothing) {
    new Layout(log, "a", 0);
    new Layout(log, "b", 1);
    observer->Update(kQuit, nullptr, kApplication, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"MayQuit a"}));
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 2);
    EXPECT_EQ(IxMsgEventManager::Get()->GetQueuedCount(), 1);
    EXPECT_TRUE(plugin.calls.empty());
    ErrorUtils::PMSetGlobalErrorCode(0);
}

TEST_F(ApplicationObserverTest, OtherChangesAndProtocolsAreNotAQuit) {
    new Layout(log, "a", 0);
    observer->Update(kQuit, nullptr, 0x104, nullptr);
    observer->Update(0x134, nullptr, kApplication, nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(plugin.calls.empty());
}

TEST_F(ApplicationObserverTest, AttachedItHearsTheApplicationsQuit) {
    new Layout(log, "a", 0);
    observer->AutoAttach();
    InterfacePtr<ISubject> application(GetExecutionContextSession(), ISubject::kDefaultIID);
    ASSERT_TRUE(application);
    EXPECT_TRUE(application->IsAttached(observer.get(), kApplication, IObserver::kDefaultIID));
    application->Change(kQuit, kApplication, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"MayQuit a"}));
    observer->AutoDetach();
    EXPECT_FALSE(application->IsAttached(observer.get(), kApplication, IObserver::kDefaultIID));
    ErrorUtils::PMSetGlobalErrorCode(0);
}

// Answers the quit question as the test says at the time.
class Gate : public IxLayoutEventReceiver {
public:
    explicit Gate(const int32_t &answer) : m_answer(answer) {}
    int32_t MayQuit() override { return m_answer; }

private:
    const int32_t &m_answer;
};

TEST_F(ApplicationObserverTest, AQuitHandsTheDatabaseObserverBackToTheSessionDatabase) {
    // Registered with the session database as the start-up command does.
    InterfacePtr<ISessionDatabaseSource> workspace(GetExecutionContextSession(), ISessionDatabaseSource::kDefaultIID);
    ASSERT_TRUE(workspace);
    auto *session = static_cast<hostsim::HostDataBase *>(workspace->GetDataBase());
    ASSERT_NE(session, nullptr);
    InterfacePtr<IDatabaseObserver> records(
        static_cast<IDatabaseObserver *>(session->Instantiate(session->GetRootUID(), hostid::kInterface_AD030)));
    ASSERT_TRUE(records);
    const int32_t before = session->CountObservers();
    session->AttachObserver(records.get());
    ASSERT_EQ(session->CountObservers(), before + 1);

    int32_t answer = 0;
    new Gate(answer);
    // A cancelled quit leaves the plug-in running: its records still follow copies.
    observer->Update(kQuit, nullptr, kApplication, nullptr);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 2);
    EXPECT_EQ(session->CountObservers(), before + 1);
    ErrorUtils::PMSetGlobalErrorCode(0);

    answer = 1;
    observer->Update(kQuit, nullptr, kApplication, nullptr);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 0);
    EXPECT_EQ(session->CountObservers(), before);
    // A second quit finds nothing more to hand back.
    observer->Update(kQuit, nullptr, kApplication, nullptr);
    EXPECT_EQ(session->CountObservers(), before);
}

// The settings written at a quit, each as "section:key=value", and the sections chosen.
class RecordingConfig : public ZTWConfig {
public:
    std::vector<std::string> writes;
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    using ZTWConfig::GetString;
    int32_t GetString(const ZTWString &, ZTWString &out, const char16_t *fallback) override {
        out = ZTWString(fallback ? fallback : u"");
        return 0;
    }
    int32_t SetString(const ZTWString &key, const ZTWString &value) override {
        writes.push_back(Utf8(m_section) + ":" + Utf8(key) + "=" + Utf8(value));
        return 1;
    }
    static std::string Utf8(const ZTWString &text) { return ZTWStringToUTF8(text).GetText(); }
};

RecordingConfig *g_config = nullptr;
ZTWConfig *Config() {
    return g_config;
}

// A framework palette window: its class name names its section; saving its settings is noted.
class Palette : public IxWindow {
public:
    Palette(RecordingConfig &config, int32_t id, const char16_t *name)
        : IxWindow(-1, -1), m_config(config), m_id(id), m_name(name) {}
    int32_t GetWindowId() override { return m_id; }
    ZTWString GetClassName() override { return ZTWString(m_name); }
    void SaveSettings(ZTWConfig &config) override {
        m_config.writes.push_back("settings " + RecordingConfig::Utf8(config.GetSection()));
    }
    int32_t GetWindowKind() override { return 2; }
    int32_t IsShown() override { return 1; }

private:
    RecordingConfig &m_config;
    int32_t m_id;
    const char16_t *m_name;
};

TEST_F(ApplicationObserverTest, AQuitKeepsWhetherEachNamedPaletteWasShownAndTheSettingsOfTheShownOnes) {
    RecordingConfig config;
    g_config = &config;
    testsupport::ScopedSlot<InUIConfigHook> configSlot{InUIConfigSlot, &Config};
    InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IPanelMgr> panels(application ? application->QueryPanelMgr() : nullptr);
    ASSERT_TRUE(panels);
    InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(0x7F0035, IControlView::kDefaultIID)));
    ASSERT_TRUE(view);
    const WidgetID panel = view->GetWidgetID();
    panels->RegisterPanel(8, view.get(), 1, PMString(), 0, PMString("Main:&Window:P"), 0.0, 0x43504E53, 0xAD200, 0);
    ASSERT_TRUE(panels->IsPanelRegistered(panel));
    panels->ShowPanel(panel, 1);
    ASSERT_TRUE(panels->IsPanelShown(panel));

    IxWindowManager *windows = IxWindowManager::Get();
    ASSERT_NE(windows, nullptr);
    const int32_t before = windows->GetCount();
    // The palette of the registered panel, one the palette manager does not know, and one without
    // a section of its own.
    ASSERT_EQ(windows->AddWindow(new Palette(config, static_cast<int32_t>(panel), u"PalShown")), 0);
    ASSERT_EQ(windows->AddWindow(new Palette(config, static_cast<int32_t>(panel) + 1, u"PalUnknown")), 0);
    ASSERT_EQ(windows->AddWindow(new Palette(config, static_cast<int32_t>(panel) + 2, u"")), 0);

    observer->Update(kQuit, nullptr, kApplication, nullptr);
    EXPECT_EQ(config.writes, (std::vector<std::string>{"settings PalShown", "PalShown:Open=1", "PalUnknown:Open=0"}));

    // Hidden, the palette keeps only that it was closed.
    config.writes.clear();
    panels->HidePanel(panel);
    ASSERT_FALSE(panels->IsPanelShown(panel));
    observer->Update(kQuit, nullptr, kApplication, nullptr);
    EXPECT_EQ(config.writes, (std::vector<std::string>{"PalShown:Open=0", "PalUnknown:Open=0"}));

    // A refused quit writes nothing.
    config.writes.clear();
    new Layout(log, "no", 0);
    observer->Update(kQuit, nullptr, kApplication, nullptr);
    EXPECT_TRUE(config.writes.empty());
    ErrorUtils::PMSetGlobalErrorCode(0);

    while (windows->GetCount() > before)
        delete windows->RemoveAt(windows->GetCount() - 1);
    g_config = nullptr;
}

} // namespace in_application_observer_test
