// Pictures for the tests that store thumbnails: made from bytes in memory, no image library.
#pragma once

#include "base/geometry/bitmap/ZTBitMap.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace testpictures {

// A one-pixel picture, counted once by the caller.
inline ZTBitMap *OnePixel() {
    static const uint8_t gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 1,    0, 1, 0, 0x80, 0,    0, 0,
                                  0,    0,    0xFF, 0xFF, 0xFF, 0x21, 0xF9, 4, 1, 0, 0,    0,    0, 0x2C,
                                  0,    0,    0,    0,    1,    0,    1,    0, 0, 2, 2,    0x44, 1, 0};
    auto *bitmap = new ZTBitMap;
    EXPECT_EQ(bitmap->LoadMemory(gif, sizeof gif), 0);
    return bitmap;
}

} // namespace testpictures
