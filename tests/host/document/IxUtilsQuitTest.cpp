// The plug-in asks the host application to quit: the host's quit receivers are asked at once
// and may refuse; the quit itself waits for the application loop.
#include "ix/core/IxUtils.h"

#include <string>
#include <vector>

#include "host/core/IxPluginImpl.h"
#include "host/document/observers/InApplicationObserver.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "platform/hostsim/model/documents/HostQuit.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace ix_utils_quit_test {

using hosttest::RecordingPlugin;

constexpr ClassID kStartupBoss = 0xAD1F0;

class Gate : public IxLayoutEventReceiver {
public:
    explicit Gate(const int32_t &answer) : m_answer(answer) {}
    int32_t MayQuit() override {
        ++asked;
        return m_answer;
    }
    int32_t asked = 0;

private:
    const int32_t &m_answer;
};

// The plug-in's application observer attached to the session, as the start-up service leaves it.
class IxUtilsQuitTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        observer.reset(static_cast<IObserver *>(CreateObject(kStartupBoss, IObserver::kDefaultIID)));
        ASSERT_TRUE(observer);
        observer->AutoAttach();
        plugin.calls.clear();
    }
    void TearDown() override {
        observer->AutoDetach();
        observer.reset();
        hostsim::HostQuit::Reset();
        ErrorUtils::PMSetGlobalErrorCode(0);
    }

    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    RecordingPlugin plugin;
    InterfacePtr<IObserver> observer;
};

TEST_F(IxUtilsQuitTest, TheReceiversDecideAndAnAgreedQuitWaitsForTheApplicationLoop) {
    int32_t answer = 0;
    auto *gate = new Gate(answer);
    EXPECT_EQ(IxUtils::QuitApplication(), 0);
    EXPECT_EQ(gate->asked, 1);
    EXPECT_FALSE(hostsim::HostQuit::IsPending());
    EXPECT_TRUE(plugin.calls.empty());
    EXPECT_FALSE(hostsim::HostQuit::RunPending());

    answer = 1;
    EXPECT_EQ(IxUtils::QuitApplication(), 1);
    EXPECT_EQ(gate->asked, 2);
    EXPECT_TRUE(hostsim::HostQuit::IsPending());
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{"SaveModuleStates", "PrepareQuit"}));
}

TEST_F(IxUtilsQuitTest, WithoutThePlugInsImplementationNothingIsAsked) {
    int32_t answer = 1;
    auto *gate = new Gate(answer);
    slots.plugin.Clear();
    EXPECT_EQ(IxUtils::QuitApplication(), 0);
    EXPECT_EQ(gate->asked, 0);
    EXPECT_FALSE(hostsim::HostQuit::IsPending());
    // Back before the plug-in object goes, so that it can free its implementation.
    slots.plugin.Fill(IxPluginImplRoutines);
}

} // namespace ix_utils_quit_test
