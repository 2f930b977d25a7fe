#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

// One row of the dialect command table dbi.
struct DbiData {
    int32_t code = 0;
    int32_t flags = 0;
    ZTString text;
};
