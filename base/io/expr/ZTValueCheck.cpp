#include "base/io/expr/ZTValueCheck.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTNumber.h"

namespace {

// A fresh number each time: precision and scale are learned from this text alone.
bool ParsesAsNumber(const ZTString &text, ZTNumber &number) {
    number.Clear();
    return number.SetText(text) == 0;
}

} // namespace

int32_t CheckValueText(const ZTWString &text, int32_t kind, ZTWString *out) {
    // The 8-bit form first: out may be the text itself.
    const bool tooLong = text.GetLength() > ZTStringMaxLength;
    ZTString narrow = ZTWideToString(text, ZTCodePageMerged);
    if (out)
        *out = text;
    if (text.IsEmpty())
        return 1;

    ZTNumber number;
    switch (kind) {
    case 2: {
        int32_t value = 0;
        return !tooLong && ParsesAsNumber(narrow, number) && number.GetLong(value) == 0 ? 1 : 0;
    }
    case 3:
        return !tooLong && ParsesAsNumber(narrow, number) ? 1 : 0;
    case 4:
    case 5: {
        ZTDatum date;
        if (tooLong || date.SetText(narrow.GetText()) != 0)
            return 0;
        if (out)
            *out = ZTStringToWide(date.GetText(), ZTCodePageWestern);
        return 1;
    }
    case 6: {
        const uint16_t comma = narrow.FindChar(',');
        if (comma != ZTString::npos)
            narrow.SetAt('.', comma);
        return !tooLong && ParsesAsNumber(narrow, number) && number.GetScale() <= 2 ? 1 : 0;
    }
    default:
        return 1;
    }
}

int32_t CheckAttributeValue(ZTWString &text, const ZTAttributeDesc &desc) {
    if (desc.kind == 1 && desc.maxLength >= 0 && text.GetLength() > desc.maxLength)
        text = text.Mid(0, desc.maxLength);
    return CheckValueText(text, desc.kind, &text);
}
