// The format a cell editor of the host list box takes: a text and three numbers whose meaning
// is the editor's. The list models only keep and hand it out.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"

struct EditFormat {
    ZTString text;
    int16_t first = 0;
    int16_t second = 0;
    int32_t value = 0;

    bool IsEmpty() const { return text.GetLength() == 0 && first == 0 && second == 0 && value == 0; }
};
