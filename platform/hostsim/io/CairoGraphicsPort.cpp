/*
 * Passes path, line and rectangle calls on to a cairo context and turns RGB, CMYK and Lab colours
 * into one RGB source. The colour setters and setopacity all end in SetSource, which remembers the
 * colour so that a later change of opacity can apply it again.
 */
#include "platform/hostsim/io/CairoGraphicsPort.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace hostsim {

void CairoGraphicsPort::newpath() {
    cairo_new_path(fCairo);
}
void CairoGraphicsPort::moveto(const double &x, const double &y) {
    cairo_move_to(fCairo, x, y);
}
void CairoGraphicsPort::lineto(const double &x, const double &y) {
    cairo_line_to(fCairo, x, y);
}
void CairoGraphicsPort::curveto(const double &x1, const double &y1, const double &x2, const double &y2,
                                const double &x3, const double &y3) {
    cairo_curve_to(fCairo, x1, y1, x2, y2, x3, y3);
}
void CairoGraphicsPort::closepath() {
    cairo_close_path(fCairo);
}

void CairoGraphicsPort::gsave() {
    cairo_save(fCairo);
    // Cairo's own save does not cover the port's copies of opacity and colour, so they go on a
    // stack beside it.
    fSaved.emplace_back(fAlpha, fRGB);
}

void CairoGraphicsPort::grestore() {
    cairo_restore(fCairo);
    if (!fSaved.empty()) {
        fAlpha = fSaved.back().first;
        fRGB = fSaved.back().second;
        fSaved.pop_back();
    }
}

void CairoGraphicsPort::setlinewidth(const double &width) {
    cairo_set_line_width(fCairo, width);
}

void CairoGraphicsPort::setdash(int32_t count, const float *lengths, float phase) {
    std::vector<double> dashes;
    // Null lengths or a count of 0 leave the list empty, and cairo then draws a solid line.
    for (int32_t i = 0; lengths && i < count; ++i)
        dashes.push_back(lengths[i]);
    cairo_set_dash(fCairo, dashes.data(), static_cast<int>(dashes.size()), phase);
}

void CairoGraphicsPort::SetSource(double r, double g, double b) {
    fRGB = {r, g, b};
    if (fAlpha >= 1.0)
        cairo_set_source_rgb(fCairo, r, g, b);
    else
        cairo_set_source_rgba(fCairo, r, g, b, fAlpha);
}

void CairoGraphicsPort::setrgbcolor(const double &r, const double &g, const double &b) {
    SetSource(r, g, b);
}

void CairoGraphicsPort::setopacity(const double &opacity, bool16) {
    fAlpha = std::clamp(opacity, 0.0, 1.0);
    SetSource(fRGB[0], fRGB[1], fRGB[2]);
}

// Paper less each ink.
void CairoGraphicsPort::setcmykcolor(const double &c, const double &m, const double &y, const double &k) {
    // Cyan 1 with black 0.5 gives red 0, green 0.5 and blue 0.5.
    SetSource((1 - c) * (1 - k), (1 - m) * (1 - k), (1 - y) * (1 - k));
}

// L* 0 to 100, a* and b* about -128 to 127, to sRGB under the D65 white point.
void CairoGraphicsPort::setlabcolor(const double &l, const double &a, const double &b) {
    // Undoes the Lab curve: a cube above 6/29, a straight line below. For L* 100 with a* and b* 0,
    // fy is 1 and x, y, z are the white point itself.
    auto f = [](double t) { return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29); };
    const double fy = (l + 16) / 116;
    const double x = 0.95047 * f(fy + a / 500), y = f(fy), z = 1.08883 * f(fy - b / 200);
    auto gamma = [](double v) {
        // Lab reaches colours outside sRGB; their linear parts are cut to the range before the
        // curve is applied.
        v = std::clamp(v, 0.0, 1.0);
        return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    };
    SetSource(gamma(3.2406 * x - 1.5372 * y - 0.4986 * z), gamma(-0.9689 * x + 1.8758 * y + 0.0415 * z),
              gamma(0.0557 * x - 0.2040 * y + 1.0570 * z));
}

void CairoGraphicsPort::fill() {
    cairo_fill(fCairo);
}
void CairoGraphicsPort::stroke() {
    cairo_stroke(fCairo);
}

void CairoGraphicsPort::rectfill(const PMRect &r) {
    cairo_rectangle(fCairo, r.Left(), r.Top(), r.Width(), r.Height());
    cairo_fill(fCairo);
}

void CairoGraphicsPort::rectstroke(const PMRect &r) {
    cairo_rectangle(fCairo, r.Left(), r.Top(), r.Width(), r.Height());
    cairo_stroke(fCairo);
}

} // namespace hostsim
