/*
 * Turns a position number into a dash, decimal digits or letters, chosen by the number first and
 * the position type second.
 */
#include "modules/fields/PositionNumberText.h"

#include <string>

ZTWString PositionNumberText(int32_t number, int32_t positionType, int32_t capitals, int32_t) {
    ZTWString text;
    if (number == 0) {
        text.AppendChar(u'-');
        return text;
    }
    if (positionType == 0 || positionType == 3) {
        for (char c : std::to_string(number))
            text.AppendChar(static_cast<char16_t>(c));
        return text;
    }
    if (positionType != 1 && positionType != 4)
        return text;
    const char16_t first = capitals ? u'A' : u'a';
    // Using number - 1 keeps multiples of 26 on "z": 52 gives 51 / 26 = 1 and "az", 53 gives "ba".
    if (number > 26)
        text.AppendChar(static_cast<char16_t>(first + (number - 1) / 26 - 1));
    int32_t last = number;
    while (last > 26)
        last -= 26;
    text.AppendChar(static_cast<char16_t>(first + last - 1));
    return text;
}
