// The text of an element's position number as the layout shows it.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

// "-" for the number 0; the number in decimal for the position types 0 and 3; letters for the
// types 1 and 4 (capital letters with capitals set): 1 to 26 one letter, above 26 two, the first
// for (n - 1) / 26 and the second for n reduced by 26 until it is at most 26; an empty text for
// other types. The last argument is not used.
ZTWString PositionNumberText(int32_t number, int32_t positionType, int32_t capitals, int32_t reserved);
