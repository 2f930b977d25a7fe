#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

// The first error the callbacks recorded since it was last cleared; severity 0 means none.
struct SybaseClientError {
    int32_t number = 0;
    int32_t severity = 0;
    ZTString text; // at most 255 characters
};
