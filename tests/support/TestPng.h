// PNG images made for tests, drawn with cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace testsupport {

// A PNG of one colour (components and opacity from 0 to 1); below full opacity the image keeps
// an alpha channel.
inline std::vector<uint8_t> OneColourPng(int width, int height, double red = 0.2, double green = 0.4, double blue = 0.6,
                                         double opacity = 1.0) {
    cairo_surface_t *image =
        cairo_image_surface_create(opacity < 1.0 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height);
    cairo_t *cr = cairo_create(image);
    cairo_set_source_rgba(cr, red, green, blue, opacity);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::vector<uint8_t> bytes;
    cairo_surface_write_to_png_stream(
        image,
        [](void *closure, const unsigned char *data, unsigned int length) {
            auto *out = static_cast<std::vector<uint8_t> *>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(image);
    return bytes;
}

} // namespace testsupport
