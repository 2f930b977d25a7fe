/*
 * Reduces both texts to comparable values according to the field's kind and returns their
 * three-way order. CompareFieldTextsByKind picks the comparison; the helpers above it work on
 * narrowed copies of the texts and report no errors, so a sort gets an order even for unreadable
 * input.
 */
#include "modules/elementlists/ListFieldOrder.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace list_field_order {

// The digits without leading zeros; "" stands for 0.
std::string_view Significant(const ZTString &digits) {
    // The view points into digits, so that string must outlive it; CompareDigitValues keeps both
    // strings in locals for this reason.
    std::string_view text(digits.GetText(), digits.GetLength());
    while (!text.empty() && text.front() == '0')
        text.remove_prefix(1);
    return text;
}

int32_t CompareDigitValues(const ZTWString &a, const ZTWString &b) {
    const ZTString x = KeepDigits(a), y = KeepDigits(b);
    const std::string_view p = Significant(x), q = Significant(y);
    // Without leading zeros the longer number is the larger one, and equal lengths compare
    // character by character. "007" against "12" becomes "7" against "12" and sorts first. Nothing
    // is converted to an integer, so long numbers cannot overflow.
    if (p.size() != q.size())
        return CompareValues(p.size(), q.size());
    return CompareValues(p.compare(q), 0);
}

// The number at the start of the text as atof reads it in the C locale: blanks, then an
// optional sign, then digits with a point. Nothing readable is 0.
double ReadDecimal(const ZTWString &text) {
    const ZTString narrow = ZTWideToString(text, ZTCodePageWestern);
    const char *first = narrow.GetText();
    const char *last = first + narrow.GetLength();
    while (first < last && (*first == ' ' || *first == '\t' || *first == '\n' || *first == '\r'))
        ++first;
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
    if (first < last && *first == '+')
        ++first;
    double value = 0;
    // Text after the number is ignored: "12.5 mm" reads as 12.5 and "12,5" as 12. A number out of
    // double's range also gives 0.
    if (std::from_chars(first, last, value).ec != std::errc())
        return 0;
    return value;
}

int32_t CompareDates(const ZTWString &a, const ZTWString &b) {
    ZTDatum x, y;
    ZTDiscard(x.SetText(ZTWideToString(a, ZTCodePageWestern).GetText()), "a text that is no date sorts as no date");
    ZTDiscard(y.SetText(ZTWideToString(b, ZTCodePageWestern).GetText()), "a text that is no date sorts as no date");
    return x.Compare(y);
}

} // namespace list_field_order

ZTString KeepDigits(const ZTWString &text) {
    ZTString digits;
    // Separators and letters drop out and the digits close up: "1,250.00" becomes "125000" and
    // "M8x20" becomes "820".
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(i) >= u'0' && text.GetAt(i) <= u'9')
            digits.AppendChar(static_cast<char>(text.GetAt(i)));
    return digits;
}

int32_t CompareFieldTextsByKind(int32_t kind, const ZTWString &a, const ZTWString &b) {
    switch (kind) {
    case 2:
    case 6:
        return list_field_order::CompareDigitValues(a, b);
    case 3:
        return CompareValues(list_field_order::ReadDecimal(a), list_field_order::ReadDecimal(b));
    case 4:
    case 5:
        return list_field_order::CompareDates(a, b);
    default:
        return a.Compare(b);
    }
}
