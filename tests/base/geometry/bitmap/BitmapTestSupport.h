// Images for the bitmap tests, made with Magick++ in memory or in a private folder, and the
// path texts the bitmap layer takes.
#pragma once

#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "tests/base/geometry/bitmap/HeaderTestSupport.h"

#include <Magick++.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace bmtest {

using hdrtest::Bytes;

// One worker thread keeps ImageMagick's OpenMP pool quiet under the sanitizers.
inline const bool kSingleThreaded = (setenv("MAGICK_THREAD_LIMIT", "1", 0), setenv("OMP_NUM_THREADS", "1", 0), true);

struct ImageSpec {
    int width = 8;
    int height = 4;
    std::string colour = "red";
    std::string format = "PNG";
    int dpi = 0;      // 0: none stored
    int quality = 0;  // 0: the encoder's default
    int depth = 0;    // 0: 8 bits
    std::string type; // "cmyk", "gray", "alpha" or empty
    bool strip = false;

    ImageSpec &Size(int w, int h) {
        width = w;
        height = h;
        return *this;
    }
    ImageSpec &Colour(const std::string &c) {
        colour = c;
        return *this;
    }
    ImageSpec &Format(const std::string &f) {
        format = f;
        return *this;
    }
    ImageSpec &Dpi(int d) {
        dpi = d;
        return *this;
    }
    ImageSpec &Quality(int q) {
        quality = q;
        return *this;
    }
    ImageSpec &Depth(int d) {
        depth = d;
        return *this;
    }
    ImageSpec &Type(const std::string &t) {
        type = t;
        return *this;
    }
    ImageSpec &Strip() {
        strip = true;
        return *this;
    }
};

inline Magick::Image MakeImage(const ImageSpec &spec) {
    Magick::Image image(Magick::Geometry(spec.width, spec.height), Magick::Color(spec.colour));
    if (spec.type == "cmyk")
        image.colorSpace(MagickCore::CMYKColorspace);
    else if (spec.type == "gray")
        image.type(MagickCore::GrayscaleType);
    else if (spec.type == "alpha")
        image.matte(true);
    if (spec.depth)
        image.depth(spec.depth);
    if (spec.dpi) {
        image.density(Magick::Geometry(spec.dpi, spec.dpi));
        image.resolutionUnits(MagickCore::PixelsPerInchResolution);
    }
    if (spec.quality)
        image.quality(spec.quality);
    if (spec.strip)
        image.strip();
    image.magick(spec.format);
    return image;
}

inline Bytes Encode(const ImageSpec &spec) {
    Magick::Image image = MakeImage(spec);
    Magick::Blob blob;
    image.write(&blob);
    const auto *data = static_cast<const uint8_t *>(blob.data());
    return Bytes(data, data + blob.length());
}

// A picture with four coloured quadrants, so that turning and mirroring show.
inline Bytes Quadrants(int width, int height, const std::string &format) {
    Magick::Image image(Magick::Geometry(width, height), Magick::Color("white"));
    image.fillColor("red");
    image.draw(Magick::DrawableRectangle(0, 0, width / 2 - 1, height / 2 - 1));
    image.fillColor("blue");
    image.draw(Magick::DrawableRectangle(width / 2, 0, width - 1, height / 2 - 1));
    image.fillColor("lime");
    image.draw(Magick::DrawableRectangle(0, height / 2, width / 2 - 1, height - 1));
    image.magick(format);
    Magick::Blob blob;
    image.write(&blob);
    const auto *data = static_cast<const uint8_t *>(blob.data());
    return Bytes(data, data + blob.length());
}

// The UTF-8 Windows text of a local absolute path (C: is the root).
inline std::string Utf8Path(const std::string &local) {
    return ZTWStringToUTF8(hdrtest::WinPath(local).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)).GetText();
}

// A pixel of an RGB or ARGB block.
struct Rgb {
    int r, g, b;
};
inline Rgb PixelAt(const uint8_t *block, int width, int x, int y, bool withAlpha) {
    const int step = withAlpha ? 4 : 3;
    const uint8_t *p = block + (static_cast<size_t>(y) * width + x) * step + (withAlpha ? 1 : 0);
    return Rgb{p[0], p[1], p[2]};
}

} // namespace bmtest
