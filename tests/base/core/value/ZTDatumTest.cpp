/*
 * Checks the date value itself: its null forms, field validation, day numbers, date arithmetic,
 * week numbers, ordering and clock access. Most cases are rows of a table, run on a fresh value or
 * a copy and compared through Fields, which reads the getters directly. Two tests instead walk
 * long runs of consecutive days to cover month ends and leap years. A refused operation is
 * expected to return DAT_INVAL and leave the null value 1900-01-01 00:00:00. The DatumEnv in each
 * test fixes zone and locale, so results do not depend on the machine.
 */
#include "base/core/value/ZTDatum.h"

#include "base/core/object/ZTErrors.h"
#include "ZTDatumTestEnv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

namespace zt_datum_test {

using datumtest::DatumEnv;
using datumtest::Fields;
using datumtest::Make;

// IsNull looks at the date alone and accepts two days, 1899-12-31 and 1900-01-01, at any time of
// day. IsNullDateTime is narrower and holds just for 1900-01-01 00:00:00, so 1900-01-01 00:00:01
// is null by the first test and not by the second.
TEST(ZTDatumNull, NewValueAndBothNullForms) {
    DatumEnv env;
    ZTDatum v;
    EXPECT_EQ(Fields(v), "1900-01-01 00:00:00");
    EXPECT_TRUE(v.IsNull());
    EXPECT_TRUE(v.IsNullDateTime());

    const struct {
        ZTDatum value;
        bool isNull, isNullDateTime;
    } cases[] = {
        {Make(1900, 1, 1, 0, 0, 0), true, true},     {Make(1900, 1, 1, 0, 0, 1), true, false},
        {Make(1900, 1, 1, 23, 59, 59), true, false}, {Make(1899, 12, 31, 0, 0, 0), true, false},
        {Make(1899, 12, 31, 13, 0, 0), true, false}, {Make(1900, 1, 2), false, false},
        {Make(1899, 12, 30), false, false},          {Make(2000, 1, 1), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Fields(c.value));
        EXPECT_EQ(c.value.IsNull(), c.isNull);
        EXPECT_EQ(c.value.IsNullDateTime(), c.isNullDateTime);
    }
    ZTDatum w = Make(2026, 12, 15, 21, 54, 6);
    w.SetNull();
    EXPECT_TRUE(w.IsNullDateTime());
}

// Valid years run from 1753 to 9999, and the day is checked against the length of its month: 29
// February passes in 2000 and 2024 but not in 1900 or 2100, which are no leap years. Second 60,
// which a tm may hold for a leap second, is refused.
TEST(ZTDatumFields, SetFromTmValidatesEveryField) {
    DatumEnv env;
    const struct {
        int32_t y, mo, d, h, mi, s; // month 0-11 as in tm
        bool ok;
    } cases[] = {
        {1753, 0, 1, 0, 0, 0, true},   {9999, 11, 31, 23, 59, 59, true}, {2024, 1, 29, 0, 0, 0, true},
        {2000, 1, 29, 0, 0, 0, true},  {1752, 11, 31, 0, 0, 0, false},   {10000, 0, 1, 0, 0, 0, false},
        {2026, -1, 1, 0, 0, 0, false}, {2026, 12, 1, 0, 0, 0, false},    {2026, 0, 0, 0, 0, 0, false},
        {2026, 0, 32, 0, 0, 0, false}, {1900, 1, 29, 0, 0, 0, false},    {2100, 1, 29, 0, 0, 0, false},
        {2026, 3, 31, 0, 0, 0, false}, {2026, 0, 1, 24, 0, 0, false},    {2026, 0, 1, -1, 0, 0, false},
        {2026, 0, 1, 0, 60, 0, false}, {2026, 0, 1, 0, 0, 60, false},    {2026, 0, 1, 0, 0, -1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "/" + std::to_string(c.mo) + "/" + std::to_string(c.d));
        // Starts from a value that is not null, so that a refused call visibly resets it instead
        // of leaving the old date.
        ZTDatum v = Make(2026, 12, 15, 21, 54, 6);
        tm t{};
        t.tm_year = c.y - 1900;
        t.tm_mon = c.mo;
        t.tm_mday = c.d;
        t.tm_hour = c.h;
        t.tm_min = c.mi;
        t.tm_sec = c.s;
        const int32_t rc = v.SetFromTm(t);
        if (c.ok) {
            EXPECT_EQ(rc, 0);
            tm back;
            // The fill pattern exposes any field ToTm would leave unwritten. Weekday, day of year
            // and the daylight flag come back as 0 whatever the date, so code that needs them has
            // to work them out itself.
            std::memset(&back, 0x55, sizeof back);
            v.ToTm(back);
            EXPECT_EQ(back.tm_year, t.tm_year);
            EXPECT_EQ(back.tm_mon, t.tm_mon);
            EXPECT_EQ(back.tm_mday, t.tm_mday);
            EXPECT_EQ(back.tm_hour, t.tm_hour);
            EXPECT_EQ(back.tm_min, t.tm_min);
            EXPECT_EQ(back.tm_sec, t.tm_sec);
            EXPECT_EQ(back.tm_wday, 0);
            EXPECT_EQ(back.tm_yday, 0);
            EXPECT_EQ(back.tm_isdst, 0);
        } else {
            EXPECT_EQ(rc, ZTErr::DAT_INVAL);
            EXPECT_TRUE(v.IsNullDateTime());
        }
    }
}

// Day 0 is Monday, 1 January 1900, and earlier dates are negative. 2000-01-01 is 100 * 365 + 24
// leap days = 36524, since 1900 had no 29 February; 31 + 29 days later, 1 March is 36584. The
// weekday counts from Sunday as 0 and equals (number + 1) modulo 7, taken as non-negative: 36525
// leaves 6, a Saturday.
TEST(ZTDatumDays, DayNumbersOfKnownDates) {
    DatumEnv env;
    const struct {
        int32_t y, mo, d;
        int32_t dayNumber;
        int32_t weekday;
    } cases[] = {
        {1900, 1, 1, 0, 1},      {1899, 12, 31, -1, 0},    {1901, 1, 1, 365, 2},
        {1753, 1, 1, -53690, 1}, {2000, 1, 1, 36524, 6},   {2000, 3, 1, 36584, 3},
        {2100, 1, 1, 73049, 5},  {2026, 12, 15, 46369, 2}, {9999, 12, 31, 2958463, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d));
        // The time of 17:00 must not affect the day number or the weekday.
        const ZTDatum v = Make(c.y, c.mo, c.d, 17, 0, 0);
        EXPECT_EQ(v.GetDayNumber(), c.dayNumber);
        EXPECT_EQ(v.GetDayOfWeek(), c.weekday);
        ZTDatum back;
        ASSERT_EQ(back.SetDayNumber(c.dayNumber, 0), 0);
        EXPECT_EQ(back.GetYear(), c.y);
        EXPECT_EQ(back.GetMonth(), c.mo - 1);
        EXPECT_EQ(back.GetDay(), c.d);
        EXPECT_EQ(back.GetTime(), 0u);
    }
}

// Covers the whole range from 1753-01-01 to 9999-12-31, about three million days. The ASSERT forms
// stop at the first bad day, where EXPECT could report a failure for each one.
TEST(ZTDatumDays, SetDayNumberInvertsEveryDayOfTheValidRange) {
    DatumEnv env;
    ZTDatum previous;
    ASSERT_EQ(previous.SetDayNumber(-53690, 0), 0);
    for (int32_t n = -53689; n <= 2958463; ++n) {
        ZTDatum v;
        ASSERT_EQ(v.SetDayNumber(n, 0), 0) << n;
        ASSERT_EQ(v.GetDayNumber(), n);
        // Consecutive numbers are consecutive calendar days.
        const bool nextDay = v.GetDay() == previous.GetDay() + 1 && v.GetMonth() == previous.GetMonth() &&
                             v.GetYear() == previous.GetYear();
        const bool nextMonth =
            v.GetDay() == 1 &&
            ((v.GetMonth() == previous.GetMonth() + 1 && v.GetYear() == previous.GetYear()) ||
             (v.GetMonth() == 0 && previous.GetMonth() == 11 && v.GetYear() == previous.GetYear() + 1));
        ASSERT_TRUE(nextDay || nextMonth) << n;
        ASSERT_EQ(v.GetDayOfWeek(), (previous.GetDayOfWeek() + 1) % 7) << n;
        previous = v;
    }
}

// The seconds must stay below one day: 86399 is the last accepted value, and 86400 is refused
// rather than carried into the next day as AddDaysSeconds does. 3661 s is 01:01:01.
TEST(ZTDatumDays, SetDayNumberSecondsAndRange) {
    DatumEnv env;
    const struct {
        int32_t days;
        uint32_t seconds;
        int32_t rc;
        const char *fields;
    } cases[] = {
        {0, 0, 0, "1900-01-01 00:00:00"},
        {0, 3661, 0, "1900-01-01 01:01:01"},
        {36524, 86399, 0, "2000-01-01 23:59:59"},
        {36524, 86400, ZTErr::DAT_INVAL, "1900-01-01 00:00:00"},
        {36524, 4294967295u, ZTErr::DAT_INVAL, "1900-01-01 00:00:00"},
        {-53691, 0, ZTErr::DAT_INVAL, "1900-01-01 00:00:00"},
        {2958464, 0, ZTErr::DAT_INVAL, "1900-01-01 00:00:00"},
        {INT32_MIN, 0, ZTErr::DAT_INVAL, "1900-01-01 00:00:00"},
        {INT32_MAX, 0, ZTErr::DAT_INVAL, "1900-01-01 00:00:00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " " + std::to_string(c.seconds));
        ZTDatum v = Make(2026, 12, 15, 21, 54, 6);
        EXPECT_EQ(v.SetDayNumber(c.days, c.seconds), c.rc);
        EXPECT_EQ(Fields(v), c.fields);
    }
}

// Seconds may be negative or span several days, and the range is checked on the combined result.
// From 23:00, 3 * 86400 + 3605 s is three days plus 01:00:05, which passes midnight and ends on 5
// January at 00:00:05. INT32_MIN seconds is 24855 days and 03:14:08 back. The rows with extreme
// day counts need a sum that does not wrap around in 32 bits, or they could land on a valid date.
TEST(ZTDatumDays, AddDaysSecondsCarriesBothWays) {
    DatumEnv env;
    const struct {
        ZTDatum start;
        int32_t days, seconds;
        int32_t rc;
        const char *fields;
    } cases[] = {
        {Make(2000, 1, 1), 0, -1, 0, "1999-12-31 23:59:59"},
        {Make(2024, 2, 28, 12), 1, 0, 0, "2024-02-29 12:00:00"},
        {Make(2023, 2, 28, 12), 1, 0, 0, "2023-03-01 12:00:00"},
        {Make(2026, 1, 1, 23, 0, 0), 0, 3 * 86400 + 3605, 0, "2026-01-05 00:00:05"},
        {Make(2026, 1, 1, 0, 0, 1), 0, -86401, 0, "2025-12-31 00:00:00"},
        {Make(2026, 1, 1, 0, 0, 0), 0, -86401, 0, "2025-12-30 23:59:59"},
        {Make(2026, 3, 1), -1, 0, 0, "2026-02-28 00:00:00"},
        {Make(2026, 1, 1), 365, -1, 0, "2026-12-31 23:59:59"},
        {Make(2026, 1, 1), 0, INT32_MIN, 0, "1957-12-13 20:45:52"},
        {Make(9999, 12, 31, 23, 59, 59), 0, 1, ZTErr::DAT_INVAL, "1900-01-01 00:00:00"},
        {Make(1753, 1, 1), 0, -1, ZTErr::DAT_INVAL, "1900-01-01 00:00:00"},
        {Make(2026, 1, 1), INT32_MAX, INT32_MAX, ZTErr::DAT_INVAL, "1900-01-01 00:00:00"},
        {Make(2026, 1, 1), INT32_MIN, INT32_MIN, ZTErr::DAT_INVAL, "1900-01-01 00:00:00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Fields(c.start) + " " + std::to_string(c.days) + " " + std::to_string(c.seconds));
        ZTDatum v = c.start;
        EXPECT_EQ(v.AddDaysSeconds(c.days, c.seconds), c.rc);
        EXPECT_EQ(Fields(v), c.fields);
    }
}

// The day of year counts from 0, the week from 1. Early January can belong to the last week of the
// previous year, so the week number must not simply be paired with the date's own year. For
// 2026-12-15, week 1 began on 29 December 2025; 351 days later, 351 / 7 = 50 full weeks have
// passed, which makes it week 51.
TEST(ZTDatumCalendar, DayOfYearAndWeekOfYear) {
    DatumEnv env;
    const struct {
        ZTDatum v;
        int32_t dayOfYear, week;
    } cases[] = {
        {Make(2026, 1, 1), 0, 1},      // Thursday: week 1
        {Make(2027, 1, 1), 0, 53},     // Friday: last week of 2026
        {Make(2024, 12, 31), 365, 53}, // never moved into week 1 of the next year
        {Make(2021, 1, 3), 2, 53},     // Sunday after a 53-week year
        {Make(2022, 1, 2), 1, 52},     {Make(2026, 12, 15), 348, 51}, {Make(2000, 12, 31), 365, 52},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Fields(c.v));
        EXPECT_EQ(c.v.GetDayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.v.GetWeekOfYear(), c.week);
    }
}

TEST(ZTDatumCalendar, WeekOfYearMatchesIsoWeeksExceptAtTheEndOfDecember) {
    DatumEnv env;
    // The C library's ISO week (%G %V) is the reference; late-December days of ISO week 1 keep 53.
    ZTDatum v = Make(1901, 1, 1);
    // 73200 days from 1901 reach into 2101, so the walk passes both 2000, a leap year, and 2100,
    // which is none.
    for (int i = 0; i < 200 * 366; ++i) {
        tm t{};
        v.ToTm(t);
        t.tm_hour = 12;
        // ToTm leaves weekday and day of year at 0; the round trip through timegm and gmtime_r
        // fills them in, and strftime needs them for %G and %V.
        const time_t tt = timegm(&t);
        tm norm{};
        gmtime_r(&tt, &norm);
        char iso[16];
        std::strftime(iso, sizeof iso, "%G %V", &norm);
        int isoYear = 0, isoWeek = 0;
        ASSERT_EQ(std::sscanf(iso, "%d %d", &isoYear, &isoWeek), 2);
        // The ISO year runs ahead of the calendar year only in late December: 2024-12-31 is week 1
        // of 2025 there but stays 53 here.
        if (isoYear > v.GetYear())
            ASSERT_EQ(v.GetWeekOfYear(), 53) << Fields(v);
        else
            ASSERT_EQ(v.GetWeekOfYear(), isoWeek) << Fields(v);
        ASSERT_EQ(v.GetDayOfYear(), norm.tm_yday);
        ASSERT_EQ(v.GetDayOfWeek(), norm.tm_wday);
        ASSERT_EQ(v.AddDaysSeconds(1, 0), 0);
    }
}

TEST(ZTDatumCompare, OrdersByDateThenTimeUnsigned) {
    DatumEnv env;
    const struct {
        ZTDatum a, b;
        int sign;
    } cases[] = {
        {Make(2026, 12, 15), Make(2026, 12, 15), 0},
        {Make(2025, 12, 31), Make(2026, 1, 1), -1},
        {Make(2026, 2, 1), Make(2026, 1, 31), 1},
        {Make(2026, 1, 2), Make(2026, 1, 3), -1},
        {Make(2026, 1, 2, 0, 0, 1), Make(2026, 1, 2, 0, 0, 0), 1},
        {Make(2026, 1, 2, 23, 59, 59), Make(2026, 1, 2, 0, 0, 0), 1},
        {Make(1899, 12, 31), Make(1900, 1, 1), -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Fields(c.a) + " vs " + Fields(c.b));
        const int32_t r = c.a.Compare(c.b);
        // Only the sign of Compare is checked, not its size. Swapping the operands must flip the
        // sign, and the four operators must agree with it.
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
        const int32_t back = c.b.Compare(c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign);
        EXPECT_EQ(c.a < c.b, c.sign < 0);
        EXPECT_EQ(c.a > c.b, c.sign > 0);
        EXPECT_EQ(c.a <= c.b, c.sign <= 0);
        EXPECT_EQ(c.a >= c.b, c.sign >= 0);
    }
}

// The pinned instant is UTC and SetNow stores Berlin time: two hours ahead in July, one in
// December, which carries 23:30 on 31 December into the new year.
TEST(ZTDatumClock, SetNowReadsTheLocalWallClock) {
    DatumEnv env("none", "Europe/Berlin");
    env.SetNowUtc(2026, 7, 15, 10, 0, 30);
    ZTDatum v;
    v.SetNow();
    EXPECT_EQ(Fields(v), "2026-07-15 12:00:30");
    env.SetNowUtc(2026, 12, 31, 23, 30, 0);
    v.SetNow();
    EXPECT_EQ(Fields(v), "2027-01-01 00:30:00");
}

// ToTimeT applies the zone's bias but no daylight delta. Noon in Berlin on 15 July therefore
// counts as 11:00 UTC, one hour later than the 10:00 that LocalToUtc gives, so the two do not mix
// in summer.
TEST(ZTDatumClock, ToTimeTReadsTheValueAsLocalStandardTime) {
    const struct {
        const char *tz;
        ZTDatum v;
        int64_t expected;
    } cases[] = {
        {"Europe/Berlin", Make(2026, 1, 15, 12), 1768474800}, // 11:00 UTC
        {"Europe/Berlin", Make(2026, 7, 15, 12), 1784113200}, // standard time in summer too: 11:00 UTC
        {"UTC", Make(1970, 1, 1), 0},
        {"UTC", Make(2026, 1, 15, 11), 1768474800},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + Fields(c.v));
        DatumEnv env("none", c.tz);
        EXPECT_EQ(c.v.ToTimeT(), c.expected);
    }
}

} // namespace zt_datum_test
