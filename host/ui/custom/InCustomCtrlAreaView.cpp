/*
 * Paints a scrollable grid with fixed header rows and columns, without flicker. Draw sets up an
 * offscreen port, lets DrawContent fill it, adds the border, copies the picture to the window and
 * then has child controls drawn on top. DrawContent asks the data provider for sizes, offsets and
 * visibility, uses Scan to find the rows and columns in view, and hands each cell back to the
 * provider to draw. Order matters throughout: headers are painted after the body because they
 * cover cells that have scrolled beneath them. The InCustomGraphicsPort carries the frame and the
 * drawing targets between the two methods.
 */
#include "host/ui/custom/InCustomCtrlAreaView.h"

#include "host/ui/custom/IInCustomCtrlDataProvider.h"
#include "host/ui/custom/InCustomGraphicsPort.h"
#include "platform/hostsim/sdk/AGMGraphicsContextWith.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_custom_ctrl_area_view {

// Absorbs rounding in summed widths and heights, so that edges which should coincide compare as
// touching.
constexpr double kTolerance = 1e-8;

// Inclusive on all sides: a cell that merely touches the clip box counts as meeting it and is
// drawn, unlike in MeetsBand, where touching is not enough.
bool Meets(const PMRect &a, const PMRect &b) {
    return a.Left() - kTolerance <= b.Right() && a.Right() + kTolerance >= b.Left() &&
           a.Top() - kTolerance <= b.Bottom() && a.Bottom() + kTolerance >= b.Top();
}

// Intersects the two rectangles without checking that they overlap. A cell from 10 to 60 cut to a
// band from 40 to 200 gives 40 to 60.
PMRect Cut(const PMRect &cell, const PMRect &to) {
    return PMRect(std::max(cell.Left(), to.Left()), std::max(cell.Top(), to.Top()), std::min(cell.Right(), to.Right()),
                  std::min(cell.Bottom(), to.Bottom()));
}

// The first and last row or column that overlap the band [low, high] scanning from start; found
// stays false when none does.
struct Range {
    int32_t first = 0;
    int32_t last = 0;
    // May lie before the band, since it is the start of the first overlapping item and not the
    // point where that item becomes visible.
    double low = 0;  // V's left or top
    double high = 0; // V's right or bottom
    bool found = false;
};

// Walks the items from index from, adding up the sizes of the shown ones; hidden items take no
// space. With start 10, sizes of 50 and a band from 40 to 200, the items lie at 10 to 60, 60 to
// 110, 110 to 160 and 160 to 210, so the first four overlap, low is 10 and high is 210.
template <class Size, class Shown>
Range Scan(int32_t from, int32_t count, double start, double low, double high, Size size, Shown shown) {
    Range range;
    // Until an item is found the range runs backwards or covers only index 0, so callers must test
    // found before using it.
    range.first = count - 1;
    range.last = 0;
    double at = start;
    for (int32_t i = from; i < count; ++i) {
        if (!shown(i))
            continue;
        const double end = at + size(i);
        if (InCustomCtrlAreaView::MeetsBand(at, end, low, high)) {
            if (!range.found) {
                range.found = true;
                range.first = i;
                range.low = at;
            }
            range.last = i;
            range.high = end;
        }
        // An item that reaches the band's far edge ends the walk, as later ones could only start
        // at or beyond it. This keeps the cost tied to the scroll position and not to the full
        // count.
        if (end < high - kTolerance)
            at = end;
        else
            break;
    }
    return range;
}

} // namespace in_custom_ctrl_area_view

InCustomCtrlAreaView::~InCustomCtrlAreaView() = default;

// An item with a real extent must reach inside the band: for a band from 20 to 100, one from 0 to
// 20 fails and one from 0 to 21 passes. An item of no extent has no inside, so it is tested
// inclusively and one at exactly 20 passes.
bool InCustomCtrlAreaView::MeetsBand(double at, double end, double low, double high) {
    using in_custom_ctrl_area_view::kTolerance;
    return end - at > kTolerance ? end > low + kTolerance && at < high - kTolerance
                                 : low - kTolerance <= end && high + kTolerance >= at;
}

void InCustomCtrlAreaView::Draw(IViewPort *viewPort, SysRgn updateRgn) {
    if (!IsVisible(0))
        return;
    // Nothing is drawn unless some parent offers a window title and the view has a provider; the
    // title's owner is also what the port gets as its parent.
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    InterfacePtr<IPMUnknown> parentTitle(link ? link->QueryParentFor(IWindowTitle::kDefaultIID) : nullptr);
    InterfacePtr<IInCustomCtrlDataProvider> provider(this, IInCustomCtrlDataProvider::kDefaultIID);
    if (!parentTitle || !provider)
        return;
    // The border is drawn by default, so a control without a concrete provider still shows its
    // frame.
    int32_t border = 1;
    if (IInCustomCtrlDataProvider *concrete = provider->FindConcreteProvider())
        border = concrete->GetDrawBorder();

    // Only serves as the model for the offscreen port; the drawing itself goes through a second
    // context made further down.
    AGMGraphicsContextWith windowContext(viewPort, this, updateRgn);
    InCustomGraphicsPort port;
    const PMMatrix identity;
    port.m_frame = GetBBox();
    port.m_frameCopy = port.m_frame;
    port.m_parent = parentTitle.get();
    port.m_view = this;

    InterfacePtr<IWindowPort> windowSide(viewPort, IWindowPort::kDefaultIID);
    if (!windowSide)
        return;
    // Drawn offscreen first, then copied to the window in one step.
    InterfacePtr<IOffscreenService> offscreens(GetExecutionContextSession(), IOffscreenService::kDefaultIID);
    if (!offscreens)
        return;
    InterfacePtr<IOffscreenPort> offscreen(offscreens->MakeOffscreen(&windowContext));
    if (!offscreen)
        return;
    IOffscreenBitmap *bitmap = offscreen->GetBitmap();
    InterfacePtr<IPMUnknown> offscreenViewPort(offscreen.get(), IOffscreenViewPort::kDefaultIID);
    if (!bitmap || !offscreenViewPort)
        return;
    AGMGraphicsContextWith context(offscreenViewPort.get(), this, updateRgn);
    InterfacePtr<IViewPortAttributes> attributes(context.GetViewPort(), IViewPortAttributes::kDefaultIID);
    if (!attributes)
        return;
    attributes->SetDrawFlag(1);
    InterfacePtr<IGraphicsPort> graphics(attributes.get(), IGraphicsPort::kDefaultIID);
    if (!graphics)
        return;

    // Paired with the grestore below. With the identity transform the frame's coordinates are used
    // unchanged, which is why one rectangle can serve as both source and target of the copy.
    graphics->gsave();
    attributes->SetTransform(identity);
    const SysRect sysFrame = ToSys(port.m_frame);
    // There is no return between Start and End, so the bitmap is always closed; keep it that way
    // when adding checks.
    bitmap->Start();
    // The port borrows these pointers from locals of this method and must not be kept after Draw
    // returns.
    port.m_context = &context;
    port.m_offscreenValue = offscreen->GetValue();
    port.m_port = graphics.get();
    port.m_viewPort = offscreenViewPort.get();
    DrawContent(port);
    // Paints any path the content left pending before the border sets its own colour.
    graphics->stroke();

    if (border != 0) {
        // Set on the port itself: the colour cache is the content's.
        InRGBColor color;
        InCustomGraphicsPort::GetUIColor(0, color);
        graphics->setrgbcolor(color.red, color.green, color.blue);
        const double l = port.m_frame.Left(), t = port.m_frame.Top();
        // The right and bottom lines are moved one unit inwards to stay within the copied area:
        // for a frame of 0, 0, 100, 50 they run at x 99 and y 49.
        const double r = port.m_frame.Right() - 1, b = port.m_frame.Bottom() - 1;
        const double bottom = port.m_frame.Bottom();
        graphics->moveto(l, t);
        graphics->lineto(port.m_frame.Right(), t);
        graphics->moveto(l, bottom);
        graphics->lineto(l, t);
        graphics->moveto(r, t);
        graphics->lineto(r, b);
        graphics->moveto(l, b);
        graphics->lineto(r, b);
        graphics->stroke();
    }
    graphics->grestore();
    bitmap->CopyTo(windowSide->GetDevice(), sysFrame, sysFrame, 0);
    bitmap->End();

    // Child controls draw straight to the window, so they must follow the copy, which would
    // otherwise paint over them.
    if (provider->HasChildControls())
        provider->DrawChildControls(viewPort, updateRgn);
}

void InCustomCtrlAreaView::DrawContent(InCustomGraphicsPort &port) {
    using namespace in_custom_ctrl_area_view;
    // 1. Only cells that meet the update region's box are drawn; an empty box clips nothing.
    PMRect clip;
    // Stays true when there is no context or no clip region, and then every cell in view is drawn.
    bool clipEmpty = true;
    if (port.m_context) {
        if (SysRgn region = port.m_context->GetClipRgn()) {
            SysRect box;
            GetRgnBox(region, &box);
            clip = ToPMRect(box);
            clipEmpty = box.right <= box.left || box.bottom <= box.top;
        }
    }
    InterfacePtr<IInCustomCtrlDataProvider> p(this, IInCustomCtrlDataProvider::kDefaultIID);
    if (!p)
        return;

    // 2. Offsets, fixed rows and columns, the body and the header bands.
    const PMRect f = port.m_frame;
    const double L = f.Left(), T = f.Top(), R = f.Right(), B = f.Bottom();
    const double scrollY = p->GetScrollY();
    const double scrollX = p->GetScrollX();
    // The index of the first scrolled column is also the number of fixed ones, likewise for rows.
    // The second value is not needed here.
    int32_t hc = 0, hr = 0, unused = 0;
    p->GetScrollColumns(hc, unused);
    p->GetScrollRows(hr, unused);
    // The last index is inclusive, so the test keeps 0 to -1 from being asked when nothing is
    // fixed.
    const double hw = hc > 0 ? p->GetColumnsWidth(0, hc - 1) : 0.0;
    const double hh = hr > 0 ? p->GetRowsHeight(0, hr - 1) : 0.0;
    // For a frame of 0, 0, 200, 100 with hw 40 and hh 20, the body is 40, 20, 200, 100, the column
    // header 40, 0, 200, 20 and the row header 0, 20, 40, 100.
    const PMRect body(L + hw, T + hh, R, B);
    const PMRect columnHeader(L + hw, T, R, T + hh);
    const PMRect rowHeader(L, T + hh, L + hw, B);
    const int32_t rows = p->GetRowCount();
    const int32_t columns = p->GetColumnCount();
    InRGBColor gridColor;
    InCustomGraphicsPort::GetUIColor(1, gridColor);
    const PMRect box = GetBBox();
    port.EraseBackground(box);

    auto rowShown = [&](int32_t r) { return p->IsRowVisible(r) != 0; };
    auto columnShown = [&](int32_t c) { return p->IsColumnVisible(c) != 0; };
    auto rowHeight = [&](int32_t r) { return p->GetRowHeight(r); };
    auto columnWidth = [&](int32_t c) { return p->GetColumnWidth(c); };
    // A row of height 0 is as high as the frame.
    auto cellHeight = [&](int32_t r) {
        const double h = p->GetRowHeight(r);
        return h == 0.0 ? f.Height() : h;
    };

    // 3. The scrolled columns and rows that overlap the body.
    const Range cols = Scan(hc, columns, L + hw - scrollX, body.Left(), body.Right(), columnWidth, columnShown);
    const Range rowRange = Scan(hr, rows, T + hh - scrollY, body.Top(), body.Bottom(), rowHeight, rowShown);

    // 4. Column backgrounds, the last visible column left out.
    if (cols.found) {
        double left = cols.low, width = 0;
        // Moves up with the scrolled rows and so may lie above the body; the header band is erased
        // afterwards and hides that part.
        const double top = T + hh - scrollY;
        for (int32_t c = cols.first; c >= hc && c < cols.last; ++c) {
            if (!columnShown(c))
                continue;
            const double w = p->GetColumnWidth(c);
            if (w != 0.0)
                width = w;
            p->DrawColumnBackground(port, c, PMRect(left, top, left + width, B));
            left += width;
        }
    }

    // One band of cells from column first to last, each cut to the band's part of the frame.
    auto drawRow = [&](int32_t r, double top, double bottom, double startLeft, int32_t first, int32_t last,
                       const PMRect &part) {
        double left = startLeft;
        double cutBottom = bottom;
        for (int32_t c = first; c <= last; ++c) {
            if (!columnShown(c))
                continue;
            PMRect cell(left, top, left + p->GetColumnWidth(c), bottom);
            PMRect visible = Cut(cell, part);
            // The test uses the whole cell, before any cutting. A skipped cell still moves left
            // on, so its neighbours keep their places.
            if (clipEmpty || Meets(clip, cell)) {
                // Only the right and bottom edges are pulled in to the frame. The cell keeps its
                // true left and top, so the provider can place content relative to them, while
                // visible tells it which part lies in the band.
                auto cutBack = [&](PMRect &rect) {
                    rect = PMRect(rect.Left(), rect.Top(), std::min(rect.Right(), R), std::min(rect.Bottom(), B));
                };
                cutBack(cell);
                cutBack(visible);
                cutBottom = cell.Bottom();
                p->DrawCell(port, r, c, cell, visible);
            }
            left = cell.Right();
        }
        // Becomes the next row's top. A drawn row from 90 to 110 in a frame ending at 100 returns
        // 100; a row with no drawn cell returns its uncut bottom.
        return cutBottom;
    };

    // 5. Body cells.
    if (cols.found && rowRange.found) {
        double top = rowRange.low;
        for (int32_t r = std::max(rowRange.first, hr); r <= rowRange.last; ++r) {
            if (!rowShown(r))
                continue;
            top = drawRow(r, top, top + cellHeight(r), cols.low, std::max(cols.first, hc), cols.last, body);
        }
    }

    // 6. Header rows over the scrolled columns.
    port.EraseBackground(PMRect(box.Left(), box.Top(), box.Right(), box.Top() + hh));
    if (cols.found) {
        // Header rows ignore the vertical offset but start from the same cols.low as the body,
        // which keeps them aligned with the columns below.
        double top = columnHeader.Top();
        for (int32_t r = 0; r < hr; ++r) {
            if (!rowShown(r))
                continue;
            top = drawRow(r, top, top + cellHeight(r), cols.low, std::max(cols.first, hc), cols.last, columnHeader);
        }
    }

    // 7. Header columns beside the scrolled rows; the corner stays blank.
    port.EraseBackground(PMRect(box.Left(), box.Top(), box.Left() + hw, box.Bottom()));
    if (rowRange.found && hc > 0) {
        // The mirror case: rows start from the body's rowRange.low, while the fixed columns start
        // at the frame's left edge and ignore the horizontal offset.
        double top = rowRange.low;
        for (int32_t r = std::max(rowRange.first, hr); r <= rowRange.last; ++r) {
            if (!rowShown(r))
                continue;
            top = drawRow(r, top, top + cellHeight(r), L, 0, hc - 1, rowHeader);
        }
    }

    // 8. Grid lines in the grid-line colour.
    port.SetColor(gridColor);
    // Each line lies on the bottom edge of its row, so the height is added before drawing.
    double y = T;
    for (int32_t r = 0; r < hr; ++r) {
        if (!rowShown(r))
            continue;
        y += p->GetRowHeight(r);
        p->DrawGridLine(port, PMPoint(L, y), PMPoint(R - 1, y));
    }
    if (rowRange.found) {
        y = rowRange.low;
        for (int32_t r = std::max(rowRange.first, hr); r <= rowRange.last; ++r) {
            if (!rowShown(r))
                continue;
            y += p->GetRowHeight(r);
            p->DrawGridLine(port, PMPoint(L, y), PMPoint(R - 1, y));
        }
    }
    double x = L;
    for (int32_t c = 0; c < hc; ++c) {
        if (!columnShown(c))
            continue;
        x += p->GetColumnWidth(c);
        p->DrawGridLine(port, PMPoint(x, T), PMPoint(x, B));
    }
    if (cols.found) {
        x = cols.low;
        // Stops before the last visible column, which gets no line on its right; the row loop
        // above includes its last row.
        for (int32_t c = std::max(cols.first, hc); c < cols.last; ++c) {
            if (!columnShown(c))
                continue;
            x += p->GetColumnWidth(c);
            p->DrawGridLine(port, PMPoint(x, T), PMPoint(x, B));
        }
    }

    // 9. Drop feedback over everything.
    if (p->HasFeedback())
        p->DrawFeedback(port, f);

    // 10. The disabled look.
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    InterfacePtr<IControlView> parentView(
        link ? static_cast<IControlView *>(link->QueryParentFor(IControlView::kDefaultIID)) : nullptr);
    // The parent's state decides, not this view's own. Dimming comes last so that it covers cells,
    // lines and feedback alike.
    if (parentView && !parentView->IsEnabled())
        port.DimRect(f);
}
