/*
 * Checks how progress reports are thinned out by time. Recorder keeps what Deliver receives, while
 * the fixture sets the clock by hand, so the tests can place reports just before and right at the
 * due tick. In normal mode the wait runs from the last delivery, in the other from the tick set by
 * the owner.
 */
#include "base/core/misc/ZTProgressThrottle.h"

#include "base/core/object/ZTTickCount.h"
#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zt_progress_throttle_test {

class Recorder : public ZTProgressThrottle {
public:
    int32_t Deliver(const char *text, int16_t number) override {
        reports.emplace_back(text, number);
        // An unusual value shows that Report hands on the result of Deliver; a withheld report
        // returns 0.
        return 17;
    }
    std::vector<std::pair<std::string, int16_t>> reports;
};

class ZTProgressThrottleTest : public ::testing::Test {
protected:
    void TearDown() override { psys::ClearTickMillisecondsOverride(); }
    void At(uint32_t ms) { psys::SetTickMillisecondsOverride(ms); }
};

TEST_F(ZTProgressThrottleTest, NormalModeDeliversAtMostEveryHalfSecond) {
    Recorder r;
    At(100000);
    EXPECT_EQ(r.Report("first", 1), 17);
    At(100250); // a quarter of a second later
    EXPECT_EQ(r.Report("second", 2), 0);
    // At 60 ticks a second, 490 ms are 29.4 ticks and count as 29, one short of the half second.
    At(100490); // 29 ticks
    EXPECT_EQ(r.Report("third", 3), 0);
    At(100500); // 30 ticks
    EXPECT_EQ(r.Report("fourth", 0x12345), 17);
    ASSERT_EQ(r.reports.size(), 2u);
    EXPECT_EQ(r.reports[0].first, "first");
    EXPECT_EQ(r.reports[1].first, "fourth");
    EXPECT_EQ(r.reports[1].second, int16_t(0x2345)); // passed on as 16 bits
}

TEST_F(ZTProgressThrottleTest, OtherModeWaitsASecondAfterTheOwnersTick) {
    Recorder r;
    r.SetMode(1);
    At(200000);
    r.SetOwnerTick(ZTTickCount());
    EXPECT_EQ(r.Report("early", 1), 0);
    At(200990); // 59 ticks
    EXPECT_EQ(r.Report("still early", 2), 0);
    At(201000); // 60 ticks
    EXPECT_EQ(r.Report("due", 3), 17);
    // Only the owner's tick counts in this mode, not the last report.
    At(201010);
    EXPECT_EQ(r.Report("again", 4), 17);
    EXPECT_EQ(r.GetLastTick(), ZTTickCount());
    ASSERT_EQ(r.reports.size(), 2u);
    EXPECT_EQ(r.reports[0].first, "due");
}

} // namespace zt_progress_throttle_test
