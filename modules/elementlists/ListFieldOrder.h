// The order of two field texts by the kind of their field, as the article, attribute and price
// lists sort: kinds 2 and 6 by the number their digits make, 3 as decimal numbers, 4 and 5 as
// dates, any other kind as texts.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"

class ZTWString;

// The characters 0 to 9 of the text, in order, as 8-bit text: sorting numbers kept in free text
// fields count only their digits.
[[nodiscard]] ZTString KeepDigits(const ZTWString &text);

// Below 0, 0 or above 0 when a sorts before, with or after b. Digits compare by value however
// many there are; decimals are read with a point whatever the user's locale; an empty or
// unreadable number is 0, an unreadable date the empty date.
[[nodiscard]] int32_t CompareFieldTextsByKind(int32_t kind, const ZTWString &a, const ZTWString &b);

// Three-way order of two counts, without the overflow of a subtraction.
template <class T> [[nodiscard]] constexpr int32_t CompareValues(T a, T b) {
    return a < b ? -1 : b < a ? 1 : 0;
}
