/*
 * Follows a time zone rule from its sources to its use: parsing a POSIX rule text, reading the
 * rule from the footer of a TZif file, choosing the current rule from TZ and the clock, and
 * converting between UTC and local time. The conversion tests parse their rules from text, so they
 * need no installed zone data and no TZ. Tests that depend on TZ or the clock change process-wide
 * state, which ScopedTz and the cleared clock override put back. Expected values are written out
 * by hand, except in the year-long test, which checks the two directions against each other.
 */
#include "platform/sys/TimeZone.h"

#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>

namespace time_zone_test {

// Sets TZ for one scope, or unsets it for a null text, and restores the earlier state at the end.
class ScopedTz {
public:
    explicit ScopedTz(const char *tz) {
        const char *old = std::getenv("TZ");
        m_had = old != nullptr;
        // The text is copied because the setenv below may invalidate the pointer from getenv.
        if (old)
            m_old = old;
        if (tz)
            setenv("TZ", tz, 1);
        else
            unsetenv("TZ");
        // Has the C library take over the changed variable at once, so that its own local time
        // functions agree with it.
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
    // Separates a TZ that was unset from one that was set but empty; an empty m_old alone could
    // mean either.
    bool m_had = false;
    std::string m_old;
};

// Mirrors a change date in two forms. With year 0 the date recurs: day is the week of the month
// from 1 to 5, where 5 means the last, and dayOfWeek counts from Sunday as 0. With year 1 the date
// is fixed and day is the day of the month. So {0, 3, 0, 5, 2, 0} is the last Sunday in March at
// 02:00.
struct DateExpect {
    int32_t year, month, dayOfWeek, day, hour, minute;
};

void ExpectDate(const psys::ZoneChangeDate &d, const DateExpect &e) {
    EXPECT_EQ(d.year, e.year);
    EXPECT_EQ(d.month, e.month);
    EXPECT_EQ(d.dayOfWeek, e.dayOfWeek);
    EXPECT_EQ(d.day, e.day);
    EXPECT_EQ(d.hour, e.hour);
    EXPECT_EQ(d.minute, e.minute);
}

// POSIX offsets count westward, so CET-1 is one hour ahead of UTC. The March change has no time
// and takes the default of 02:00; the October one is at 03:00, read on the summer clock.
const char *const kBerlinRule = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(TimeZoneParse, PosixRulesBecomeBiasesAndChangeDates) {
    struct Case {
        const char *text;
        // All three are in minutes. bias is what must be added to standard time to get UTC, and
        // daylightBias is added to it in summer. For LHST-10:30LHDT-11 the bias is -630, the
        // summer total is -660, and daylightBias is the difference, -30.
        int32_t bias, standardBias, daylightBias;
        DateExpect daylight, standard;
        const char *stdName, *dstName;
    };
    // For the day counts: in a year of 365 days September ends on day 273, so J300 is 27 October.
    // J60 and the zero-based 59 both give 1 March, and the zero-based 0 gives 1 January.
    const Case cases[] = {
        {kBerlinRule, -60, 0, -60, {0, 3, 0, 5, 2, 0}, {0, 10, 0, 5, 3, 0}, "CET", "CEST"},
        {"EST5EDT,M3.2.0,M11.1.0", 300, 0, -60, {0, 3, 0, 2, 2, 0}, {0, 11, 0, 1, 2, 0}, "EST", "EDT"},
        // A daylight name without dates takes the customary default rule.
        {"EST5EDT", 300, 0, -60, {0, 3, 0, 2, 2, 0}, {0, 11, 0, 1, 2, 0}, "EST", "EDT"},
        {"UTC0", 0, 0, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "UTC", ""},
        {"<+0530>-5:30", -330, 0, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "+0530", ""},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", -600, 0, -60, {0, 10, 0, 1, 2, 0}, {0, 4, 0, 1, 3, 0}, "AEST", "AEDT"},
        // Explicit daylight offset and change times outside 0-23 hours.
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 120, 0, -60, {0, 3, 0, 5, -1, 0}, {0, 10, 0, 5, 0, 0}, "-02", "-01"},
        {"LHST-10:30LHDT-11,M10.1.0,M4.1.0", -630, 0, -30, {0, 10, 0, 1, 2, 0}, {0, 4, 0, 1, 2, 0}, "LHST", "LHDT"},
        // Julian days (February 29 never counted) and zero-based days become fixed dates.
        {"AAA3BBB,J60/1:30,J300", 180, 0, -60, {1, 3, 0, 1, 1, 30}, {1, 10, 0, 27, 2, 0}, "AAA", "BBB"},
        {"AAA3BBB,59,0", 180, 0, -60, {1, 3, 0, 1, 2, 0}, {1, 1, 0, 1, 2, 0}, "AAA", "BBB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        psys::ZoneRule r;
        ASSERT_TRUE(psys::ParsePosixZoneRule(c.text, r));
        EXPECT_EQ(r.bias, c.bias);
        EXPECT_EQ(r.standardBias, c.standardBias);
        EXPECT_EQ(r.daylightBias, c.daylightBias);
        ExpectDate(r.daylightDate, c.daylight);
        ExpectDate(r.standardDate, c.standard);
        EXPECT_EQ(r.standardName, c.stdName);
        EXPECT_EQ(r.daylightName, c.dstName);
    }
}

// Most of the refused texts are close to a valid rule: a month of 13, a week of 6, a weekday of 7,
// day J0, 25 hours, 60 minutes, a stray letter at the end, a missing second date or an unclosed
// bracket.
TEST(TimeZoneParse, MalformedRulesAreRefusedAndLeaveTheOutput) {
    const char *const texts[] = {
        "",
        "CET",
        "C-1",
        "CET-1CEST,M13.1.0,M10.5.0",
        "CET-1CEST,M3.5.0",
        "CET-1CEST,M3.5.0,M10.5.0/3x",
        "<AB-1",
        "CET-25",
        "CET-1CEST,M3.6.0,M10.5.0",
        "CET-1CEST,M3.5.7,M10.5.0",
        "CET-1CEST,J0,J300",
        "CET-1CEST;M3.5.0,M10.5.0",
        "CET-1:60",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        psys::ZoneRule r;
        // A marker that no rule here would produce. It must survive a refused parse, so a caller
        // can keep its earlier rule when the new text is bad.
        r.bias = 12345;
        EXPECT_FALSE(psys::ParsePosixZoneRule(text, r));
        EXPECT_EQ(r.bias, 12345);
    }
}

// A temporary file removed at the end of the test.
class TempFile {
public:
    explicit TempFile(const std::string &bytes) {
        char name[] = "/tmp/tzruleXXXXXX";
        // mkstemp writes the chosen name over the X letters in the array, so the path is taken
        // only after this call.
        const int fd = mkstemp(name);
        m_path = name;
        if (fd >= 0) {
            // A short write empties the path, and the test can see from this that the file is not
            // usable.
            if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
                m_path.clear();
            close(fd);
        }
    }
    ~TempFile() {
        if (!m_path.empty())
            std::remove(m_path.c_str());
    }
    const std::string &Path() const { return m_path; }

private:
    std::string m_path;
};

// A TZif header with all counts 0 except the given time and type counts.
std::string TzifHeader(char version, uint32_t timecnt, uint32_t typecnt) {
    // Builds 44 bytes: 4 of magic, 1 for the version, 15 reserved and six counts of 4 bytes. A
    // wrong total would shift whatever a reader looks for behind the header.
    std::string h = "TZif";
    h += version;
    h.append(15, '\0');
    // The order is fixed by the format: UTC indicators, standard indicators, leap seconds,
    // transition times, types, and characters of zone names.
    const uint32_t counts[6] = {0, 0, 0, timecnt, typecnt, 0};
    // Counts are stored with the highest byte first, whatever the machine's own order; 1 becomes
    // 00 00 00 01.
    for (uint32_t c : counts) {
        h += static_cast<char>(c >> 24);
        h += static_cast<char>(c >> 16);
        h += static_cast<char>(c >> 8);
        h += static_cast<char>(c);
    }
    return h;
}

TEST(TimeZoneFile, FooterOfAVersion2FileIsTheRule) {
    // One transition and one type in each block, so that the footer's offset depends on the counts.
    const std::string v1 = TzifHeader('2', 1, 1) + std::string(4 + 1 + 6, '\x01');
    // The second block stores times in 8 bytes where the first uses 4, so its data is 15 bytes
    // against 11, and the footer starts at 44 + 11 + 44 + 15 = 114. The data is filled with line
    // feeds, so a reader that merely looked for the first line feed there would take data for the
    // footer.
    const std::string v2 = TzifHeader('2', 1, 1) + std::string(8 + 1 + 6, '\x0A');
    TempFile good(v1 + v2 + "\n" + kBerlinRule + "\n");
    ASSERT_FALSE(good.Path().empty());
    psys::ZoneRule r;
    ASSERT_TRUE(psys::ReadZoneFileRule(good.Path(), r));
    EXPECT_EQ(r.bias, -60);
    EXPECT_EQ(r.daylightBias, -60);
    ExpectDate(r.standardDate, {0, 10, 0, 5, 3, 0});

    // Each entry spoils one thing. The version 1 file is complete but for its version byte, the
    // truncated one has 6 bytes where its counts promise 15, and the shell script is longer than
    // two headers, so it is not refused merely for being short.
    const struct {
        const char *name;
        std::string bytes;
    } bad[] = {
        {"version 1 has no footer", TzifHeader('\0', 0, 0) + TzifHeader('\0', 0, 0) + "\nUTC0\n"},
        {"footer without its closing line feed", v1 + v2 + "\nUTC0"},
        {"missing line feed before the footer", v1 + v2 + "UTC0\n"},
        {"truncated second block", v1 + TzifHeader('2', 1, 1) + "\nUTC0\n"},
        {"not a zone file", std::string("#!/bin/sh\n") + std::string(100, 'x')},
        {"empty footer", v1 + v2 + "\n\n"},
    };
    for (const auto &b : bad) {
        SCOPED_TRACE(b.name);
        TempFile f(b.bytes);
        EXPECT_FALSE(psys::ReadZoneFileRule(f.Path(), r));
    }
    EXPECT_FALSE(psys::ReadZoneFileRule("/nonexistent/zone", r));
}

// Reads the zone files installed on the system, so it needs /usr/share/zoneinfo. A zone without
// summer time, such as Tokyo, has a daylightBias of 0.
TEST(TimeZoneFile, InstalledZoneDataGivesTheCurrentRules) {
    struct Case {
        const char *zone;
        int32_t bias, daylightBias;
    };
    const Case cases[] = {
        {"Europe/Berlin", -60, -60}, {"America/New_York", 300, -60}, {"Asia/Tokyo", -540, 0}, {"UTC", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.zone);
        psys::ZoneRule r;
        ASSERT_TRUE(psys::ReadZoneFileRule(std::string("/usr/share/zoneinfo/") + c.zone, r));
        EXPECT_EQ(r.bias, c.bias);
        EXPECT_EQ(r.daylightBias, c.daylightBias);
    }
}

TEST(TimeZoneCurrent, RuleFollowsTzAndTheCurrentSeason) {
    struct Case {
        const char *tz;
        int64_t now;
        int32_t state;
        int32_t bias;
    };
    // The two times are 15 July and 15 January 2026, both at 11:00 UTC. The bias stays that of
    // standard time in either season: New York has 300 in July as well, and only the state tells
    // that summer time applies. Sydney has the states the other way round.
    const Case cases[] = {
        {"Europe/Berlin", 1784113200, psys::kZoneDaylight, -60}, // July
        {"Europe/Berlin", 1768474800, psys::kZoneStandard, -60}, // January
        {":Europe/Berlin", 1768474800, psys::kZoneStandard, -60},
        {"America/New_York", 1784113200, psys::kZoneDaylight, 300},
        {"Australia/Sydney", 1784113200, psys::kZoneStandard, -600},
        {"Australia/Sydney", 1768474800, psys::kZoneDaylight, -600},
        // Not a zone file: read as a POSIX rule.
        {"EST5EDT,M3.2.0,M11.1.0", 1784113200, psys::kZoneDaylight, 300},
        {"UTC", 1784113200, psys::kZoneNoDaylight, 0},
        {"", 1784113200, psys::kZoneNoDaylight, 0},
        {"No/Such-Zone", 1784113200, psys::kZoneInvalid, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tz);
        ScopedTz tz(c.tz);
        // Berlin comes twice in a row with the same TZ and a different time, so the state has to
        // be worked out from the clock at each call, even if the rule itself is kept.
        psys::SetWallClockOverride(c.now, 0);
        psys::ZoneRule r;
        // Makes a write visible: for an unknown zone the bias must become 0. ParsePosixZoneRule
        // differs here, as it leaves its output alone on failure.
        r.bias = 999;
        EXPECT_EQ(psys::GetZoneRule(r), c.state);
        EXPECT_EQ(r.bias, c.bias);
    }
    // The clock override belongs to the process, and later tests would otherwise see the last
    // fixed time.
    psys::ClearWallClockOverride();
}

psys::CivilTime Civil(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s) {
    psys::CivilTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return t;
}

// Compares the six fields that Civil fills in, each on its own, so a failure names the field that
// is off.
void ExpectCivil(const psys::CivilTime &a, const psys::CivilTime &b) {
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.month, b.month);
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.hour, b.hour);
    EXPECT_EQ(a.minute, b.minute);
    EXPECT_EQ(a.second, b.second);
}

TEST(TimeZoneConvert, UtcToLocalAroundTheChanges) {
    struct Case {
        const char *rule;
        psys::CivilTime utc, local;
    };
    const char *const ny = "EST5EDT,M3.2.0,M11.1.0";
    const char *const sydney = "AEST-10AEDT,M10.1.0,M4.1.0/3";
    // The rows stand in pairs one second apart around a change. Berlin in spring: 00:59:59 UTC
    // plus one hour is 01:59:59, and 01:00:00 plus two hours is 03:00:00. In New York the changes
    // fall at 07:00 UTC in March (02:00 plus 5 hours) and 06:00 UTC in November (02:00 plus 4
    // hours), because the change time is read on the clock in force before it.
    const Case cases[] = {
        // 2026: Berlin changes on 29 March and 25 October, at 01:00 UTC.
        {kBerlinRule, Civil(2026, 3, 29, 0, 59, 59), Civil(2026, 3, 29, 1, 59, 59)},
        {kBerlinRule, Civil(2026, 3, 29, 1, 0, 0), Civil(2026, 3, 29, 3, 0, 0)},
        {kBerlinRule, Civil(2026, 10, 25, 0, 59, 59), Civil(2026, 10, 25, 2, 59, 59)},
        {kBerlinRule, Civil(2026, 10, 25, 1, 0, 0), Civil(2026, 10, 25, 2, 0, 0)},
        {kBerlinRule, Civil(2026, 12, 31, 23, 30, 0), Civil(2027, 1, 1, 0, 30, 0)},
        // New York changes on 8 March and 1 November 2026.
        {ny, Civil(2026, 3, 8, 6, 59, 59), Civil(2026, 3, 8, 1, 59, 59)},
        {ny, Civil(2026, 3, 8, 7, 0, 0), Civil(2026, 3, 8, 3, 0, 0)},
        {ny, Civil(2026, 11, 1, 5, 59, 59), Civil(2026, 11, 1, 1, 59, 59)},
        {ny, Civil(2026, 11, 1, 6, 0, 0), Civil(2026, 11, 1, 1, 0, 0)},
        {ny, Civil(2026, 1, 1, 3, 0, 0), Civil(2025, 12, 31, 22, 0, 0)},
        // Sydney keeps daylight saving over the turn of the year.
        {sydney, Civil(2026, 1, 15, 0, 0, 0), Civil(2026, 1, 15, 11, 0, 0)},
        {sydney, Civil(2026, 7, 15, 0, 0, 0), Civil(2026, 7, 15, 10, 0, 0)},
        {sydney, Civil(2026, 4, 4, 15, 59, 59), Civil(2026, 4, 5, 2, 59, 59)},
        {sydney, Civil(2026, 4, 4, 16, 0, 0), Civil(2026, 4, 5, 2, 0, 0)},
        {sydney, Civil(2026, 10, 3, 15, 59, 59), Civil(2026, 10, 4, 1, 59, 59)},
        {sydney, Civil(2026, 10, 3, 16, 0, 0), Civil(2026, 10, 4, 3, 0, 0)},
        {"UTC0", Civil(2026, 7, 1, 12, 0, 0), Civil(2026, 7, 1, 12, 0, 0)},
        {"<+0530>-5:30", Civil(2026, 7, 1, 20, 0, 0), Civil(2026, 7, 2, 1, 30, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " " + std::to_string(c.utc.month) + "/" + std::to_string(c.utc.day) + " " +
                     std::to_string(c.utc.hour));
        psys::ZoneRule r;
        // Stops at a rule that does not parse, since converting with an unfilled rule would only
        // produce misleading failures.
        ASSERT_TRUE(psys::ParsePosixZoneRule(c.rule, r));
        psys::CivilTime local;
        ASSERT_TRUE(psys::ZoneUtcToLocal(r, c.utc, local));
        ExpectCivil(local, c.local);
    }
}

TEST(TimeZoneConvert, LocalToUtcReadsSkippedAndRepeatedHours) {
    psys::ZoneRule r;
    ASSERT_TRUE(psys::ParsePosixZoneRule(kBerlinRule, r));
    struct Case {
        psys::CivilTime local, utc;
    };
    // Local 02:30 on 29 March does not exist; with the summer offset of two hours it becomes 00:30
    // UTC, which is 01:30 on the local clock. Local 02:30 on 25 October happens twice, at 00:30
    // and 01:30 UTC, and the standard offset of one hour picks the later one.
    const Case cases[] = {
        {Civil(2026, 3, 29, 1, 59, 59), Civil(2026, 3, 29, 0, 59, 59)},
        {Civil(2026, 3, 29, 2, 30, 0), Civil(2026, 3, 29, 0, 30, 0)}, // skipped: read as summer time
        {Civil(2026, 3, 29, 3, 0, 0), Civil(2026, 3, 29, 1, 0, 0)},
        {Civil(2026, 10, 25, 1, 59, 59), Civil(2026, 10, 24, 23, 59, 59)},
        {Civil(2026, 10, 25, 2, 30, 0), Civil(2026, 10, 25, 1, 30, 0)}, // repeated: read as standard time
        {Civil(2026, 10, 25, 3, 0, 0), Civil(2026, 10, 25, 2, 0, 0)},
        {Civil(2027, 1, 1, 0, 30, 0), Civil(2026, 12, 31, 23, 30, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.local.month) + "/" + std::to_string(c.local.day) + " " +
                     std::to_string(c.local.hour));
        psys::CivilTime utc;
        ASSERT_TRUE(psys::ZoneLocalToUtc(r, c.local, utc));
        ExpectCivil(utc, c.utc);
    }
}

// Converts UTC to local time and back. The rules cover both hemispheres, so summer time lies
// within the year for two of them and across its turn for the third.
TEST(TimeZoneConvert, BothDirectionsAgreeOverAWholeYear) {
    const char *const rules[] = {kBerlinRule, "EST5EDT,M3.2.0,M11.1.0", "AEST-10AEDT,M10.1.0,M4.1.0/3"};
    for (const char *rule : rules) {
        SCOPED_TRACE(rule);
        psys::ZoneRule r;
        ASSERT_TRUE(psys::ParsePosixZoneRule(rule, r));
        int mismatches = 0;
        // Every quarter hour of 2026 (UTC); only the repeated local hour after the autumn change,
        // read back as standard time, may differ: it lies one hour later.
        const int64_t start = 1767225600; // 2026-01-01 00:00 UTC
        // 365 days of 96 quarter hours make 35040 steps for each rule.
        for (int64_t t = start; t < start + 365 * 86400; t += 900) {
            const time_t tt = static_cast<time_t>(t);
            // gmtime_r splits the time without regard to TZ, which gives the input a source
            // independent of the code under test.
            tm parts{};
            gmtime_r(&tt, &parts);
            const psys::CivilTime utc =
                Civil(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
            psys::CivilTime local, back;
            ASSERT_TRUE(psys::ZoneUtcToLocal(r, utc, local));
            ASSERT_TRUE(psys::ZoneLocalToUtc(r, local, back));
            if (back.hour != utc.hour || back.day != utc.day || back.minute != utc.minute) {
                // Counted here and compared once after the loop, so that missing mismatches are
                // noticed too, not just unexpected ones.
                ++mismatches;
                // The original time must lie in the first pass of the repeated hour, still in
                // summer time, and the one read back in the second pass, in standard time.
                EXPECT_TRUE(psys::ZoneIsDaylightAtUtc(r, utc));
                EXPECT_FALSE(psys::ZoneIsDaylightAtUtc(r, back));
                // The added 24 and the remainder keep the difference right across midnight: from
                // 23 to 0 gives (0 - 23 + 24) % 24 = 1.
                EXPECT_EQ((back.hour - utc.hour + 24) % 24, 1);
            }
        }
        // One repeated hour holds 3600 / 900 = 4 steps. Fewer would mean that the repeated hour
        // was not read as standard time throughout.
        EXPECT_EQ(mismatches, 4); // four quarter hours
    }
}

TEST(TimeZoneConvert, FieldsOutOfRangeAreRefused) {
    psys::ZoneRule r;
    ASSERT_TRUE(psys::ParsePosixZoneRule(kBerlinRule, r));
    // Days are checked against the month and year: 2026 is no leap year, so 29 February is
    // refused, and so is 31 April. Hour 24 and minute 60 lie just past their ranges.
    const psys::CivilTime bad[] = {Civil(2026, 0, 1, 0, 0, 0),  Civil(2026, 13, 1, 0, 0, 0),
                                   Civil(2026, 2, 29, 0, 0, 0), Civil(2026, 4, 31, 0, 0, 0),
                                   Civil(2026, 1, 1, 24, 0, 0), Civil(2026, 1, 1, 0, 60, 0),
                                   Civil(2026, 1, 1, 0, 0, -1)};
    for (const psys::CivilTime &t : bad) {
        // A recognisable value that both conversions must leave as it is when they refuse the
        // input.
        psys::CivilTime out = Civil(1, 1, 1, 1, 1, 1);
        EXPECT_FALSE(psys::ZoneUtcToLocal(r, t, out));
        EXPECT_FALSE(psys::ZoneLocalToUtc(r, t, out));
        // A bad time gives false, the same answer as standard time, so the result alone does not
        // tell a caller that the fields were invalid.
        EXPECT_FALSE(psys::ZoneIsDaylightAtUtc(r, t));
        ExpectCivil(out, Civil(1, 1, 1, 1, 1, 1));
    }
}

} // namespace time_zone_test
