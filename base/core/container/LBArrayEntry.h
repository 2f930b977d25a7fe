/*
 * Pairs a 32-bit key, initially 0, with an 8-bit text.
 */
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

struct LBArrayEntry {
    int32_t key = 0;
    ZTString text;
};
