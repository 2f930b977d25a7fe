/*
 * Converts between typed lengths and 16.16 fixed-point points, and checks names for length and
 * uniqueness. Typed text goes through ReadNumber, then through ConvertUnit where the units differ,
 * and comes back through WriteNumber. TextToFixed reports a value it cannot hold, while ReadNumber
 * turns text without a number into 0, so an empty field counts as a valid zero.
 */
#include "modules/raster/editing/RasterEditTexts.h"

#include "app/ui/ConvertUnit.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTTagStream.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace raster_edit_texts {

locale_t CLocale() {
    // Created once, on first use, and kept for the life of the process; callers must not free it.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

} // namespace raster_edit_texts

double RasterEditTexts::ReadNumber(const ZTWString &text) {
    std::string plain;
    bool comma = false;
    for (const char16_t *c = text.GetText(); c && *c; ++c) {
        char16_t ch = *c;
        // Later commas stay commas and end the number below: "1,234,5" reads as 1.234.
        if (ch == u',' && !comma) {
            comma = true;
            ch = u'.';
        }
        // Only what a decimal number is made of goes on; anything else ends the reading.
        if (ch > 0x7F)
            break;
        plain.push_back(static_cast<char>(ch));
    }
    size_t i = plain.find_first_not_of(" \t");
    if (i == std::string::npos)
        return 0.0;
    size_t end = i;
    if (end < plain.size() && (plain[end] == '+' || plain[end] == '-'))
        ++end;
    bool digits = false, point = false;
    // One point is accepted and no exponent: "12e3" gives 12, "1.2.5" gives 1.2 and ",5" gives
    // 0.5.
    for (; end < plain.size(); ++end) {
        if (plain[end] >= '0' && plain[end] <= '9')
            digits = true;
        else if (plain[end] == '.' && !point)
            point = true;
        else
            break;
    }
    // A lone sign or point has no digits and counts as no number.
    if (!digits)
        return 0.0;
    const std::string number = plain.substr(i, end - i);
    return strtod_l(number.c_str(), nullptr, raster_edit_texts::CLocale());
}

ZTWString RasterEditTexts::WriteNumber(double value, int32_t decimals) {
    ZTWString text;
    text.Format(u"%.*f", static_cast<int>(decimals), value);
    return text;
}

bool RasterEditTexts::TextToFixed(const ZTWString &text, int32_t unit, int32_t &fixed) {
    double value = ReadNumber(text);
    if (unit != DialogUnits::kPoint && ConvertUnit(unit, DialogUnits::kPoint, value) != 0)
        return false;
    // The 16.16 form holds points in [-32768, 32768); what rounds beyond it has none.
    const double scaled = std::trunc(value * 65536.0 + (value < 0 ? -0.5 : 0.5));
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too. The test must come before the conversion, since fixed may be written only for a value
    // that fits.
    if (!(scaled >= -2147483648.0 && scaled <= 2147483647.0))
        return false;
    fixed = DoubleToFixed(value);
    return true;
}

ZTWString RasterEditTexts::FixedToText(int32_t fixed, int32_t unit) {
    double value = FixedToDouble(fixed);
    if (unit != DialogUnits::kPoint)
        ZTDiscard(ConvertUnit(DialogUnits::kPoint, unit, value), "a stored value is always in range");
    return WriteNumber(value, 3);
}

ZTWString RasterEditTexts::ConvertText(const ZTWString &text, int32_t from, int32_t to) {
    double value = ReadNumber(text);
    if (from != to)
        ZTDiscard(ConvertUnit(from, to, value), "out of range gives 0, which the text then shows");
    return WriteNumber(value, 3);
}

bool RasterEditTexts::IsFreshName(const ZTWString &name, int32_t maxLength, const LBArray2 &others) {
    const int32_t length = name.GetLength();
    if (length < 1 || length > maxLength)
        return false;
    // Entries without a text are skipped and cannot clash.
    for (int32_t i = 0; i < others.GetCount(); ++i)
        if (const ZTWString *other = others.GetTextAt(i); other && name.Compare(*other) == 0)
            return false;
    return true;
}
