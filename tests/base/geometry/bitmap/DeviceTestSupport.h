// Small images for the drawing-device tests, made with cairo.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/TestPng.h"

namespace devtest {

// A PNG file's bytes: one colour all over.
inline std::vector<uint8_t> SolidPng(int width, int height, double red, double green, double blue) {
    return testsupport::OneColourPng(width, height, red, green, blue);
}

} // namespace devtest
