// The modifier keys as the framework reads them, each from the host's keyboard state.
#pragma once

#include <cstdint>

class InKeyUtils {
public:
    static int32_t IsShiftKeyPressed();
    static int32_t IsControlKeyPressed();
    static int32_t IsOptionKeyPressed();
    // 16 shift, 32 control, 64 option/alt, added.
    static int16_t GetModifierKeys();
};
