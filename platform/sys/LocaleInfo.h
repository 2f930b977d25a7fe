// Locale items of the user's locale, as the date and time settings and the number forms read
// them: separators, field order, clock kind, AM/PM suffixes, the day and month abbreviations
// and the decimal symbol. The locale is
// the setting "USER_LOCALE" (default de_DE); built-in tables cover German (Germany), English
// (United States) and French (France). The value "none" makes every item unreadable.
#pragma once

#include <cstdint>
#include <string>

namespace psys {

enum class LocaleItem : int32_t {
    DateSeparator,   // e.g. "."
    TimeSeparator,   // e.g. ":"
    DateOrder,       // "0" month-day-year, "1" day-month-year, "2" year-month-day
    ClockKind,       // "0" 12-hour clock, "1" 24-hour clock
    MorningSuffix,   // e.g. "AM"
    AfternoonSuffix, // e.g. "PM"
    DayAbbrev1,      // Monday; DayAbbrev1 + n for the following days up to Sunday
    DayAbbrev7 = DayAbbrev1 + 6,
    MonthAbbrev1, // January; MonthAbbrev1 + n for the following months
    MonthAbbrev12 = MonthAbbrev1 + 11,
    DecimalSeparator = 100, // e.g. ","; apart from the month items, whose number is computed
};

// Error number of an item that cannot be read (the system's "invalid parameter").
constexpr int32_t kLocaleItemUnreadable = 87;

// The day abbreviation item of a weekday, 1 = Monday ... 7 = Sunday.
inline LocaleItem DayAbbrevItem(int32_t day) {
    return static_cast<LocaleItem>(static_cast<int32_t>(LocaleItem::DayAbbrev1) + day - 1);
}
// The month abbreviation item of a month, 1 = January ... 12 = December.
inline LocaleItem MonthAbbrevItem(int32_t month) {
    return static_cast<LocaleItem>(static_cast<int32_t>(LocaleItem::MonthAbbrev1) + month - 1);
}

// Reads an item of the user's locale as 8-bit text in the Western code page. Returns 0 and sets
// `out`, or kLocaleItemUnreadable (leaving `out` alone).
int32_t ReadLocaleItem(LocaleItem item, std::string &out);

} // namespace psys
