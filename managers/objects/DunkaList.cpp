#include "managers/objects/DunkaList.h"

#include "base/core/misc/ReadLong32.h"
#include "base/core/string/ZTCodePage.h"

#include <cstdint>

namespace {

// Decimal digits read as the 32-bit atol reads them: a number beyond the range gives the
// largest one instead of wrapping into another key.
int32_t Number(const ZTWString &digits) {
    return ReadLong32(ZTWideToString(digits, 0).GetText());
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
