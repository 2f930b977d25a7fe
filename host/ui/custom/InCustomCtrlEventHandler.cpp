/*
 * Turns mouse events of a grid-like control into offers to its data provider. The overrides find
 * the mouse, send the event with a kind code through OfferMouseEvent and fall back to the base
 * class on a zero answer, except that a tracked drag ends with the provider's answer.
 * OfferMouseEvent works the geometry out afresh from the provider's counts, widths, heights and
 * scroll offsets. A taken left press sets m_tracking and puts the handler on the session's
 * event-handler stack; the release takes it off first and clears the flag last.
 */
#include "host/ui/custom/InCustomCtrlEventHandler.h"

#include "host/ui/custom/IInCustomCtrlDataProvider.h"
#include "host/ui/custom/InCustomCtrlAreaView.h"
#include "platform/hostsim/sdk/AcquireViewPort.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/ViewPortAccess.h"

namespace in_custom_ctrl_event_handler {

constexpr double kTolerance = 1e-8;

// Leaves a margin of 2 on every side, so (10, 10, 60, 30) becomes (12, 12, 58, 28). In the strips,
// the border rectangles of OfferMouseEvent cover the margin left free along the edge.
PMRect Inset(const PMRect &r) {
    return PMRect(r.Left() + 2, r.Top() + 2, r.Right() - 2, r.Bottom() - 2);
}

// The last visible column reaches out to the body's right edge, as the grid draws it.
PMRect ReachOut(const PMRect &r, const PMRect &body) {
    // With a body ending at 300, a cell ending at 150 is stretched to 298, the same margin that
    // Inset leaves. One that ends at 298 or beyond comes back unchanged.
    if (r.Right() < body.Right() - 2 - kTolerance)
        return PMRect(r.Left(), r.Top(), body.Right() - 2, r.Bottom());
    return r;
}

// The provider, the event and the point of one offer round; the answer of the last offer.
class Offer {
public:
    // Provider and event are held as bare pointers and must outlive the object. OfferMouseEvent
    // keeps it as a local next to the InterfacePtr that holds the provider.
    Offer(IInCustomCtrlDataProvider *provider, IEvent *e, int32_t kind, const PMPoint &point)
        : fProvider(provider), fEvent(e), fKind(kind), fPoint(point) {}

    void operator()(int32_t row, int32_t column, const PMRect &rect, int32_t part) {
        IInCustomCtrlDataProvider &p = *fProvider;
        // The numbers are the values of InCustomCtrlEventHandler::Kind and have to change together
        // with that enum. Each call replaces the previous answer, so Answer must be tested before
        // the next part is offered.
        switch (fKind) {
        case 1:
            fAnswer = p.OnLButtonDown(fEvent, row, column, rect, fPoint, part);
            break;
        case 2:
            fAnswer = p.OnLButtonUp(fEvent, row, column, rect, fPoint, part);
            break;
        case 3:
            fAnswer = p.OnRButtonDown(fEvent, row, column, rect, fPoint, part);
            break;
        case 4:
            fAnswer = p.OnRButtonUp(fEvent, row, column, rect, fPoint, part);
            break;
        case 5:
            fAnswer = p.OnDoubleClick(fEvent, row, column, rect, fPoint, part);
            break;
        case 6:
            fAnswer = p.OnSpareMouseEvent(fEvent, row, column, rect, fPoint, part);
            break;
        case 7:
            fAnswer = p.OnMouseDrag(fEvent, row, column, rect, fPoint, part);
            break;
        case 8:
            fAnswer = p.OnMouseWheel(fEvent, row, column, rect, fPoint, part);
            break;
        // An unknown kind calls nothing and counts as not taken.
        default:
            fAnswer = 0;
            break;
        }
    }
    int16_t Answer() const { return fAnswer; }

private:
    IInCustomCtrlDataProvider *fProvider;
    IEvent *fEvent;
    int32_t fKind;
    PMPoint fPoint;
    int16_t fAnswer = 0;
};

} // namespace in_custom_ctrl_event_handler

InCustomCtrlEventHandler::~InCustomCtrlEventHandler() = default;

void InCustomCtrlEventHandler::TakeOffStack() {
    InterfacePtr<IEventHandlerStack> stack(GetExecutionContextSession(), IEventHandlerStack::kDefaultIID);
    if (stack)
        stack->Remove(this);
}

void InCustomCtrlEventHandler::PutOnStack() {
    InterfacePtr<IEventHandlerStack> stack(GetExecutionContextSession(), IEventHandlerStack::kDefaultIID);
    if (!stack)
        return;
    // Removing first keeps a second taken press, with no release in between, from adding a second
    // entry.
    stack->Remove(this);
    stack->Push(this, 0);
}

// Both outputs are filled before the final test, so a caller that ignores a false result still
// gets the real position of a mouse outside the area. Without view, event or viewport they keep
// the values the caller gave them.
bool InCustomCtrlEventHandler::LocateMouse(IEvent *e, PMPoint &point, PMRect &frame) {
    InterfacePtr<IControlView> view(this, IControlView::kDefaultIID);
    if (!view || !e)
        return false;
    const SysPoint global = e->GlobalWhere();
    ViewPortAccess<IViewPort> viewPort(this, IViewPort::kDefaultIID, nullptr, 0x1607);
    if (!viewPort)
        return false;
    {
        // The inner scope holds the viewport just for the conversion and lets go of it before the
        // box is read.
        AcquireViewPort hold(viewPort.get());
        point = viewPort->GlobalToWindow(PMPoint(global.h, global.v));
    }
    frame = view->GetBBox();
    return frame.PointIn(point);
}

bool16 InCustomCtrlEventHandler::LButtonDn(IEvent *e) {
    PMPoint point;
    PMRect frame;
    int16_t r = 0;
    if (LocateMouse(e, point, frame)) {
        r = OfferMouseEvent(e, kDown, point, frame);
    } else {
        // A press outside the area ends tracking left over from an earlier press, and the provider
        // is not asked.
        m_tracking = 0;
        TakeOffStack();
    }
    if (r != 0) {
        PutOnStack();
        // From here on MouseDrag sends its events to the provider; the base class does not see the
        // taken press.
        m_tracking = 1;
        return r;
    }
    return InCtrlEventHandler::LButtonDn(e);
}

bool16 InCustomCtrlEventHandler::LButtonUp(IEvent *e) {
    // The handler leaves the stack before the offer, so it is off whatever the provider answers.
    TakeOffStack();
    PMPoint point;
    PMRect frame;
    (void)LocateMouse(e, point, frame);
    int16_t r = OfferMouseEvent(e, kUp, point, frame);
    if (r == 0)
        r = InCtrlEventHandler::LButtonUp(e);
    // Cleared after the offer, so that IsTracking still answers 1 while the provider handles the
    // release of a taken press.
    m_tracking = 0;
    return r;
}

bool16 InCustomCtrlEventHandler::RButtonDn(IEvent *e) {
    // A right press ends a tracked left press, in the same order as LButtonUp does.
    TakeOffStack();
    PMPoint point;
    PMRect frame;
    (void)LocateMouse(e, point, frame);
    int16_t r = OfferMouseEvent(e, kRightDown, point, frame);
    if (r == 0)
        r = InCtrlEventHandler::RButtonDn(e);
    m_tracking = 0;
    return r;
}

bool16 InCustomCtrlEventHandler::RButtonUp(IEvent *e) {
    PMPoint point;
    PMRect frame;
    (void)LocateMouse(e, point, frame);
    int16_t r = OfferMouseEvent(e, kRightUp, point, frame);
    if (r == 0)
        r = InCtrlEventHandler::RButtonUp(e);
    return r;
}

bool16 InCustomCtrlEventHandler::ButtonDblClk(IEvent *e) {
    PMPoint point;
    PMRect frame;
    int16_t r = 0;
    if (LocateMouse(e, point, frame)) {
        r = OfferMouseEvent(e, kDoubleClick, point, frame);
    } else {
        m_tracking = 0;
        TakeOffStack();
    }
    if (r == 0)
        r = InCtrlEventHandler::ButtonDblClk(e);
    // A double click does not start tracking even when it is taken, so drags after it go to the
    // base class.
    m_tracking = 0;
    return r;
}

bool16 InCustomCtrlEventHandler::MouseDrag(IEvent *e) {
    PMPoint point;
    PMRect frame;
    (void)LocateMouse(e, point, frame);
    // While tracking, the provider's answer is final, even 0. The drag is offered outside the area
    // as well, where OfferMouseEvent passes it as kNothing.
    if (m_tracking == 1)
        return OfferMouseEvent(e, kDrag, point, frame);
    return InCtrlEventHandler::MouseDrag(e);
}

bool16 InCustomCtrlEventHandler::MouseWheel(IEvent *e) {
    PMPoint point;
    PMRect frame;
    int16_t r = 0;
    if (LocateMouse(e, point, frame))
        r = OfferMouseEvent(e, kWheel, point, frame);
    if (r == 0)
        r = InCtrlEventHandler::MouseWheel(e);
    m_tracking = 0;
    return r;
}

// The round goes from coarse to fine: column strips, row strips, cells, the whole body, nothing.
// Strips span the full height or width of the area, so a click on a cell is offered as its column
// and its row first, and a provider that wants cells must answer 0 to kColumn and kRow. The
// rectangle passed on is the one that was hit, margins included in the reckoning, and -1 stands
// for a row or column that does not apply.
int16_t InCustomCtrlEventHandler::OfferMouseEvent(IEvent *e, int32_t kind, const PMPoint &point, const PMRect &) {
    using namespace in_custom_ctrl_event_handler;
    InterfacePtr<IControlView> view(this, IControlView::kDefaultIID);
    InterfacePtr<IInCustomCtrlDataProvider> provider(this, IInCustomCtrlDataProvider::kDefaultIID);
    if (!view || !provider)
        return 0;
    IInCustomCtrlDataProvider &p = *provider;
    Offer offer(provider.get(), e, kind, point);

    const double sy = p.GetScrollY(), sx = p.GetScrollX();
    int32_t hc = 0, hr = 0, bound = 0;
    (void)p.GetScrollColumns(hc, bound);
    (void)p.GetScrollRows(hr, bound);
    // Fixed columns are 0 to hc - 1. With none of them the test avoids asking for the range 0 to
    // -1.
    const double hw = hc > 0 ? p.GetColumnsWidth(0, hc - 1) : 0.0;
    const double hh = hr > 0 ? p.GetRowsHeight(0, hr - 1) : 0.0;

    const PMRect b = view->GetBBox();
    const PMRect s(b.Left() + hw, b.Top() + hh, b.Right(), b.Bottom());
    // The left edge of column hc after scrolling. With the box at 0, fixed columns 50 wide and a
    // scroll of 30 this is 20, so a column 40 wide spans 20 to 60 and shows from 50 on.
    const double chLeft = b.Left() + hw - sx;
    const double rhTop = b.Top() + hh - sy;

    // Tested again here because several callers pass the point on after LocateMouse has answered
    // false.
    if (b.PointIn(point)) {
        const int32_t rows = p.GetRowCount(), columns = p.GetColumnCount();

        // The columns and rows that show in the body, hidden ones taking no space.
        int32_t firstColumn = columns - 1, lastColumn = 0;
        double vLeft = s.Left(), vRight = s.Left();
        double left = chLeft;
        for (int32_t c = hc; c < columns; ++c) {
            if (!p.IsColumnVisible(c))
                continue;
            const double right = left + p.GetColumnWidth(c);
            if (InCustomCtrlAreaView::MeetsBand(left, right, s.Left(), s.Right())) {
                if (c < firstColumn) {
                    firstColumn = c;
                    // The unclipped edge is kept, 20 and not 50 in the example above, because the
                    // strips and cells add their widths up from it.
                    vLeft = left;
                }
                if (c > lastColumn) {
                    lastColumn = c;
                    vRight = right;
                }
            }
            // Once a column reaches the right edge of the body the later ones cannot show, so the
            // walk ends. The rows below are walked the same way.
            if (!(right < s.Right() - kTolerance))
                break;
            left = right;
        }
        (void)vRight;
        int32_t firstRow = rows - 1, lastRow = 0;
        double vTop = s.Top();
        double top = rhTop;
        for (int32_t r = hr; r < rows; ++r) {
            if (!p.IsRowVisible(r))
                continue;
            const double bottom = top + p.GetRowHeight(r);
            if (InCustomCtrlAreaView::MeetsBand(top, bottom, s.Top(), s.Bottom())) {
                if (r < firstRow) {
                    firstRow = r;
                    vTop = top;
                }
                if (r > lastRow)
                    lastRow = r;
            }
            if (!(bottom < s.Bottom() - kTolerance))
                break;
            top = bottom;
        }

        // Column strips and the borders right of them: fixed ones, then the scrolled ones.
        auto columnStrips = [&](int32_t from, int32_t to, double start, bool reachOut) {
            double l = start;
            for (int32_t c = from; c <= to && offer.Answer() == 0; ++c) {
                if (!p.IsColumnVisible(c))
                    continue;
                const double r = l + p.GetColumnWidth(c);
                PMRect strip = Inset(PMRect(l, b.Top(), r, b.Bottom()));
                if (reachOut && c == to)
                    strip = ReachOut(strip, s);
                if (strip.PointIn(point))
                    offer(-1, c, strip, kColumn);
                // The border reaches 2 to each side of the edge: a column from 0 to 50 has the
                // strip 2 to 48 and the border 48 to 52. It carries the index after the column, so
                // the border right of the last column is offered with the column count as its
                // index.
                const PMRect border(r - 2, b.Top(), r + 2, b.Bottom());
                if (border.PointIn(point))
                    offer(-1, c + 1, border, kColumnBorder);
                l = r;
            }
        };
        auto rowStrips = [&](int32_t from, int32_t to, double start) {
            double t = start;
            for (int32_t r = from; r <= to && offer.Answer() == 0; ++r) {
                if (!p.IsRowVisible(r))
                    continue;
                const double bottom = t + p.GetRowHeight(r);
                const PMRect strip = Inset(PMRect(b.Left(), t, b.Right(), bottom));
                if (strip.PointIn(point))
                    offer(r, -1, strip, kRow);
                const PMRect border(b.Left(), bottom - 2, b.Right(), bottom + 2);
                // As with columns, the border below row r goes by the index r + 1, which can equal
                // the row count.
                if (border.PointIn(point))
                    offer(r + 1, -1, border, kRowBorder);
                t = bottom;
            }
        };
        // One block of cells: the first cell hit is offered as a cell, then as cell or body.
        auto cells = [&](int32_t rowFrom, int32_t rowTo, double rowStart, int32_t columnFrom, int32_t columnTo,
                         double columnStart, bool reachOut) {
            double t = rowStart;
            for (int32_t r = rowFrom; r <= rowTo; ++r) {
                if (!p.IsRowVisible(r))
                    continue;
                const double bottom = t + p.GetRowHeight(r);
                double l = columnStart;
                for (int32_t c = columnFrom; c <= columnTo; ++c) {
                    if (offer.Answer() != 0)
                        return;
                    if (!p.IsColumnVisible(c))
                        continue;
                    const double right = l + p.GetColumnWidth(c);
                    PMRect cell = Inset(PMRect(l, t, right, bottom));
                    if (reachOut && c == columnTo)
                        cell = ReachOut(cell, s);
                    if (cell.PointIn(point)) {
                        // Cells of one block do not overlap, so the search ends at the first hit.
                        // A provider can refuse kCell and still take the same cell as kCellOrBody.
                        offer(r, c, cell, kCell);
                        if (offer.Answer() == 0)
                            offer(r, c, cell, kCellOrBody);
                        return;
                    }
                    l = right;
                }
                t = bottom;
            }
        };

        // Fixed parts are asked before scrolled ones because a scrolled column can start
        // underneath a fixed one. At 40 in the scroll example, the fixed strip 2 to 48 and the
        // scrolled strip 22 to 58 both contain the point, and the fixed one gets the first word.
        columnStrips(0, hc - 1, b.Left(), false);
        if (offer.Answer() == 0)
            columnStrips(firstColumn, lastColumn, vLeft, true);
        if (offer.Answer() == 0)
            rowStrips(0, hr - 1, b.Top());
        if (offer.Answer() == 0)
            rowStrips(firstRow, lastRow, vTop);
        if (offer.Answer() == 0)
            cells(0, hr - 1, b.Top(), firstColumn, lastColumn, vLeft, true);
        if (offer.Answer() == 0)
            cells(firstRow, lastRow, vTop, 0, hc - 1, b.Left(), false);
        if (offer.Answer() == 0)
            cells(firstRow, lastRow, vTop, firstColumn, lastColumn, vLeft, true);
        // The part code is the one used for cells, so the provider tells the body from a cell by
        // the two -1 indexes.
        if (offer.Answer() == 0)
            offer(-1, -1, s, kCellOrBody);
    }
    // Reached for a point outside the area and for one inside that nothing took; the rectangle is
    // the body in both cases.
    if (offer.Answer() == 0)
        offer(-1, -1, s, kNothing);
    return offer.Answer();
}
