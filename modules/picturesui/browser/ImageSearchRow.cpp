/*
 * Converts one criteria row to its nine-field text and back. Parse collects the eight leading
 * numbers in a local array and touches the row after the eighth ";" was found, so a short text
 * changes nothing. Format and FormatWide write the fields in the order Parse reads them; a change
 * of the order must be made in all three.
 */
#include "modules/picturesui/browser/ImageSearchRow.h"

#include "base/core/string/ZTCodePage.h"

namespace vesk::modPict {

namespace {

constexpr int32_t kNumberFields = 8;

// A field that is no decimal number reads as 0.
int32_t ReadNumber(const char *begin, const char *end) {
    const char *p = begin;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    if (p == end)
        return 0;
    int64_t value = 0;
    for (; p < end; ++p) {
        if (*p < '0' || *p > '9')
            return 0;
        // Once the value has reached 2147483648 further digits are no longer added, so the 64-bit
        // sum cannot overflow, yet the loop goes on looking for characters that are no digits.
        // "99999999999" stops at 9999999999 and is cut to 2147483647 below.
        if (value < 0x80000000LL)
            value = value * 10 + (*p - '0');
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

} // namespace

void ImageSearchRow::Reset() {
    fieldKey = 1;
    operatorCode = 10;
    valueKind = 0;
    hasValueList = 0;
    ignoreCase = 1;
    itemKey = 0;
    subItemKey = 0;
    valueKey = 0;
    valueText.Empty();
}

void ImageSearchRow::Parse(const ZTString &text, ImageSearchRow &row) {
    const char *p = text.GetText();
    const char *end = p + text.GetLength();
    int32_t numbers[kNumberFields] = {};
    for (int32_t &number : numbers) {
        const char *field = p;
        while (p < end && *p != ';')
            ++p;
        if (p == end)
            return; // fewer than nine fields
        number = ReadNumber(field, p);
        ++p;
    }
    row.fieldKey = numbers[0];
    row.operatorCode = static_cast<int16_t>(numbers[1]);
    row.hasValueList = numbers[2];
    row.valueKind = numbers[3];
    row.ignoreCase = numbers[4];
    row.itemKey = numbers[5];
    row.subItemKey = numbers[6];
    row.valueKey = numbers[7];
    row.valueText = ZTStringToWide(ZTString(p), kRowCodePage);
}

ZTString ImageSearchRow::Format(const ImageSearchRow &row) {
    ZTString out;
    out.Format("%ld;%ld;%ld;%ld;%ld;%ld;%ld;%ld;", static_cast<int32_t>(row.fieldKey),
               static_cast<int32_t>(row.operatorCode), static_cast<int32_t>(row.hasValueList),
               static_cast<int32_t>(row.valueKind), static_cast<int32_t>(row.ignoreCase),
               static_cast<int32_t>(row.itemKey), static_cast<int32_t>(row.subItemKey),
               static_cast<int32_t>(row.valueKey));
    out += ZTWideToString(row.valueText, kRowCodePage);
    return out;
}

// The layout is that of Format, but the text is appended as it is. Without the step through the
// 8-bit code page, characters that page lacks stay intact.
ZTWString ImageSearchRow::FormatWide(const ImageSearchRow &row) {
    ZTWString out;
    out.Format(u"%ld;%ld;%ld;%ld;%ld;%ld;%ld;%ld;", static_cast<int32_t>(row.fieldKey),
               static_cast<int32_t>(row.operatorCode), static_cast<int32_t>(row.hasValueList),
               static_cast<int32_t>(row.valueKind), static_cast<int32_t>(row.ignoreCase),
               static_cast<int32_t>(row.itemKey), static_cast<int32_t>(row.subItemKey),
               static_cast<int32_t>(row.valueKey));
    out += row.valueText;
    return out;
}

// A count of 12 becomes 8 and a count of -1 becomes 0.
int32_t ClampRowCount(int32_t count) {
    if (count < 0)
        return 0;
    return count > kMaxRows ? kMaxRows : count;
}

} // namespace vesk::modPict
