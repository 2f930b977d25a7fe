#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/hostsim/cmd/IdlePump.h"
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

} // namespace host_clock_test
