/*
 * Draws lines, text and bitmaps on a surface and converts between user units and device pixels.
 * Begin measures the page and selects pen and font, and the matching End restores the surface's
 * earlier objects; the drawing calls do nothing outside such a pair. Conversions rest on the page
 * size in pixels and in millimetres, which is measured on demand. Text is split into lines at
 * carriage returns and into parts at tabs, in the same way for drawing and measuring.
 */
#include "base/geometry/bitmap/_DrawDevice.h"

#include <climits>
#include <cstring>

#include "base/geometry/bitmap/ZTBitMap.h"

namespace {

constexpr double kPointsPerMM = 2.834645669291339;  // 72 / 25.4
constexpr double kMMPerPoint = 0.35277777777777775; // 25.4 / 72

// Indexed by text colour type; entry 0, black, also serves types outside 1 to 3.
constexpr psys::SurfaceColour kTextColours[4] = {
    psys::MakeSurfaceColour(0, 0, 0),
    psys::MakeSurfaceColour(133, 0, 0),
    psys::MakeSurfaceColour(198, 130, 20),
    psys::MakeSurfaceColour(0, 133, 0),
};

// expression + 0.5, truncated toward zero; kept inside 32 bits.
int32_t RoundHalfUp(double value) {
    double v = value + 0.5;
    // Written as a negated comparison so that NaN ends here too; casting NaN or an out-of-range
    // double to int32_t is undefined.
    if (!(v > INT32_MIN))
        return INT32_MIN;
    if (v >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}

// One piece of a text split at a separator.
struct TextPart {
    const char *text;
    std::size_t length;
};

// Calls f once for each part, with true for the last one. Empty parts count: "a\t" split at the
// tab gives "a" and then an empty last part, and an empty text gives one empty part.
template <class F> void ForEachPart(const char *text, std::size_t length, char separator, F f) {
    std::size_t start = 0;
    for (;;) {
        const void *hit = length > start ? std::memchr(text + start, separator, length - start) : nullptr;
        std::size_t end = hit ? static_cast<std::size_t>(static_cast<const char *>(hit) - text) : length;
        f(TextPart{text + start, end - start}, hit == nullptr);
        if (!hit)
            return;
        start = end + 1;
    }
}

// Equals the number of calls ForEachPart makes for the same text, which is one more than the
// separators.
std::size_t CountParts(const char *text, std::size_t length, char separator) {
    std::size_t n = 1;
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] == separator)
            ++n;
    return n;
}

// Moves to the next multiple of tab, strictly beyond x when x is not negative: with tab 40, 10
// gives 40 and 40 gives 80. A tab of 0, as when nothing can be measured, must return early or the
// remainder would divide by zero.
int32_t NextTabStop(int32_t x, int32_t tab) {
    if (tab <= 0)
        return x;
    return static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(tab) - static_cast<uint32_t>(x % tab));
}

} // namespace

// Subtracts in unsigned arithmetic, so an overflow wraps instead of being undefined.
ZTPair ZTPairDifference(const ZTPair &a, const ZTPair &b) {
    return ZTPair(static_cast<int32_t>(static_cast<uint32_t>(a.x) - static_cast<uint32_t>(b.x)),
                  static_cast<int32_t>(static_cast<uint32_t>(a.y) - static_cast<uint32_t>(b.y)));
}

_DrawDevice::_DrawDevice() = default;

_DrawDevice::~_DrawDevice() = default;

void _DrawDevice::Begin() {
    // Pairs may nest; the outermost Begin does the work. The count is already raised when SetPen
    // below tests it.
    if (m_beginCount++ != 0)
        return;
    OnBegin();
    // Read after OnBegin, so a surface set by that hook is used.
    psys::DrawingSurface *dc = m_state.dc;
    if (dc) {
        m_state.saved = dc->GetObjects();
        m_state.pageSizePixels =
            ZTPair(dc->GetCap(psys::SurfaceCap::PrintableWidth), dc->GetCap(psys::SurfaceCap::PrintableHeight));
        int32_t ppiX = dc->GetCap(psys::SurfaceCap::PixelsPerInchX);
        int32_t ppiY = dc->GetCap(psys::SurfaceCap::PixelsPerInchY);
        // For 4800 pixels at 600 per inch this is 203.2, stored as 203 millimetres. A resolution
        // of 0 gives size 0, which EnsurePageSize reports as unusable.
        m_state.pageSizeMM = ZTPair(ppiX > 0 ? RoundHalfUp(m_state.pageSizePixels.x * 25.4 / ppiX) : 0,
                                    ppiY > 0 ? RoundHalfUp(m_state.pageSizePixels.y * 25.4 / ppiY) : 0);
        dc->SetOrigin(0, 0);
    }
    SetPen(m_penColour, m_penStyle, m_penWidth);
    if (dc)
        dc->RemoveClip();
    // Comes after the page is measured, since the font height is converted with the page size.
    SelectFont();
}

void _DrawDevice::End() {
    // An inner End just lowers the count.
    if (--m_beginCount != 0)
        return;
    if (psys::DrawingSurface *dc = m_state.dc) {
        dc->SetObjects(m_state.saved);
        dc->RemoveClip();
    }
    // The objects this device made are gone with the selection of the saved ones.
    m_state.hasPen = false;
    m_state.hasFont = false;
    OnEnd();
}

// Measures the page through a Begin and End pair if that has not been done. Called from within
// Begin, the pair merely raises and lowers the count, so there is no endless recursion. False
// means the size is still unknown, and the scaling methods then leave their value unchanged.
bool _DrawDevice::EnsurePageSize() {
    if (m_state.pageSizeMM.x == 0) {
        Begin();
        End();
    }
    return m_state.pageSizeMM.x != 0 && m_state.pageSizeMM.y != 0 && m_state.pageSizePixels.x != 0 &&
           m_state.pageSizePixels.y != 0;
}

void _DrawDevice::ScaleToDevice(ZTPair &p, double millimetresPerUnit) {
    if (!EnsurePageSize())
        return;
    const ZTPair &px = m_state.pageSizePixels, &mm = m_state.pageSizeMM;
    // On a page of 4800 pixels and 203 millimetres, 72 points are 25.4 millimetres and give
    // 600.59, rounded to 601. The whole-millimetre page size causes the small difference from 600.
    p = ZTPair(RoundHalfUp(p.x * millimetresPerUnit * px.x / mm.x),
               RoundHalfUp(p.y * millimetresPerUnit * px.y / mm.y));
}

void _DrawDevice::ScaleToUser(ZTPair &p, double unitsPerMillimetre) {
    if (!EnsurePageSize())
        return;
    const ZTPair &px = m_state.pageSizePixels, &mm = m_state.pageSizeMM;
    // The reverse of ScaleToDevice: on the same page, 600 pixels give 71.93, rounded to 72 points.
    p = ZTPair(RoundHalfUp(mm.x * unitsPerMillimetre * p.x / px.x),
               RoundHalfUp(mm.y * unitsPerMillimetre * p.y / px.y));
}

void _DrawDevice::PixelsToPoints(ZTPair &p) {
    ScaleToUser(p, kPointsPerMM);
}

void _DrawDevice::PointsToPixels(ZTPair &p) {
    ScaleToDevice(p, kMMPerPoint);
}

// In any other unit mode the value is taken as device pixels and returned unchanged.
ZTPair _DrawDevice::PointToDevice(const ZTPair &p) {
    ZTPair r = p;
    if (m_unitMode == DRAWDEVICE_UNIT_POINTS)
        ScaleToDevice(r, kMMPerPoint);
    else if (m_unitMode == DRAWDEVICE_UNIT_TENTH_MM)
        ScaleToDevice(r, 0.1);
    return r;
}

ZTPair _DrawDevice::SizeToDevice(const ZTPair &s) {
    return PointToDevice(s);
}

ZTRectangle _DrawDevice::RectToDevice(const ZTRectangle &r) {
    return ZTRectangle(PointToDevice(r.topLeft), PointToDevice(r.bottomRight));
}

ZTPair _DrawDevice::SizeToUser(const ZTPair &s) {
    ZTPair r = s;
    if (m_unitMode == DRAWDEVICE_UNIT_POINTS)
        ScaleToUser(r, kPointsPerMM);
    else if (m_unitMode == DRAWDEVICE_UNIT_TENTH_MM)
        ScaleToUser(r, 10.0);
    return r;
}

// Each corner is converted and rounded on its own, so the width may differ by a unit from a
// converted width.
ZTRectangle _DrawDevice::RectToUser(const ZTRectangle &r) {
    return ZTRectangle(SizeToUser(r.topLeft), SizeToUser(r.bottomRight));
}

void _DrawDevice::SetPen(const uint16_t colour[3], int32_t style, int32_t width) {
    // Outside Begin and End the call is dropped, and the remembered pen stays as it was.
    if (m_beginCount <= 0)
        return;
    uint16_t c[3] = {colour[0], colour[1], colour[2]};
    m_penColour[0] = c[0];
    m_penColour[1] = c[1];
    m_penColour[2] = c[2];
    m_penStyle = style;
    m_penWidth = width;
    psys::SurfacePen pen;
    switch (style) {
    case DRAWDEVICE_PEN_SOLID:
        pen.style = psys::PenStyle::Solid;
        break;
    case DRAWDEVICE_PEN_DASHED:
        pen.style = psys::PenStyle::Dash;
        break;
    case DRAWDEVICE_PEN_DOTTED:
        pen.style = psys::PenStyle::Dot;
        break;
    default:
        pen.style = psys::PenStyle::None;
        break;
    }
    // The width goes to the surface without unit conversion, unlike coordinates.
    pen.width = width;
    // Just the low byte of a component is used, so values belong in 0 to 255.
    pen.colour =
        psys::MakeSurfaceColour(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]));
    m_state.pen = pen;
    m_state.hasPen = true;
    if (m_state.dc)
        m_state.dc->SelectPen(pen);
}

void _DrawDevice::SetFont(const PrintFont &font) {
    // An unchanged font returns early, which also leaves the text colour alone.
    if (m_beginCount <= 0 || !font.IsDifferent(m_font))
        return;
    m_font = font;
    SelectFont();
}

// Builds the surface font from m_font, remembers it and selects it if there is a surface. This
// also sets the text colour back to black, so a colour must be chosen after Begin, a font change
// or MeasureText, all of which come through here.
void _DrawDevice::SelectFont() {
    // The size is a height in user units: 12 points on a page of 6600 pixels and 279 millimetres
    // become 100 pixels.
    int16_t height = static_cast<int16_t>(SizeToDevice(ZTPair(0, m_font.size)).y);
    psys::SurfaceFont font;
    // The stock font is used just when the converted height is exactly 10 device pixels.
    if (m_font.name.EqualsText("Arial") && m_font.style == 0 && height == 10) {
        font.stockGui = true;
    } else {
        font.stockGui = false;
        font.cellHeight = height;
        font.weight = m_font.style == 0 ? 400 : m_font.style == 1 ? 700 : m_font.style == 2 ? 300 : 0;
        font.face.assign(m_font.name.GetText(), m_font.name.GetLength() > 31 ? 31 : m_font.name.GetLength());
    }
    m_state.font = font;
    m_state.hasFont = true;
    if (psys::DrawingSurface *dc = m_state.dc) {
        dc->SelectFont(font);
        dc->SetTextColour(kTextColours[0]);
        dc->SetTextAnchor(psys::TextAnchor::TopLeft);
    }
}

void _DrawDevice::SetTextColorType(int32_t type) {
    if (m_state.dc)
        m_state.dc->SetTextColour(type >= 1 && type <= 3 ? kTextColours[type] : kTextColours[0]);
}

void _DrawDevice::SetTextRGB(uint8_t red, uint8_t green, uint8_t blue) {
    if (m_state.dc)
        m_state.dc->SetTextColour(psys::MakeSurfaceColour(red, green, blue));
}

// Finds the type by comparing colours. Black reads back as -1, as does a colour from SetTextRGB
// outside the table; passing -1 to SetTextColorType selects black, so saving and restoring a type
// keeps black.
void _DrawDevice::GetTextColorType(int32_t &type) {
    type = -1;
    if (!m_state.dc)
        return;
    psys::SurfaceColour colour = m_state.dc->GetTextColour();
    for (int32_t i = 1; i <= 3; ++i)
        if (colour == kTextColours[i])
            type = i;
}

void _DrawDevice::DrawLine(const ZTPair &from, const ZTPair &to) {
    if (m_beginCount <= 0)
        return;
    ZTPair d1 = PointToDevice(from), d2 = PointToDevice(to);
    psys::DrawingSurface *dc = m_state.dc;
    if (!dc)
        return;
    // The surface leaves out the end point of a line; these steps paint it.
    dc->MoveTo(d1.x, d1.y);
    if (d1.y == d2.y) {
        // From 10 to 20 the line runs to 21 and covers 10 through 20; from 20 to 10 it runs to 9.
        // Equal points take the second case and paint one pixel.
        dc->LineTo(d1.x < d2.x ? d2.x + 1 : d2.x - 1, d1.y);
    } else if (d1.x == d2.x) {
        dc->LineTo(d1.x, d1.y < d2.y ? d2.y + 1 : d2.y - 1);
    } else {
        dc->LineTo(d2.x, d2.y);
        // A slanted line gets its end pixel from one extra step to the right.
        dc->LineTo(d2.x + 1, d2.y);
    }
}

void _DrawDevice::DrawBitmap(ZTBitMapRef &bitmap, const ZTRectangle &rect) {
    if (m_beginCount <= 0)
        return;
    auto scale = [](int32_t c) {
        int64_t v = c;
        // Enlarges a coordinate by two fifths, dropping the fraction: 100 becomes 140 and 7
        // becomes 9. The sum is made in 64 bits and clamped, so large coordinates cannot overflow.
        int64_t r = v + v * 2 / 5;
        return static_cast<int32_t>(r > INT32_MAX ? INT32_MAX : r < INT32_MIN ? INT32_MIN : r);
    };
    ZTRectangle r(scale(rect.GetLeft()), scale(rect.GetTop()), scale(rect.GetRight()), scale(rect.GetBottom()));
    BitmapDraw(&bitmap, r, m_state.dc, 2);
}

psys::TextExtent _DrawDevice::MeasureRaw(const char *text, std::size_t length) {
    return m_state.dc ? m_state.dc->MeasureText(text, length) : psys::TextExtent();
}

void _DrawDevice::DrawText(const ZTString &text, const ZTPair &position) {
    if (m_beginCount <= 0 || !m_state.dc)
        return;
    // Tab stops are four widths of "M" apart, in the font currently selected on the surface.
    int32_t tab = 4 * MeasureRaw("M", 1).width;
    int32_t lineHeight = MeasureRaw("M", 1).height;
    ZTPair p = PointToDevice(position);
    const char *chars = text.GetText();
    std::size_t length = text.GetLength();
    if (CountParts(chars, length, '\r') == 1) {
        DrawTextLine(chars, length, p, tab);
        return;
    }
    ForEachPart(chars, length, '\r', [&](TextPart part, bool) {
        DrawTextLine(part.text, part.length, p, tab);
        // The position was converted once above, so lines advance in device pixels.
        p.y = static_cast<int32_t>(static_cast<uint32_t>(p.y) + static_cast<uint32_t>(lineHeight));
    });
}

void _DrawDevice::DrawTextLine(const char *line, std::size_t length, const ZTPair &p, int32_t tab) {
    int32_t x = p.x;
    ForEachPart(line, length, '\t', [&](TextPart part, bool) {
        if (part.length > 0)
            m_state.dc->DrawText(x, p.y, part.text, part.length);
        // Stops are multiples of tab counted from device x 0, not from the start of the line: from
        // 10, a part 8 wide ends at 18 and the next begins at 40 when tab is 40.
        x = static_cast<int32_t>(static_cast<uint32_t>(x) +
                                 static_cast<uint32_t>(MeasureRaw(part.text, part.length).width));
        x = NextTabStop(x, tab);
    });
}

ZTPair _DrawDevice::MeasureText(const ZTString &text) {
    if (m_beginCount <= 0)
        return ZTPair(0, 0);
    // Selects the remembered font first, so the measure does not depend on what the surface held.
    SelectFont();
    if (text.IsEmpty())
        return ZTPair(0, 0);
    int32_t tab = 4 * MeasureRaw("M", 1).width;
    const char *chars = text.GetText();
    std::size_t length = text.GetLength();
    if (CountParts(chars, length, '\r') == 1)
        return MeasureTextLine(chars, length, tab);
    ZTPair result(0, 0);
    ForEachPart(chars, length, '\r', [&](TextPart part, bool) {
        ZTPair line = MeasureTextLine(part.text, part.length, tab);
        // The widest line gives the width and the sum of the lines gives the height, in device
        // pixels.
        if (line.x > result.x)
            result.x = line.x;
        result.y = static_cast<int32_t>(static_cast<uint32_t>(result.y) + static_cast<uint32_t>(line.y));
    });
    return result;
}

ZTPair _DrawDevice::MeasureTextLine(const char *line, std::size_t length, int32_t tab) {
    int32_t x = 0, height = 0;
    ForEachPart(line, length, '\t', [&](TextPart part, bool last) {
        // An empty part is measured as "I", so a blank line still has a height; the width of "I"
        // counts as well.
        psys::TextExtent e = part.length > 0 ? MeasureRaw(part.text, part.length) : MeasureRaw("I", 1);
        x = static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(e.width));
        height = e.height;
        // No tab follows the last part, so the width ends with the text: with tab 40, parts of 16
        // and 8 give 16, then 40, then 48.
        if (!last)
            x = NextTabStop(x, tab);
    });
    return ZTPair(x, height);
}
