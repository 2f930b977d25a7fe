#include "base/geometry/bitmap/PlainPng.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstddef>

namespace plain_png {

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto *out = static_cast<std::vector<unsigned char> *>(png_get_io_ptr(png));
    try {
        out->insert(out->end(), data, data + length);
    } catch (...) {
        png_error(png, "out of memory");
    }
}

void Flush(png_structp) {}

// The density as the PNG writer of the image library stores it: per metre where the unit is
// known, as it is otherwise.
void Density(const MagickCore::Image *core, png_uint_32 &x, png_uint_32 &y, int &unit) {
    unit = PNG_RESOLUTION_METER;
    switch (core->units) {
    case MagickCore::PixelsPerInchResolution:
        x = static_cast<png_uint_32>((100.0 * core->x_resolution + 0.5) / 2.54);
        y = static_cast<png_uint_32>((100.0 * core->y_resolution + 0.5) / 2.54);
        return;
    case MagickCore::PixelsPerCentimeterResolution:
        x = static_cast<png_uint_32>(100.0 * core->x_resolution + 0.5);
        y = static_cast<png_uint_32>(100.0 * core->y_resolution + 0.5);
        return;
    default:
        unit = PNG_RESOLUTION_UNKNOWN;
        x = static_cast<png_uint_32>(core->x_resolution + 0.5);
        y = static_cast<png_uint_32>(core->y_resolution + 0.5);
        return;
    }
}

// A picture with many flat runs (text and lines on a plain ground, as a snapshot of a frame is,
// a third of its samples like their left neighbour even after JPEG) packs best unfiltered; a
// busier one (a photograph) takes libpng's choice of filter per row.
bool RunsOfText(const unsigned char *pixels, png_uint_32 width, png_uint_32 height, int channels) {
    const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    std::size_t same = 0, total = 0;
    for (png_uint_32 row = 0; row < height; ++row) {
        const unsigned char *p = pixels + stride * row;
        for (std::size_t i = static_cast<std::size_t>(channels); i < stride; ++i)
            same += p[i] == p[i - static_cast<std::size_t>(channels)] ? 1 : 0;
        total += stride - static_cast<std::size_t>(channels);
    }
    return total > 0 && same * 3 >= total;
}

// libpng reports a failure by a long jump: nothing with a destructor lives in this frame.
bool Write(std::vector<unsigned char> &out, const unsigned char *pixels, png_uint_32 width, png_uint_32 height,
           int channels, const MagickCore::Image *core) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, &Append, &Flush);
    // Run-length matching finds what a filtered row offers at a fraction of the search's cost;
    // the pictures are the same pixels whatever the packing.
    png_set_compression_strategy(png, Z_RLE);
    if (RunsOfText(pixels, width, height, channels)) {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        // Half the match table zlib clears for every picture, which such a picture never fills.
        png_set_compression_mem_level(png, 7);
    }
    png_set_IHDR(png, info, width, height, 8, channels == 1 ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_uint_32 x = 0, y = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    Density(core, x, y, unit);
    if (x > 0 && y > 0)
        png_set_pHYs(png, info, x, y, unit);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    for (png_uint_32 row = 0; row < height; ++row)
        png_write_row(png, pixels + stride * row);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace plain_png

bool EncodePlainPng(Magick::Image &image, std::vector<unsigned char> &out) {
    out.clear();
    const MagickCore::Image *core = image.constImage();
    const std::size_t width = image.columns(), height = image.rows();
    if (!core || width == 0 || height == 0 || width > PNG_UINT_31_MAX || height > PNG_UINT_31_MAX ||
        core->matte != MagickCore::MagickFalse || core->depth > 8 ||
        (core->colorspace != MagickCore::sRGBColorspace && core->colorspace != MagickCore::RGBColorspace &&
         core->colorspace != MagickCore::GRAYColorspace))
        return false;
    std::vector<unsigned char> rgb(width * height * 3);
    try {
        image.write(0, 0, width, height, "RGB", MagickCore::CharPixel, rgb.data());
    } catch (...) {
        return false;
    }
    bool grey = true;
    for (std::size_t i = 0; grey && i < rgb.size(); i += 3)
        grey = rgb[i] == rgb[i + 1] && rgb[i] == rgb[i + 2];
    if (grey) {
        for (std::size_t i = 0; i < width * height; ++i)
            rgb[i] = rgb[i * 3];
        rgb.resize(width * height);
    }
    if (!plain_png::Write(out, rgb.data(), static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                          grey ? 1 : 3, core)) {
        out.clear();
        return false;
    }
    return true;
}
