// Small images for the drawing-device tests, made with cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace devtest {

// A PNG file's bytes: one colour all over.
inline std::vector<uint8_t> SolidPng(int width, int height, double red, double green, double blue) {
    cairo_surface_t *image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *cr = cairo_create(image);
    cairo_set_source_rgb(cr, red, green, blue);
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

} // namespace devtest
