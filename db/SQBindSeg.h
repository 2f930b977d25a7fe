#pragma once

#include <cstdint>

// One piece of text in front of a placeholder.
struct SQBindSeg {
    int32_t start = 0;  // offset in the normalised text, in UTF-16 units
    int32_t length = 0; // in UTF-16 units
    int32_t number = 0; // the placeholder that follows; 0 for the trailing segment
};
