#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

// One entry of a menu description.
struct ZTPopupMenuEntry {
    enum : int32_t {
        FlagDisabled = 0x1,
        FlagSeparator = 0x2,
    };

    ZTWString text;
    int32_t flags = 0;
};
