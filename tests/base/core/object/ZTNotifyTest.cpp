/*
 * Drives nested progress notifications against a clock that the tests set by hand. Begin and End
 * raise and lower a level and lead to Show and Hide as long as the level lies within the show
 * level. Update passes its text on to Notify only when enough ticks have gone by, and then returns
 * Notify's answer. A recording subclass collects these calls, and the first tests pin down the
 * tick arithmetic on which the throttling rests.
 */
#include "base/core/object/ZTNotify.h"

#include "base/core/object/ZTTickCount.h"
#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt_notify_test {

class TestNotify : public ZTNotify {
public:
    int32_t Notify(const char *text, int16_t value) override {
        notified.push_back(std::string(text) + ":" + std::to_string(value));
        return answer;
    }
    int16_t GetShowLevel() override { return showLevel; }
    void Show(int32_t arg) override { shown.push_back(arg); }
    void Hide() override { ++hidden; }
    void SetHostBarFlag(int32_t flag) override { this->flag = flag; }
    int32_t WasCancelled() override { return 0; }

    // With 2, a third nested Begin shows nothing and its End hides nothing.
    int16_t showLevel = 2;
    int32_t answer = 0;
    int32_t flag = 0;
    std::vector<std::string> notified;
    std::vector<int32_t> shown;
    int hidden = 0;
};

// Ticks are ms / 5 * 3 / 10; this sets the millisecond clock to the first value of a tick.
void SetTicks(uint32_t ticks) {
    // Adding 2 before dividing by 3 rounds up to the smallest count of 5 ms steps that reaches the
    // tick. For tick 1 this is 12 / 3 = 4 steps, or 20 ms, and back again 4 * 3 / 10 = 1.
    psys::SetTickMillisecondsOverride((ticks * 10u + 2u) / 3u * 5u);
}

class ZTNotifyTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a clock frozen by SetTicks does not carry over into
    // the next test.
    void TearDown() override { psys::ClearTickMillisecondsOverride(); }
};

TEST_F(ZTNotifyTest, TickCountIsSixtyPerSecondInUnsignedSteps) {
    // Each division drops its remainder: 1004 ms give 200, then 600, then 60. Dividing by 5 first
    // keeps the product with 3 inside 32 bits even for the largest count.
    const struct {
        uint32_t ms;
        uint32_t ticks;
    } cases[] = {{0, 0},
                 {19, 0},
                 {20, 1},
                 {1000, 60},
                 {1004, 60},
                 {1005, 60},
                 {60000, 3600},
                 // 4294967295 / 5 = 858993459; * 3 = 2576980377; / 10 = 257698037
                 {4294967295u, 257698037u}};
    for (const auto &c : cases) {
        psys::SetTickMillisecondsOverride(c.ms);
        EXPECT_EQ(ZTTickCount(), c.ticks) << c.ms;
    }
    for (uint32_t t : {0u, 19u, 20u, 1000u, 257698000u}) {
        SetTicks(t);
        EXPECT_EQ(ZTTickCount(), t);
    }
}

// The uncut count goes on where the 32-bit one wraps, with the same arithmetic in 64 bits.
TEST_F(ZTNotifyTest, TheUncutTickCountGoesOnPastTheWrapOfTheMillisecondCounter) {
    const struct {
        uint64_t ms;
        uint64_t ticks;
        // The milliseconds are cut to 32 bits before the arithmetic, not the finished tick count:
        // 4294968296 ms leave 1000, hence 60 ticks.
        uint32_t cutTicks;
    } cases[] = {{1000, 60, 60},
                 {4294967295u, 257698037u, 257698037u},
                 // 4294968296 / 5 = 858993659; * 3 = 2576980977; / 10 = 257698097; cut: 1000 ms
                 {4294968296u, 257698097u, 60},
                 {1000000000000u, 60000000000u, static_cast<uint32_t>(1000000000000u % 4294967296u) / 5u * 3u / 10u}};
    for (const auto &c : cases) {
        psys::SetTickMilliseconds64Override(c.ms);
        EXPECT_EQ(ZTTickCount64(), c.ticks) << c.ms;
        EXPECT_EQ(ZTTickCount(), c.cutTicks) << c.ms;
    }
}

TEST_F(ZTNotifyTest, UpdateNotifiesAtOnceThenAtMostEveryTwentyTicks) {
    TestNotify n;
    SetTicks(1000);
    n.Begin(0);
    EXPECT_EQ(n.Update("a", 1), 0);
    EXPECT_EQ(n.notified.size(), 1u);
    SetTicks(1019);
    // Only 19 ticks have passed since the last notification, so Notify is not asked and Update
    // returns 0.
    EXPECT_EQ(n.Update("b", 2), 0);
    EXPECT_EQ(n.notified.size(), 1u);
    SetTicks(1020);
    n.answer = 7; // the user's cancel comes back from Update
    EXPECT_EQ(n.Update("c", 3), 7);
    EXPECT_EQ(n.notified, (std::vector<std::string>{"a:1", "c:3"}));
}

TEST_F(ZTNotifyTest, ShowArgumentDelaysTheFirstNotificationByASecond) {
    TestNotify n;
    SetTicks(5000);
    n.Begin(1);
    SetTicks(5059);
    // The answer is already 1 here, so the 0 returned at tick 5059 proves that Notify was not
    // called.
    n.answer = 1;
    EXPECT_EQ(n.Update("x", 0), 0);
    EXPECT_TRUE(n.notified.empty());
    SetTicks(5060);
    EXPECT_EQ(n.Update("x", 0), 1);
    EXPECT_EQ(n.notified.size(), 1u);
    // An inner level keeps the outer show argument and does not delay again.
    n.Begin(0);
    EXPECT_EQ(n.shown, (std::vector<int32_t>{1, 1}));
    // The clock still stands at 5060, where the last notification went out. This one passes only
    // because the inner Begin lifts the waiting time.
    EXPECT_EQ(n.Update("y", 0), 1);
    EXPECT_EQ(n.notified.size(), 2u);
}

TEST_F(ZTNotifyTest, LevelsShowAndHideWithinTheShowLevel) {
    TestNotify n;
    SetTicks(100);
    EXPECT_EQ(n.IsBusy(), 0);
    n.Begin(3);
    n.Begin(0);
    n.Begin(0);
    EXPECT_EQ(n.GetLevel(), 3);
    EXPECT_EQ(n.IsBusy(), 1);
    EXPECT_EQ(n.GetShowLevel(), 2);
    // The third Begin reaches level 3, above the show level of 2, so there are two entries. Both
    // carry the outermost argument 3, not the 0 of the inner call.
    EXPECT_EQ(n.shown, (std::vector<int32_t>{3, 3}));
    n.End();
    // This End leaves level 3, which was never shown; the next two leave shown levels and account
    // for the two Hide calls.
    EXPECT_EQ(n.hidden, 0);
    n.End();
    n.End();
    EXPECT_EQ(n.hidden, 2);
    EXPECT_EQ(n.IsBusy(), 0);
    n.End(); // idle: nothing happens
    EXPECT_EQ(n.hidden, 2);
    EXPECT_EQ(n.GetLevel(), 0);

    // A new outermost Begin takes its own show argument.
    n.Begin(0);
    EXPECT_EQ(n.shown.back(), 0);
}

TEST_F(ZTNotifyTest, EndMakesTheNextUpdateNotify) {
    TestNotify n;
    SetTicks(2000);
    n.Begin(0);
    n.Begin(0);
    EXPECT_EQ(n.Update("a", 0), 0);
    SetTicks(2005);
    n.End();
    // Only 5 ticks have passed since "a", fewer than the usual 20, but the End in between makes
    // this Update go through.
    EXPECT_EQ(n.Update("b", 0), 0);
    EXPECT_EQ(n.notified.size(), 2u);
}

TEST_F(ZTNotifyTest, ClockNearZeroDoesNotStallNotifications) {
    TestNotify n;
    // Tick 3 lies below the interval of 20. Setting the last notification back by 20 unsigned
    // ticks would wrap to 4294967279, and the next Update would seem to come far too early.
    SetTicks(3);
    n.Begin(0);
    EXPECT_EQ(n.Update("a", 0), 0);
    EXPECT_EQ(n.notified.size(), 1u);
    n.End();
    // Ending just after the clock's start must not push the last tick past the wrap.
    SetTicks(60);
    EXPECT_EQ(n.Update("b", 0), 0);
    EXPECT_EQ(n.notified.size(), 2u);
}

} // namespace zt_notify_test
