/*
 * Turns drawing calls into a list of DrawOp records instead of drawing. The port methods pack
 * their arguments into values, in argument order, and append the record through Add; text, font
 * names and image pixels are copied, so a record outlives what the caller passed. ToText and
 * DrawOp::ToString turn the records into plain lines for comparison.
 */
#include "platform/hostsim/ui/RecordingPort.h"

#include <cstdio>

namespace hostsim::ui {

namespace {

std::string RecordedUTF8(const std::u16string &text) {
    return PMString(text, PMString::kNoTranslate).GetUTF8String();
}

// Ten significant digits hide tiny rounding differences and drop trailing zeros: 10.0 gives "10"
// and 1.0/3 gives "0.3333333333". The longest result fits well within 32 characters.
std::string RecordedNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

} // namespace

// The text form leaves things out: image pixels are not printed, and text appears only for show
// and selectfont, so two records can differ and still read the same.
std::string DrawOp::ToString() const {
    std::string s = name;
    for (double v : values)
        s += " " + RecordedNumber(v);
    if (name == "show" || name == "selectfont")
        s += " \"" + RecordedUTF8(text) + "\"";
    if (name == "drawimage")
        s += " image " + std::to_string(width) + "x" + std::to_string(height) + " bpp " +
             std::to_string(bytesPerPixel) + " cs " + std::to_string(colorSpace);
    if (name == "blit") {
        // Nested records go on the same line through recursion, as in "blit [moveto 1 2; lineto 3
        // 4]".
        s += " [";
        for (size_t i = 0; i < nested.size(); ++i)
            s += (i ? "; " : "") + nested[i].ToString();
        s += "]";
    }
    return s;
}

void RecordingPort::newpath() {
    Add({"newpath"});
}
void RecordingPort::moveto(const double &x, const double &y) {
    Add({"moveto", {x, y}});
}
void RecordingPort::lineto(const double &x, const double &y) {
    Add({"lineto", {x, y}});
}
void RecordingPort::curveto(const double &x1, const double &y1, const double &x2, const double &y2, const double &x3,
                            const double &y3) {
    Add({"curveto", {x1, y1, x2, y2, x3, y3}});
}
void RecordingPort::closepath() {
    Add({"closepath"});
}
void RecordingPort::gsave() {
    Add({"gsave"});
}
void RecordingPort::grestore() {
    Add({"grestore"});
}
void RecordingPort::setlinewidth(const double &width) {
    Add({"setlinewidth", {width}});
}
// The count comes first, then the lengths, then the phase: lengths 3 and 1 with phase 0 read
// "setdash 2 3 1 0". Null lengths leave only count and phase.
void RecordingPort::setdash(int32_t count, const float *lengths, float phase) {
    DrawOp op{"setdash", {double(count)}};
    for (int32_t i = 0; lengths && i < count; ++i)
        op.values.push_back(lengths[i]);
    op.values.push_back(phase);
    Add(std::move(op));
}
void RecordingPort::setrgbcolor(const double &r, const double &g, const double &b) {
    Add({"setrgbcolor", {r, g, b}});
}
void RecordingPort::setopacity(const double &opacity, bool16 knockout) {
    Add({"setopacity", {opacity, double(knockout)}});
}
void RecordingPort::setoverprintmode(int32_t mode) {
    Add({"setoverprintmode", {double(mode)}});
}
void RecordingPort::setoverprint(int32_t overprint) {
    Add({"setoverprint", {double(overprint)}});
}
void RecordingPort::setcmykcolor(const double &c, const double &m, const double &y, const double &k) {
    Add({"setcmykcolor", {c, m, y, k}});
}
void RecordingPort::setlabcolor(const double &l, const double &a, const double &b) {
    Add({"setlabcolor", {l, a, b}});
}
void RecordingPort::fill() {
    Add({"fill"});
}
void RecordingPort::stroke() {
    Add({"stroke"});
}
void RecordingPort::drawimage(const AGMImageRecord *image, const PMMatrix &m, int32_t flags) {
    DrawOp op{"drawimage", {m.A(), m.B(), m.C(), m.D(), m.Tx(), m.Ty(), double(flags)}};
    // A null image is still recorded, with its matrix and flags but zero sizes and no pixels.
    if (image) {
        op.width = image->bounds[2] - image->bounds[0];
        op.height = image->bounds[3] - image->bounds[1];
        // byteWidth is the distance between rows and may include padding. For width 10 and
        // byteWidth 32 the integer division gives 3 bytes per pixel.
        op.bytesPerPixel = op.width > 0 ? image->byteWidth / op.width : 0;
        op.colorSpace = image->colorSpace;
        if (image->baseAddr && op.height > 0 && op.bytesPerPixel > 0) {
            const auto *rows = static_cast<const uint8_t *>(image->baseAddr);
            // Only the pixel bytes of a row are kept: with those numbers 30 of 32 bytes, so pixels
            // is packed without gaps.
            const size_t rowBytes = static_cast<size_t>(op.width) * static_cast<size_t>(op.bytesPerPixel);
            for (int32_t y = 0; y < op.height; ++y) {
                const uint8_t *row = rows + static_cast<size_t>(y) * static_cast<size_t>(image->byteWidth);
                op.pixels.insert(op.pixels.end(), row, row + rowBytes);
            }
        }
    }
    Add(std::move(op));
}
void RecordingPort::show(const double &x, const double &y, int32_t count, const char16_t *text, int32_t a, int32_t b,
                         int32_t c) {
    DrawOp op{"show", {x, y, double(count), double(a), double(b), double(c)}};
    // Exactly count characters are copied, so text needs no terminator; the recorded count stays
    // as passed even when nothing is copied.
    if (text && count > 0)
        op.text.assign(text, text + count);
    Add(std::move(op));
}
// Without a font the style reads -1 and the name stays empty.
void RecordingPort::selectfont(IPMFont *font, const double &size) {
    DrawOp op{"selectfont", {font ? double(font->GetStyle()) : -1.0, size}};
    if (font)
        op.text = font->GetFontName().GetUTF16();
    Add(std::move(op));
}
// Corners go in as left, top, right, bottom, the order the readers of recorded rectangles rely on.
void RecordingPort::rectfill(const PMRect &r) {
    Add({"rectfill", {r.Left(), r.Top(), r.Right(), r.Bottom()}});
}
void RecordingPort::rectstroke(const PMRect &r) {
    Add({"rectstroke", {r.Left(), r.Top(), r.Right(), r.Bottom()}});
}

std::string RecordingPort::ToText() const {
    std::string s;
    for (const DrawOp &op : fOps)
        s += op.ToString() + "\n";
    return s;
}

} // namespace hostsim::ui
