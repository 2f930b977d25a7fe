#include "managers/objects/NumberTexts.h"

#include "base/core/string/ZTCodePage.h"
#include "datamodel/gkoData.h"
#include "datamodel/staData.h"
#include "managers/values/ValueSelectors.h"

#include <cstdlib>
#include <string>

namespace {

// The library's default code page: digits and ASCII separators convert unchanged.
constexpr int32_t kDefaultCodePage = 1000;

ZTWString Zeros(int32_t n) {
    ZTWString zeros;
    for (int32_t i = 0; i < n; ++i)
        zeros.AppendChar(u'0');
    return zeros;
}

// The 8-bit form's value as the parts compare it with 0 and 1000.
int32_t ValueOf(const ZTWString &digits) {
    return ReadDecimalLong(ZTWideToString(digits, kDefaultCodePage));
}

} // namespace

int32_t ReadDecimalLong(const ZTString &text) {
    const std::string copy(text.GetText(), text.GetLength());
    const long long value = std::strtoll(copy.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

ZTWString HundredthsToDecimalText(ZTWString text, ZTString separator) {
    ZTString narrow = ZTWideToString(text, kDefaultCodePage);
    if (separator.GetLength() > 0) {
        for (uint16_t at = narrow.Find(separator); at != 0xFFFF; at = narrow.Find(separator))
            narrow.Delete(at, 1);
    }
    if (narrow.GetLength() <= 2) {
        ZTString padded;
        padded.Fill(static_cast<uint16_t>(3 - narrow.GetLength()), '0');
        padded.Append(narrow);
        narrow = padded;
    }
    if (separator.GetLength() > 0)
        narrow.Insert(separator, static_cast<uint16_t>(narrow.GetLength() - 2));
    return ZTStringToWide(narrow, kDefaultCodePage);
}

ZTWString DecimalTextToHundredths(ZTWString text, ZTString separator) {
    const ZTString narrow = ZTWideToString(text, kDefaultCodePage);
    const uint16_t at = separator.GetLength() > 0 ? narrow.Find(separator) : uint16_t(0xFFFF);
    ZTString result;
    if (at == 0xFFFF) {
        result = narrow;
        result.Append("00");
    } else {
        result = narrow.Mid(0, at);
        ZTString fraction = narrow.Mid(static_cast<uint16_t>(at + 1), 2);
        while (fraction.GetLength() < 2)
            fraction.AppendChar('0');
        result.Append(fraction);
    }
    return ZTStringToWide(result, kDefaultCodePage);
}

ZTWString FormatDecimalText(const ZTWString &digits, const ZTWString &zeroInteger, const ZTWString &zeroFraction,
                            const ZTWString &thousands, const ZTWString &decimal, int32_t n) {
    ZTWString copy = digits;
    if (copy.GetLength() < n)
        copy = Zeros(n - copy.GetLength()) + copy;
    ZTWString result = FormatIntegerPart(copy, zeroInteger, thousands, n);
    result += decimal;
    result += FormatFractionPart(copy, zeroFraction, n);
    return result;
}

ZTWString FormatIntegerPart(const ZTWString &digits, const ZTWString &zero, const ZTWString &thousands, int32_t n) {
    ZTWString text;
    if (digits.GetLength() > n && n >= 0)
        text = digits.Mid(0, digits.GetLength() - n);
    else if (n < 0)
        text = digits;
    else
        text = ZTWString(u"0");
    const int32_t value = ValueOf(text);
    if (value == 0 && !zero.IsEmpty())
        return zero;
    if (value >= 1000 && !thousands.IsEmpty())
        return GroupThousands(text, thousands);
    return text;
}

ZTWString FormatFractionPart(const ZTWString &digits, const ZTWString &zero, int32_t n) {
    ZTWString text = digits;
    if (n < 0)
        n = 0;
    if (text.GetLength() >= n)
        text = text.Mid(text.GetLength() - n, n);
    if (text.GetLength() < n)
        text = Zeros(n - text.GetLength()) + text;
    if (!zero.IsEmpty() && ValueOf(text) == 0)
        return zero;
    return text;
}

ZTWString GroupThousands(const ZTWString &digits, const ZTWString &separator) {
    const int32_t length = digits.GetLength();
    const int32_t separators = length > 0 ? (length - 1) / 3 : 0;
    const int32_t first = length - 3 * separators;
    ZTWString result = digits.Mid(0, first);
    for (int32_t at = first; at < length; at += 3) {
        result += separator;
        result += digits.Mid(at, 3);
    }
    return result;
}

ZTWString DigitsOnly(const ZTWString &text) {
    ZTWString digits;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(i) >= u'0' && text.GetAt(i) <= u'9')
            digits.AppendChar(text.GetAt(i));
    return digits;
}
