#include "host/document/observers/InApplicationObserver.h"

#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgEventReceiver.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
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

} // namespace in_application_observer_test
