// Date and number texts. Dates are stored as "YYYY-MM-DD HH:MM:SS" in local time, which sorts
// and compares as text; numbers are shown the way the server's number-to-text conversion
// shows them (".5", "-12.25", no trailing zeros).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace psql {

struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime &) const = default;
};

bool IsValidDate(const DateTime &d);

// Reads "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS[.fff]]" (a 'T' may replace the blank).
bool ParseDateText(std::string_view text, DateTime &out);
std::string FormatDateText(const DateTime &d);

// Reads `text` by a format of the elements YYYY, YY, MM, DD, HH24, HH, HH12, MI, SS, AM/PM and
// literal separators; missing parts default to the first day of the current month at midnight.
bool ParseDateWithFormat(std::string_view text, std::string_view format, const DateTime &now, DateTime &out);
// Writes `d` by such a format; unknown letters are copied.
std::string FormatDateWithFormat(const DateTime &d, std::string_view format);

// The local time now, moved by `offsetSeconds`.
DateTime LocalNow(int64_t offsetSeconds);

// `scale` < 0 shows as many digits as the value needs; otherwise the value is rounded to
// `scale` decimals first. `separator` replaces the decimal point.
std::string FormatNumber(double value, int scale, char separator);
std::string FormatInteger(int64_t value);

// Reads a number written with '.' or `separator` as decimal mark, with optional sign and
// exponent and surrounding blanks. `isInteger` tells whether it fits an int64 without fraction.
bool ParseNumber(std::string_view text, char separator, double &value, bool &isInteger, int64_t &integer);

} // namespace psql
