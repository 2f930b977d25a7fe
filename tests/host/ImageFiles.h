// Image files made by the tests: TIFFs written with Magick++ that may carry Photoshop paths in
// their image resources (8BIM blocks, points as big-endian 8.24 fractions of the image size), and
// one-page PDFs drawn with cairo.
#pragma once

#include <Magick++.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace hosttest {

struct PhotoshopPath {
    std::string name;
    // Anchor points, fractions of the width (x) and the height (y); each knot's direction points
    // lie on its anchor.
    std::vector<std::pair<double, double>> points;
};

inline void PutBE(std::vector<uint8_t> &out, uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
}

inline void PutResource(std::vector<uint8_t> &out, int id, const std::string &name, const std::vector<uint8_t> &data) {
    out.insert(out.end(), {'8', 'B', 'I', 'M'});
    PutBE(out, static_cast<uint32_t>(id), 2);
    out.push_back(static_cast<uint8_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    if ((name.size() + 1) % 2)
        out.push_back(0);
    PutBE(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    if (data.size() % 2)
        out.push_back(0);
}

// The 26-byte path records of one closed subpath.
inline std::vector<uint8_t> PathRecords(const PhotoshopPath &path) {
    std::vector<uint8_t> out;
    auto record = [&](int selector) {
        PutBE(out, static_cast<uint32_t>(selector), 2);
        return out.size();
    };
    auto fixed = [&](double fraction) {
        PutBE(out, static_cast<uint32_t>(static_cast<int32_t>(fraction * (1 << 24))), 4);
    };
    record(6); // fill rule
    out.resize(out.size() + 24, 0);
    record(0); // closed subpath with its knot count
    PutBE(out, static_cast<uint32_t>(path.points.size()), 2);
    out.resize(out.size() + 22, 0);
    for (const auto &[x, y] : path.points) {
        record(2);
        for (int i = 0; i < 3; ++i) {
            fixed(y);
            fixed(x);
        }
    }
    return out;
}

// The image resources of the paths, with resource 2999 naming the clipping path when one is given.
inline std::vector<uint8_t> PathResources(const std::vector<PhotoshopPath> &paths, const std::string &clipPath) {
    std::vector<uint8_t> out;
    int id = 2000;
    for (const PhotoshopPath &p : paths)
        PutResource(out, id++, p.name, PathRecords(p));
    if (!clipPath.empty()) {
        std::vector<uint8_t> data{static_cast<uint8_t>(clipPath.size())};
        data.insert(data.end(), clipPath.begin(), clipPath.end());
        PutBE(data, 0, 2);
        PutResource(out, 2999, "", data);
    }
    return out;
}

// A TIFF of the size at the resolution; type "rgb", "rgba", "gray" or "cmyk".
inline void WriteTiff(const std::string &path, int width, int height, double dpi, const std::string &type = "rgb",
                      const std::vector<uint8_t> &resources = {}) {
    Magick::Image image(Magick::Geometry(static_cast<size_t>(width), static_cast<size_t>(height)),
                        Magick::Color("orange"));
    image.resolutionUnits(Magick::PixelsPerInchResolution);
    image.density(Magick::Geometry(static_cast<size_t>(dpi), static_cast<size_t>(dpi)));
    if (type == "rgba") {
        image.matte(true);
    } else if (type == "gray") {
        image.type(Magick::GrayscaleType);
    } else if (type == "cmyk") {
        image.colorSpace(Magick::CMYKColorspace);
    }
    if (!resources.empty())
        image.profile("8BIM", Magick::Blob(resources.data(), resources.size()));
    image.magick("TIFF");
    image.write(path);
}

// An EPS with the bounding box; resources, when given, go into its %BeginPhotoshop section as
// "%"-prefixed hex lines of 32 bytes (endLine false leaves the section unterminated).
inline void WriteEps(const std::string &path, const std::string &boundingBox,
                     const std::vector<uint8_t> &resources = {}, bool endLine = true, const char *newline = "\n") {
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return;
    std::fprintf(file, "%%!PS-Adobe-3.0 EPSF-3.0%s%%%%BoundingBox: %s%s%%%%EndComments%s", newline, boundingBox.c_str(),
                 newline, newline);
    if (!resources.empty()) {
        std::fprintf(file, "%%BeginPhotoshop: %zu%s", resources.size(), newline);
        for (size_t i = 0; i < resources.size(); i += 32) {
            std::fputs("% ", file);
            for (size_t j = i; j < resources.size() && j < i + 32; ++j)
                std::fprintf(file, "%02X", resources[j]);
            std::fputs(newline, file);
        }
        if (endLine)
            std::fprintf(file, "%%EndPhotoshop%s", newline);
    }
    std::fprintf(file, "newpath 0 0 moveto 10 0 lineto 10 10 lineto closepath fill%s%%%%EOF%s", newline, newline);
    std::fclose(file);
}

// A one-page PDF of the size in points.
inline void WritePdf(const std::string &path, double width, double height) {
    cairo_surface_t *surface = cairo_pdf_surface_create(path.c_str(), width, height);
    cairo_t *cr = cairo_create(surface);
    cairo_rectangle(cr, 10, 10, width / 2, height / 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}

} // namespace hosttest
