// The date-and-time value of the whole system: a calendar date from 1753 to 9999 and the
// seconds since midnight. Around it: the process-wide date settings of the user's locale and
// time zone, a strftime-like formatter with the library's own directives, three parsers (free
// text in the locale's order, text by a field pattern, ISO 8601) and local/UTC conversion.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatumSettings.h"

#include <cstdint>
#include <ctime>

class ZTDatum {
public:
    // The null date, 1 January 1900 00:00:00. The first construction loads the date settings.
    ZTDatum();
    ZTDatum(const ZTDatum &other) = default;
    ZTDatum &operator=(const ZTDatum &other) = default;

    void Assign(const ZTDatum &other);

    void SetNull();
    // True for 1 January 1900 and 31 December 1899 at any time of day.
    bool IsNull() const;
    // True only for 1 January 1900 00:00:00.
    bool IsNullDateTime() const;

    // The current local date and time (whole seconds); unchanged when there is no local time.
    void SetNow();

    // Validates and stores the broken-down time (tm_year counts from 1900). On failure the
    // value is the null date and the result 0x70021.
    int32_t SetFromTm(const tm &t);
    int32_t SetFromTm(int32_t yearsSince1900, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);
    // tm_wday, tm_yday and tm_isdst are 0.
    void ToTm(tm &t) const;
    // Seconds since 1970 of the value read as local standard time.
    int64_t ToTimeT() const;

    // Days since 1 January 1900 (day 0); negative before it.
    int32_t GetDayNumber() const;
    // Inverse of GetDayNumber plus the seconds of the day (86,400 or more fail).
    int32_t SetDayNumber(int32_t days, uint32_t seconds);
    // Moves the value by days and seconds, either of which may be negative.
    int32_t AddDaysSeconds(int32_t days, int32_t seconds);

    int32_t GetDayOfYear() const;  // 0-365
    int32_t GetDayOfWeek() const;  // 0 = Sunday
    int32_t GetWeekOfYear() const; // 1-53, the week holding the first Thursday is week 1

    // Negative, 0 or positive; year, then month, then day, then time.
    int32_t Compare(const ZTDatum &other) const;
    bool operator>(const ZTDatum &other) const { return Compare(other) > 0; }
    bool operator<(const ZTDatum &other) const { return Compare(other) < 0; }
    bool operator>=(const ZTDatum &other) const { return Compare(other) >= 0; }
    bool operator<=(const ZTDatum &other) const { return Compare(other) <= 0; }

    // In-place conversion between the local time of the date settings and UTC.
    void LocalToUtc();
    void UtcToLocal();

    // Formats by the library's directives (%d %m %Y %y %H %I %M %S %p %b %a %j %w %U %x %X %z
    // %Z %v %V %n %r %t %%); a null format means GetDefaultFormat. Always 0.
    int32_t Format(ZTString &out, const char *format) const;
    // Long date format at midnight, long time format for a time on 1 January 1900, else "%x %X".
    const char *GetDefaultFormat() const;
    ZTString GetText() const;
    ZTString FormatDate() const;
    ZTString FormatTime() const;
    ZTString FormatDateTime() const;
    // "%Y-%m-%d", or with utc the UTC value as "%Y-%m-%dT%H:%M:%SZ".
    ZTString FormatIso(bool utc) const;

    // Free text in the locale's order (or ISO 8601); null or empty gives the null date and 0.
    int32_t SetText(const char *text);
    // Text by a field pattern of the letters M D Y y h m s; an empty pattern means SetText.
    int32_t Parse(const ZTString &text, const ZTString &pattern);
    static bool IsIsoText(const ZTString &text);
    // ISO 8601 date, optionally with a time, which is read as UTC and converted to local time.
    int32_t ParseIso(const ZTString &text);

    // Fields.
    int32_t GetYear() const { return m_year + 2000; }      // full year
    int32_t GetMonth() const { return m_monthDay & 0x0F; } // 0-11
    int32_t GetDay() const { return (m_monthDay >> 4) & 0x1F; }
    uint32_t GetTime() const { return m_time; } // seconds since midnight
    int32_t GetHour() const { return static_cast<int32_t>(m_time / 3600); }
    int32_t GetMinute() const { return static_cast<int32_t>(m_time % 3600 / 60); }
    int32_t GetSecond() const { return static_cast<int32_t>(m_time % 60); }

private:
    void SetFields(int32_t fullYear, int32_t month, int32_t day, uint32_t time);
    int32_t ParseFree(const char *text);
    int32_t ParsePattern(const ZTString &text, const ZTString &pattern);
    int32_t ParseIsoText(const ZTString &text);

    int16_t m_year = -100;        // calendar year minus 2000
    uint16_t m_monthDay = 1 << 4; // bits 0-3 month 0-11, bits 4-8 day 1-31, bits 9-15 not part of the value
    uint32_t m_time = 0;          // seconds since midnight
};

// Loads the settings from the user's locale and time zone, starting from their initial values.
// Values load this by themselves once; calling it again re-reads the system (tests). Returns 0,
// or the code of the last locale item that could not be read (that item keeps its initial value).
int32_t ZTDatumLoadLocale();
// Forgets the settings and the zone rule read so far: the next date value reads the locale and
// $TZ anew, as the first one of the process did. Tests pin a zone (TZ=Europe/Berlin) this way
// whatever dates earlier tests made.
void ZTDatumResetZone();
const ZTDatumSettings &ZTDatumGetSettings();
