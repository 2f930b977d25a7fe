#pragma once

#include <cstdint>

struct ZTPDFBorder {
    int32_t colour = 0;
    int32_t show = 1;
};
