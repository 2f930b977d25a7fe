/*
 * Holds what one image list cell shows and paints it into a graphics port. The setters only store
 * values; Draw reads them all and works from the cell's frame inwards, so later parts paint over
 * earlier ones. Text is laid out from the bottom up, and the picture well gets the height that the
 * text leaves. Copying, assigning, cloning and resetting all go through CopyFrom, which shares the
 * bitmap and duplicates the rest.
 */
#include "host/ui/controls/IxImageListItemImpl.h"

#include <cmath>
#include <new>

#include "host/core/InTextUtils.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "ix/window/BmpStore.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfaceFontInfo.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/StringUtils.h"

namespace ix_image_list_item_impl {

constexpr double kItemFontSize = 10.0;

PMString ItemFontName() {
    return PMString("Tahoma", PMString::kNoTranslate);
}

// An interface colour of the host's table; black without the table.
InRGBColor Colour(int32_t index) {
    InRGBColor c{0, 0, 0};
    InterfacePtr<IInterfaceColors> colours(GetExecutionContextSession(), IInterfaceColors::kDefaultIID);
    if (colours)
        colours->GetRGBColor(index, c.red, c.green, c.blue);
    return c;
}

// A line is a filled rectangle of no width or height.
void Line(InCustomGraphicsPort &port, const InRGBColor &c, double x1, double y1, double x2, double y2) {
    port.FillRect(c, PMRect(x1, y1, x2, y2));
}

void ShowText(InCustomGraphicsPort &port, double x, double y, const PMString &text) {
    port.m_port->show(x, y, text.CharCount(), text.GrabUTF16Buffer(), 1, 0, 0);
}

} // namespace ix_image_list_item_impl

// The base is built fresh, not copied; the members start from their defaults before CopyFrom fills
// them.
IxImageListItemImpl::IxImageListItemImpl(const IxImageListItemImpl &other) : ZTDrawPrimitive() {
    CopyFrom(other);
}

IxImageListItemImpl &IxImageListItemImpl::operator=(const IxImageListItemImpl &other) {
    // Without this test a self-assignment would lose its extra lines, because CopyFrom empties the
    // target before it reads the source.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

IxImageListItemImpl::~IxImageListItemImpl() {
    m_picture.Release();
    m_picture.Detach();
}

void IxImageListItemImpl::SetPicture(const ZTBitMapRef &picture) {
    // Two references to the same bitmap count as equal, so nothing is released and attached again.
    // An empty reference leaves the item without a picture.
    if (picture.GetBitMap() == m_picture.GetBitMap())
        return;
    m_picture.Release();
    m_picture.Detach();
    if (picture.GetBitMap())
        m_picture.Attach(picture.GetBitMap());
}

// A new member has to be added here and in IsDefault, or copies, clones and Reset will miss it.
void IxImageListItemImpl::CopyFrom(const IxImageListItemImpl &other) {
    m_selected = other.m_selected;
    SetPicture(other.m_picture);
    m_caption = other.m_caption;
    while (m_extraLines.GetCount() > 0)
        m_extraLines.RemoveAt(m_extraLines.GetCount() - 1);
    for (int32_t i = 0; i < other.m_extraLines.GetCount(); ++i)
        (void)m_extraLines.Add(other.m_extraLines.GetAt(i));
    m_markerKind = other.m_markerKind;
    m_markerColour = other.m_markerColour;
    m_crossedOut = other.m_crossedOut;
    m_badgeId = other.m_badgeId;
}

void IxImageListItemImpl::Reset() {
    // Copies a freshly built item over this one, so the member initialisers in the class are the
    // one place that defines the empty state.
    CopyFrom(IxImageListItemImpl());
}

int32_t IxImageListItemImpl::IsDefault() const {
    // A default colour is built for comparison, so the test follows whatever IxRgb starts with. A
    // marker colour alone makes the item non-default, even with marker kind 0.
    const IxRgb none;
    return !m_selected && m_picture.IsEmpty() && m_caption.IsEmpty() && m_extraLines.GetCount() == 0 &&
                   m_markerKind == 0 && m_markerColour.GetRed() == none.GetRed() &&
                   m_markerColour.GetGreen() == none.GetGreen() && m_markerColour.GetBlue() == none.GetBlue() &&
                   !m_crossedOut && m_badgeId == 0
               ? 1
               : 0;
}

ZTDrawPrimitive *IxImageListItemImpl::Clone() const {
    // Null when memory runs out, so the caller must test the result.
    return new (std::nothrow) IxImageListItemImpl(*this);
}

void IxImageListItemImpl::Draw(InCustomGraphicsPort &port) {
    using namespace ix_image_list_item_impl;
    if (!port.m_port)
        return;
    const PMRect r = port.m_frame;
    // The cell's content keeps 2 units from each edge; only the selection fill covers the full
    // frame.
    const PMRect a(r.Left() + 2, r.Top() + 2, r.Right() - 2, r.Bottom() - 2);
    const int32_t n = m_extraLines.GetCount();
    const InRGBColor c2 = Colour(2), c6 = Colour(6), c16 = Colour(16);

    if (m_selected)
        port.FillRect(c16, r);
    // Left and top take colour 6, right and bottom colour 2; the well below swaps the two, which
    // makes one look raised and the other sunken.
    Line(port, c6, a.Left() + 1, a.Top() + 1, a.Left() + 1, a.Bottom() - 1);
    Line(port, c6, a.Left() + 1, a.Top() + 1, a.Right() - 1, a.Top() + 1);
    Line(port, c2, a.Right() - 1, a.Top() + 1, a.Right() - 1, a.Bottom() - 1);
    Line(port, c2, a.Left() + 1, a.Bottom() - 1, a.Right() - 1, a.Bottom() - 1);
    // The well ends 15 above the bottom for the caption row, plus 12 for each extra line: two
    // lines leave 39. The 12 must agree with kLineHeight and with the line step at the end of
    // Draw.
    const PMRect w(a.Left() + 5, a.Top() + 5, a.Right() - 5, a.Bottom() - (12.0 * n + 15));
    Line(port, c2, w.Left(), w.Top(), w.Left(), w.Bottom());
    Line(port, c2, w.Left(), w.Top(), w.Right(), w.Top());
    Line(port, c6, w.Right(), w.Top(), w.Right(), w.Bottom());
    Line(port, c6, w.Left(), w.Bottom(), w.Right(), w.Bottom());
    if (m_selected) {
        port.FrameRect(c16, a, 3, 0);
        port.m_port->setlinewidth(1);
    }

    if (!m_picture.IsEmpty()) {
        // The picture stays one unit inside the well so that it does not cover the well's border.
        int32_t left = int32_t(w.Left() + 1), top = int32_t(w.Top() + 1);
        int32_t right = int32_t(w.Right() - 1), bottom = int32_t(w.Bottom() - 1);
        int32_t pw = 0, ph = 0;
        m_picture.GetSize(pw, ph);
        const int32_t bw = right - left, bh = bottom - top;
        if (bw > 0 && bh > 0 && pw > 0 && ph > 0) {
            // The larger ratio decides the scale and the other side is centred. A 200 x 100 bitmap
            // in an 80 x 80 space gives sx 2.5 and sy 1.25, so the height becomes 40 and the top
            // moves down by 20. Smaller bitmaps are enlarged in the same way.
            const double sx = double(pw) / bw, sy = double(ph) / bh;
            if (sy < sx) {
                const int32_t h = int16_t(int32_t(ph / sx + 0.5));
                top += (bh - h) / 2;
                bottom = top + h;
            } else if (sy > sx) {
                const int32_t wd = int32_t(pw / sy + 0.5);
                left += (bw - wd) / 2;
                right = left + wd;
            }
        }
        // A picture that would be 5 units or less in either direction is left out.
        if (right - left > 5 && bottom - top > 5)
            port.DrawBitmap(PMRect(left, top, right, bottom), m_picture, 1);
    }

    if (m_crossedOut) {
        const InRGBColor red{1, 0, 0};
        port.m_port->setlinewidth(3);
        port.DrawLine(red, PMPoint(a.Left() + 1.5, a.Top() + 1.5), PMPoint(a.Right() - 1.5, a.Bottom() - 1.5));
        port.DrawLine(red, PMPoint(a.Right() - 1.5, a.Top() + 1.5), PMPoint(a.Left() + 1.5, a.Bottom() - 1.5));
        // Puts the line width back to 1 so that the cross does not affect what is drawn later.
        port.m_port->setlinewidth(1);
    }

    double indent = 0;
    if (int16_t(m_markerKind) != 0) {
        // The marker is 8 units wide starting at 5; moving the caption by 10 leaves a gap of 2
        // after it.
        indent = 10;
        InRGBColor fill = Colour(6);
        // Kind 1 uses colour 12, kind 3 the item's own colour, and any other non-zero kind colour
        // 6. The port wants channels from 0 to 1, hence the division by 255.
        if (int16_t(m_markerKind) == 1)
            fill = Colour(12);
        else if (int16_t(m_markerKind) == 3)
            fill = InRGBColor{m_markerColour.GetRed() / 255.0, m_markerColour.GetGreen() / 255.0,
                              m_markerColour.GetBlue() / 255.0};
        port.FillRect(fill, PMRect(a.Left() + 5, a.Bottom() - 12, a.Left() + 13, a.Bottom() - 4));
    }

    InRGBColor text;
    InCustomGraphicsPort::GetUIColor(m_selected ? 4 : 3, text);
    port.SetColor(text);
    const InterfaceFontInfo font(ItemFontName(), kItemFontSize, 0);
    InterfacePtr<IFontMgr> fonts(GetExecutionContextSession(), IFontMgr::kDefaultIID);
    InterfacePtr<IPMFont> face(fonts ? fonts->QueryFont(ItemFontName(), 0, 0x40000000, 0.7, 0) : nullptr);
    // If no face was found, the text is drawn with the font the port already has.
    if (face)
        port.m_port->selectfont(face.get(), kItemFontSize);

    const auto fitted = [&](const PMString &s, double width) {
        // Measuring needs a drawing context; without one the text is returned at full length.
        if (!port.m_context)
            return s;
        bool16 shortened = 0;
        return StringUtils::PMEllipsizeString(port.m_context, width, s, font, shortened, 1);
    };
    if (!m_caption.IsEmpty()) {
        // Marker and badge each take 10 from the caption: with an inner width of 100 and both
        // present, 75 remain.
        const double width = a.Width() - 5 - indent - (m_badgeId ? 10 : 0);
        const PMString shown = fitted(InTextUtils::ToPMString(m_caption), width);
        if (shown.CharCount() > 0)
            ShowText(port, a.Left() + 5 + indent, a.Bottom() - 4, shown);
    }
    if (m_badgeId != 0) {
        // The badge bitmaps are shared by every cell; one that cannot be loaded is skipped.
        ZTBitMapRef badge;
        if (BmpStore::Register(m_badgeId, badge) == 0 && !badge.IsEmpty())
            port.DrawBitmap(PMRect(a.Right() - 10, a.Bottom() - 12, a.Right() - 2, a.Bottom() - 4), badge, 1);
        badge.Release();
        badge.Detach();
    }
    for (int32_t i = 0; i < n; ++i) {
        const ZTWString &line = m_extraLines.GetAt(i);
        // An empty line is drawn as a single space and still keeps its row.
        const PMString shown = fitted(InTextUtils::ToPMString(line.IsEmpty() ? ZTWString(u" ") : line), a.Width() - 5);
        // Lines run from top to bottom above the caption: with two of them the baselines lie 28
        // and 16 above the bottom, and the caption's lies 4 above it.
        ShowText(port, a.Left() + 5, a.Bottom() - 4 - 12.0 * (n - i), shown);
    }
}
