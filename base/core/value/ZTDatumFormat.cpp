// Text output of ZTDatum: the formatter with the library's directives and its shortcuts.
#include "base/core/value/ZTDatum.h"

#include <cstdio>

namespace {

// Turns a date value into text by walking a format string once, copying plain characters and
// replacing percent directives with fields of the value. The shortcut methods pick a format and
// hand it to Format. Month and day names, half-day suffixes and the locale's layouts come from the
// shared date settings. Those layouts are format strings themselves, so Format calls itself to
// expand them. Output in UTC is made from a converted copy, which leaves the value itself
// unchanged.
const char *const kEnglishMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const kDateTimeFormat = "%x %X";

// The longest int32_t takes 11 characters plus the terminator, so 16 bytes hold any value in the
// formats used here.
void AppendNumber(ZTString &out, const char *format, int32_t value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    out.Append(buffer);
}

} // namespace

int32_t ZTDatum::Format(ZTString &out, const char *format) const {
    const ZTDatumSettings &s = ZTDatumGetSettings();
    if (!format)
        format = GetDefaultFormat();
    out.Empty();
    out.Reserve(250);
    for (const char *p = format; *p; ++p) {
        if (*p != '%') {
            out.AppendChar(*p);
            continue;
        }
        // A lone percent sign at the end is printed as it stands. Leaving the loop here also keeps
        // p from stepping past the terminator.
        if (p[1] == '\0') {
            out.AppendChar('%');
            break;
        }
        ++p;
        // Nested calls need a string of their own: Format empties its target first, so passing out
        // would wipe the text built so far.
        ZTString part;
        switch (*p) {
        case '%':
            out.AppendChar('%');
            break;
        case 'H':
            AppendNumber(out, "%02d", GetHour());
            break;
        // Hour 0 prints as 12, 12 stays 12 and 13 becomes 01.
        case 'I': {
            int32_t h = GetHour();
            if (h > 12)
                h -= 12;
            else if (h == 0)
                h = 12;
            AppendNumber(out, "%02d", h);
            break;
        }
        case 'M':
            AppendNumber(out, "%02d", GetMinute());
            break;
        case 'S':
            AppendNumber(out, "%02d", GetSecond());
            break;
        case 'p':
            out.Append(GetHour() >= 12 ? s.afternoonSuffix : s.morningSuffix);
            break;
        case 'd':
            AppendNumber(out, "%02d", GetDay());
            break;
        case 'm':
            AppendNumber(out, "%02d", GetMonth() + 1);
            break;
        case 'Y':
            AppendNumber(out, "%04d", GetYear());
            break;
        case 'y':
            AppendNumber(out, "%02d", GetYear() % 100);
            break;
        case 'b':
            // The month has four bits and could hold up to 15; the modulo keeps the index inside
            // the twelve names.
            out.Append(s.monthAbbrev[GetMonth() % 12]);
            break;
        case 'a':
            out.Append(s.dayAbbrev[GetDayOfWeek()]);
            break;
        case 'j':
            AppendNumber(out, "%d", GetDayOfYear() + 1);
            break;
        case 'w':
            AppendNumber(out, "%u", GetDayOfWeek());
            break;
        case 'U':
            AppendNumber(out, "%u", GetWeekOfYear());
            break;
        case 'x':
            Format(part, s.longDateFormat);
            out.Append(part);
            break;
        case 'X':
            Format(part, s.longTimeFormat);
            out.Append(part);
            break;
        case 'z':
            Format(part, s.shortDateFormat);
            out.Append(part);
            break;
        case 'Z':
            Format(part, s.shortTimeFormat);
            out.Append(part);
            break;
        case 'V': {
            ZTDatum utc(*this);
            utc.LocalToUtc();
            utc.Format(part, "%H:%M:%S +0000");
            out.Append(part);
            break;
        }
        // The month name is English in every locale, and near midnight the UTC day can differ from
        // the local one.
        case 'v': {
            ZTDatum utc(*this);
            utc.LocalToUtc();
            AppendNumber(out, "%02d", utc.GetDay());
            out.AppendChar(' ');
            out.Append(kEnglishMonths[utc.GetMonth() % 12]);
            out.AppendChar(' ');
            AppendNumber(out, "%04d", utc.GetYear());
            break;
        }
        case 'n':
            out.AppendChar('\n');
            break;
        case 'r':
            out.AppendChar('\r');
            break;
        case 't':
            out.AppendChar('\t');
            break;
        // An unknown directive is copied with its percent sign, so "%Q" prints as "%Q".
        default:
            out.AppendChar('%');
            out.AppendChar(*p);
            break;
        }
    }
    return 0;
}

const char *ZTDatum::GetDefaultFormat() const {
    const ZTDatumSettings &s = ZTDatumGetSettings();
    // Midnight is tested first, so the null date prints as a date and not as a time of 00:00:00.
    if (m_time == 0)
        return s.longDateFormat;
    // The year is stored minus 2000, so -100 means 1900.
    if (m_year == -100 && GetMonth() == 0 && GetDay() == 1)
        return s.longTimeFormat;
    return kDateTimeFormat;
}

ZTString ZTDatum::GetText() const {
    ZTString out;
    Format(out, nullptr);
    return out;
}

ZTString ZTDatum::FormatDate() const {
    ZTString out;
    Format(out, ZTDatumGetSettings().longDateFormat);
    return out;
}

ZTString ZTDatum::FormatTime() const {
    ZTString out;
    Format(out, ZTDatumGetSettings().longTimeFormat);
    return out;
}

ZTString ZTDatum::FormatDateTime() const {
    ZTString out;
    Format(out, kDateTimeFormat);
    return out;
}

ZTString ZTDatum::FormatIso(bool utc) const {
    ZTString out;
    if (utc) {
        // LocalToUtc changes the object it is called on, hence the copy in this const method.
        ZTDatum copy(*this);
        copy.LocalToUtc();
        copy.Format(out, "%Y-%m-%dT%H:%M:%SZ");
    } else {
        Format(out, "%Y-%m-%d");
    }
    return out;
}

