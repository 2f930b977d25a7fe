// Decides where the lines of a tab-text table end, fed the range's characters in order.
#pragma once

#include <cstdint>

class IVeskIxTabTxtLEndDetect {
public:
    virtual ~IVeskIxTabTxtLEndDetect() = default;
    // Non-zero when this character completes a line end.
    virtual int32_t IsLineEnd(char16_t c) = 0;
    // Forgets a partial match; 0.
    virtual int32_t Reset() = 0;
};
