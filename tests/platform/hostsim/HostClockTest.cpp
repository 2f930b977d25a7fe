#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/sdk/CIdleTask.h"
#include "platform/sys/Clock.h"
#include "tests/support/HostDriver.h"

namespace host_clock_test {

// The host exports its clock; the platform layer (this executable's copy here, a plug-in's own
// copy in the host program) follows the idle pump's virtual clock: the tick counter, the wall
// clock and the local time move with each pass, and a sleep moves the clock instead of waiting.
TEST(HostClock, ThePlatformClockFollowsTheVirtualClockOfTheHost) {
    const char *oldTz = std::getenv("TZ");
    const std::optional<std::string> savedTz = oldTz ? std::optional<std::string>(oldTz) : std::nullopt;
    setenv("TZ", "UTC0", 1);
    tzset();
    {
        testsupport::HostDriver host;
        ASSERT_NE(psys::FindHostClock(), nullptr) << "the test executable exports the host's clock";
        // On the real clock the platform layer reads the system.
        EXPECT_LE(std::llabs(psys::SecondsSince1970() - static_cast<int64_t>(std::time(nullptr))), 5);

        host.RunIdle();
        hostsim::IdlePump &pump = hostsim::IdlePump::Get();
        pump.SetVirtualWallClock(1700000000); // 2023-11-14 22:13:20 UTC
        EXPECT_EQ(psys::TickMilliseconds(), 0u);
        EXPECT_EQ(psys::SecondsSince1970(), 1700000000);
        host.RunIdle(300250);
        EXPECT_EQ(psys::TickMilliseconds(), 300250u);
        EXPECT_EQ(psys::SecondsSince1970(), 1700000300);
        psys::LocalClockTime local;
        ASSERT_TRUE(psys::GetLocalClockTime(local));
        EXPECT_EQ(local.hour, 22);
        EXPECT_EQ(local.minute, 18);
        EXPECT_EQ(local.second, 20);
        EXPECT_EQ(local.millisecond, 250);

        psys::SleepMilliseconds(2000);
        EXPECT_EQ(pump.Now(), 302250u) << "the sleep moved the host's clock on";
        EXPECT_EQ(psys::TickMilliseconds(), 302250u);
        EXPECT_EQ(psys::SecondsSince1970(), 1700000302);

        // A pin still wins over the host.
        psys::SetTickMillisecondsOverride(7);
        psys::SetWallClockOverride(86400, 0);
        EXPECT_EQ(psys::TickMilliseconds(), 7u);
        EXPECT_EQ(psys::SecondsSince1970(), 86400);
        psys::ClearTickMillisecondsOverride();
        psys::ClearWallClockOverride();
        EXPECT_EQ(psys::TickMilliseconds(), 302250u);
    }
    // The session ended with its pump: the system's time again.
    EXPECT_LE(std::llabs(psys::SecondsSince1970() - static_cast<int64_t>(std::time(nullptr))), 5);
    if (savedTz)
        setenv("TZ", savedTz->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// A task that asks for the interval it is given; the pump holds it through a boss that lives on
// the test's stack.
class AskingTask final : public CIdleTask {
public:
    struct Boss final : IPMUnknown {
        IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
        void AddRef() const override {}
        void Release() const override {}
    };
    AskingTask(Boss &boss, uint32_t ask) : CIdleTask(&boss), fAsk(ask) {}
    uint32_t RunTask(uint32_t, IdleTimer *) override {
        ++runs;
        return fAsk;
    }
    const char *TaskName() const override { return "AskingTask"; }
    int32_t runs = 0;

private:
    uint32_t fAsk;
};

// The host program's wait before its next pass on the real clock: until the earliest task is
// due, counted from the start of the pass that ran it, and never past the idle interval after
// that start; a pass that took longer than either waits no more.
TEST(HostClock, TheNextPassIsDueWhenATaskAskedFromTheStartOfThePassThatRanIt) {
    struct Case {
        const char *what;
        std::vector<uint32_t> asks; // each task's interval; empty for no task
        uint64_t passTook;          // milliseconds the pass's work took
        uint64_t interval;          // the host's idle interval
        uint64_t wait;              // what the host waits after the pass
    };
    const Case cases[] = {
        {"no task: the idle interval from the pass's start", {}, 30, 500, 470},
        {"the task's 500 ms from the start of its run, not after the pass", {500}, 120, 500, 380},
        {"a longer idle interval waits for the task", {500}, 120, 2000, 380},
        {"a shorter idle interval wakes the host before the task", {500}, 20, 100, 80},
        {"the earliest of two tasks", {500, 200}, 50, 1000, 150},
        {"a task that asks to run again at once", {500, 0}, 10, 500, 0},
        {"a pass longer than the task's interval", {500}, 650, 500, 0},
        {"a task that said not now keeps the idle interval", {0xFFFFFFFEu}, 40, 500, 460},
    };
    testsupport::HostDriver host;
    host.RunIdle();
    hostsim::IdlePump &pump = hostsim::IdlePump::Get();
    ASSERT_EQ(pump.CountTasks(), 0u) << "the cases' tasks are the only ones";
    for (const Case &c : cases) {
        std::vector<AskingTask::Boss> bosses(c.asks.size());
        std::vector<std::unique_ptr<AskingTask>> tasks;
        for (size_t i = 0; i < c.asks.size(); ++i) {
            tasks.push_back(std::make_unique<AskingTask>(bosses[i], c.asks[i]));
            pump.Install(tasks.back().get(), 0);
        }
        const uint64_t passStart = pump.Now();
        EXPECT_EQ(pump.RunIdle(), static_cast<int32_t>(c.asks.size())) << c.what;
        // The work of the pass takes time.
        pump.Advance(c.passTook);
        EXPECT_EQ(pump.MillisecondsToNextPass(passStart, c.interval), c.wait) << c.what;
        // Waited that long, the next pass runs every task that was due by then, and only those.
        pump.Advance(c.wait);
        const uint64_t now = pump.Now();
        int32_t due = 0;
        for (uint32_t ask : c.asks)
            due += passStart + ask <= now ? 1 : 0;
        EXPECT_EQ(pump.RunIdle(), due) << c.what;
        for (const auto &task : tasks)
            pump.Uninstall(task.get());
    }
}

// A task that answered "when the flags change" is left alone by the passes, however long, until
// the application flags change; setting the same flags again wakes nothing.
TEST(HostClock, ATaskWaitingForTheFlagsRunsAgainOnceTheyChange) {
    testsupport::HostDriver host;
    host.RunIdle();
    hostsim::IdlePump &pump = hostsim::IdlePump::Get();
    AskingTask::Boss boss;
    AskingTask task(boss, kIdleOnFlagChange);
    pump.Install(&task, 0);
    const uint32_t flags = pump.GetApplicationFlags();
    EXPECT_EQ(pump.RunIdle(), 1);
    EXPECT_EQ(host.RunIdle(60 * 60 * 1000), 0) << "an hour on";
    pump.SetApplicationFlags(flags);
    EXPECT_EQ(pump.RunIdle(), 0) << "the same flags";
    pump.SetApplicationFlags(flags | kAppFlagBusy);
    EXPECT_EQ(pump.RunIdle(), 1) << "busy";
    pump.SetApplicationFlags(flags);
    EXPECT_EQ(pump.RunIdle(), 1) << "no longer busy";
    EXPECT_EQ(task.runs, 3);
    pump.Uninstall(&task);
}

} // namespace host_clock_test
