#pragma once

#include <cstdint>

// Indexes into the font, size and colour tables.
struct ZTPDFTextStyle {
    int32_t font = 4; // "Helv"
    int32_t size = 0; // automatic
    int32_t colour = 0;
};
