/*
 * Answers each query from one of three constant tables. ReadLocaleItem has the table chosen anew
 * on each call from the setting, and nothing is cached here. Items with a field of their own go
 * through a switch, while days and months are found by their distance from the first item of their
 * range. The output text is assigned only when an item is found.
 */
#include "platform/sys/LocaleInfo.h"

#include "platform/sys/Settings.h"

#include <cctype>

namespace psys {
namespace {

// The tables below are filled by position, so a field added or moved here must be added or moved
// in each of them. The order and clock codes are kept as digit texts because they are handed out
// as text like the rest.
struct LocaleTable {
    const char *dateSeparator;
    const char *timeSeparator;
    const char *dateOrder;
    const char *clockKind;
    const char *morning;
    const char *afternoon;
    const char *days[7]; // Monday first
    const char *months[12];
    const char *decimalSeparator;
};

// Texts in the Western 8-bit code page, as the system hands them to 8-bit callers.
const LocaleTable kGerman = {".",
                             ":",
                             "1",
                             "1",
                             "",
                             "",
                             {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"},
                             {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
                             ","};
const LocaleTable kEnglishUs = {"/",
                                ":",
                                "0",
                                "0",
                                "AM",
                                "PM",
                                {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"},
                                {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
                                "."};
// The "c" in the last month is spelled \x63 because a hex escape swallows every hex digit after
// it: "\xE9c" would be read as one oversized number. "f\xE9vr." needs no such care, as "v" is not
// a hex digit.
const LocaleTable kFrench = {
    "/",
    ":",
    "1",
    "1",
    "",
    "",
    {"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."},
    {"janv.", "f\xE9vr.", "mars", "avr.", "mai", "juin", "juil.", "ao\xFBt", "sept.", "oct.", "nov.", "d\xE9\x63."},
    ","};

// The table of the configured locale; null for "none". Unknown locales use the default one.
const LocaleTable *CurrentTable() {
    std::string name = GetSetting("USER_LOCALE", "de_DE");
    // The cast matters: tolower is undefined for negative values, which a plain char above 0x7F
    // may have.
    for (char &ch : name)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (name == "none")
        return nullptr;
    // Only the language part counts, so "en_GB" also gets the United States table. An empty or
    // one-letter name ends up with the German one.
    const std::string lang = name.substr(0, 2);
    if (lang == "en")
        return &kEnglishUs;
    if (lang == "fr")
        return &kFrench;
    return &kGerman;
}

} // namespace

int32_t ReadLocaleItem(LocaleItem item, std::string &out) {
    const LocaleTable *t = CurrentTable();
    if (!t)
        return kLocaleItemUnreadable;
    const int32_t n = static_cast<int32_t>(item);
    const int32_t day0 = static_cast<int32_t>(LocaleItem::DayAbbrev1);
    const int32_t month0 = static_cast<int32_t>(LocaleItem::MonthAbbrev1);
    switch (item) {
    case LocaleItem::DateSeparator:
        out = t->dateSeparator;
        return 0;
    case LocaleItem::TimeSeparator:
        out = t->timeSeparator;
        return 0;
    case LocaleItem::DateOrder:
        out = t->dateOrder;
        return 0;
    case LocaleItem::ClockKind:
        out = t->clockKind;
        return 0;
    case LocaleItem::MorningSuffix:
        out = t->morning;
        return 0;
    case LocaleItem::AfternoonSuffix:
        out = t->afternoon;
        return 0;
    case LocaleItem::DecimalSeparator:
        out = t->decimalSeparator;
        return 0;
    default:
        break;
    }
    // With day0 = 6, Wednesday is item 8 and gives days[2], "Mi" in German. Months follow at 13,
    // so March is 15 and gives months[2].
    if (n >= day0 && n < day0 + 7) {
        out = t->days[n - day0];
        return 0;
    }
    if (n >= month0 && n < month0 + 12) {
        out = t->months[n - month0];
        return 0;
    }
    return kLocaleItemUnreadable;
}

} // namespace psys
