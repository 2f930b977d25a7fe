/*
 * Reads the comma-separated pairs that follow the marker in field 0, front to back, and stops at
 * the first matching key.
 */
#include "managers/objects/DunkaKeyList.h"

#include "base/core/string/ZTWString.h"

namespace {

// Decimal digits read as a 32-bit number (an empty text is 0); wraps like the 32-bit reader.
int32_t Number(const ZTWString &digits) {
    // Unsigned arithmetic makes the overflow well defined: "4294967297" comes out as 1.
    uint32_t value = 0;
    for (int32_t i = 0; i < digits.GetLength(); ++i)
        value = value * 10u + static_cast<uint32_t>(digits.GetAt(i) - u'0');
    return static_cast<int32_t>(value);
}

} // namespace

bool IsDunkaKeyList(const ZTWString &text) {
    return text.GetFieldCount(u',') > 0 && text.GetField(0, u',') == ZTWString(u"Dunka");
}

bool FindInDunkaKeyList(const ZTWString &text, int32_t key, int32_t &value) {
    value = 0;
    const int32_t count = text.GetFieldCount(u',');
    if (!IsDunkaKeyList(text))
        return false;
    // In "Dunka,5,12,7" key 5 gives 12, while 7 has no value field and ends the loop.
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
