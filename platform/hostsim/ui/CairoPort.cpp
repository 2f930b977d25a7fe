/*
 * Draws on an in-memory cairo image and turns recorded drawing operations into pixels.
 * WriteRecordingPNG makes a port, lets Replay issue the recorded operations as calls on it, then
 * writes the surface to a file. Replay itself needs only an IGraphicsPort, apart from the dimming
 * veil. Drawing goes through the one context made at construction, and GetPixel and WritePNG read
 * the surface behind it, flushing first. drawimage and Dim restore the context's state, while a
 * font chosen by selectfont stays in force.
 */
#include "platform/hostsim/ui/CairoPort.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/hostsim/ui/HostDrawing.h"

namespace hostsim::ui {

namespace {

// The fonts cairo and fontconfig resolved for a label stay theirs until the process ends; handed
// back at exit, the leak checker reports only what the program itself keeps.
void ReleaseFontsAtExit() {
    // A function-local static runs its initializer once, so the exit handler is registered a
    // single time however often text is shown.
    static const bool registered = [] {
        std::atexit([] {
            // Cairo's caches hold fontconfig objects, so they have to be emptied before fontconfig
            // shuts down.
            cairo_debug_reset_static_data();
            FcFini();
        });
        return true;
    }();
    (void)registered;
}

std::string CairoUTF8(const std::u16string &text) {
    return PMString(text, PMString::kNoTranslate).GetUTF8String();
}

// The surface, white at first; the cairo_t keeps it alive.
cairo_t *NewImageCairo(int32_t width, int32_t height) {
    // Sizes below 1 become 1, so there is a pixel buffer even for an empty recording size.
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height));
    cairo_t *cr = cairo_create(surface);
    // Drops only this function's reference; the context holds its own.
    cairo_surface_destroy(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // White was the source for the background; drawing starts in black.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    return cr;
}

} // namespace

// The base takes the context first, since fSurface is read from it. cairo_get_target adds no
// reference, so fSurface is borrowed and lasts only as long as the context.
CairoPort::CairoPort(int32_t width, int32_t height)
    : CairoPathPort(NewImageCairo(width, height)), fSurface(cairo_get_target(fCairo)) {}
CairoPort::~CairoPort() {
    cairo_destroy(fCairo);
}
void CairoPort::drawimage(const AGMImageRecord *image, const PMMatrix &m, int32_t) {
    if (!image)
        return;
    const int32_t w = image->bounds[2] - image->bounds[0], h = image->bounds[3] - image->bounds[1];
    if (w <= 0 || h <= 0)
        return;
    cairo_save(fCairo);
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.A(), m.B(), m.C(), m.D(), m.Tx(), m.Ty());
    // The image matrix applies before the transformation already in force. The image covers w by h
    // units, one per pixel, ahead of it.
    cairo_transform(fCairo, &cm);
    if (!image->baseAddr) {
        cairo_set_source_rgb(fCairo, 0.6, 0.6, 0.6);
        cairo_rectangle(fCairo, 0, 0, w, h);
        cairo_fill(fCairo);
    } else {
        cairo_surface_t *pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        // Cairo asks for a flush before its pixels are touched directly and for mark_dirty
        // afterwards; otherwise it may draw from stale contents.
        cairo_surface_flush(pixels);
        unsigned char *data = cairo_image_surface_get_data(pixels);
        const int stride = cairo_image_surface_get_stride(pixels);
        // The colour space alone decides the pixel size here, so byteWidth has to be laid out to
        // match it.
        const int bpp = image->colorSpace == 17 ? 4 : 3;
        const auto *src = static_cast<const unsigned char *>(image->baseAddr);
        for (int32_t y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<uint32_t *>(data + y * stride);
            for (int32_t x = 0; x < w; ++x) {
                const unsigned char *p = src + y * image->byteWidth + x * bpp;
                // Three-byte pixels count as opaque. With alpha 128 a red of 200 is stored as 200
                // * 128 / 255 = 100.
                const uint32_t a = bpp == 4 ? p[3] : 255;
                // Premultiplied, as cairo keeps it.
                row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
            }
        }
        cairo_surface_mark_dirty(pixels);
        cairo_set_source_surface(fCairo, pixels, 0, 0);
        cairo_paint(fCairo);
        // The context's source pattern still refers to the surface until the restore below.
        cairo_surface_destroy(pixels);
    }
    cairo_restore(fCairo);
}
void CairoPort::show(const double &x, const double &y, int32_t count, const char16_t *text, int32_t, int32_t, int32_t) {
    if (!text || count <= 0)
        return;
    ReleaseFontsAtExit();
    const std::string utf8 = CairoUTF8(std::u16string(text, text + count));
    cairo_move_to(fCairo, x, y);
    // The point is the start of the text's baseline, not its top left. Cairo reads up to the first
    // zero byte.
    cairo_show_text(fCairo, utf8.c_str());
}
void CairoPort::selectfont(IPMFont *font, const double &size) {
    // Only style 2 gives bold; a null font gives the normal weight. The family is sans-serif
    // whatever the font.
    const bool bold = font && font->GetStyle() == 2;
    cairo_select_font_face(fCairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(fCairo, size);
}
void CairoPort::Dim(const PMRect &r, double amount) {
    cairo_save(fCairo);
    // Blends towards white: at amount 0.5 black becomes mid grey, and at 1 the rectangle is plain
    // white.
    cairo_set_source_rgba(fCairo, 1, 1, 1, amount);
    cairo_rectangle(fCairo, r.Left(), r.Top(), r.Width(), r.Height());
    cairo_fill(fCairo);
    cairo_restore(fCairo);
}
uint32_t CairoPort::GetPixel(int32_t x, int32_t y) {
    cairo_surface_flush(fSurface);
    // Outside the image the answer is 0, which also reads as a fully transparent pixel.
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(fSurface) || y >= cairo_image_surface_get_height(fSurface))
        return 0;
    const unsigned char *data = cairo_image_surface_get_data(fSurface);
    return *reinterpret_cast<const uint32_t *>(data + y * cairo_image_surface_get_stride(fSurface) + x * 4);
}
bool CairoPort::WritePNG(const std::string &path) {
    cairo_surface_flush(fSurface);
    return cairo_surface_write_to_png(fSurface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Names without a branch are skipped. No branch selects a font, so text appears in the one the
// port already has.
void Replay(const std::vector<DrawOp> &ops, IGraphicsPort &port) {
    for (const DrawOp &op : ops) {
        const std::vector<double> &v = op.values;
        // Values missing from a short record read as 0.
        auto at = [&](size_t i) { return i < v.size() ? v[i] : 0.0; };
        if (op.name == "newpath")
            port.newpath();
        else if (op.name == "moveto")
            port.moveto(at(0), at(1));
        else if (op.name == "lineto")
            port.lineto(at(0), at(1));
        else if (op.name == "curveto")
            port.curveto(at(0), at(1), at(2), at(3), at(4), at(5));
        else if (op.name == "closepath")
            port.closepath();
        else if (op.name == "gsave")
            port.gsave();
        else if (op.name == "grestore")
            port.grestore();
        else if (op.name == "setlinewidth")
            port.setlinewidth(at(0));
        else if (op.name == "setdash") {
            // The values are the count, that many lengths, then the offset: 2, 3, 1, 0.5 gives
            // lengths 3 and 1 with offset 0.5, read at index 1 + 2.
            std::vector<float> lengths;
            const int32_t count = static_cast<int32_t>(at(0));
            for (int32_t i = 0; i < count; ++i)
                lengths.push_back(static_cast<float>(at(1 + i)));
            port.setdash(count, lengths.data(), static_cast<float>(at(1 + count)));
        } else if (op.name == "setrgbcolor")
            port.setrgbcolor(at(0), at(1), at(2));
        else if (op.name == "setopacity")
            port.setopacity(at(0), static_cast<bool16>(at(1)));
        else if (op.name == "setoverprintmode")
            port.setoverprintmode(static_cast<int32_t>(at(0)));
        else if (op.name == "setoverprint")
            port.setoverprint(static_cast<int32_t>(at(0)));
        else if (op.name == "setcmykcolor")
            port.setcmykcolor(at(0), at(1), at(2), at(3));
        else if (op.name == "setlabcolor")
            port.setlabcolor(at(0), at(1), at(2));
        else if (op.name == "fill")
            port.fill();
        else if (op.name == "stroke")
            port.stroke();
        else if (op.name == "drawimage") {
            AGMImageRecord image;
            image.bounds[2] = static_cast<int16_t>(op.width);
            image.bounds[3] = static_cast<int16_t>(op.height);
            image.colorSpace = static_cast<int16_t>(op.colorSpace);
            if (!op.pixels.empty()) {
                // The record borrows the operation's pixels for the call only. Without pixels no
                // address is set, and drawimage fills its grey box.
                image.baseAddr = op.pixels.data();
                image.byteWidth = op.width * op.bytesPerPixel;
            }
            port.drawimage(&image, PMMatrix(at(0), at(1), at(2), at(3), at(4), at(5)), 0);
        } else if (op.name == "show")
            port.show(at(0), at(1), static_cast<int32_t>(op.text.size()), op.text.c_str(), 1, 0, 0);
        else if (op.name == "rectfill" || op.name == "erase") {
            // An erase has one value ahead of its rectangle, so its coordinates start at index 1.
            // It also brings its own colour, kept from later operations by gsave and grestore; a
            // rectfill uses the current colour.
            const size_t o = op.name == "erase" ? 1 : 0;
            if (o)
                port.gsave(),
                    port.setrgbcolor(kInterfaceColors[15].red, kInterfaceColors[15].green, kInterfaceColors[15].blue);
            port.rectfill(PMRect(at(o), at(o + 1), at(o + 2), at(o + 3)));
            if (o)
                port.grestore();
        } else if (op.name == "rectstroke")
            port.rectstroke(PMRect(at(0), at(1), at(2), at(3)));
        else if (op.name == "dim") {
            // Dim belongs to CairoPort and not to the port interface, so other ports skip the
            // veil.
            if (auto *cairo = dynamic_cast<CairoPort *>(&port))
                cairo->Dim(PMRect(at(0), at(1), at(2), at(3)), at(4));
        } else if (op.name == "blit")
            Replay(op.nested, port);
        else if (op.name == "widget" && !op.text.empty()) {
            // A plain widget shows its text at its top left, where people look for it.
            port.gsave();
            port.setrgbcolor(0, 0, 0);
            // Values 1 and 2 are the left and top: at 100, 50 the baseline starts at 102, 64,
            // which leaves room for the letters above it.
            port.show(at(1) + 2, at(2) + 14, static_cast<int32_t>(op.text.size()), op.text.c_str(), 1, 0, 0);
            port.grestore();
        }
    }
}

bool WriteRecordingPNG(const std::vector<DrawOp> &ops, int32_t width, int32_t height, const std::string &path) {
    CairoPort port(width, height);
    // An empty recording still yields a file, all white.
    Replay(ops, port);
    return port.WritePNG(path);
}

} // namespace hostsim::ui
