// The font of an entry of a list box: the name of the font, a 32-bit value (its colour or
// style, as the list's owner reads it) and two 16-bit values the owner may use.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

struct ListFont {
    ZTString name;
    int32_t value = 0;
    int16_t first = 0;
    int16_t second = 0;
};
