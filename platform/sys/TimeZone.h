// Time-zone rules in the form the library reads them: one bias, a standard and a daylight
// bias, and the two yearly change dates as month / n-th weekday / time. The rule comes from
// the POSIX TZ text of $TZ or from the footer of the zone file (tzdata) named by $TZ or
// /etc/localtime. Both conversion directions work on the same rule, so they agree with each
// other (historic rule changes are not applied, as in the original).
#pragma once

#include <cstdint>
#include <string>

namespace psys {

// A yearly change date: the n-th weekday of a month, or a fixed day of a month.
struct ZoneChangeDate {
    int32_t year = 0;      // non-zero marks a fixed date (month and day); 0 a weekday rule
    int32_t month = 0;     // 1-12; 0 when the zone has no daylight saving
    int32_t dayOfWeek = 0; // weekday rules: 0 = Sunday
    int32_t day = 0;       // weekday rules: occurrence 1-5 (5 = the last); fixed dates: day of the month
    int32_t hour = 0;      // time of the change in the local time in force before it; POSIX rules
    int32_t minute = 0;    // allow hours outside 0-23, which are kept as given
    int32_t second = 0;
};

struct ZoneRule {
    int32_t bias = 0;            // minutes; UTC = local time + bias
    int32_t standardBias = 0;    // minutes added to bias in standard time
    int32_t daylightBias = 0;    // minutes added to bias in daylight-saving time
    ZoneChangeDate standardDate; // change back to standard time
    ZoneChangeDate daylightDate; // change to daylight-saving time
    std::string standardName;
    std::string daylightName;
};

// Results of GetZoneRule.
enum : int32_t {
    kZoneInvalid = -1,   // no rule could be determined (bias 0 is then the safe reading)
    kZoneNoDaylight = 0, // the zone has no daylight saving
    kZoneStandard = 1,   // standard time is in force now
    kZoneDaylight = 2,   // daylight-saving time is in force now
};

// The rule of the process's zone ($TZ, else /etc/localtime). Rules are cached per value of $TZ.
int32_t GetZoneRule(ZoneRule &out);

// Drops the cached rule and has the C library read $TZ again, so that the next GetZoneRule reads
// the zone anew, also a zone file that changed under the same name (tests).
void ForgetZoneRule();

// Parses a POSIX TZ rule such as "CET-1CEST,M3.5.0,M10.5.0/3". False for malformed text.
bool ParsePosixZoneRule(const std::string &text, ZoneRule &out);

// Reads the POSIX rule from the footer of a TZif file (version 2 or later).
bool ReadZoneFileRule(const std::string &path, ZoneRule &out);

// A broken-down civil time (proleptic Gregorian calendar).
struct CivilTime {
    int32_t year = 0;  // full year
    int32_t month = 1; // 1-12
    int32_t day = 1;   // 1-31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
};

// True when the UTC instant lies in daylight-saving time under the rule.
bool ZoneIsDaylightAtUtc(const ZoneRule &rule, const CivilTime &utc);

// UTC to the rule's local time, and back. A local time that occurs twice (the hour after the
// change back) is read as standard time; one that does not occur (the hour skipped in spring)
// as daylight-saving time. Both return false for fields out of range.
bool ZoneUtcToLocal(const ZoneRule &rule, const CivilTime &utc, CivilTime &local);
bool ZoneLocalToUtc(const ZoneRule &rule, const CivilTime &local, CivilTime &utc);

} // namespace psys
