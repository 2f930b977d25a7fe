// The operations of ZTWString that take 8-bit text in one of the library's code pages.
#include "base/core/string/ZTWString.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"

ZTWString &ZTWString::AssignFromString(const ZTString &text, int32_t codePage) {
    // Assign shares the converted string's buffer, so the units are not copied a second time.
    return Assign(ZTStringToWide(text, codePage));
}

void ZTWString::AppendByte(uint8_t byte, int32_t codePage) {
    // A byte that converts to unit 0 adds nothing, because AppendChar ignores it.
    AppendChar(ZTCodePageToUnit(byte, codePage));
}

void ZTWString::AppendString(const ZTString &text, int32_t codePage) {
    Append(ZTStringToWide(text, codePage));
}

int32_t ZTWString::Compare(const char *text, int32_t codePage) const {
    // Null compares like an empty text: 0 if this string is empty, otherwise 1.
    if (!text)
        return Compare(static_cast<const char16_t *>(nullptr));
    ZTWString wide = ZTStringToWide(text, codePage);
    return Compare(wide.GetText());
}

void ZTWString::ReplaceLineBreaks(const char *text, int32_t codePage) {
    // A null text removes the line breaks, as each is replaced by an empty string.
    ReplaceLineBreaks(text ? ZTStringToWide(text, codePage) : ZTWString());
}

ZTWString ZTWStringFromDouble(double value, const char *format, int32_t codePage) {
    // Tested before converting; the call without a format falls back to the default one.
    if (!format || !format[0])
        return ZTWStringFromDouble(value);
    return ZTWStringFromDouble(value, ZTStringToWide(format, codePage));
}
