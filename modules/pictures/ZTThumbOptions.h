// How a thumbnail or a cropped preview is rendered: rotation, crop area (absolute or as
// fractions of the image), size, resolution, quality, aspect ratio, flips, fill colour, clipping
// and placement. Its option string ("key=value;" items, only the values off their defaults) is
// what the thumbnail index keeps per thumbnail and what component previews keep their crop in.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class ZTThumbOptions {
public:
    ZTThumbOptions() { Reset(); }
    ~ZTThumbOptions() = default;

    // Every field to its default.
    void Reset();
    // Sets the fields whose items the string holds; malformed items leave their fields alone.
    void Parse(const ZTString &options);
    ZTString Format() const;

    int16_t rot;
    int16_t areaLeft, areaTop, areaRight, areaBottom;
    double relLeft, relTop, relRight, relBottom;
    int16_t width, height;
    int16_t res;
    int16_t quality;
    int16_t ratioX, ratioY;
    int32_t hflip;
    int32_t vflip;
    int32_t fixed;
    ZTString format;
    ZTString prefix;
    int16_t fillRed, fillGreen, fillBlue; // -1: no fill
    int32_t clip;
    int32_t placement; // 1 top left, 2 as the caller places, 3 bottom right
};
