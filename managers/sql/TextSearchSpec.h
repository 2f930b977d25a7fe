// A search of names: how the text must match, the text, whether case counts, and whether the
// search is asked for at all.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

struct TextSearchSpec {
    enum Mode : int32_t { Contains = 1, StartsWith = 2, EndsWith = 3, Equals = 4 };

    int32_t mode = Contains;
    ZTWString text;
    int32_t ignoreCase = 0;
    int32_t active = 0; // 0: no search
};
