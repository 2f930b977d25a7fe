// A column as the database describes it.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

// A column as the describe step reports it.
struct _O9Fld {
    int32_t dataSize = 0;
    int16_t declaredType = 0;
    int16_t precision = 0;
    int8_t scale = 0;
    ZTString name;
};
