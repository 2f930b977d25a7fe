#pragma once

#include <cstdint>

struct ZTKeyMatch {
    int32_t a = 0;
    int32_t b = 0;
    double score = 0.0;
};
