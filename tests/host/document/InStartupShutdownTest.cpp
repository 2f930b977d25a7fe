/*
 * Drives the start-up service and the idle task on a simulated host and checks what they call, in
 * which order, and what stops them. The fixture's recording plug-in logs its calls by name and
 * answers with results a test can set, while an alert recorder keeps the messages meant for the
 * user. Tests call the service or the task directly, or let the host's pump run them through
 * RunIdle. Tool and idle receivers take part merely by being constructed: nothing here hands them
 * to a manager, so the order of the new expressions is the order in which they are called.
 */
#include "host/document/startup/InIdleTask.h"
#include "host/document/startup/InStartupShutdown.h"

#include "host/core/InUIUtils.h"
#include "ix/core/IxIdleEventManager.h"
#include "ix/core/IxIdleEventReceiver.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/core/IxToolEventReceiver.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/sdk/AcquireWaitCursor.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_startup_shutdown_test {

using hosttest::AlertHookRecorder;
using hosttest::RecordingPlugin;

constexpr ClassID kStartupBoss = 0xAD1F0;

// A started host with the plug-in's classes and the framework's slots; the start-up service is made
// as the host makes it after a load.
class StartupTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, which is why the tests use
    // service without checking it again.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        service.reset(
            static_cast<IStartupShutdownService *>(CreateObject(kStartupBoss, IStartupShutdownService::kDefaultIID)));
        ASSERT_TRUE(service);
    }
    void TearDown() override { service.reset(); }

    size_t CountIdleTasks() { return hostsim::IdlePump::Get().CountTasks(); }
    int32_t Count(const std::string &call) {
        return static_cast<int32_t>(std::count(plugin.calls.begin(), plugin.calls.end(), call));
    }

    // Members are destroyed in reverse order, so host outlives the slots, the recorders and the
    // plug-in declared after it. Keep it first when adding members.
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    AlertHookRecorder alerts;
    RecordingPlugin plugin;
    InterfacePtr<IStartupShutdownService> service;
};

// Logs its number before it returns the scripted result, so a receiver that fails still shows up
// in the log. The log is held by reference and has to outlive the receiver.
class RecordingTools : public IxToolEventReceiver {
public:
    RecordingTools(std::vector<int> &log, int number, int32_t result)
        : m_log(log), m_number(number), m_result(result) {}
    int32_t RegisterTools() override {
        m_log.push_back(m_number);
        return m_result;
    }
    int32_t PrepareTool(int32_t, IxBox &) override { return 0; }
    void ToolItemCreated(const IxUIDRef &, int32_t, const IxUIDRef &) override {}

private:
    std::vector<int> &m_log;
    int m_number;
    int32_t m_result;
};

TEST_F(StartupTest, TheStartStepsRunInOrderAndTheStartupCommandOnTheNextPump) {
    // Locale 11 is expected to reach the plug-in as 6 in both numbers of the recorded pair, and
    // GetLanguage must answer with the same 6 afterwards.
    host.Host().SetUserInterfaceLocale(PMLocaleId(11));
    service->Startup();
    EXPECT_EQ(plugin.calls,
              (std::vector<std::string>{"Startup", "StartHook", "SetLanguage", "CreatePalettes", "LoadModuleStates"}));
    EXPECT_EQ(plugin.languages, (std::vector<std::pair<int32_t, int32_t>>{{6, 6}}));
    EXPECT_EQ(plugin.GetLanguage(), 6);
    EXPECT_TRUE(AlertHookRecorder::Questions().empty());
    EXPECT_EQ(CountIdleTasks(), 1u);
    // Scheduled, not run: the start-up command runs when the host next runs scheduled commands.
    EXPECT_EQ(Count("InitVersion"), 0);
    host.RunIdle();
    EXPECT_EQ(Count("InitVersion"), 1);
    // Another 1000 ms bring no second InitVersion: the scheduled command is used up by its first
    // run.
    host.RunIdle(1000);
    EXPECT_EQ(Count("InitVersion"), 1);

    service->Shutdown();
    EXPECT_EQ(CountIdleTasks(), 0u);
    EXPECT_EQ(plugin.calls.back(), "Shutdown");
}

TEST_F(StartupTest, ShutdownTakesTheWaitCursorAway) {
    // The live count is shared by the whole process, so the test compares with the value found
    // here and does not assume zero.
    const int32_t before = AcquireWaitCursor::GetLiveCount();
    service->Startup();
    EXPECT_EQ(InUIUtils::SetWaitCursor(1), 0);
    EXPECT_EQ(AcquireWaitCursor::GetLiveCount(), before + 1);
    // Nobody calls SetWaitCursor to take the cursor back, so the drop to the old count comes from
    // Shutdown alone.
    service->Shutdown();
    EXPECT_EQ(AcquireWaitCursor::GetLiveCount(), before);
}

TEST_F(StartupTest, TheStartupCommandIsNamedForTheHostAndLetsThePluginLoadItsConfiguration) {
    // The command is made straight from its class, without Startup, so InitVersion is the one call
    // that may be recorded.
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(0xAD029));
    ASSERT_TRUE(command);
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), 0);
    EXPECT_EQ(command->GetName().GetUTF8String(), "0xAD000kStartupCmdKey");
    EXPECT_FALSE(command->GetName().IsTranslatable());
    EXPECT_EQ(plugin.calls, (std::vector<std::string>{"InitVersion"}));
}

TEST_F(StartupTest, AFailingStepStopsTheStartWithOneErrorAlert) {
    const std::string steps[] = {"Startup", "StartHook", "SetLanguage", "CreatePalettes"};
    for (size_t failing = 0; failing < std::size(steps); ++failing) {
        SCOPED_TRACE(steps[failing]);
        // All four rounds share one fixture. Clearing the results makes the step that failed in
        // the previous round succeed again, and clearing the calls and questions keeps the counts
        // below per round.
        plugin.calls.clear();
        plugin.results.clear();
        AlertHookRecorder::Questions().clear();
        plugin.results[steps[failing]] = 0x90005;
        service->Startup();
        // The failing step itself is still called, hence the + 1: for failing = 2 the range holds
        // Startup, StartHook and SetLanguage, but not CreatePalettes.
        std::vector<std::string> expected(steps, steps + failing + 1);
        EXPECT_EQ(plugin.calls, expected);
        ASSERT_EQ(AlertHookRecorder::Questions().size(), 1u);
        EXPECT_EQ(AlertHookRecorder::Questions()[0].buttons, IxAlertOk);
        EXPECT_EQ(AlertHookRecorder::Questions()[0].icon, 2);
        // No idle task, no start-up command.
        EXPECT_EQ(CountIdleTasks(), 0u);
        host.RunIdle(1000);
        EXPECT_EQ(Count("InitVersion"), 0);
    }
}

TEST_F(StartupTest, ToolDeclarationStopsAtTheFirstReceiverThatFails) {
    std::vector<int> declared;
    new RecordingTools(declared, 1, 0);
    // The failing receiver sits in the middle, so the log {1, 2} shows both that the first success
    // lets the walk go on and that number 3 is not asked after the error.
    new RecordingTools(declared, 2, 0x70019);
    new RecordingTools(declared, 3, 0);
    service->Startup();
    EXPECT_EQ(declared, (std::vector<int>{1, 2}));
    EXPECT_EQ(AlertHookRecorder::Questions().size(), 1u);
    EXPECT_EQ(CountIdleTasks(), 0u);
    EXPECT_EQ(Count("LoadModuleStates"), 0);
}

TEST_F(StartupTest, WithoutPluginObjectTheStartEndsSilently) {
    // The slot must be empty before bare is constructed, because bare is meant to end up without
    // an implementation; the ASSERT below confirms it.
    testsupport::ScopedSlot<IxPluginHost> none(IxPluginHostSlot);
    RecordingPlugin bare;
    ASSERT_EQ(bare.GetImpl(), nullptr);
    service->Startup();
    EXPECT_TRUE(bare.calls.empty());
    EXPECT_TRUE(AlertHookRecorder::Questions().empty());
    EXPECT_EQ(CountIdleTasks(), 0u);
    // Shutdown has to cope with a start that ended early, again without reaching the plug-in.
    service->Shutdown();
    EXPECT_TRUE(bare.calls.empty());
}

class CountingIdle : public IxIdleEventReceiver {
public:
    explicit CountingIdle(std::vector<std::string> &log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void OnIdle() override {
        // The name is logged before action runs, because an action may delete this receiver.
        m_log.push_back(m_name);
        if (action)
            action(this);
    }
    std::function<void(CountingIdle *)> action;

private:
    std::vector<std::string> &m_log;
    std::string m_name;
};

TEST_F(StartupTest, TheIdleTaskCallsEveryIdleReceiverOnceEvery500Milliseconds) {
    std::vector<std::string> log;
    new CountingIdle(log, "a");
    new CountingIdle(log, "b");
    InterfacePtr<IIdleTask> idle(GetExecutionContextSession(), IIdleTask::kDefaultIID);
    ASSERT_TRUE(idle);
    EXPECT_STREQ(idle->TaskName(), "InIdleTask");
    EXPECT_EQ(idle->RunTask(0, nullptr), 500u);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // The busy flag: not now, and nobody is called.
    EXPECT_EQ(idle->RunTask(0x10, nullptr), 0xFFFFFFFEu);
    // The flag is tested as a bit: 0x11 carries another bit beside 0x10 and is refused just the
    // same.
    EXPECT_EQ(idle->RunTask(0x11, nullptr), 0xFFFFFFFEu);
    EXPECT_EQ(log.size(), 2u);
    // Through the host's pump: installed at start, due at once, then every 500 ms.
    service->Startup();
    log.clear();
    host.RunIdle();
    EXPECT_EQ(log.size(), 2u);
    // 499 ms after the last run is one too few; the single millisecond that follows completes 500,
    // and the log grows from 2 to 4.
    host.RunIdle(499);
    EXPECT_EQ(log.size(), 2u);
    host.RunIdle(1);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(StartupTest, ANestedIdleRunDoesNothing) {
    std::vector<std::string> log;
    InterfacePtr<IIdleTask> idle(GetExecutionContextSession(), IIdleTask::kDefaultIID);
    ASSERT_TRUE(idle);
    auto *modal = new CountingIdle(log, "modal");
    new CountingIdle(log, "next");
    uint32_t nested = 0;
    // Starts the task again from inside its own run. Without a guard the inner run would call
    // modal again and recurse without end; instead it must return the usual 500 and leave the log
    // untouched.
    modal->action = [&](CountingIdle *) { nested = idle->RunTask(0, nullptr); };
    EXPECT_EQ(idle->RunTask(0, nullptr), 500u);
    EXPECT_EQ(nested, 500u);
    EXPECT_EQ(log, (std::vector<std::string>{"modal", "next"}));
    // The running flag is cleared again: the next run calls both.
    modal->action = nullptr;
    (void)idle->RunTask(0, nullptr);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(StartupTest, AReceiverLeavingDuringItsIdleCallDoesNotRunPastTheList) {
    std::vector<std::string> log;
    auto *leaving = new CountingIdle(log, "leaving");
    new CountingIdle(log, "skipped once");
    new CountingIdle(log, "last");
    // The expected log fits a walk by position: once "leaving" is gone from position 0, "skipped
    // once" moves up into it and "last" stands at position 1, which is asked next. A loop bound
    // read once before the walk would reach for position 2, past the end.
    leaving->action = [](CountingIdle *self) { delete self; };
    InterfacePtr<IIdleTask> idle(GetExecutionContextSession(), IIdleTask::kDefaultIID);
    EXPECT_EQ(idle->RunTask(0, nullptr), 500u);
    EXPECT_EQ(log, (std::vector<std::string>{"leaving", "last"}));
    log.clear();
    (void)idle->RunTask(0, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"skipped once", "last"}));
}

TEST_F(StartupTest, ADisabledIdleManagerCallsNobody) {
    std::vector<std::string> log;
    new CountingIdle(log, "a");
    IxIdleEventManager *manager = IxIdleEventManager::Get();
    ASSERT_NE(manager, nullptr);
    (void)manager->SetEnabled(0);
    InterfacePtr<IIdleTask> idle(GetExecutionContextSession(), IIdleTask::kDefaultIID);
    // The task still asks to be run again in 500 ms, so it stays scheduled while the manager is
    // disabled.
    EXPECT_EQ(idle->RunTask(0, nullptr), 500u);
    EXPECT_TRUE(log.empty());
}

} // namespace in_startup_shutdown_test
