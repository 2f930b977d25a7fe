/*
 * Draws paths and rectangles on a cairo context and sends every colour, whatever its space,
 * through SetSource as the screen's RGB. The port keeps its own copy of opacity and colour,
 * because cairo holds the two together as one source and either may change alone. gsave and
 * grestore move that copy in step with cairo's state stack.
 */
#include "platform/hostsim/io/CairoPathPort.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/hostsim/model/graphics/ScreenColor.h"

namespace hostsim {

void CairoPathPort::newpath() {
    cairo_new_path(fCairo);
}
void CairoPathPort::moveto(const double &x, const double &y) {
    cairo_move_to(fCairo, x, y);
}
void CairoPathPort::lineto(const double &x, const double &y) {
    cairo_line_to(fCairo, x, y);
}
void CairoPathPort::curveto(const double &x1, const double &y1, const double &x2, const double &y2, const double &x3,
                            const double &y3) {
    cairo_curve_to(fCairo, x1, y1, x2, y2, x3, y3);
}
void CairoPathPort::closepath() {
    cairo_close_path(fCairo);
}

void CairoPathPort::gsave() {
    cairo_save(fCairo);
    // One entry for each cairo_save made here; grestore relies on this to know whether a save is
    // left to undo.
    fSaved.emplace_back(fAlpha, fRGB);
}

void CairoPathPort::grestore() {
    // A restore without its save would put cairo in its error state, which drops every later
    // operation without a word.
    if (fSaved.empty())
        return;
    cairo_restore(fCairo);
    fAlpha = fSaved.back().first;
    fRGB = fSaved.back().second;
    fSaved.pop_back();
}

void CairoPathPort::setlinewidth(const double &width) {
    cairo_set_line_width(fCairo, width);
}

void CairoPathPort::setdash(int32_t count, const float *lengths, float phase) {
    std::vector<double> dashes;
    // A null array or a count of 0 gives an empty list, which turns dashing off in cairo.
    for (int32_t i = 0; lengths && i < count; ++i)
        dashes.push_back(lengths[i]);
    cairo_set_dash(fCairo, dashes.data(), static_cast<int>(dashes.size()), phase);
}

void CairoPathPort::SetSource(double r, double g, double b) {
    fRGB = {r, g, b};
    if (fAlpha >= 1.0)
        cairo_set_source_rgb(fCairo, r, g, b);
    else
        cairo_set_source_rgba(fCairo, r, g, b, fAlpha);
}

void CairoPathPort::setrgbcolor(const double &r, const double &g, const double &b) {
    SetSource(r, g, b);
}

void CairoPathPort::setopacity(const double &opacity, bool16) {
    fAlpha = std::clamp(opacity, 0.0, 1.0);
    // The remembered colour is set again with the new alpha. After setrgbcolor(1, 0, 0), an
    // opacity of 0.5 makes the source (1, 0, 0, 0.5), and the next colour keeps the 0.5.
    SetSource(fRGB[0], fRGB[1], fRGB[2]);
}

void CairoPathPort::setcmykcolor(const double &c, const double &m, const double &y, const double &k) {
    const std::array<double, 3> rgb = ScreenColor::FromCMYK(c, m, y, k);
    SetSource(rgb[0], rgb[1], rgb[2]);
}
void CairoPathPort::setlabcolor(const double &l, const double &a, const double &b) {
    const std::array<double, 3> rgb = ScreenColor::FromLab(l, a, b);
    SetSource(rgb[0], rgb[1], rgb[2]);
}

void CairoPathPort::fill() {
    // Cairo clears the path after filling it, so a stroke of the same shape needs the path built
    // again.
    cairo_fill(fCairo);
}
void CairoPathPort::stroke() {
    cairo_stroke(fCairo);
}

void CairoPathPort::rectfill(const PMRect &r) {
    cairo_rectangle(fCairo, r.Left(), r.Top(), r.Width(), r.Height());
    cairo_fill(fCairo);
}

void CairoPathPort::rectstroke(const PMRect &r) {
    cairo_rectangle(fCairo, r.Left(), r.Top(), r.Width(), r.Height());
    cairo_stroke(fCairo);
}

} // namespace hostsim
