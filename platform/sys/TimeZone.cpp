#include "platform/sys/TimeZone.h"

#include "platform/sys/Clock.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace psys {
namespace {

constexpr int64_t kDaySeconds = 86400;

bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int32_t MonthLength(int64_t y, int32_t m) {
    static const int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : lengths[m - 1];
}

// Days since 1970-01-01 of a civil date (valid for any year).
int64_t DaysFromCivil(int64_t y, int32_t m, int32_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t mp = (m + 9) % 12;
    const int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t &y, int32_t &m, int32_t &d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

bool ValidCivil(const CivilTime &t) {
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= MonthLength(t.year, t.month) && t.hour >= 0 &&
           t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

int64_t ToSeconds(const CivilTime &t) {
    return DaysFromCivil(t.year, t.month, t.day) * kDaySeconds + t.hour * 3600 + t.minute * 60 + t.second;
}

CivilTime FromSeconds(int64_t s) {
    int64_t days = s / kDaySeconds;
    int64_t rest = s % kDaySeconds;
    if (rest < 0) {
        rest += kDaySeconds;
        --days;
    }
    CivilTime t;
    int64_t y = 0;
    CivilFromDays(days, y, t.month, t.day);
    t.year = static_cast<int32_t>(y);
    t.hour = static_cast<int32_t>(rest / 3600);
    t.minute = static_cast<int32_t>(rest % 3600 / 60);
    t.second = static_cast<int32_t>(rest % 60);
    return t;
}

// Wall-clock seconds (as if UTC) of a change date in year y.
int64_t ChangeWallSeconds(int64_t y, const ZoneChangeDate &c) {
    int32_t day = 1;
    if (c.year != 0) {
        day = c.day < 1 ? 1 : c.day;
        const int32_t len = MonthLength(y, c.month);
        if (day > len)
            day = len;
    } else {
        // Weekday of the 1st: 1970-01-01 was a Thursday (4).
        const int64_t first = DaysFromCivil(y, c.month, 1);
        const int32_t w1 = static_cast<int32_t>(((first + 4) % 7 + 7) % 7);
        day = 1 + (c.dayOfWeek - w1 + 7) % 7 + (c.day - 1) * 7;
        while (day > MonthLength(y, c.month))
            day -= 7;
    }
    return DaysFromCivil(y, c.month, day) * kDaySeconds + int64_t{c.hour} * 3600 + c.minute * 60 + c.second;
}

bool HasDaylight(const ZoneRule &r) {
    return r.standardDate.month >= 1 && r.standardDate.month <= 12 && r.daylightDate.month >= 1 &&
           r.daylightDate.month <= 12;
}

bool IsDaylightAt(const ZoneRule &r, int64_t utcSeconds) {
    if (!HasDaylight(r))
        return false;
    const int64_t y = FromSeconds(utcSeconds).year;
    const int64_t start = ChangeWallSeconds(y, r.daylightDate) + int64_t{r.bias + r.standardBias} * 60;
    const int64_t end = ChangeWallSeconds(y, r.standardDate) + int64_t{r.bias + r.daylightBias} * 60;
    if (start < end)
        return utcSeconds >= start && utcSeconds < end;
    // Southern hemisphere: daylight saving spans the turn of the year.
    return !(utcSeconds >= end && utcSeconds < start);
}

// ---- POSIX TZ text ----

struct Cursor {
    const std::string &s;
    size_t i = 0;
    bool AtEnd() const { return i >= s.size(); }
    char Peek() const { return AtEnd() ? '\0' : s[i]; }
};

bool ParseName(Cursor &c, std::string &name) {
    name.clear();
    if (c.Peek() == '<') {
        ++c.i;
        while (!c.AtEnd() && c.Peek() != '>') {
            const char ch = c.Peek();
            if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '+' && ch != '-')
                return false;
            name += ch;
            ++c.i;
        }
        if (c.AtEnd())
            return false;
        ++c.i;
    } else {
        while (std::isalpha(static_cast<unsigned char>(c.Peek()))) {
            name += c.Peek();
            ++c.i;
        }
    }
    return name.size() >= 3;
}

bool ParseNumber(Cursor &c, int32_t maxValue, int32_t &value) {
    if (!std::isdigit(static_cast<unsigned char>(c.Peek())))
        return false;
    value = 0;
    while (std::isdigit(static_cast<unsigned char>(c.Peek()))) {
        value = value * 10 + (c.Peek() - '0');
        if (value > maxValue)
            return false;
        ++c.i;
    }
    return true;
}

// [+-]hh[:mm[:ss]] in seconds.
bool ParseClock(Cursor &c, int32_t maxHours, int32_t &seconds) {
    int32_t sign = 1;
    if (c.Peek() == '+' || c.Peek() == '-') {
        sign = c.Peek() == '-' ? -1 : 1;
        ++c.i;
    }
    int32_t h = 0, m = 0, s = 0;
    if (!ParseNumber(c, maxHours, h))
        return false;
    if (c.Peek() == ':') {
        ++c.i;
        if (!ParseNumber(c, 59, m))
            return false;
        if (c.Peek() == ':') {
            ++c.i;
            if (!ParseNumber(c, 59, s))
                return false;
        }
    }
    seconds = sign * (h * 3600 + m * 60 + s);
    return true;
}

void SetChangeTime(ZoneChangeDate &d, int32_t seconds) {
    d.hour = seconds / 3600;
    d.minute = seconds % 3600 / 60;
    d.second = seconds % 60;
}

// Turns a day of a non-leap year (0-364) into a fixed date.
void SetFixedDay(ZoneChangeDate &d, int32_t dayOfYear) {
    int32_t m = 1;
    while (m < 12 && dayOfYear >= MonthLength(2001, m)) {
        dayOfYear -= MonthLength(2001, m);
        ++m;
    }
    d.year = 1;
    d.month = m;
    d.day = dayOfYear + 1;
}

bool ParseChangeDate(Cursor &c, ZoneChangeDate &d) {
    d = ZoneChangeDate{};
    int32_t n = 0;
    if (c.Peek() == 'M') {
        ++c.i;
        int32_t m = 0, w = 0, wd = 0;
        if (!ParseNumber(c, 12, m) || m < 1 || c.Peek() != '.')
            return false;
        ++c.i;
        if (!ParseNumber(c, 5, w) || w < 1 || c.Peek() != '.')
            return false;
        ++c.i;
        if (!ParseNumber(c, 6, wd))
            return false;
        d.month = m;
        d.day = w;
        d.dayOfWeek = wd;
    } else if (c.Peek() == 'J') {
        // Julian day 1-365, February 29 never counted.
        ++c.i;
        if (!ParseNumber(c, 365, n) || n < 1)
            return false;
        SetFixedDay(d, n - 1);
    } else {
        // Zero-based day 0-365; leap days are not told apart here.
        if (!ParseNumber(c, 365, n))
            return false;
        SetFixedDay(d, n > 364 ? 364 : n);
    }
    int32_t time = 7200;
    if (c.Peek() == '/') {
        ++c.i;
        if (!ParseClock(c, 167, time))
            return false;
    }
    SetChangeTime(d, time);
    return true;
}

// ---- zone files ----

uint32_t BigEndian32(const unsigned char *p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool ReadWholeFile(const std::string &path, std::vector<unsigned char> &data) {
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    unsigned char chunk[4096];
    size_t n = 0;
    bool ok = true;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        data.insert(data.end(), chunk, chunk + n);
        if (data.size() > (4u << 20)) { // no zone file is anywhere near this size
            ok = false;
            break;
        }
    }
    std::fclose(f);
    return ok;
}

// Size of a TZif data block after a header at `h`; false when the header is not one.
bool BlockSize(const std::vector<unsigned char> &data, size_t h, bool wideTimes, size_t &size) {
    if (data.size() < h + 44 || data[h] != 'T' || data[h + 1] != 'Z' || data[h + 2] != 'i' || data[h + 3] != 'f')
        return false;
    const unsigned char *p = data.data() + h + 20;
    const uint64_t isut = BigEndian32(p), isstd = BigEndian32(p + 4), leap = BigEndian32(p + 8),
                   timecnt = BigEndian32(p + 12), typecnt = BigEndian32(p + 16), charcnt = BigEndian32(p + 20);
    const uint64_t timeSize = wideTimes ? 8 : 4;
    const uint64_t total = timecnt * (timeSize + 1) + typecnt * 6 + charcnt + leap * (timeSize + 4) + isstd + isut;
    if (total > data.size())
        return false;
    size = static_cast<size_t>(total);
    return true;
}

struct CacheEntry {
    bool filled = false;
    std::string key;
    bool found = false;
    ZoneRule rule;
};

CacheEntry &Cache() {
    static CacheEntry cache;
    return cache;
}

bool LoadRule(ZoneRule &rule) {
    const char *tz = std::getenv("TZ");
    if (!tz)
        return ReadZoneFileRule("/etc/localtime", rule);
    std::string text(tz);
    if (text.empty()) {
        rule = ZoneRule{};
        rule.standardName = "UTC";
        return true;
    }
    if (text[0] == ':')
        text.erase(0, 1);
    std::string path = text;
    if (!path.empty() && path[0] != '/') {
        const char *dir = std::getenv("TZDIR");
        path = std::string(dir && *dir ? dir : "/usr/share/zoneinfo") + "/" + path;
    }
    if (ReadZoneFileRule(path, rule))
        return true;
    return ParsePosixZoneRule(text, rule);
}

} // namespace

bool ParsePosixZoneRule(const std::string &text, ZoneRule &out) {
    Cursor c{text};
    ZoneRule r;
    int32_t stdOffset = 0;
    if (!ParseName(c, r.standardName) || !ParseClock(c, 24, stdOffset))
        return false;
    r.bias = stdOffset / 60;
    if (!c.AtEnd()) {
        if (!ParseName(c, r.daylightName))
            return false;
        int32_t dstOffset = stdOffset - 3600;
        if (!c.AtEnd() && c.Peek() != ',' && !ParseClock(c, 24, dstOffset))
            return false;
        r.daylightBias = (dstOffset - stdOffset) / 60;
        if (c.AtEnd()) {
            // A daylight name without dates: the customary default rule.
            r.daylightDate = {0, 3, 0, 2, 2, 0, 0};
            r.standardDate = {0, 11, 0, 1, 2, 0, 0};
        } else {
            if (c.Peek() != ',')
                return false;
            ++c.i;
            if (!ParseChangeDate(c, r.daylightDate) || c.Peek() != ',')
                return false;
            ++c.i;
            if (!ParseChangeDate(c, r.standardDate) || !c.AtEnd())
                return false;
        }
    }
    out = r;
    return true;
}

bool ReadZoneFileRule(const std::string &path, ZoneRule &out) {
    std::vector<unsigned char> data;
    if (!ReadWholeFile(path, data))
        return false;
    size_t v1 = 0, v2 = 0;
    if (!BlockSize(data, 0, false, v1) || data[4] < '2')
        return false;
    const size_t h2 = 44 + v1;
    if (!BlockSize(data, h2, true, v2))
        return false;
    size_t pos = h2 + 44 + v2;
    if (pos >= data.size() || data[pos] != '\n')
        return false;
    ++pos;
    std::string footer;
    while (pos < data.size() && data[pos] != '\n')
        footer += static_cast<char>(data[pos++]);
    if (pos >= data.size())
        return false;
    return ParsePosixZoneRule(footer, out);
}

int32_t GetZoneRule(ZoneRule &out) {
    const char *tz = std::getenv("TZ");
    const std::string key = tz ? std::string("=") + tz : std::string();
    CacheEntry &cache = Cache();
    if (!cache.filled || cache.key != key) {
        cache.key = key;
        cache.rule = ZoneRule{};
        cache.found = LoadRule(cache.rule);
        if (!cache.found)
            cache.rule = ZoneRule{};
        cache.filled = true;
    }
    out = cache.rule;
    if (!cache.found)
        return kZoneInvalid;
    if (!HasDaylight(out))
        return kZoneNoDaylight;
    return IsDaylightAt(out, SecondsSince1970()) ? kZoneDaylight : kZoneStandard;
}

void ForgetZoneRule() {
    Cache() = CacheEntry{};
    tzset();
}

bool ZoneIsDaylightAtUtc(const ZoneRule &rule, const CivilTime &utc) {
    return ValidCivil(utc) && IsDaylightAt(rule, ToSeconds(utc));
}

bool ZoneUtcToLocal(const ZoneRule &rule, const CivilTime &utc, CivilTime &local) {
    if (!ValidCivil(utc))
        return false;
    const int64_t t = ToSeconds(utc);
    int32_t bias = rule.bias;
    if (HasDaylight(rule))
        bias += IsDaylightAt(rule, t) ? rule.daylightBias : rule.standardBias;
    local = FromSeconds(t - int64_t{bias} * 60);
    return true;
}

bool ZoneLocalToUtc(const ZoneRule &rule, const CivilTime &local, CivilTime &utc) {
    if (!ValidCivil(local))
        return false;
    const int64_t wall = ToSeconds(local);
    if (!HasDaylight(rule)) {
        utc = FromSeconds(wall + int64_t{rule.bias} * 60);
        return true;
    }
    const int64_t asStandard = wall + int64_t{rule.bias + rule.standardBias} * 60;
    const int64_t asDaylight = wall + int64_t{rule.bias + rule.daylightBias} * 60;
    // Standard time wins where both readings are consistent; daylight time fills the skipped hour.
    utc = FromSeconds(!IsDaylightAt(rule, asStandard) ? asStandard : asDaylight);
    return true;
}

} // namespace psys
