#include "base/core/misc/ZTTextCodes.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"

#include <cstdio>

ZTString NumberToCode90(uint32_t number) {
    char digits[6] = {};
    int32_t count = 0;
    while (number != 0 && count < 5) {
        digits[count++] = static_cast<char>(number % 90 + 33);
        number /= 90;
    }
    while (count < 5)
        digits[count++] = '!';
    char text[6] = {};
    for (int32_t k = 0; k < 5; ++k)
        text[k] = digits[4 - k];
    return ZTString(text);
}

ZTString NumberToLetters(int32_t number) {
    const uint32_t n = static_cast<uint32_t>(number);
    char text[8] = {};
    for (int32_t k = 0; k < 7; ++k) {
        const uint32_t d = k == 0 ? n >> 30 : (n >> (5 * (6 - k))) & 0x1F;
        text[k] = static_cast<char>(d < 26 ? 97 + d : d + 23);
    }
    return ZTString(text);
}

int32_t LettersToNumber(const char *text) {
    if (!text)
        return 0;
    uint32_t result = 0;
    for (int32_t k = 0; k < 7 && text[k] != '\0'; ++k) {
        const uint32_t code = static_cast<uint8_t>(text[k]);
        const uint32_t value = code >= 97 ? code - 97 : code - 23;
        result = result * 32 + value;
    }
    return static_cast<int32_t>(result);
}

namespace {

int32_t CheckDigit(int32_t number) {
    char text[16];
    std::snprintf(text, sizeof(text), "%ld", static_cast<long>(number));
    int32_t sum = 0;
    for (int32_t k = 0; k < 20 && text[k] != '\0'; ++k)
        sum += static_cast<int8_t>(static_cast<uint8_t>(text[k]) - 48) * (k + 1);
    return sum % 10;
}

} // namespace

ZTString CheckDigitText(int32_t number) {
    ZTString text;
    text.Format("%ld", static_cast<long>(CheckDigit(number)));
    return text;
}

ZTWString CheckDigitWText(int32_t number) {
    // Each character's distance from the digit zero counts as an unsigned 16-bit value, so the
    // minus sign of a negative number weighs 65533.
    const ZTWString text = ZTWStringFromLong(number);
    const char16_t *characters = text.GetText();
    int32_t sum = 0;
    for (int32_t k = 0; k < 20 && k < text.GetLength(); ++k)
        sum += static_cast<uint16_t>(characters[k] - u'0') * (k + 1);
    return ZTWStringFromLong(sum % 10);
}

int32_t FillFileNameTemplate(const ZTWString &nameTemplate, const ZTWStrArr &placeholders, const ZTWStrArr &values,
                             ZTWString &result) {
    constexpr int32_t kMaxName = 255;
    result.Empty();

    ZTWString fixedPart(nameTemplate);
    for (int32_t i = 0; i < placeholders.GetCount(); ++i)
        fixedPart.Replace(placeholders.GetAt(i), ZTWString(), 1);
    const int32_t f = fixedPart.GetLength();
    if (f + placeholders.GetCount() >= kMaxName + 1)
        return ZTErr::FILE_INVALID;

    // Values that fit as they are keep their length; the others share what is left.
    const int32_t m = values.GetCount();
    int32_t fitting = 0;
    int32_t longestFitting = 0;
    for (int32_t i = 0; i < m; ++i) {
        const int64_t l = values.GetAt(i).GetLength();
        if (f + l * m < kMaxName) {
            ++fitting;
            if (l > longestFitting)
                longestFitting = static_cast<int32_t>(l);
        }
    }
    const int32_t limit = fitting == m ? kMaxName : (kMaxName - f - m * longestFitting) / (m - fitting);

    ZTWString name(nameTemplate);
    for (int32_t i = 0; i < values.GetCount() && i < placeholders.GetCount(); ++i) {
        ZTWString value = values.GetAt(i);
        if (value.GetLength() > limit)
            value = value.Mid(0, limit);
        name.Replace(placeholders.GetAt(i), value, 1);
    }

    result = MakeFileNameSafe(name);
    return 0;
}

ZTWString MakeFileNameSafe(const ZTWString &text) {
    static const char16_t kUnsafe[] = u"!\"$%&/()=?\\@*+<>|#';:,.^ ";
    ZTWString safe(text);
    for (int32_t k = 0; k < safe.GetLength(); ++k)
        for (const char16_t *u = kUnsafe; *u; ++u)
            if (safe.GetAt(k) == *u) {
                safe.SetAt(u'_', k);
                break;
            }
    return safe;
}
