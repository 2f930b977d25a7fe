// The name criterion of the logo searches: the mode (0 none, 1 contains, 2 begins with, 3 ends
// with, 4 equals), the pattern, whether letter case is ignored, and a fourth value that is
// carried along and takes no part in matching. The logo selectors keep a copy of it.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class TextCriterion {
public:
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kContains = 1;
    static constexpr int32_t kBeginsWith = 2;
    static constexpr int32_t kEndsWith = 3;
    static constexpr int32_t kEquals = 4;

    int32_t mode = kNone;
    ZTWString pattern;
    int32_t ignoreCase = 0;
    int32_t extra = 0;

    // Mode 0, empty pattern, case respected, fourth value 0.
    void Init();
    bool IsOn() const { return mode != kNone; }
    // 1 when the text passes, else 0; mode 0 and any mode outside 1 to 4 let nothing pass.
    int32_t Matches(const ZTWString &text) const;
};
