/*
 * Pairs a file name with its time, zero until set.
 */
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

struct ZTFileNameAndTime {
    ZTWString name;
    int64_t time = 0;
};
