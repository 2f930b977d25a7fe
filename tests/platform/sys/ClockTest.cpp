/*
 * Checks the tick counter and the wall clock, both with pinned values and running freely. An
 * override set through psys stays in force for later reads until it is cleared, so the fixture
 * clears both kinds after each test. Local time also depends on the TZ variable, which a scoped
 * helper changes and restores around each case.
 */
#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace clock_test {

// Sets TZ for one test and puts the previous value back.
class ScopedTz {
public:
    explicit ScopedTz(const char *tz) {
        // The text is copied before setenv runs, since the pointer from getenv may no longer be
        // valid afterwards; m_had tells an unset variable from an empty one.
        const char *old = std::getenv("TZ");
        m_had = old != nullptr;
        if (old)
            m_old = old;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again; the destructor needs the same call after it has put
        // the old value back.
        tzset();
    }
    ~ScopedTz() {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    std::string m_old;
};

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        psys::ClearTickMillisecondsOverride();
        psys::ClearWallClockOverride();
    }
};

TEST_F(ClockTest, TickOverridePinsTheCounterUntilCleared) {
    psys::SetTickMillisecondsOverride(4294967295u);
    EXPECT_EQ(psys::TickMilliseconds(), 4294967295u);
    psys::SetTickMillisecondsOverride(7);
    EXPECT_EQ(psys::TickMilliseconds(), 7u);
    // Past the wrap the uncut counter goes on; the 32-bit reading is its low half.
    psys::SetTickMilliseconds64Override(4294967296u + 5u);
    EXPECT_EQ(psys::TickMilliseconds64(), 4294967301u);
    EXPECT_EQ(psys::TickMilliseconds(), 5u);
    // The narrow override replaces the wide one too; no high half is left over from before.
    psys::SetTickMillisecondsOverride(9);
    EXPECT_EQ(psys::TickMilliseconds64(), 9u);
    psys::ClearTickMillisecondsOverride();
    // The wide reads enclose the narrow ones, so both spans contain the whole sleep. The upper
    // bound of a minute is loose enough for a busy machine and still catches a wrong unit.
    const uint64_t wideA = psys::TickMilliseconds64();
    const uint32_t a = psys::TickMilliseconds();
    psys::SleepMilliseconds(15);
    const uint32_t b = psys::TickMilliseconds();
    const uint64_t wideB = psys::TickMilliseconds64();
    EXPECT_GE(wideB - wideA, 15u);
    EXPECT_LT(wideB - wideA, 60000u);
    // Unsigned difference, so that a wrap between the two reads still counts forward.
    EXPECT_GE(b - a, 15u);
    EXPECT_LT(b - a, 60000u);
}

TEST_F(ClockTest, LocalTimeFollowsTheZoneOfTheWallClock) {
    struct Case {
        const char *tz;
        int64_t seconds;
        int32_t ms;
        int32_t year, month, day, hour, minute, second, dayOfWeek;
    };
    // Days of the week count from Sunday as 0, so 1970-01-01, a Thursday, is 4. The last two rows
    // are the same instant, 11:00 UTC, read as 12:00 in Berlin and 06:00 in New York.
    const Case cases[] = {
        {"UTC", 0, 0, 1970, 1, 1, 0, 0, 0, 4},
        {"UTC", 1784113200, 999, 2026, 7, 15, 11, 0, 0, 3},
        {"Europe/Berlin", 1784113200, 5, 2026, 7, 15, 13, 0, 0, 3},   // summer time, UTC+2
        {"Europe/Berlin", 1768474800, 250, 2026, 1, 15, 12, 0, 0, 4}, // winter time, UTC+1
        {"America/New_York", 1768474800, 1, 2026, 1, 15, 6, 0, 0, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + std::to_string(c.seconds));
        // Lives for one round of the loop, so the zone is restored before the next case sets its
        // own.
        ScopedTz tz(c.tz);
        psys::SetWallClockOverride(c.seconds, c.ms);
        EXPECT_EQ(psys::SecondsSince1970(), c.seconds);
        psys::LocalClockTime t;
        ASSERT_TRUE(psys::GetLocalClockTime(t));
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.month, c.month);
        EXPECT_EQ(t.day, c.day);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
        EXPECT_EQ(t.second, c.second);
        EXPECT_EQ(t.millisecond, c.ms);
        EXPECT_EQ(t.dayOfWeek, c.dayOfWeek);
    }
}

TEST_F(ClockTest, UnpinnedWallClockIsTheSystemTime) {
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    // Read between two readings of the system clock, which bound it whatever the time is.
    const int64_t now = psys::SecondsSince1970();
    const int64_t after = static_cast<int64_t>(std::time(nullptr));
    // std::time reads the coarse clock, which may lag the precise one by a tick across a second.
    EXPECT_GE(now, before);
    EXPECT_LE(now, after + 1);
    psys::LocalClockTime t;
    ASSERT_TRUE(psys::GetLocalClockTime(t));
    EXPECT_GE(t.millisecond, 0);
    EXPECT_LE(t.millisecond, 999);
    EXPECT_GE(t.year, 2024);
}

} // namespace clock_test
