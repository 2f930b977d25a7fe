// Small encoded images for the header reader tests.
#pragma once

#include "tests/base/geometry/bitmap/BitmapTestSupport.h"

#include <string>

namespace hdrtest {

struct ImageOptions {
    int width = 8;
    int height = 4;
    int dpi = 0;
    int depth = 8;
    std::string type; // "cmyk", "gray", "alpha" or empty
};

inline Bytes EncodeImage(const std::string &format, const ImageOptions &options = ImageOptions()) {
    bmtest::ImageSpec spec;
    spec.format = format;
    spec.width = options.width;
    spec.height = options.height;
    spec.dpi = options.dpi;
    spec.depth = options.depth;
    spec.type = options.type;
    return bmtest::Encode(spec);
}

inline ImageOptions Size(int width, int height) {
    ImageOptions o;
    o.width = width;
    o.height = height;
    return o;
}

} // namespace hdrtest
