// What the EPS header reader learns about an image for the file-information function.
#pragma once

#include <cstdint>

struct EpsImageInfo {
    int32_t width = 0;       // %ImageData width
    int32_t height = 0;      // %ImageData height
    int32_t resolutionX = 0; // dots per inch when one was found, else left as it was
    int32_t resolutionY = 0;
    int16_t bitsPerPixel = 0; // depth x channels
};
