#include "platform/ctlib/CtContext.h"

#include <cstdio>

namespace pct {

// Counted from 1 March of year 0 so that the leap day closes each year.
int32_t DaysFromCivil(int year, int month, int day) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t since1970 = int64_t{era} * 146097 + doe - 719468;
    return static_cast<int32_t>(since1970 + 25567); // 1 January 1900 is 25567 days before 1970
}

void CivilFromDays(int32_t days, int &year, int &month, int &day) {
    const int64_t z = int64_t{days} - 25567 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

std::string FormatDateTime(const CS_DATETIME &value, CS_INT format) {
    int year = 0, month = 0, day = 0;
    CivilFromDays(value.dtdays, year, month, day);
    const int64_t seconds = int64_t{value.dttime} / 300;
    const int hour = static_cast<int>(seconds / 3600 % 24);
    const int minute = static_cast<int>(seconds / 60 % 60);
    const int second = static_cast<int>(seconds % 60);
    char text[64];
    if (format == CS_DATEFMT_ISO) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    } else {
        static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        const int h12 = hour % 12 == 0 ? 12 : hour % 12;
        std::snprintf(text, sizeof text, "%s %2d %04d %2d:%02d%s", kMonths[(month + 11) % 12], day, year, h12, minute,
                      hour < 12 ? "AM" : "PM");
    }
    return text;
}

} // namespace pct
