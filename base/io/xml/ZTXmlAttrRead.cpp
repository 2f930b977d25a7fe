/*
 * Reads attributes by name into text, 32-bit numbers, dates and number lists. The typed readers
 * all start from the 8-bit text and parse that; whether the attribute exists is not passed on, so
 * a missing one behaves like an empty one. The date readers share one field scanner and one date
 * builder, and the two universal-time forms add a conversion at the end.
 */
#include "base/io/xml/ZTXmlAttrRead.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/io/xml/ZTXmlParserHandler.h"

#include <climits>
#include <cstdlib>

ZTWString ZTXmlAttrText(ZTXmlAttributes &attributes, const char *name) {
    ZTWString value;
    attributes.GetValue(name, value);
    return value;
}

ZTString ZTXmlAttrNarrow(ZTXmlAttributes &attributes, const char *name) {
    ZTString value;
    attributes.GetValue(name, value);
    return value;
}

// strtoll itself stops at the 64-bit limits on overflow, so a text of any length still compares
// correctly here: "3000000000" gives 2147483647.
int32_t ZTXmlDecimal(const ZTString &text) {
    const long long value = std::strtoll(text.GetText(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t ZTXmlAttrDecimal(ZTXmlAttributes &attributes, const char *name) {
    return ZTXmlDecimal(ZTXmlAttrNarrow(attributes, name));
}

namespace {

// Fields of digits separated by the given characters: `widths` holds each field's largest digit
// count, negated for a field that needs exactly that many. False for any other text.
bool ZTXmlAttrReadFields(const ZTString &text, const char *separators, const int32_t *widths, int32_t count,
                         int32_t *out) {
    int32_t field = 0;
    int32_t digits = 0;
    // Zeroed because digits accumulate into these entries; after a false return they may hold part
    // of a number.
    for (int32_t i = 0; i < count; ++i)
        out[i] = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetText()[i];
        if (c >= '0' && c <= '9') {
            const int32_t width = widths[field] < 0 ? -widths[field] : widths[field];
            // Counted before the digit is added, so a field's value stays bounded by its width, at
            // most 9999 for a width of 4.
            if (++digits > width)
                return false;
            out[field] = out[field] * 10 + (c - '0');
        } else if (field + 1 < count && c == separators[field] && digits > 0) {
            // A separator needs at least one digit before it and, for an exact field, the full
            // count.
            if (widths[field] < 0 && digits != -widths[field])
                return false;
            ++field;
            digits = 0;
        } else {
            return false;
        }
    }
    if (field != count - 1 || digits == 0)
        return false;
    // No separator follows the last field, so its exact width is checked here: with widths 2, 2,
    // -4 "1/2/2024" passes and "1/2/24" fails.
    return widths[field] >= 0 || digits == -widths[field];
}

ZTDatum ZTXmlAttrReadDate(ZTXmlAttributes &attributes, const char *name, bool withTime) {
    const ZTString text = ZTXmlAttrNarrow(attributes, name);
    // The third separator is the blank between year and hour; a date without time uses three
    // fields and so only the first two separators.
    static const int32_t kWidths[] = {2, 2, -4, 2, 2, 2};
    int32_t f[6];
    ZTDatum date;
    if (!ZTXmlAttrReadFields(text, "// ::", kWidths, withTime ? 6 : 3, f))
        return date;
    // Only three fields were scanned, so the time is set to midnight. SetFromTm then gets years
    // since 1900 and months from 0: 31/12/2024 goes in as 124, 11, 31.
    if (!withTime)
        f[3] = f[4] = f[5] = 0;
    // A text that names no real date (31 February) is the null date, as any other misfit.
    if (date.SetFromTm(f[2] - 1900, f[1] - 1, f[0], f[3], f[4], f[5]) != 0)
        date.SetNull();
    return date;
}

ZTDatum ZTXmlAttrFromUtc(ZTDatum date) {
    if (!date.IsNull())
        date.UtcToLocal();
    return date;
}

} // namespace

// The conversion starts from midnight universal time, so west of Greenwich the result falls on the
// evening of the previous day.
ZTDatum ZTXmlAttrUtcDayMonthYear(ZTXmlAttributes &attributes, const char *name) {
    return ZTXmlAttrFromUtc(ZTXmlAttrReadDate(attributes, name, false));
}

ZTDatum ZTXmlAttrDayMonthYear(ZTXmlAttributes &attributes, const char *name) {
    return ZTXmlAttrReadDate(attributes, name, false);
}

ZTDatum ZTXmlAttrDateTime(ZTXmlAttributes &attributes, const char *name) {
    return ZTXmlAttrReadDate(attributes, name, true);
}

ZTDatum ZTXmlAttrUtcDateTime(ZTXmlAttributes &attributes, const char *name) {
    return ZTXmlAttrFromUtc(ZTXmlAttrReadDate(attributes, name, true));
}

int32_t ZTXmlAttrDecimalList(ZTXmlAttributes &attributes, const char *name, ZTKeyArr &out) {
    const ZTString text = ZTXmlAttrNarrow(attributes, name);
    if (text.GetLength() == 0)
        return 0;
    int32_t begin = 0;
    // Runs one step past the last character so that the end of the text closes the final field:
    // "5,,7," appends 5, 0, 7, 0.
    for (int32_t i = 0; i <= text.GetLength(); ++i) {
        if (i < text.GetLength() && text.GetText()[i] != ',')
            continue;
        const ZTString field(text.GetText() + begin, static_cast<uint16_t>(i - begin));
        // Numbers added before a failure stay in the list.
        if (const int32_t rc = out.Add(ZTXmlDecimal(field)))
            return rc;
        begin = i + 1;
    }
    return 0;
}
