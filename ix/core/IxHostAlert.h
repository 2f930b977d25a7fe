#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

// The host's alert boxes. A modal alert shows up to three buttons (an empty caption: no button)
// with the default button's position (1 to 3) and the host's alert kind, and answers the position
// of the pressed button. The error alert shows a text that is not translated.
struct IxHostAlert {
    int16_t (*modalAlert)(const ZTWString &text, const ZTWString &button1, const ZTWString &button2,
                          const ZTWString &button3, int16_t defaultPosition, int16_t hostKind) = nullptr;
    void (*errorAlert)(const ZTWString &text) = nullptr;
};
