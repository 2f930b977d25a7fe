/*
 * Keeps a calendar value as year, month, day and seconds of the day, and does its arithmetic by
 * turning the date into a day number and back. SetFromTm is the gate for checked input, and
 * SetDayNumber and AddDaysSeconds lead there, so a result outside the years 1753 to 9999 becomes
 * the null date with an error. Locale and zone data live in one settings block that is loaded on
 * first use and shared by all values; LocalToUtc reads its zone offsets from there, while
 * UtcToLocal asks the system for the zone rule.
 */
#include "base/core/value/ZTDatum.h"

#include "base/core/string/ZTMapError.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Clock.h"
#include "platform/sys/LocaleInfo.h"
#include "platform/sys/TimeZone.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Month and day share one 16-bit word, the zero-based month in the low four bits and the day above
// it: 31 December is 0x1FB. Bits outside both masks are kept by Assign and SetFields.
constexpr uint16_t kMonthMask = 0x000F;
constexpr uint16_t kDayMask = 0x01F0;
constexpr int64_t kDaySeconds = 86400;

// Initial values, before anything is read from the system.
constexpr ZTDatumSettings kInitialSettings = {
    "%d.%m.%Y",
    "%d.%m.%y",
    "%H:%M:%S",
    "%H:%M",
    ".",
    ":",
    "DMY",
    false,
    "AM",
    "PM",
    {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
    {"Jan.", "Feb.", "Mar.", "Apr.", "Mai", "Jun.", "Jul.", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."},
    0,
    0,
    {2, -1, 0, 5, 7200},
    {9, -1, 0, 5, 10800},
    false,
};

constinit ZTDatumSettings g_settings = kInitialSettings;

bool IsLeapYear(int32_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Months count from 0 to 11 throughout; the value is not checked here and indexes the table
// directly.
int32_t MonthLength(int32_t y, int32_t m) {
    static const int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 1 && IsLeapYear(y) ? 29 : lengths[m];
}

int32_t DaysBeforeMonth(int32_t y, int32_t m) {
    int32_t days = 0;
    for (int32_t i = 0; i < m; ++i)
        days += MonthLength(y, i);
    return days;
}

// Day number (days since 1 January 1900) of a valid date.
int64_t DayNumberOf(int32_t fullYear, int32_t month, int32_t day) {
    // Counts the whole years before this one with their leap days. For 1 January 1900, y is 1899
    // and 693135 + 474 - 18 + 4 - 693595 gives 0.
    const int64_t y = fullYear - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 - 693595 + DaysBeforeMonth(fullYear, month) + day - 1;
}

// Copies an item into a setting of fixed capacity; longer items are cut.
template <std::size_t N> void CopySetting(char (&dst)[N], const std::string &src) {
    const std::size_t n = src.size() < N - 1 ? src.size() : N - 1;
    std::memcpy(dst, src.data(), n);
    dst[n] = '\0';
}

// Reads one locale item; an unreadable one leaves its setting and updates the load result.
bool ReadItem(psys::LocaleItem item, std::string &out, int32_t &result) {
    const int32_t error = psys::ReadLocaleItem(item, out);
    if (error == 0)
        return true;
    // The system's error number is mapped like every other system error (unknown numbers
    // become 0x70005 with the number as detail text).
    result = ZTMapWinError(static_cast<uint32_t>(error));
    return false;
}

ZTDatumDstRule RuleFromChange(const psys::ZoneChangeDate &c) {
    ZTDatumDstRule r{};
    r.month = static_cast<int16_t>(c.month - 1);
    r.time = static_cast<uint32_t>(c.hour * 3600 + c.minute * 60);
    // A date with a year is a fixed day; one without it means the n-th weekday of the month. A day
    // of -1 tells ChangeDay which of the two it has.
    if (c.year != 0) {
        r.day = static_cast<int16_t>(c.day);
    } else {
        r.day = -1;
        r.weekday = static_cast<int16_t>(c.dayOfWeek);
        r.occurrence = static_cast<int16_t>(c.day);
    }
    return r;
}

void BuildFormats(ZTDatumSettings &s) {
    std::string time = s.twelveHourClock ? "%I" : "%H";
    time += s.timeSeparator;
    time += "%M";
    std::string shortTime = time;
    std::string longTime = time + s.timeSeparator + "%S";
    if (s.twelveHourClock) {
        shortTime += " %p";
        longTime += " %p";
    }
    std::string longDate, shortDate;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            longDate += s.dateSeparator;
            shortDate += s.dateSeparator;
        }
        switch (s.fieldOrder[i]) {
        case 'D':
            longDate += "%d";
            shortDate += "%d";
            break;
        case 'M':
            longDate += "%m";
            shortDate += "%m";
            break;
        default:
            longDate += "%Y";
            shortDate += "%y";
            break;
        }
    }
    CopySetting(s.longTimeFormat, longTime);
    CopySetting(s.shortTimeFormat, shortTime);
    CopySetting(s.longDateFormat, longDate);
    CopySetting(s.shortDateFormat, shortDate);
}

void EnsureLoaded() {
    if (!g_settings.loaded)
        ZTDatumLoadLocale();
}

// Day of the month on which a daylight-saving rule changes in the given year.
int32_t ChangeDay(const ZTDatumDstRule &r, int32_t fullYear) {
    if (r.day > 0)
        return r.day;
    const int32_t len = MonthLength(fullYear, r.month);
    const int64_t first = DayNumberOf(fullYear, r.month, 1);
    // Day 0 was a Monday, so adding 1 makes Sunday 0. The second modulo brings negative day
    // numbers, before 1900, into 0 to 6.
    const int32_t firstWeekday = static_cast<int32_t>(((first + 1) % 7 + 7) % 7);
    int32_t day = 1 + (r.weekday - firstWeekday + 7) % 7 + (r.occurrence - 1) * 7;
    // Occurrence 5 means the last one. For Sundays in October 2024 the month starts on weekday 2,
    // giving 1 + 5 + 28 = 34, which is pulled back to 27.
    while (day > len)
        day -= 7;
    return day;
}

// Seconds of daylight saving in force at a local value (0 outside it).
int32_t DaylightOffset(const ZTDatum &d) {
    const ZTDatumSettings &s = g_settings;
    if (s.daylightDelta == 0)
        return 0;
    const int32_t m = d.GetMonth();
    const int32_t sm = s.daylightStart.month;
    const int32_t em = s.daylightEnd.month;
    if (m == sm) {
        const int32_t day = ChangeDay(s.daylightStart, d.GetYear());
        return d.GetDay() > day || (d.GetDay() == day && d.GetTime() >= s.daylightStart.time) ? s.daylightDelta : 0;
    }
    if (m == em) {
        const int32_t day = ChangeDay(s.daylightEnd, d.GetYear());
        // With an end at 03:00 and a delta of -3600 the unsigned sum wraps round to 7200, so local
        // times from 02:00 on, the hour that occurs twice, count as standard time.
        const uint32_t limit = s.daylightEnd.time + static_cast<uint32_t>(s.daylightDelta);
        return d.GetDay() < day || (d.GetDay() == day && d.GetTime() < limit) ? s.daylightDelta : 0;
    }
    if (sm <= em)
        return m > sm && m < em ? s.daylightDelta : 0;
    // Southern hemisphere: the daylight-saving months span the turn of the year.
    return m > sm || m < em ? s.daylightDelta : 0;
}

} // namespace

int32_t ZTDatumLoadLocale() {
    ZTDatumSettings &s = g_settings;
    // Starts from the initial values, so that an item that cannot be read falls back to its
    // default and not to the value of an earlier load.
    s = kInitialSettings;
    int32_t result = 0;
    std::string item;

    if (ReadItem(psys::LocaleItem::DateOrder, item, result)) {
        const int order = std::atoi(item.c_str());
        CopySetting(s.fieldOrder, order == 0 ? "MDY" : order == 1 ? "DMY" : "YMD");
    }
    if (ReadItem(psys::LocaleItem::ClockKind, item, result))
        s.twelveHourClock = std::atoi(item.c_str()) == 0;
    if (ReadItem(psys::LocaleItem::MorningSuffix, item, result))
        CopySetting(s.morningSuffix, item);
    if (ReadItem(psys::LocaleItem::AfternoonSuffix, item, result))
        CopySetting(s.afternoonSuffix, item);
    // Sunday is the seventh item of the system, the first of the settings.
    for (int32_t d = 0; d < 7; ++d) {
        if (ReadItem(psys::DayAbbrevItem(d == 0 ? 7 : d), item, result))
            CopySetting(s.dayAbbrev[d], item);
    }
    for (int32_t m = 0; m < 12; ++m) {
        if (ReadItem(psys::MonthAbbrevItem(m + 1), item, result))
            CopySetting(s.monthAbbrev[m], item);
    }
    if (ReadItem(psys::LocaleItem::DateSeparator, item, result))
        CopySetting(s.dateSeparator, item);
    if (ReadItem(psys::LocaleItem::TimeSeparator, item, result))
        CopySetting(s.timeSeparator, item);

    psys::ZoneRule zone;
    const int32_t state = psys::GetZoneRule(zone);
    if (state >= psys::kZoneNoDaylight && state <= psys::kZoneDaylight) {
        // Minutes become the seconds to add to local time for UTC. A bias of -60, a standard bias
        // of 0 and a daylight bias of -60 give -3600 and a daylightDelta of -3600: 14:00 in summer
        // becomes 12:00.
        s.zoneBias = zone.bias * 60;
        if (zone.standardDate.month != 0) {
            s.zoneBias += zone.standardBias * 60;
            s.daylightDelta = (zone.daylightBias - zone.standardBias) * 60;
            s.daylightEnd = RuleFromChange(zone.standardDate);
            s.daylightStart = RuleFromChange(zone.daylightDate);
        }
    }
    // Set even when items failed, so a bad item is not read again for every value constructed;
    // ZTDatumResetZone makes the next use load afresh.
    s.loaded = true;
    // Has to come after the separators, the field order and the clock kind, which it puts
    // together.
    BuildFormats(s);
    return result;
}

void ZTDatumResetZone() {
    g_settings = kInitialSettings;
    psys::ForgetZoneRule();
}

const ZTDatumSettings &ZTDatumGetSettings() {
    EnsureLoaded();
    return g_settings;
}

ZTDatum::ZTDatum() {
    EnsureLoaded();
}

void ZTDatum::Assign(const ZTDatum &other) {
    m_year = other.m_year;
    m_monthDay =
        static_cast<uint16_t>((m_monthDay & ~(kMonthMask | kDayMask)) | (other.m_monthDay & (kMonthMask | kDayMask)));
    m_time = other.m_time;
}

void ZTDatum::SetFields(int32_t fullYear, int32_t month, int32_t day, uint32_t time) {
    // Years are stored relative to 2000, so 1900 is -100. Nothing is checked here; SetFromTm does
    // that for outside values.
    m_year = static_cast<int16_t>(fullYear - 2000);
    m_monthDay =
        static_cast<uint16_t>((m_monthDay & ~(kMonthMask | kDayMask)) | (month & kMonthMask) | ((day << 4) & kDayMask));
    m_time = time;
}

void ZTDatum::SetNull() {
    SetFields(1900, 0, 1, 0);
}

// Both 1 January 1900 and 31 December 1899 count as null, whatever the time; IsNullDateTime
// accepts only the first, and only at midnight.
bool ZTDatum::IsNull() const {
    return (m_year == -100 && GetMonth() == 0 && GetDay() == 1) ||
           (m_year == -101 && GetMonth() == 11 && GetDay() == 31);
}

bool ZTDatum::IsNullDateTime() const {
    return m_year == -100 && GetMonth() == 0 && GetDay() == 1 && m_time == 0;
}

void ZTDatum::SetNow() {
    psys::LocalClockTime now;
    if (!psys::GetLocalClockTime(now))
        return;
    SetFromTm(now.year - 1900, now.month - 1, now.day, now.hour, now.minute, now.second);
}

int32_t ZTDatum::SetFromTm(const tm &t) {
    return SetFromTm(t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

int32_t ZTDatum::SetFromTm(int32_t yearsSince1900, int32_t month, int32_t day, int32_t hour, int32_t minute,
                           int32_t second) {
    const int64_t year = int64_t{yearsSince1900} + 1900;
    if (year < 1753 || year > 9999 || month < 0 || month > 11 || day < 1 ||
        day > MonthLength(static_cast<int32_t>(year), month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        // A refused value never leaves the old date behind: 29 February 2023 sets null and returns
        // DAT_INVAL.
        SetNull();
        return ZTErr::DAT_INVAL;
    }
    SetFields(static_cast<int32_t>(year), month, day, static_cast<uint32_t>(hour * 3600 + minute * 60 + second));
    return 0;
}

void ZTDatum::ToTm(tm &t) const {
    t = tm{};
    t.tm_year = m_year + 100;
    t.tm_mon = GetMonth();
    t.tm_mday = GetDay();
    t.tm_hour = GetHour();
    t.tm_min = GetMinute();
    t.tm_sec = GetSecond();
}

int64_t ZTDatum::ToTimeT() const {
    tm t;
    ToTm(t);
    // Marks the fields as standard time for mktime, even for a summer date; mktime reads them in
    // the process time zone.
    t.tm_isdst = 0;
    return static_cast<int64_t>(mktime(&t));
}

int32_t ZTDatum::GetDayNumber() const {
    return static_cast<int32_t>(DayNumberOf(GetYear(), GetMonth(), GetDay()));
}

int32_t ZTDatum::SetDayNumber(int32_t days, uint32_t seconds) {
    // Days since 1 January of year 1, split into 400-, 100-, 4- and 1-year cycles.
    int64_t n = int64_t{days} + 693595;
    int32_t year = 0, month = 0, day = 1;
    if (n < 0) {
        year = 0; // refused below
    } else {
        const int64_t n400 = n / 146097;
        n %= 146097;
        int64_t n100 = n / 36524;
        // The last day of a 400-year cycle would count as a fifth century. For 31 December 2000,
        // 146096 / 36524 is 4; cut to 3, and likewise n1 below, the day stays in 2000 and does not
        // slip into 2001.
        if (n100 > 3)
            n100 = 3;
        n -= n100 * 36524;
        const int64_t n4 = n / 1461;
        n %= 1461;
        int64_t n1 = n / 365;
        if (n1 > 3)
            n1 = 3;
        n -= n1 * 365;
        const int64_t fullYear = n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1;
        year = fullYear > 99999 ? 99999 : static_cast<int32_t>(fullYear);
        int32_t dayOfYear = static_cast<int32_t>(n);
        while (month < 11 && dayOfYear >= MonthLength(year, month)) {
            dayOfYear -= MonthLength(year, month);
            ++month;
        }
        day = dayOfYear + 1;
    }
    int32_t hour = 0, minute = 0, second = 0;
    // Seconds of 86400 or more give hour 24 or above, which SetFromTm refuses; AddDaysSeconds
    // carries whole days over first.
    if (seconds != 0) {
        hour = static_cast<int32_t>(seconds / 3600);
        minute = static_cast<int32_t>(seconds % 3600 / 60);
        second = static_cast<int32_t>(seconds % 60);
    }
    return SetFromTm(year - 1900, month, day, hour, minute, second);
}

int32_t ZTDatum::AddDaysSeconds(int32_t days, int32_t seconds) {
    const int64_t s = int64_t{m_time} + seconds;
    int64_t carry = s / kDaySeconds;
    int64_t rest = s % kDaySeconds;
    // Division truncates towards zero. Going back 7200 seconds from 01:00 leaves -3600, which
    // becomes 82800, or 23:00, with a carry of -1 day.
    if (rest < 0) {
        --carry;
        rest += kDaySeconds;
    }
    const int64_t target = int64_t{GetDayNumber()} + days + carry;
    // Far outside the calendar: refused like any other invalid date.
    if (target < INT32_MIN || target > INT32_MAX) {
        SetNull();
        return ZTErr::DAT_INVAL;
    }
    return SetDayNumber(static_cast<int32_t>(target), static_cast<uint32_t>(rest));
}

int32_t ZTDatum::GetDayOfYear() const {
    return DaysBeforeMonth(GetYear(), GetMonth()) + GetDay() - 1;
}

int32_t ZTDatum::GetDayOfWeek() const {
    const int32_t w = static_cast<int32_t>((int64_t{GetDayNumber()} + 1) % 7);
    return w < 0 ? w + 7 : w;
}

int32_t ZTDatum::GetWeekOfYear() const {
    // Here w counts from Monday as 0. For Friday 1 January 2021 w is 4 and c is 0 - 4 + 7 = 3,
    // which makes week 0, so the day takes the number of 31 December 2020: w 3, c 369, week 53.
    const int32_t w = (GetDayOfWeek() + 6) % 7;
    const int32_t c = GetDayOfYear() - w + 7;
    const int32_t week = c / 7 + (c % 7 > 3 ? 1 : 0);
    if (week != 0)
        return week;
    ZTDatum lastYear;
    // For 31 December c is at least 365, so the method calls itself once at most.
    lastYear.SetFields(GetYear() - 1, 11, 31, 0);
    return lastYear.GetWeekOfYear();
}

int32_t ZTDatum::Compare(const ZTDatum &other) const {
    if (m_year != other.m_year)
        return m_year - other.m_year;
    if (GetMonth() != other.GetMonth())
        return GetMonth() - other.GetMonth();
    if (GetDay() != other.GetDay())
        return GetDay() - other.GetDay();
    if (m_time != other.m_time)
        return m_time < other.m_time ? -1 : 1;
    return 0;
}

void ZTDatum::LocalToUtc() {
    EnsureLoaded();
    const int32_t shift = g_settings.zoneBias + DaylightOffset(*this);
    if (shift != 0)
        AddDaysSeconds(0, shift);
}

void ZTDatum::UtcToLocal() {
    psys::ZoneRule zone;
    // Without a usable zone rule, or if the conversion fails below, the value stays as it was.
    if (psys::GetZoneRule(zone) == psys::kZoneInvalid)
        return;
    psys::CivilTime utc;
    utc.year = GetYear();
    utc.month = GetMonth() + 1;
    utc.day = GetDay();
    utc.hour = GetHour();
    utc.minute = GetMinute();
    utc.second = GetSecond();
    psys::CivilTime local;
    if (!psys::ZoneUtcToLocal(zone, utc, local))
        return;
    SetFromTm(local.year - 1900, local.month - 1, local.day, local.hour, local.minute, local.second);
}
