// Tests of the host's current context that the text-limit action component and the idle delivery
// of posted messages consult.
#pragma once

#include <cstdint>

class InPaletteUtils {
public:
    // 1 when the application's current context is a window of a type other than 2 whose view is
    // not a layout view (0x13D); 0 otherwise, also when any step is missing.
    static int32_t TestActiveContext();
    // 1 when the application has a current object carrying interface 0x638, else 0.
    static int32_t TestFrontObject();
};
