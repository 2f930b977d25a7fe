/*
 * Holds the byte permutation and the two indices that carry a keystream from one call to the next.
 */
#pragma once

#include <cstdint>

struct ZTRC4State {
    uint8_t s[256];
    int32_t i;
    int32_t j;
};
