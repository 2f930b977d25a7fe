#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

// A font as the printing callers pass it around (by value).
class PrintFont {
public:
    int32_t size = 10; // in the device's unit mode (points while printing)
    int32_t style = 0; // 0 normal, 1 bold, 2 light
    ZTString name = "Arial";

    // False only when size, style and name are all equal.
    bool IsDifferent(const PrintFont &other) const;
};
