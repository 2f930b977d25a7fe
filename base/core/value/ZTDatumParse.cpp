// Text input of ZTDatum: free text in the locale's order, text by a field pattern, ISO 8601.
#include "base/core/value/ZTDatum.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTNumber.h"
#include "platform/sys/Clock.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

// Reads dates from text in three ways that all end in SetFromTm, which checks the fields and
// stores them. SetText sends text that looks like ISO 8601 to ParseIsoText and the rest to
// ParseFree, while Parse follows a field pattern and falls back to SetText when that is empty. The
// private parsers only return a code; the public entry points set the null date on failure and
// record the offending text with the error handler. Months are counted from 0 and years from 1900
// when passed to SetFromTm, so the parsers shift what they read.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char above 127 may have.
std::string UpperAscii(std::string s) {
    for (char &c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Today's local date; the null date's fields when the system gives none.
void Today(int32_t &year, int32_t &month, int32_t &day) {
    psys::LocalClockTime now;
    if (psys::GetLocalClockTime(now)) {
        year = now.year;
        month = now.month - 1;
        day = now.day;
    } else {
        year = 1900;
        month = 0;
        day = 1;
    }
}

// Without a handler instance the detail is dropped; the caller still gets the code.
void RecordDetail(const char *text, int32_t code) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorText(text, code);
}

bool IsPatternLetter(char c) {
    switch (c) {
    case 'M':
    case 'D':
    case 'Y':
    case 'y':
    case 'h':
    case 'm':
    case 's':
        return true;
    default:
        return false;
    }
}

// Fields between separators; an empty text has none.
std::vector<std::string> SplitFields(const std::string &text, char separator) {
    std::vector<std::string> fields;
    if (text.empty())
        return fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(separator, start);
        if (pos == std::string::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

// One digit group of an ISO text, read as a decimal number.
bool ReadIsoField(const std::string &field, std::size_t width, int32_t &value) {
    if (field.size() != width)
        return false;
    ZTNumber number;
    if (number.SetTextA(field.c_str()) != 0)
        return false;
    return number.GetLong(value) == 0;
}

} // namespace

int32_t ZTDatum::SetText(const char *text) {
    ZTDatumGetSettings(); // loads the settings on first use
    SetNull();
    if (!text || !*text)
        return 0;
    // Calls ParseIsoText and not ParseIso, so that a failure is recorded once, below.
    const int32_t result = IsIsoText(ZTString(text)) ? ParseIsoText(ZTString(text)) : ParseFree(text);
    if (result != 0) {
        SetNull();
        RecordDetail(text, result);
    }
    return result;
}

// The separator after a number decides whether it belongs to the date or the time. With "." and
// ":" as separators and the order D, M, Y, "3.5.2024 14:30" gives date parts 3, 5, 2024 and time
// parts 14, 30: the blank after 2024 leaves the kind at date, the colon switches it to time, and
// 30 at the end keeps that kind.
int32_t ZTDatum::ParseFree(const char *text) {
    const ZTDatumSettings &s = ZTDatumGetSettings();
    const std::string timeSeparator = s.timeSeparator;
    const std::string dateSeparator = s.dateSeparator;
    const std::string afternoonSuffix = UpperAscii(s.afternoonSuffix);

    int32_t dateParts[3] = {0, 0, 0};
    int32_t timeParts[3] = {0, 0, 0};
    int nDate = 0, nTime = 0;
    bool timeKind = false;
    bool afternoon = false;

    const char *p = text;
    while (*p && !IsDigit(*p))
        ++p;
    while (*p) {
        int32_t value = 0;
        while (IsDigit(*p)) {
            // Checked before the next digit is added, so a number never exceeds 32769 and cannot
            // overflow.
            if (value >= 3277)
                return ZTErr::DAT_INVAL;
            value = value * 10 + (*p - '0');
            ++p;
        }
        std::string separator;
        while (*p && !IsDigit(*p))
            separator += *p++;
        const bool atEnd = *p == '\0';

        bool isTime = false;
        if (separator == timeSeparator) {
            isTime = timeKind = true;
        } else if (separator == dateSeparator) {
            // A date separator after a time part is an error: the date has to come first.
            if (nTime > 0)
                return ZTErr::DAT_INVAL;
            isTime = timeKind = false;
        } else if (atEnd && s.twelveHourClock && UpperAscii(separator).find(afternoonSuffix) != std::string::npos) {
            isTime = timeKind = true;
            afternoon = true;
        } else {
            // Other separators keep the current kind, but a fourth number after a full date starts
            // the time, as the 8 in "3.5.2024 8".
            isTime = timeKind || nDate >= 3;
        }

        if (isTime) {
            if (nTime >= 3)
                return ZTErr::DAT_INVAL;
            timeParts[nTime++] = value;
        } else {
            if (nDate >= 3)
                return ZTErr::DAT_INVAL;
            dateParts[nDate++] = value;
        }
    }
    // A single number is too ambiguous to be read as a day or an hour.
    if (nDate + nTime < 2)
        return ZTErr::DAT_INVAL;

    int32_t hour = timeParts[0];
    if (hour > 23)
        return ZTErr::DAT_INVAL;
    if (s.twelveHourClock && nTime > 0) {
        // Turning 12 into 0 before adding 12 makes 12 with the afternoon suffix noon and without
        // it midnight. Hours 13 to 23 are accepted as they stand, but not together with the
        // suffix.
        if (hour < 13) {
            if (hour < 1)
                return ZTErr::DAT_INVAL;
            if (hour == 12)
                hour = 0;
            if (afternoon)
                hour += 12;
        } else if (afternoon) {
            return ZTErr::DAT_INVAL;
        }
    }

    // Time alone stays on 1 January 1900, which GetDefaultFormat later recognises as a time. Once
    // there is a date part, missing parts come from today: one number is a day of the current
    // month, two are a day and month of the current year.
    int32_t year = 1900, month = 0, day = 1;
    if (nDate > 0) {
        Today(year, month, day);
        if (nDate == 1) {
            day = dateParts[0];
        } else {
            // Each index is the position of a field among the parts entered. For the order Y, M, D
            // and two parts, Y is skipped, so the month is part 0 and the day part 1.
            int di = 0, mi = 0, yi = 0, next = 0;
            for (int i = 0; i < 3; ++i) {
                const char f = s.fieldOrder[i];
                // With two parts only the day and the month count, in the locale's order.
                if (nDate == 2 && f != 'D' && f != 'M')
                    continue;
                if (f == 'D')
                    di = next++;
                else if (f == 'M')
                    mi = next++;
                else
                    yi = next++;
            }
            day = dateParts[di];
            month = dateParts[mi] - 1;
            if (nDate == 3) {
                const int32_t y = dateParts[yi];
                // Two-digit years split at 50: 49 becomes 2049 and 50 becomes 1950.
                year = y > 99 ? y : y < 50 ? 2000 + y : 1900 + y;
            }
        }
    }
    return SetFromTm(year - 1900, month, day, hour, timeParts[1], timeParts[2]);
}

int32_t ZTDatum::Parse(const ZTString &text, const ZTString &pattern) {
    if (pattern.IsEmpty())
        return SetText(text.GetText());
    SetNull();
    const int32_t result = ParsePattern(text, pattern);
    if (result != 0) {
        SetNull();
        // For a bad pattern the pattern itself is the detail; otherwise it is the text followed by
        // the pattern in brackets.
        if (result == ZTErr::DAT_FMTINVAL) {
            RecordDetail(pattern.GetText(), result);
        } else {
            const std::string detail = std::string(text.GetText()) + "[" + pattern.GetText() + "]";
            RecordDetail(detail.c_str(), result);
        }
    }
    return result;
}

// Pattern and text advance together, one run of equal letters against one run of digits, then the
// literal characters after each. Fields not reached before either side ends keep their start
// values, 1 January 1900 at midnight.
int32_t ZTDatum::ParsePattern(const ZTString &textIn, const ZTString &patternIn) {
    std::string text = textIn.GetText();
    const std::string pattern = patternIn.GetText();
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        text.clear();
    else
        text = text.substr(first, text.find_last_not_of(" \t") - first + 1);

    int32_t year = 1900, month = 0, day = 1, hour = 0, minute = 0, second = 0;
    bool timeRead = false;
    std::size_t tp = 0, pp = 0;
    while (pp < pattern.size() && tp < text.size()) {
        const char letter = pattern[pp];
        std::size_t width = 0;
        while (pp < pattern.size() && pattern[pp] == letter) {
            ++pp;
            ++width;
        }
        std::string patternLiteral;
        while (pp < pattern.size() && !IsPatternLetter(pattern[pp]))
            patternLiteral += pattern[pp++];
        // Fields that touch each other are read by their widths.
        const bool fixedWidth = patternLiteral.empty() && pp < pattern.size();

        int32_t value = 0;
        std::size_t digits = 0;
        // For "YYYYMMDD" and "20240503" this stops after 4 and 2 digits; the last field has
        // nothing after it and takes the remaining 03.
        while (tp < text.size() && IsDigit(text[tp]) && !(fixedWidth && digits >= width)) {
            // The limit keeps value below 1,000,000,000, so it cannot overflow; further digits are
            // consumed but not added.
            if (value < 100000000)
                value = value * 10 + (text[tp] - '0');
            ++digits;
            ++tp;
        }
        std::string textLiteral;
        while (tp < text.size() && !IsDigit(text[tp]))
            textLiteral += text[tp++];

        switch (letter) {
        case 'D':
            day = value;
            break;
        case 'M':
            month = value - 1;
            break;
        case 'Y':
        case 'y':
            if (value > 100 || width >= 3) {
                year = value;
            } else {
                int32_t thisYear = 0, m = 0, d = 0;
                Today(thisYear, m, d);
                const int32_t century = thisYear - thisYear % 100;
                // Short years fall between 69 years back and 30 ahead. In 2024, 54 becomes 2054
                // and 55 becomes 1955.
                year = value > thisYear % 100 + 30 ? century - 100 + value : century + value;
            }
            break;
        case 'h':
            hour = value;
            timeRead = true;
            break;
        case 'm':
            minute = value;
            timeRead = true;
            break;
        case 's':
            second = value;
            timeRead = true;
            break;
        // Reached when the pattern starts with something other than a field letter; later literals
        // are already consumed with the field before them.
        default:
            return ZTErr::DAT_FMTINVAL;
        }

        // Literals may differ only where the text ends, which leaves room for a suffix the pattern
        // does not mention: "03:30 PM" against a pattern ending in "hh:mm" gives 15:30.
        if (textLiteral != patternLiteral) {
            if (tp < text.size())
                return ZTErr::DAT_INVAL;
            std::string tail = textLiteral;
            tail.erase(0, tail.find_first_not_of(' ') == std::string::npos ? tail.size() : tail.find_first_not_of(' '));
            if (UpperAscii(tail).find("PM") != std::string::npos) {
                if (!timeRead)
                    return ZTErr::DAT_INVAL;
                // 12 PM is noon already.
                if (hour < 12)
                    hour += 12;
            }
        }
    }
    // A pattern needs at least one date letter; one for time alone is refused.
    if (pattern.find_first_of("DMYy") == std::string::npos)
        return ZTErr::DAT_FMTINVAL;
    return SetFromTm(year - 1900, month, day, hour, minute, second);
}

bool ZTDatum::IsIsoText(const ZTString &textIn) {
    const ZTDatumSettings &s = ZTDatumGetSettings();
    const char *t = textIn.GetText();
    const std::size_t n = textIn.GetLength();
    // The length test comes first, so the fixed positions read after it lie inside the text.
    if (n < 10 || t[4] != '-' || t[7] != '-')
        return false;
    // In such a locale dates look like ISO text anyway. Leaving the forms with a blank or without
    // a time to ParseFree keeps their time local, whereas ParseIsoText would shift it from UTC.
    // The form with "T" is always taken as ISO.
    const bool localeWritesIso =
        std::string(s.dateSeparator) == "-" && s.fieldOrder[0] == 'Y' && s.fieldOrder[1] == 'M';
    if (n == 10)
        return !localeWritesIso;
    if (t[10] != 'T' && t[10] != ' ')
        return false;
    if (n < 19 || t[13] != ':')
        return false;
    if (t[10] == ' ' && localeWritesIso && std::string(s.timeSeparator) == ":")
        return false;
    return true;
}

int32_t ZTDatum::ParseIso(const ZTString &text) {
    const int32_t result = ParseIsoText(text);
    if (result != 0) {
        SetNull();
        RecordDetail(text.GetText(), result);
    }
    return result;
}

int32_t ZTDatum::ParseIsoText(const ZTString &textIn) {
    SetNull();
    std::string text = textIn.GetText();
    const std::size_t first = text.find_first_not_of(' ');
    // Blank text is not an error: it gives the null date and 0.
    if (first == std::string::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    std::size_t split = text.find('T');
    if (split == std::string::npos)
        split = text.find(' ');
    std::string datePart = text;
    std::string timePart;
    const bool hasTime = split != std::string::npos;
    if (hasTime) {
        // The date must fill exactly the ten characters before the "T" or blank.
        if (split != 10)
            return ZTErr::DAT_INVAL;
        datePart = text.substr(0, 10);
        timePart = text.substr(10);
        if (!timePart.empty() && timePart[0] == 'T')
            timePart.erase(0, 1);
        else
            timePart.erase(0, timePart.find_first_not_of(' ') == std::string::npos ? timePart.size()
                                                                                   : timePart.find_first_not_of(' '));
        // Nine characters are a full hh:mm:ss plus the zone letter, as in "14:30:00Z".
        if (timePart.size() == 9 && timePart[8] == 'Z')
            timePart.pop_back();
    }

    const std::vector<std::string> dateFields = SplitFields(datePart, '-');
    int32_t year = 0, month = 0, day = 0;
    if (dateFields.size() != 3 || !ReadIsoField(dateFields[0], 4, year) || !ReadIsoField(dateFields[1], 2, month) ||
        !ReadIsoField(dateFields[2], 2, day))
        return ZTErr::DAT_INVAL;

    int32_t timeValues[3] = {0, 0, 0};
    const std::vector<std::string> timeFields = SplitFields(timePart, ':');
    for (std::size_t i = 0; i < timeFields.size(); ++i) {
        int32_t value = 0;
        if (!ReadIsoField(timeFields[i], 2, value))
            return ZTErr::DAT_INVAL;
        if (i < 3)
            timeValues[i] = value;
    }

    const int32_t result = SetFromTm(year - 1900, month - 1, day, timeValues[0], timeValues[1], timeValues[2]);
    if (result != 0)
        return result;
    // Times travel as UTC, with or without the zone letter.
    if (hasTime)
        UtcToLocal();
    return 0;
}
