#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

// The host's alert boxes. The modal alert takes the framework's button set (a sum of the
// button codes), the alert kind 0 to 3 and the default button, and answers the code of the
// pressed button; the error alert shows the message of an error code.
struct IxHostAlert {
    int32_t (*modalAlert)(const ZTWString &text, int16_t buttons, int16_t kind, int16_t defaultButton) = nullptr;
    void (*errorAlert)(int32_t code) = nullptr;
};
