/*
 * Checks the locale and time zone settings behind the date values, and the conversions between
 * local time and UTC that rest on them. The tests work inside a DatumEnv, which sets TZ and the
 * locale override and reloads the settings; the scope must be live before settings are read or
 * values converted. Expected results are literal tables, except in the walk over a year, which
 * compares with the C library.
 */
#include "base/core/value/ZTDatum.h"

#include "base/core/object/ZTErrors.h"
#include "ZTDatumTestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_datum_settings_test {

using datumtest::DatumEnv;
using datumtest::Fields;
using datumtest::Make;

TEST(ZTDatumSettings, InitialSettingsWhenNoItemCanBeRead) {
    // Declared before env, so it is destroyed after it and exists during the reloads env makes on
    // entry and exit.
    datumtest::RecordingHandler handler;
    DatumEnv env("none", "UTC");
    // Re-read under the handler to see the load's result and its detail.
    EXPECT_EQ(ZTDatumLoadLocale(), ZTErr::SYSTEM_ERR);
    EXPECT_EQ(handler.Detail(ZTErr::SYSTEM_ERR), "87");
    const ZTDatumSettings &s = ZTDatumGetSettings();
    // A failed load still counts as loaded: the initial values stay usable, and the error is
    // reported through the return value and the handler.
    EXPECT_TRUE(s.loaded);
    EXPECT_STREQ(s.longDateFormat, "%d.%m.%Y");
    EXPECT_STREQ(s.shortDateFormat, "%d.%m.%y");
    EXPECT_STREQ(s.longTimeFormat, "%H:%M:%S");
    EXPECT_STREQ(s.shortTimeFormat, "%H:%M");
    EXPECT_STREQ(s.fieldOrder, "DMY");
    EXPECT_FALSE(s.twelveHourClock);
    EXPECT_STREQ(s.morningSuffix, "AM");
    EXPECT_STREQ(s.afternoonSuffix, "PM");
    EXPECT_STREQ(s.dayAbbrev[0], "So.");
    EXPECT_STREQ(s.dayAbbrev[6], "Sa.");
    EXPECT_STREQ(s.monthAbbrev[4], "Mai");
    EXPECT_STREQ(s.monthAbbrev[11], "Dez.");
    EXPECT_EQ(s.zoneBias, 0);
    EXPECT_EQ(s.daylightDelta, 0);
}

// The German row has the same formats as the initial settings, so the names show that the locale
// was really read: "So" where the initial value is "So.", and an empty afternoon suffix where it
// is "PM".
TEST(ZTDatumSettings, LocaleItemsBuildTheFormats) {
    const struct {
        const char *locale;
        const char *longDate, *shortDate, *longTime, *shortTime, *order;
        bool twelveHour;
        const char *sunday, *january, *afternoon;
    } cases[] = {
        {"de_DE", "%d.%m.%Y", "%d.%m.%y", "%H:%M:%S", "%H:%M", "DMY", false, "So", "Jan", ""},
        {"en_US", "%m/%d/%Y", "%m/%d/%y", "%I:%M:%S %p", "%I:%M %p", "MDY", true, "Sun", "Jan", "PM"},
        {"fr_FR", "%d/%m/%Y", "%d/%m/%y", "%H:%M:%S", "%H:%M", "DMY", false, "dim.", "janv.", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        DatumEnv env(c.locale, "UTC");
        EXPECT_EQ(ZTDatumLoadLocale(), 0);
        const ZTDatumSettings &s = ZTDatumGetSettings();
        EXPECT_STREQ(s.longDateFormat, c.longDate);
        EXPECT_STREQ(s.shortDateFormat, c.shortDate);
        EXPECT_STREQ(s.longTimeFormat, c.longTime);
        EXPECT_STREQ(s.shortTimeFormat, c.shortTime);
        EXPECT_STREQ(s.fieldOrder, c.order);
        EXPECT_EQ(s.twelveHourClock, c.twelveHour);
        EXPECT_STREQ(s.dayAbbrev[0], c.sunday);
        EXPECT_STREQ(s.monthAbbrev[0], c.january);
        EXPECT_STREQ(s.afternoonSuffix, c.afternoon);
    }
}

// The bias is the number of seconds to add to local standard time to reach UTC, and the delta is
// added on top during daylight time. Noon in New York is 12:00 + 18000 s = 17:00 UTC in January
// and an hour less, 16:00 UTC, in July.
TEST(ZTDatumSettings, ZoneRuleGivesBiasDeltaAndChangeRules) {
    const struct {
        const char *tz;
        int32_t bias, delta;
        // Months count from 0 and time is in seconds after local midnight. A day of -1 marks a
        // weekday rule, where weekday 0 is Sunday and occurrence 5 the last in the month: Berlin's
        // end rule is the last Sunday of October at 03:00. A positive day is a fixed date. J60
        // never counts 29 February, so with 31 + 28 = 59 days before March it is 1 March; J300 is
        // 300 - 273 = 27 October.
        ZTDatumDstRule start, end;
    } cases[] = {
        {"Europe/Berlin", -3600, -3600, {2, -1, 0, 5, 7200}, {9, -1, 0, 5, 10800}},
        {"America/New_York", 18000, -3600, {2, -1, 0, 2, 7200}, {10, -1, 0, 1, 7200}},
        {"AAA3BBB,J60/1:30,J300", 10800, -3600, {2, 1, 0, 0, 5400}, {9, 27, 0, 0, 7200}},
        {"Asia/Tokyo", -32400, 0, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tz);
        DatumEnv env("none", c.tz);
        const ZTDatumSettings &s = ZTDatumGetSettings();
        EXPECT_EQ(s.zoneBias, c.bias);
        EXPECT_EQ(s.daylightDelta, c.delta);
        if (c.delta == 0)
            continue;
        const ZTDatumDstRule *got[2] = {&s.daylightStart, &s.daylightEnd};
        const ZTDatumDstRule *want[2] = {&c.start, &c.end};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(got[i]->month, want[i]->month);
            EXPECT_EQ(got[i]->day, want[i]->day);
            // Weekday and occurrence have no part in a fixed-date rule, so they are compared for
            // weekday rules only.
            if (want[i]->day < 0) {
                EXPECT_EQ(got[i]->weekday, want[i]->weekday);
                EXPECT_EQ(got[i]->occurrence, want[i]->occurrence);
            }
            EXPECT_EQ(got[i]->time, want[i]->time);
        }
    }
}

struct ZoneCase {
    ZTDatum local;
    const char *utc;
};

void CheckLocalToUtc(const char *tz, const std::initializer_list<ZoneCase> &cases) {
    DatumEnv env("none", tz);
    for (const ZoneCase &c : cases) {
        SCOPED_TRACE(std::string(tz) + " " + Fields(c.local));
        ZTDatum v = c.local;
        v.LocalToUtc();
        EXPECT_EQ(Fields(v), c.utc);
    }
}

// Daylight time applies from the start change on, even in the skipped hour: 02:00 on 29 March
// gives 00:00 UTC, earlier than the 00:59:59 reached from 01:59:59. In October the rule's 03:00 is
// daylight time, or 02:00 standard time, so the whole repeated hour counts as standard time and
// 02:00 gives 01:00 UTC.
TEST(ZTDatumZone, LocalToUtcAroundTheChangesInBerlin) {
    CheckLocalToUtc("Europe/Berlin", {
                                         {Make(2026, 1, 15, 12), "2026-01-15 11:00:00"},
                                         {Make(2026, 7, 15, 12), "2026-07-15 10:00:00"},
                                         {Make(2026, 3, 28, 12), "2026-03-28 11:00:00"},
                                         {Make(2026, 3, 29, 1, 59, 59), "2026-03-29 00:59:59"},
                                         {Make(2026, 3, 29, 2, 0, 0), "2026-03-29 00:00:00"},
                                         {Make(2026, 3, 29, 3, 0, 0), "2026-03-29 01:00:00"},
                                         {Make(2026, 3, 30, 0, 0, 0), "2026-03-29 22:00:00"},
                                         {Make(2026, 10, 25, 1, 59, 59), "2026-10-24 23:59:59"},
                                         {Make(2026, 10, 25, 2, 0, 0), "2026-10-25 01:00:00"},
                                         {Make(2026, 10, 25, 3, 0, 0), "2026-10-25 02:00:00"},
                                         {Make(2026, 10, 24, 23, 0, 0), "2026-10-24 21:00:00"},
                                         {Make(2026, 11, 1, 0, 30, 0), "2026-10-31 23:30:00"},
                                         {Make(2027, 1, 1, 0, 30, 0), "2026-12-31 23:30:00"},
                                     });
}

// New York's end rule of 02:00 daylight time takes effect at 01:00 standard time, so 00:59:59 adds
// four hours and 01:00 adds five. Sydney's daylight time starts later in the year than it ends, so
// January and December both have it and July does not.
TEST(ZTDatumZone, LocalToUtcInOtherZones) {
    CheckLocalToUtc("UTC", {{Make(2026, 7, 15, 12), "2026-07-15 12:00:00"}});
    CheckLocalToUtc("America/New_York", {
                                            {Make(2026, 1, 15, 12), "2026-01-15 17:00:00"},
                                            {Make(2026, 7, 15, 12), "2026-07-15 16:00:00"},
                                            {Make(2026, 3, 8, 1, 59, 59), "2026-03-08 06:59:59"},
                                            {Make(2026, 3, 8, 3, 0, 0), "2026-03-08 07:00:00"},
                                            {Make(2026, 11, 1, 0, 59, 59), "2026-11-01 04:59:59"},
                                            {Make(2026, 11, 1, 1, 0, 0), "2026-11-01 06:00:00"},
                                        });
    // Daylight saving over the turn of the year.
    CheckLocalToUtc("Australia/Sydney", {
                                            {Make(2026, 1, 15, 12), "2026-01-15 01:00:00"},
                                            {Make(2026, 12, 15, 12), "2026-12-15 01:00:00"},
                                            {Make(2026, 7, 15, 12), "2026-07-15 02:00:00"},
                                            {Make(2026, 4, 5, 1, 59, 59), "2026-04-04 14:59:59"},
                                            {Make(2026, 4, 5, 2, 0, 0), "2026-04-04 16:00:00"},
                                            {Make(2026, 10, 4, 1, 59, 59), "2026-10-03 15:59:59"},
                                            {Make(2026, 10, 4, 3, 0, 0), "2026-10-03 16:00:00"},
                                        });
    // A fixed change date.
    CheckLocalToUtc("AAA3BBB,J60/1:30,J300", {
                                                 {Make(2026, 3, 1, 1, 29, 59), "2026-03-01 04:29:59"},
                                                 {Make(2026, 3, 1, 1, 30, 0), "2026-03-01 03:30:00"},
                                                 {Make(2026, 10, 27, 0, 59, 59), "2026-10-27 02:59:59"},
                                                 {Make(2026, 10, 27, 1, 0, 0), "2026-10-27 04:00:00"},
                                             });
}

// Starting at half past keeps the hourly samples off the changes themselves, which fall on full
// hours, and puts exactly one sample in the repeated hour.
TEST(ZTDatumZone, UtcToLocalAndBackOverAYear) {
    const char *const zones[] = {"Europe/Berlin", "America/New_York", "Australia/Sydney", "UTC"};
    for (const char *tz : zones) {
        SCOPED_TRACE(tz);
        DatumEnv env("none", tz);
        ZTDatum utc = Make(2026, 1, 1, 0, 30, 0);
        int differences = 0;
        for (int hour = 0; hour < 365 * 24; ++hour) {
            ZTDatum v = utc;
            v.UtcToLocal();
            // The system's own conversion is the reference for UTC to local time.
            tm t{};
            utc.ToTm(t);
            const time_t tt = timegm(&t);
            tm local{};
            localtime_r(&tt, &local);
            ASSERT_EQ(v.GetYear(), local.tm_year + 1900) << Fields(utc);
            ASSERT_EQ(v.GetMonth(), local.tm_mon) << Fields(utc);
            ASSERT_EQ(v.GetDay(), local.tm_mday) << Fields(utc);
            ASSERT_EQ(v.GetHour(), local.tm_hour) << Fields(utc);
            // In Berlin 00:30 UTC on 25 October becomes 02:30 local; read back as standard time,
            // that is 01:30 UTC.
            v.LocalToUtc();
            // Only the repeated hour of the autumn change comes back one hour later.
            if (v.Compare(utc) != 0) {
                ++differences;
                ZTDatum later = utc;
                later.AddDaysSeconds(0, 3600);
                EXPECT_EQ(v.Compare(later), 0) << Fields(utc);
            }
            utc.AddDaysSeconds(0, 3600);
        }
        EXPECT_EQ(differences, std::string(tz) == "UTC" ? 0 : 1);
    }
}

// New York is five hours behind UTC in winter: 02:00 on 1 January 1753 would fall on 31 December
// 1752, so the value turns null, while 23:00 on the last day of 9999 moves back to 18:00 and stays
// in range.
TEST(ZTDatumZone, UtcToLocalAtTheEndsOfTheCalendar) {
    DatumEnv env("none", "America/New_York");
    ZTDatum first = Make(1753, 1, 1, 2, 0, 0);
    first.UtcToLocal();
    EXPECT_TRUE(first.IsNullDateTime()); // before 1753: refused
    ZTDatum v = Make(9999, 12, 31, 23, 0, 0);
    v.UtcToLocal();
    EXPECT_EQ(Fields(v), "9999-12-31 18:00:00");
}

} // namespace zt_datum_settings_test
