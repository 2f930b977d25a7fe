#include "host/document/observers/InApplicationObserver.h"

#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgEventReceiver.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDatabaseObserver.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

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

} // namespace in_application_observer_test
