/*
 * Checks a typed text against a field type and hands back its normalised form. ZTCheckFieldValue
 * trims the UTF-8 form, sends types 4 and 5 through ZTDatum and the number types through
 * ReadsAsNumber, and replaces the unchanged text in normalised only once the check has passed.
 */
#include "base/core/value/ZTCheckFieldValue.h"

#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"

#include <string>

namespace {

std::string Trimmed(const std::string &text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A sign, digits, and for decimals one point with digits after it; maxDecimals -1 for any
// number of decimals. The comma has already become a point.
bool ReadsAsNumber(const std::string &text, int32_t maxDecimals) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        if (maxDecimals == 0)
            return false;
        ++i;
        std::size_t decimals = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i, ++decimals;
        // A point needs a digit after it: 5. is refused, and with maxDecimals 2 so is 1.234.
        if (decimals == 0 || (maxDecimals > 0 && decimals > std::size_t(maxDecimals)))
            return false;
    }
    // Requires a digit before the point, so .5 is refused, and nothing left over, so 1.2.3 is too.
    return digits > 0 && i == text.size();
}

} // namespace

int32_t ZTCheckFieldValue(const ZTWString &text, int16_t type, ZTWString &normalised) {
    normalised = text;
    if (text.GetLength() == 0 || type < 2 || type > 6)
        return 1;
    std::string value = Trimmed(std::string(ZTWStringToUTF8(text).GetText()));
    if (type == 4 || type == 5) {
        ZTDatum date;
        if (value.empty() || date.SetText(value.c_str()) != 0 || date.IsNull())
            return 0;
        normalised = ZTWStringFromUTF8(date.FormatDate());
        return 1;
    }
    if (type != 2)
        for (char &c : value)
            if (c == ',')
                c = '.';
    // Text of blanks alone is empty by now and is refused, unlike an empty input, which was
    // accepted above.
    if (!ReadsAsNumber(value, type == 2 ? 0 : type == 6 ? 2 : -1))
        return 0;
    normalised = ZTWStringFromUTF8(ZTString(value.c_str()));
    return 1;
}
