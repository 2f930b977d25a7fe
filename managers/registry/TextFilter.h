// A name filter of the logo searches: the match kind (0 off, 1 contains, 2 starts with, 3 ends
// with, 4 equals), the pattern, whether letter case is ignored, and a fourth value that is
// carried along and takes no part in matching.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

struct TextFilter {
    static constexpr int32_t kOff = 0;
    static constexpr int32_t kContains = 1;
    static constexpr int32_t kStartsWith = 2;
    static constexpr int32_t kEndsWith = 3;
    static constexpr int32_t kEquals = 4;

    int32_t kind = kOff;
    ZTWString pattern;
    int32_t ignoreCase = 0;
    int32_t extra = 0;

    bool IsOn() const { return kind != kOff; }
    // Whether the text passes; any kind outside 1 to 4 lets nothing pass.
    bool Matches(const ZTWString &text) const;
};
