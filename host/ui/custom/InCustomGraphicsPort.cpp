/*
 * Draws a custom control's lines, shapes, text and bitmaps on a host graphics port. Colours go
 * through SetColor, which spares the port a call when the colour is unchanged. For ovals,
 * triangles and diamonds a path method builds the outline, and the Draw or Frame method then fills
 * or strokes it; the path methods and FillAndStroke use m_port untested, so their callers test it
 * first. DrawText either fits the text on one line or breaks it into words, and DrawBitmap scales
 * an image into a rectangle.
 */
#include "host/ui/custom/InCustomGraphicsPort.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/core/InTextUtils.h"
#include "host/ui/custom/InInterfaceFonts.h"
#include "platform/hostsim/sdk/InterfaceFontInfo.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/StringUtils.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_custom_graphics_port {

constexpr double kTolerance = 1e-8;
// The host colour number of each interface colour index.
constexpr int32_t kHostColors[10] = {9, 0, 16, 12, 17, 10, 1, 3, 0, 3};
constexpr double kFontSize = 10.0;

} // namespace in_custom_graphics_port

InCustomGraphicsPort::~InCustomGraphicsPort() = default;

// An index above 9 or a missing colour interface leaves the caller's colour untouched, so it
// should hold a usable value beforehand. Index 5 gives host colour 10, the one InCustomCtrlView
// uses for its status frame.
void InCustomGraphicsPort::GetUIColor(uint32_t index, InRGBColor &color) {
    if (index > 9)
        return;
    InterfacePtr<IInterfaceColors> colors(GetExecutionContextSession(), IInterfaceColors::kDefaultIID);
    if (colors)
        colors->GetRGBColor(in_custom_graphics_port::kHostColors[index], color.red, color.green, color.blue);
}

// The comparison is with the last colour passed here, not with the state of the port, so a colour
// set directly on m_port or brought back by grestore in between goes unnoticed. While m_colorValid
// is 0 the colour is sent even if it equals m_color.
void InCustomGraphicsPort::SetColor(const InRGBColor &color) {
    using in_custom_graphics_port::kTolerance;
    if (m_colorValid && std::fabs(color.red - m_color.red) < kTolerance &&
        std::fabs(color.green - m_color.green) < kTolerance && std::fabs(color.blue - m_color.blue) < kTolerance)
        return;
    m_color = color;
    m_colorValid = 1;
    if (m_port)
        m_port->setrgbcolor(m_color.red, m_color.green, m_color.blue);
}

void InCustomGraphicsPort::DrawLine(const PMPoint &from, const PMPoint &to) {
    // Draws in the current colour. SetColor then receives a reference to m_color itself, which at
    // worst assigns it to itself.
    DrawLine(m_color, from, to);
}

void InCustomGraphicsPort::DrawLine(const InRGBColor &color, const PMPoint &from, const PMPoint &to) {
    SetColor(color);
    if (!m_port)
        return;
    m_port->moveto(from.X(), from.Y());
    m_port->lineto(to.X(), to.Y());
    m_port->stroke();
}

void InCustomGraphicsPort::FrameRect(const InRGBColor &color, const PMRect &rect, double width, int16_t dash) {
    SetColor(color);
    if (!m_port)
        return;
    if (dash != 0) {
        // A single entry makes dashes and gaps equally long: 3 gives 3 drawn and 3 left out.
        const float length = static_cast<float>(dash);
        m_port->setdash(1, &length, 0.0f);
    }
    m_port->setlinewidth(width);
    m_port->rectstroke(rect);
    // Width and dash go back to 1 and solid because DrawLine and the shape methods stroke with
    // whatever the port holds.
    m_port->setlinewidth(1.0);
    if (dash != 0)
        m_port->setdash(0, nullptr, 0.0f);
}

void InCustomGraphicsPort::FillRect(const InRGBColor &color, const PMRect &rect) {
    SetColor(color);
    if (m_port)
        m_port->rectfill(rect);
}

void InCustomGraphicsPort::OvalPath(const PMRect &rect) {
    // Four cubic quarters; 3.6 places the control points close to a circle's.
    const double l = rect.Left(), t = rect.Top(), r = rect.Right(), b = rect.Bottom();
    // In a box 36 wide the control points lie 36 / 3.6 = 10 from the corners, which is 8 from the
    // middle. The path starts at the middle of the bottom edge and goes by right, top and left
    // back to it, each quarter beginning where the last one ended.
    const double w = r - l, h = b - t;
    const double cx = l + w / 2, cy = t + h / 2;
    m_port->newpath();
    m_port->moveto(cx, b);
    m_port->curveto(r - w / 3.6, b, r, b - h / 3.6, r, cy);
    m_port->curveto(r, t + h / 3.6, r - w / 3.6, t, cx, t);
    m_port->curveto(l + w / 3.6, t, l, t + h / 3.6, l, cy);
    m_port->curveto(l, b - h / 3.6, l + w / 3.6, b, cx, b);
    m_port->closepath();
}

void InCustomGraphicsPort::TrianglePath(const PMRect &rect, int32_t direction) {
    const double l = rect.Left(), t = rect.Top(), r = rect.Right(), b = rect.Bottom();
    const double mx = (l + r) / 2, my = (t + b) / 2;
    PMPoint p[3];
    // The tip points to the top for 0, the bottom for 1, the left for 2 and the right for any
    // other value, and touches the middle of that side.
    switch (direction) {
    case 0:
        p[0] = PMPoint(mx, t), p[1] = PMPoint(l, b), p[2] = PMPoint(r, b);
        break;
    case 1:
        p[0] = PMPoint(l, t), p[1] = PMPoint(mx, b), p[2] = PMPoint(r, t);
        break;
    case 2:
        p[0] = PMPoint(l, my), p[1] = PMPoint(r, b), p[2] = PMPoint(r, t);
        break;
    default:
        p[0] = PMPoint(l, t), p[1] = PMPoint(l, b), p[2] = PMPoint(r, my);
        break;
    }
    m_port->moveto(p[0].X(), p[0].Y());
    m_port->lineto(p[1].X(), p[1].Y());
    m_port->lineto(p[2].X(), p[2].Y());
    m_port->lineto(p[0].X(), p[0].Y());
    m_port->closepath();
}

void InCustomGraphicsPort::DiamondPath(const PMRect &rect) {
    const double l = rect.Left(), t = rect.Top(), r = rect.Right(), b = rect.Bottom();
    const double mx = (l + r) / 2, my = (t + b) / 2;
    m_port->moveto(mx, b);
    m_port->lineto(r, my);
    m_port->lineto(mx, t);
    m_port->lineto(l, my);
    m_port->lineto(mx, b);
    m_port->closepath();
}

void InCustomGraphicsPort::FillAndStroke(const InRGBColor &frame, const InRGBColor &fill) {
    // Needs a finished path on the port. The fill comes first so that the outline is drawn over
    // its edge and not covered by it.
    SetColor(fill);
    m_port->fill();
    SetColor(frame);
    m_port->stroke();
}

void InCustomGraphicsPort::DrawOval(const InRGBColor &frame, const InRGBColor &fill, const PMRect &rect) {
    if (!m_port)
        return;
    OvalPath(rect);
    FillAndStroke(frame, fill);
}

void InCustomGraphicsPort::FrameOval(const InRGBColor &color, const PMRect &rect) {
    if (!m_port)
        return;
    OvalPath(rect);
    SetColor(color);
    m_port->stroke();
}

void InCustomGraphicsPort::DrawTriangle(const InRGBColor &frame, const InRGBColor &fill, const PMRect &rect,
                                        int32_t direction) {
    if (!m_port)
        return;
    TrianglePath(rect, direction);
    FillAndStroke(frame, fill);
}

void InCustomGraphicsPort::FrameTriangle(const InRGBColor &color, const PMRect &rect, int32_t direction) {
    if (!m_port)
        return;
    TrianglePath(rect, direction);
    SetColor(color);
    m_port->stroke();
}

void InCustomGraphicsPort::DrawDiamond(const InRGBColor &frame, const InRGBColor &fill, const PMRect &rect) {
    if (!m_port)
        return;
    DiamondPath(rect);
    FillAndStroke(frame, fill);
}

void InCustomGraphicsPort::FrameDiamond(const InRGBColor &color, const PMRect &rect) {
    if (!m_port)
        return;
    DiamondPath(rect);
    SetColor(color);
    m_port->stroke();
}

void InCustomGraphicsPort::DrawSortMarker(const InRGBColor &color, const PMRect &rect, int32_t ascending) {
    SetColor(color);
    if (!m_port)
        return;
    const double r = rect.Right(), t = rect.Top();
    // The marker has a fixed size and hangs on the top right corner of the rectangle. With that
    // corner at (100, 0) it spans 90 to 98 across and 5 to 9 down; ascending has its base at 9 and
    // its tip at 5 and points up, otherwise it points down.
    const double base = ascending ? t + 9 : t + 5;
    const double tip = ascending ? t + 5 : t + 9;
    m_port->newpath();
    m_port->moveto(r - 10, base);
    m_port->lineto(r - 2, base);
    m_port->lineto(r - 6, tip);
    m_port->lineto(r - 10, base);
    m_port->fill();
}

void InCustomGraphicsPort::DrawText(const InRGBColor &color, const PMRect &rect, const ZTWString &text,
                                    int32_t horizontal, int32_t vertical, int32_t style, int32_t wrap) {
    using namespace in_custom_graphics_port;
    if (text.GetLength() == 0 || !m_port)
        return;
    InInterfaceFonts fonts(kFontSize);
    // Only bit 0 of style is looked at, so 1 and 3 are bold and 2 is not.
    const bool bold = (style & 1) != 0;
    if (bold) {
        if (fonts.bold)
            m_port->selectfont(fonts.bold.get(), fonts.boldInfo.GetFontSize());
    } else if (fonts.regular) {
        m_port->selectfont(fonts.regular.get(), fonts.regularInfo.GetFontSize());
    }
    SetColor(color);

    const double left = rect.Left(), top = rect.Top(), right = rect.Right(), bottom = rect.Bottom();
    const double width = rect.Width();
    const PMString dots("...", PMString::kNoTranslate);

    if (!wrap) {
        const InterfaceFontInfo &info = bold ? fonts.boldInfo : fonts.regularInfo;
        PMString shown = InTextUtils::ToPMString(text);
        double w = StringUtils::PMMeasureString(m_context, shown, info, 1).X();
        bool16 ellipsized = 0;
        // Shortening needs both the context and the parent; without one of them a text that is too
        // wide is drawn in full.
        if (m_context && m_parent && width + kTolerance < w) {
            if (width > 20 + kTolerance && shown.CharCount() > 2) {
                shown = StringUtils::PMEllipsizeString(m_context, width, shown, info, ellipsized, 1);
            } else {
                // A box of 20 or less, or a text of at most two characters, gets bare dots. They
                // are measured again because the alignment below works with their width.
                shown = dots;
                w = StringUtils::PMMeasureString(m_context, shown, info, 1).X();
            }
        }
        if (!shown.IsEmpty()) {
            double x = left;
            // Text flagged as ellipsized starts at the left edge whatever the alignment. Otherwise
            // 2 aligns right, 0 and 3 centre and other values stay left: in a box from 100 to 200,
            // text 40 wide starts at 160, 130 or 100.
            if (!ellipsized) {
                if (horizontal == 2)
                    x = right - w;
                else if (horizontal == 0 || horizontal == 3)
                    x = right - width / 2 - w / 2;
            }
            // A single line is placed by the bottom of the rectangle; vertical matters only to
            // wrapped text.
            InInterfaceFonts::Show(m_port, x, bottom, shown);
        }
        // The regular font is selected again so that the bold one does not carry over to later
        // text on the same port.
        if (bold && fonts.regular)
            m_port->selectfont(fonts.regular.get(), fonts.regularInfo.GetFontSize());
        return;
    }

    const std::vector<std::u16string> words = InInterfaceFonts::SplitWords(InTextUtils::ToPMString(text).GetUTF16());
    const size_t count = words.size();
    int32_t line = 0;
    double tallest = 0;
    bool firstLine = true;
    std::u16string current = words[0];
    std::u16string pending;
    // The first line is measured in the bold font, as it is drawn when the text is bold.
    auto infoNow = [&]() -> const InterfaceFontInfo & { return firstLine ? fonts.boldInfo : fonts.regularInfo; };
    // Draws current as one line, shortening it if it is still too wide by itself, and then makes
    // pending the next current. The loop shares these variables, so pending must be set before the
    // call.
    auto emit = [&]() {
        PMString shown{std::u16string_view(current), PMString::kNoTranslate};
        PMPoint size = StringUtils::PMMeasureString(nullptr, shown, infoNow(), 1);
        if (width + kTolerance < size.X()) {
            if (width > 20 + kTolerance && shown.CharCount() > 2) {
                bool16 ellipsized = 0;
                shown = StringUtils::PMEllipsizeString(m_context, width, shown, infoNow(), ellipsized, 1);
            } else {
                shown = dots;
            }
            size = StringUtils::PMMeasureString(nullptr, shown, infoNow(), 1);
        }
        const double w = size.X(), h = size.Y();
        double x = left;
        // Here only 3 centres; 0 stays at the left edge, unlike in the single-line case.
        if (horizontal == 3)
            x = left + width / 2 - w / 2;
        else if (horizontal == 2)
            x = right - w;
        const double y = vertical == 1 ? top + line * h : top + (line + 1) * h;
        const double baseline = y + tallest;
        // A line whose baseline reaches the bottom is left out, but the line count and the words
        // still move on.
        if (bottom - kTolerance > baseline)
            InInterfaceFonts::Show(m_port, x, baseline, shown);
        current = pending;
        ++line;
    };
    for (size_t i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        // Tries the line with one more word. With "aa bb cc" and room for two words, "aa bb" fits
        // and is kept, "aa bb cc" does not, so "aa bb" is drawn and "cc" becomes the new line; the
        // last pass has no word to add and draws "cc".
        std::u16string candidate = current + u' ' + (last ? std::u16string() : words[i + 1]);
        const PMPoint size = StringUtils::PMMeasureString(
            nullptr, PMString(std::u16string_view(candidate), PMString::kNoTranslate), infoNow(), 1);
        // The greatest height measured for this line goes into its baseline in emit, and is set
        // back to 0 once the line is out.
        if (size.Y() > tallest + kTolerance)
            tallest = size.Y();
        bool emitted = false;
        if (width - kTolerance > size.X()) {
            current = std::move(candidate);
            pending.clear();
            if (last) {
                emit();
                emitted = true;
            }
        } else {
            pending = last ? std::u16string() : words[i + 1];
            emit();
            emitted = true;
        }
        if (emitted && last && !current.empty()) {
            pending.clear();
            emit();
        }
        if (emitted) {
            // Only the first line of bold text is bold.
            if (bold && firstLine && fonts.regular)
                m_port->selectfont(fonts.regular.get(), fonts.regularInfo.GetFontSize());
            tallest = 0;
            firstLine = false;
        }
    }
}

void InCustomGraphicsPort::DrawBitmap(const PMRect &rect, const ZTBitMapRef &bitmap, int32_t useAlpha) {
    using in_custom_graphics_port::kTolerance;
    int32_t w = 0, h = 0;
    bitmap.GetSize(w, h);
    IZentBitmap *image = bitmap.GetImage();
    // An empty bitmap has no scale to fit: nothing is drawn.
    if (!m_port || !image || w <= 0 || h <= 0)
        return;
    // Alpha is used only if the caller asks for it and the image has it. The choice sets the pixel
    // layout below: 4 bytes and 32 bits with alpha, 3 bytes and 24 bits without.
    const bool alpha = useAlpha && image->HasAlpha();
    ZTBinary pixels;
    // Without its pixels the record would point at too few bytes: nothing is drawn.
    if (image->GetPixels(pixels, alpha) != 0)
        return;

    AGMImageRecord record;
    record.bounds[2] = static_cast<int16_t>(w);
    record.bounds[3] = static_cast<int16_t>(h);
    // The record points into pixels and copies nothing, so pixels has to live until drawimage has
    // returned.
    record.baseAddr = pixels.GetData();
    // Rows are taken as packed without padding: a bitmap 5 wide without alpha has 15 bytes a row.
    record.byteWidth = (alpha ? 4 : 3) * w;
    record.colorSpace = alpha ? 17 : 1;
    record.bitsPerPixel = alpha ? 32 : 24;

    const double sx = rect.Width() / w, sy = rect.Height() / h;
    // The smaller scale wins, so the whole bitmap fits and keeps its proportions. A 50 by 50
    // bitmap in a 100 by 50 rectangle has the scales 2 and 1, is drawn at 1, and the 50 left over
    // in width moves it 25 to the right.
    const double s = sy > sx + kTolerance ? sx : sy;
    const double pw = w * s, ph = h * s;
    double left = rect.Left(), top = rect.Top();
    if (std::fabs(pw - rect.Width()) >= kTolerance)
        left += (rect.Width() - pw) / 2;
    if (std::fabs(ph - rect.Height()) >= kTolerance)
        top += (rect.Height() - ph) / 2;
    m_port->drawimage(&record, PMMatrix(s, 0, 0, s, left, top), 0);
}

// The host's utility interface does the erasing with this object's view and port; if it cannot be
// had, the background stays as it is.
void InCustomGraphicsPort::EraseBackground(const PMRect &rect) {
    InterfacePtr<IUIUtils> utils(static_cast<IUIUtils *>(UtilsBoss::QueryUtils(IUIUtils::kDefaultIID)));
    if (utils)
        utils->EraseBackground(m_view, m_port, rect);
}

// The utility draws on m_port directly, so a colour it sets there does not pass through SetColor
// and its remembered value.
void InCustomGraphicsPort::DimRect(const PMRect &rect) {
    InterfacePtr<IUIUtils> utils(static_cast<IUIUtils *>(UtilsBoss::QueryUtils(IUIUtils::kDefaultIID)));
    const PMRect copy = rect;
    if (utils)
        utils->DimRect(m_port, copy, 0.5);
}
