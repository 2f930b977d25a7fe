/*
 * Turns dates and numbers into text and back by plain scanning and snprintf, keeping no state
 * between calls. The date readers move an index through the text, gather the fields in a local
 * DateTime and copy it out once IsValidDate has accepted it, so a failed read leaves the caller's
 * value alone. The format-driven reader and writer each test the same elements in the same order,
 * and a new element has to be added to both. Numbers are printed first, then tidied, and the
 * decimal separator is exchanged last because the tidying looks for a '.'.
 */
#include "platform/sqlengine/Formats.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace psql {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAlnum(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Reads exactly `count` digits at `i`.
bool ReadFixed(std::string_view s, size_t &i, int count, int &out) {
    // The length is checked once here, so the loop needs no bounds test. On a non-digit `i` has
    // already moved while `out` is unchanged; the callers give up at that point, so the index is
    // not put back.
    if (i + static_cast<size_t>(count) > s.size())
        return false;
    int v = 0;
    for (int k = 0; k < count; ++k) {
        if (!IsDigit(s[i]))
            return false;
        v = v * 10 + (s[i++] - '0');
    }
    out = v;
    return true;
}

// Reads 1 to `maxCount` digits at `i`.
bool ReadUpTo(std::string_view s, size_t &i, int maxCount, int &out) {
    int v = 0;
    int n = 0;
    while (n < maxCount && i < s.size() && IsDigit(s[i])) {
        v = v * 10 + (s[i++] - '0');
        ++n;
    }
    // Written even when no digit was found, so callers must go by the result and not by the value.
    out = v;
    return n > 0;
}

// Folds the letters of `s` only; `word` has to be given in upper case or it can never match. A
// word that would run past the end of `s` is no match.
bool StartsWithUpper(std::string_view s, size_t i, std::string_view word) {
    if (i + word.size() > s.size())
        return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (Upper(s[i + k]) != word[k])
            return false;
    return true;
}

// `month` must already be 1 to 12, because it indexes the table. Leap years follow the Gregorian
// rule: February has 29 days in 2000 and 2024, but 28 in 1900.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return 29;
    return kDays[month - 1];
}

void StripZeros(std::string &s) {
    // Without a decimal point the zeros are significant: "100" must stay "100", while "12.50"
    // becomes "12.5" and "3.00" loses its zeros and then the point.
    if (s.find('.') == std::string::npos)
        return;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
}

// "0.5" -> ".5", "-0.5" -> "-.5", "-0" -> "0".
void TidyLeadingZero(std::string &s) {
    const size_t sign = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (s.size() > sign + 1 && s[sign] == '0' && s[sign + 1] == '.')
        s.erase(sign, 1);
    if (s == "-0" || s.empty() || s == "-")
        s = "0";
}

} // namespace

// The order of the tests matters: the month is range-checked before DaysInMonth uses it as an
// index, and && stops at the first failure.
bool IsValidDate(const DateTime &d) {
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysInMonth(d.year, d.month) && d.hour >= 0 && d.hour <= 23 && d.minute >= 0 && d.minute <= 59 &&
           d.second >= 0 && d.second <= 59;
}

bool ParseDateText(std::string_view text, DateTime &out) {
    DateTime d;
    size_t i = 0;
    // Each separator is preceded by an end-of-text test, and || stops at the first failure, so
    // text[i++] never reads past the end. The digit counts are exact: "2024-1-5" is refused,
    // "2024-01-05" is read.
    if (!ReadFixed(text, i, 4, d.year) || i >= text.size() || text[i++] != '-' || !ReadFixed(text, i, 2, d.month) ||
        i >= text.size() || text[i++] != '-' || !ReadFixed(text, i, 2, d.day))
        return false;
    if (i < text.size()) {
        if (text[i] != ' ' && text[i] != 'T')
            return false;
        ++i;
        if (!ReadFixed(text, i, 2, d.hour) || i >= text.size() || text[i++] != ':' || !ReadFixed(text, i, 2, d.minute))
            return false;
        // Seconds may be left out and then stay 0 from the DateTime defaults: "2024-01-31T08:05"
        // gives 08:05:00. After the minutes nothing but ':' may follow, so a trailing blank or
        // zone letter makes the read fail.
        if (i < text.size()) {
            if (text[i++] != ':' || !ReadFixed(text, i, 2, d.second))
                return false;
            if (i < text.size()) {
                // Fractions of a second are accepted and dropped.
                if (text[i++] != '.')
                    return false;
                if (i >= text.size())
                    return false;
                while (i < text.size())
                    if (!IsDigit(text[i++]))
                        return false;
            }
        }
    }
    if (!IsValidDate(d))
        return false;
    out = d;
    return true;
}

// The fixed widths and zero padding make text order equal time order for years 1 to 9999, which
// comparisons of stored dates depend on.
std::string FormatDateText(const DateTime &d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
    return buf;
}

// Walks the format with `f` and the text with `t`. A numeric element takes one digit up to its
// width, so "5.1.2024" reads by "DD.MM.YYYY". `now` supplies the missing year and month and the
// century for YY.
bool ParseDateWithFormat(std::string_view text, std::string_view format, const DateTime &now, DateTime &out) {
    DateTime d;
    d.year = now.year;
    d.month = now.month;
    d.day = 1;
    int pm = -1;
    bool hour12 = false;
    size_t t = 0;
    size_t f = 0;
    while (f < format.size()) {
        // Blanks in the text are skipped before an element, but not when the format itself is at a
        // blank, which then consumes one through the punctuation branch.
        while (t < text.size() && text[t] == ' ' && format[f] != ' ')
            ++t;
        // Longer elements are tested before their own prefixes: YYYY before YY, and HH24 and HH12
        // before HH. Otherwise "YYYY" would be read as YY twice.
        if (StartsWithUpper(format, f, "YYYY")) {
            if (!ReadUpTo(text, t, 4, d.year))
                return false;
            f += 4;
        } else if (StartsWithUpper(format, f, "YY")) {
            int yy = 0;
            if (!ReadUpTo(text, t, 2, yy))
                return false;
            // The two digits go into the century of `now`: with a current year of 2024, "07" gives
            // 2007 and "99" gives 2099.
            d.year = now.year / 100 * 100 + yy;
            f += 2;
        } else if (StartsWithUpper(format, f, "MM")) {
            if (!ReadUpTo(text, t, 2, d.month))
                return false;
            f += 2;
        } else if (StartsWithUpper(format, f, "DD")) {
            if (!ReadUpTo(text, t, 2, d.day))
                return false;
            f += 2;
        } else if (StartsWithUpper(format, f, "HH24")) {
            if (!ReadUpTo(text, t, 2, d.hour))
                return false;
            f += 4;
        } else if (StartsWithUpper(format, f, "HH12") || StartsWithUpper(format, f, "HH")) {
            if (!ReadUpTo(text, t, 2, d.hour))
                return false;
            hour12 = true;
            f += StartsWithUpper(format, f, "HH12") ? 4 : 2;
        } else if (StartsWithUpper(format, f, "MI")) {
            if (!ReadUpTo(text, t, 2, d.minute))
                return false;
            f += 2;
        } else if (StartsWithUpper(format, f, "SS")) {
            if (!ReadUpTo(text, t, 2, d.second))
                return false;
            f += 2;
        } else if (StartsWithUpper(format, f, "AM") || StartsWithUpper(format, f, "PM")) {
            if (StartsWithUpper(text, t, "AM"))
                pm = 0;
            else if (StartsWithUpper(text, t, "PM"))
                pm = 1;
            else
                return false;
            t += 2;
            f += 2;
        } else if (format[f] == '"') {
            size_t end = format.find('"', f + 1);
            if (end == std::string_view::npos)
                return false;
            std::string_view lit = format.substr(f + 1, end - f - 1);
            if (text.substr(t, lit.size()) != lit)
                return false;
            t += lit.size();
            f = end + 1;
        } else if (IsAlnum(format[f])) {
            // Unlike FormatDateWithFormat, which copies unknown letters, reading refuses a format
            // with a letter or digit that belongs to no element.
            return false;
        } else {
            // Punctuation in the format matches any punctuation in the text.
            if (t < text.size() && !IsAlnum(text[t]))
                ++t;
            // The format moves on even where the text has no punctuation, so "20240131" also reads
            // by "YYYY-MM-DD".
            ++f;
        }
    }
    while (t < text.size() && text[t] == ' ')
        ++t;
    if (t != text.size())
        return false;
    // Done after the loop because the AM/PM marker may stand before or after the hour. 12 AM
    // becomes 0, 12 PM stays 12 and 3 PM becomes 15; without a marker the hour counts as AM. After
    // HH24 the marker is read but changes nothing.
    if (hour12) {
        if (d.hour < 1 || d.hour > 12)
            return false;
        if (pm == 1 && d.hour != 12)
            d.hour += 12;
        else if (pm != 1 && d.hour == 12)
            d.hour = 0;
    }
    if (!IsValidDate(d))
        return false;
    out = d;
    return true;
}

std::string FormatDateWithFormat(const DateTime &d, std::string_view format) {
    std::string out;
    char buf[16];
    size_t f = 0;
    while (f < format.size()) {
        if (StartsWithUpper(format, f, "YYYY")) {
            std::snprintf(buf, sizeof buf, "%04d", d.year);
            f += 4;
        } else if (StartsWithUpper(format, f, "YY")) {
            std::snprintf(buf, sizeof buf, "%02d", d.year % 100);
            f += 2;
        } else if (StartsWithUpper(format, f, "MM")) {
            std::snprintf(buf, sizeof buf, "%02d", d.month);
            f += 2;
        } else if (StartsWithUpper(format, f, "DD")) {
            std::snprintf(buf, sizeof buf, "%02d", d.day);
            f += 2;
        } else if (StartsWithUpper(format, f, "HH24")) {
            std::snprintf(buf, sizeof buf, "%02d", d.hour);
            f += 4;
        } else if (StartsWithUpper(format, f, "HH12") || StartsWithUpper(format, f, "HH")) {
            // Hours 0 and 12 both show as 12, and 13 shows as 01.
            std::snprintf(buf, sizeof buf, "%02d", d.hour % 12 == 0 ? 12 : d.hour % 12);
            f += StartsWithUpper(format, f, "HH12") ? 4 : 2;
        } else if (StartsWithUpper(format, f, "MI")) {
            std::snprintf(buf, sizeof buf, "%02d", d.minute);
            f += 2;
        } else if (StartsWithUpper(format, f, "SS")) {
            std::snprintf(buf, sizeof buf, "%02d", d.second);
            f += 2;
        } else if (StartsWithUpper(format, f, "AM") || StartsWithUpper(format, f, "PM")) {
            std::snprintf(buf, sizeof buf, "%s", d.hour < 12 ? "AM" : "PM");
            f += 2;
        } else if (format[f] == '"') {
            size_t end = format.find('"', f + 1);
            // A quote that is never closed takes the rest of the format as literal text; `f` then
            // passes the end and the loop stops.
            if (end == std::string_view::npos)
                end = format.size();
            out.append(format.substr(f + 1, end - f - 1));
            f = end + 1;
            // Literal text is already in `out`; falling through would append whatever the last
            // element left in `buf`.
            continue;
        } else {
            out += format[f++];
            continue;
        }
        out += buf;
    }
    return out;
}

DateTime LocalNow(int64_t offsetSeconds) {
    // The offset is added before the conversion to local time, so daylight saving is that of the
    // shifted moment.
    const time_t now = static_cast<time_t>(static_cast<int64_t>(std::time(nullptr)) + offsetSeconds);
    struct tm tm {};
    localtime_r(&now, &tm);
    DateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    return d;
}

std::string FormatNumber(double value, int scale, char separator) {
    // Infinities show as "~" and "-~". NaN fails the comparison with 0 and shows as "~".
    if (!std::isfinite(value))
        return value < 0 ? "-~" : "~";
    std::string s;
    if (scale >= 0) {
        char buf[512];
        // At most 40 decimals are printed. The largest double has 309 digits before the point, so
        // sign, point and decimals still fit into the 512 bytes.
        std::snprintf(buf, sizeof buf, "%.*f", scale > 40 ? 40 : scale, value);
        s = buf;
        StripZeros(s);
    } else if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", value);
        s = buf;
    } else {
        // Fifteen significant digits, written out in plain decimal notation.
        char buf[64];
        // Scientific notation yields digits and exponent separately: 123.456 prints as
        // "1.23456000000000e+02", giving digits "123456" and exponent 2. Stopping at 15 digits
        // hides binary noise, so 0.1 + 0.2 shows as ".3".
        std::snprintf(buf, sizeof buf, "%.14e", value);
        std::string m(buf);
        const bool negative = m[0] == '-';
        if (negative)
            m.erase(0, 1);
        const size_t e = m.find('e');
        const int exp = std::atoi(m.c_str() + e + 1);
        std::string digits = m.substr(0, 1) + m.substr(2, e - 2);
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        if (exp >= 40 || exp < -40) {
            std::snprintf(buf, sizeof buf, "%.14E", value);
            s = buf;
        } else if (exp >= 0) {
            // The exponent is one less than the count of digits before the point. For 123.456 that
            // count is 3, which splits "123456" into "123.456"; for 1.5e20 it is 21, so "15" is
            // filled up with 19 zeros.
            const auto intLen = static_cast<size_t>(exp) + 1;
            if (digits.size() <= intLen) {
                s = digits + std::string(intLen - digits.size(), '0');
            } else {
                s = digits.substr(0, intLen) + "." + digits.substr(intLen);
            }
        } else {
            // For 0.00123 the exponent is -3, so two zeros go before "123"; TidyLeadingZero then
            // turns "0.00123" into ".00123".
            s = "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
        }
        if (negative)
            s.insert(0, "-");
    }
    // Also clears a sign left by rounding: -0.001 at scale 2 prints as "-0.00", is stripped to
    // "-0" and ends as "0".
    TidyLeadingZero(s);
    if (separator != '.') {
        const size_t dot = s.find('.');
        if (dot != std::string::npos)
            s[dot] = separator;
    }
    return s;
}

std::string FormatInteger(int64_t value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
    return buf;
}

// Checks the whole syntax by hand before converting, since strtod alone would also take forms such
// as "inf" or hexadecimal. On failure the output parameters are not written.
bool ParseNumber(std::string_view text, char separator, double &value, bool &isInteger, int64_t &integer) {
    size_t b = 0;
    size_t e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    std::string s(text.substr(b, e - b));
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    bool fraction = false;
    bool exponent = false;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && (s[i] == '.' || s[i] == separator)) {
        // strtod is given a '.' whichever mark was typed. Just one mark is accepted, so grouped
        // text such as "1.234,5" fails at the end test.
        s[i] = '.';
        fraction = true;
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the mark are enough: "5." and ".5" are numbers, "." and "-" are
    // not.
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        exponent = true;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != s.size())
        return false;
    value = std::strtod(s.c_str(), nullptr);
    isInteger = false;
    if (!fraction && !exponent) {
        // strtoll reports overflow through errno, which must be cleared first. A whole number too
        // large for int64 still succeeds, but with `isInteger` false and just `value` set; "5."
        // and "1e3" count as non-integers too.
        errno = 0;
        const long long v = std::strtoll(s.c_str(), nullptr, 10);
        if (errno == 0) {
            isInteger = true;
            integer = v;
        }
    }
    return true;
}

} // namespace psql
