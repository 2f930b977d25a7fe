/*
 * Reads the attribute at an index as a typed value, returning 0 or XML_SYNTAX after reporting the
 * attribute through SubErrHand. There are two families. The strict getters convert the whole text
 * through ZTNumber or ZTDatum, or take it as a single character. The Leading getters skip blanks,
 * read as much of a number as the text begins with and ignore the rest; a text with no number
 * gives 0 without an error. Outputs are cleared first, so a failed read leaves 0 or an empty
 * value.
 */
#include "base/io/xml/ZTXmlAttrGet.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/ZTXmlParserHandler.h"

void ZTXmlReportAttrError(ZTXmlAttributes &attributes, int32_t i, int32_t code) {
    SubErrHand *errors = SubErrHand::GetInstance();
    // Without an error handler nothing is recorded, but the getters still return their error code.
    if (!errors)
        return;
    ZTWString text = attributes.GetName(i);
    text.Append(u"=\"");
    text.Append(attributes.GetValue(i));
    text.AppendChar(u'"');
    errors->SetErrorText(ZTWideToString(text, ZTCodePageMerged), code);
}

namespace {

// The value as 8-bit text; false when a unit has no byte in code page 1000 (such a text is no
// number or date anyway).
bool ValueText(ZTXmlAttributes &attributes, int32_t i, ZTString &text) {
    const ZTWString value = attributes.GetValue(i);
    text = ZTXmlToString(value.GetText(), value.GetLength());
    return text.GetLength() == value.GetLength();
}

bool ReadNumber(ZTXmlAttributes &attributes, int32_t i, ZTNumber &number) {
    ZTString text;
    return ValueText(attributes, i, text) && number.SetText(text) == 0;
}

// The checks without the report, for readers built on another one.
bool ReadLong(ZTXmlAttributes &attributes, int32_t i, int32_t &value) {
    ZTNumber number;
    int32_t result = 0;
    // The output is assigned only after both steps succeed, so a failure leaves the caller's value
    // as it was.
    if (!ReadNumber(attributes, i, number) || number.GetLong(result) != 0)
        return false;
    value = result;
    return true;
}

bool ReadInRange(ZTXmlAttributes &attributes, int32_t i, int32_t low, int32_t high, int32_t &value) {
    int32_t n = 0;
    // Both bounds are allowed values.
    if (!ReadLong(attributes, i, n) || n < low || n > high)
        return false;
    value = n;
    return true;
}

bool ReadWChar(ZTXmlAttributes &attributes, int32_t i, uint16_t &value, bool asCharacter) {
    if (asCharacter) {
        const ZTWString text = attributes.GetValue(i);
        // The length counts UTF-16 units, so a character that needs a surrogate pair is refused.
        if (text.GetLength() != 1)
            return false;
        value = text.GetAt(0);
        return true;
    }
    int32_t n = 0;
    // The number form is signed: units above 32767 are given as negative numbers, so -1 yields
    // 65535 while "65535" itself is refused.
    if (!ReadInRange(attributes, i, -32768, 32767, n))
        return false;
    value = static_cast<uint16_t>(n);
    return true;
}

int32_t Report(ZTXmlAttributes &attributes, int32_t i) {
    ZTXmlReportAttrError(attributes, i, ZTErr::XML_SYNTAX);
    return ZTErr::XML_SYNTAX;
}

bool IsBlank(char16_t c) {
    // The range from tab to carriage return covers the codes 9 to 13, including line feed,
    // vertical tab and form feed.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The ASCII text after the leading blanks, up to the first unit beyond ASCII (no number goes on
// past one).
std::string LeadingText(ZTXmlAttributes &attributes, int32_t i) {
    const ZTWString value = attributes.GetValue(i);
    const char16_t *units = value.GetText();
    const int32_t n = value.GetLength();
    int32_t at = 0;
    while (at < n && IsBlank(units[at]))
        ++at;
    std::string text;
    for (; at < n && units[at] > 0 && units[at] < 0x80; ++at)
        text.push_back(static_cast<char>(units[at]));
    return text;
}

// The magnitude of the leading whole number; false when it exceeds limit (the most a negative
// number may reach; a positive one may reach one less).
bool LeadingWhole(ZTXmlAttributes &attributes, int32_t i, uint64_t limit, bool &negative, uint64_t &magnitude) {
    const std::string text = LeadingText(attributes, i);
    size_t at = 0;
    negative = false;
    // Only one sign is taken; after a second one no digit follows and the magnitude stays 0.
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    magnitude = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const uint64_t digit = static_cast<uint64_t>(text[at] - '0');
        // Tests for overflow before multiplying. With the limit 2147483648 and 214748364 read so
        // far, a digit 8 passes, since (2147483648 - 8) / 10 is 214748364, while a digit 9 gives
        // 214748363 and is refused.
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    // A positive number must stay below the limit: 2147483647 passes and 2147483648 only with a
    // minus sign. A text without digits arrives here with 0 and passes.
    return negative || magnitude < limit;
}

// The power of ten of the leading digit of a number from_chars found out of range, from its own
// text: at least 0 for one too large, below 0 for one too small.
int64_t DecimalExponent(const char *first, const char *last) {
    const char *p = first;
    while (p < last && *p == '0')
        ++p;
    int64_t exponent = 0;
    const char *whole = p;
    while (p < last && *p >= '0' && *p <= '9')
        ++p;
    if (p > whole) {
        // The first of n whole digits stands for the power n - 1, so 123 gives 2.
        exponent = p - whole - 1;
    } else if (p < last && *p == '.') {
        const char *zeros = ++p;
        while (p < last && *p == '0')
            ++p;
        // Each zero after the point lowers the power by one: 0.001 has two of them and gives -3.
        exponent = -(p - zeros) - 1;
    }
    while (p < last && *p != 'e' && *p != 'E')
        ++p;
    if (p < last) {
        int64_t e = 0;
        ++p;
        const bool minus = p < last && *p == '-';
        if (p < last && (*p == '-' || *p == '+'))
            ++p;
        // Digits are ignored once e has reached 1000000000, so a very long exponent cannot
        // overflow the 64-bit sum.
        for (; p < last && *p >= '0' && *p <= '9'; ++p)
            if (e < INT64_C(1000000000))
                e = e * 10 + (*p - '0');
        // Both parts count, as a long row of digits can outweigh a negative exponent. 0.001e-400
        // gives -3 - 400 = -403, and 1e400 gives 400.
        exponent += minus ? -e : e;
    }
    return exponent;
}

} // namespace

int32_t ZTXmlAttrGetLong(ZTXmlAttributes &attributes, int32_t i, int32_t &value) {
    value = 0;
    return ReadLong(attributes, i, value) ? 0 : Report(attributes, i);
}

int32_t ZTXmlAttrGetInt64(ZTXmlAttributes &attributes, int32_t i, int64_t &value) {
    value = 0;
    ZTNumber number;
    int64_t result = 0;
    if (!ReadNumber(attributes, i, number) || number.GetInt64(result) != 0)
        return Report(attributes, i);
    value = result;
    return 0;
}

int32_t ZTXmlAttrGetDouble(ZTXmlAttributes &attributes, int32_t i, double &value) {
    value = 0;
    ZTNumber number;
    double result = 0;
    if (!ReadNumber(attributes, i, number) || number.GetDouble(result) != 0)
        return Report(attributes, i);
    value = result;
    return 0;
}

int32_t ZTXmlAttrGetNumber(ZTXmlAttributes &attributes, int32_t i, ZTNumber &value) {
    value.Clear();
    if (ReadNumber(attributes, i, value))
        return 0;
    // Clears again what a failed SetText may have left behind.
    value.Clear();
    return Report(attributes, i);
}

int32_t ZTXmlAttrGetDate(ZTXmlAttributes &attributes, int32_t i, ZTDatum &value) {
    value.SetNull();
    ZTString text;
    if (ValueText(attributes, i, text) && value.Parse(text, ZTString("YYYY-MM-DD hh:mm:ss")) == 0)
        return 0;
    value.SetNull();
    return Report(attributes, i);
}

int32_t ZTXmlAttrGetShort(ZTXmlAttributes &attributes, int32_t i, int16_t &value) {
    value = 0;
    int32_t n = 0;
    if (!ReadInRange(attributes, i, -32768, 32767, n))
        return Report(attributes, i);
    value = static_cast<int16_t>(n);
    return 0;
}

int32_t ZTXmlAttrGetWChar(ZTXmlAttributes &attributes, int32_t i, uint16_t &value, bool asCharacter) {
    value = 0;
    return ReadWChar(attributes, i, value, asCharacter) ? 0 : Report(attributes, i);
}

int32_t ZTXmlAttrGetChar(ZTXmlAttributes &attributes, int32_t i, char &value, bool asCharacter) {
    value = 0;
    if (asCharacter) {
        uint16_t unit = 0;
        // A byte of 0 stands for both failures here: the value is not a single unit, or the unit
        // has no byte in the code page. A character with the code 0 is therefore refused too.
        const uint8_t byte = ReadWChar(attributes, i, unit, true) ? ZTUnitToCodePage(unit, ZTCodePageMerged) : 0;
        if (!byte)
            return Report(attributes, i);
        value = static_cast<char>(byte);
        return 0;
    }
    int32_t n = 0;
    // Bytes above 127 are given as negative numbers, so -28 stands for the byte 228.
    if (!ReadInRange(attributes, i, -128, 127, n))
        return Report(attributes, i);
    value = static_cast<char>(n);
    return 0;
}

int32_t ZTXmlAttrGetLeadingLong(ZTXmlAttributes &attributes, int32_t i, int32_t &value) {
    value = 0;
    bool negative = false;
    uint64_t magnitude = 0;
    if (!LeadingWhole(attributes, i, UINT64_C(0x80000000), negative, magnitude))
        return Report(attributes, i);
    // The sign is applied in 64 bits because 2147483648 does not fit into 32 bits before it is
    // negated.
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
    return 0;
}

int32_t ZTXmlAttrGetLeadingInt64(ZTXmlAttributes &attributes, int32_t i, int64_t &value) {
    value = 0;
    bool negative = false;
    uint64_t magnitude = 0;
    // With this limit the whole 64-bit range is accepted, down to -9223372036854775808.
    if (!LeadingWhole(attributes, i, UINT64_C(0x8000000000000000), negative, magnitude))
        return Report(attributes, i);
    // Two's complement keeps the most negative number without an overflow.
    value = static_cast<int64_t>(negative ? ~magnitude + 1 : magnitude);
    return 0;
}

int32_t ZTXmlAttrGetLeadingDouble(ZTXmlAttributes &attributes, int32_t i, double &value) {
    value = 0.0;
    const std::string text = LeadingText(attributes, i);
    const char *first = text.c_str();
    const char *last = first + text.size();
    bool negative = false;
    // std::from_chars does not accept a leading plus, so the sign is taken off here and applied at
    // the end.
    if (first < last && (*first == '+' || *first == '-'))
        negative = *first++ == '-';
    // A second sign is no number.
    if (first == last || *first == '+' || *first == '-')
        return 0;
    double read = 0.0;
    // Reading is independent of the locale and stops at the first character that does not fit:
    // "1.5pt" gives 1.5.
    const auto result = std::from_chars(first, last, read, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument)
        return 0;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small a number reads as 0, as the runtime's reading gives it.
        if (DecimalExponent(first, result.ptr) < 0)
            return 0;
        return Report(attributes, i);
    }
    // The general format also accepts the words for infinity and not-a-number, which are refused
    // here.
    if (!std::isfinite(read))
        return Report(attributes, i);
    value = negative ? -read : read;
    return 0;
}
