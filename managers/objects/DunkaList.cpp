#include "managers/objects/DunkaList.h"

#include <cstdint>

namespace {

// Decimal digits read as the 32-bit atol reads them (an empty text is 0): a number beyond the
// range gives the largest one instead of wrapping into another key.
int32_t Number(const ZTWString &digits) {
    int64_t value = 0;
    for (int32_t i = 0; i < digits.GetLength(); ++i) {
        value = value * 10 + (digits.GetAt(i) - u'0');
        if (value > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<int32_t>(value);
}

} // namespace

const ZTWString kDunkaListMarker(u"Dunka");

bool IsDunkaList(const ZTWString &text) {
    return text.GetFieldCount(u',') > 0 && text.GetField(0, u',') == kDunkaListMarker;
}

bool GetDunkaListValue(const ZTWString &text, int32_t key, int32_t &value) {
    value = 0;
    const int32_t count = text.GetFieldCount(u',');
    if (!IsDunkaList(text))
        return false;
    for (int32_t i = 1; i < count;) {
        const ZTWString keyText = text.GetField(i++, u',');
        if (i >= count)
            break;
        const ZTWString valueText = text.GetField(i++, u',');
        if (keyText.IsDigits() && valueText.IsDigits() && Number(keyText) == key) {
            value = Number(valueText);
            return true;
        }
    }
    return false;
}
