#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

// One statement of a dialect command; a row with non-zero flags may fail without stopping
// the list.
struct CmdSequItem {
    int32_t flags = 0;
    ZTString text;
};
