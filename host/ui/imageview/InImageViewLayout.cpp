// The image view's area and bars placed in its frame, the scroll offsets the area view asks for,
// scrolling, and the picture with the overlays of the mode drawn into the one cell.
#include <cmath>

#include "host/ui/custom/InCustomGraphicsPort.h"
#include "host/ui/imageview/InImageViewDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_image_view_layout {

constexpr int32_t kViewDepth = 9999;

// Accepts a gap of 0 or of 1 in either direction, within kTolerance, but not the values between:
// 200 against 201 passes, while 200 against 200.5 fails for a tolerance under one half.
bool WithinOne(double a, double b) {
    const double d = a - b;
    return std::fabs(d) <= InImageViewDataProvider::kTolerance ||
           std::fabs(std::fabs(d) - 1) <= InImageViewDataProvider::kTolerance;
}

// The maximum is tested first, so the minimum wins if a bar reports a maximum below its minimum.
// In a range of 0 to 100, 130 becomes 100 and -5 becomes 0.
int32_t ClampToRange(ICounterControlData &bar, int32_t value) {
    if (value > bar.GetMaximum())
        value = bar.GetMaximum();
    if (value < bar.GetMinimum())
        value = bar.GetMinimum();
    return value;
}

// Shown with its overflow as maximum, or hidden at 0 when there is none.
void UpdateBar(IControlView *bar, int32_t overflow) {
    if (!bar)
        return;
    InterfacePtr<ICounterControlData> counter(bar, ICounterControlData::kDefaultIID);
    // The value goes back to 0 on hiding so that GetScrollX and GetScrollY report no offset for a
    // picture that fits. A bar that is already hidden is left untouched.
    if (overflow < 1) {
        if (bar->IsVisible(0)) {
            bar->Hide();
            if (counter)
                counter->SetValue(0, 1, 1);
        }
        return;
    }
    if (!bar->IsVisible(0))
        bar->Show(1);
    // The maximum is changed before the value is pulled down to it. When it drops from 200 to 120,
    // a value of 150 ends at 120 and a value of 80 stays.
    if (counter && counter->GetMaximum() != overflow) {
        counter->SetMaximum(overflow);
        if (counter->GetValue() > overflow)
            counter->SetValue(overflow, 1, 1);
    }
}

// A square of half size 4 about the point.
PMRect HandleSquare(double x, double y) {
    const double r = InImageViewDataProvider::kHandleReach;
    return PMRect(x - r, y - r, x + r, y + r);
}

} // namespace in_image_view_layout

// Settles the width first and the height second, then places the area and bars. Without a panel on
// the parent or on this object nothing changes. Example with r = 16, no corner and m_fit 0: a 395
// by 500 picture in a 400 by 300 frame starts with o = -5 and u = 200. The vertical bar takes 16,
// so o becomes 11, which brings in the horizontal bar and raises u to 216. The area ends up 384 by
// 284.
void InImageViewDataProvider::Layout(const PMRect &frame) {
    using namespace in_image_view_layout;
    const double r = GetScrollBarSize();
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    IPMUnknown *parent = link ? link->GetParent() : nullptr;
    InterfacePtr<IPanelControlData> parentPanel(parent, IPanelControlData::kDefaultIID);
    if (!parentPanel)
        return;
    // True when the frame's bottom right meets that of the parent's corner widget, give or take
    // one. If there is no such widget, the class of the grandparent decides.
    bool corner = false;
    if (IControlView *mark = parentPanel->FindWidget(hostid::kCornerWidget, kViewDepth)) {
        const PMRect m = mark->GetFrame();
        corner = WithinOne(frame.Right(), m.Right()) && WithinOne(frame.Bottom(), m.Bottom());
    } else {
        InterfacePtr<IWidgetParent> up(parent, IWidgetParent::kDefaultIID);
        IPMUnknown *grand = up ? up->GetParent() : nullptr;
        const ClassID cls = grand ? ::GetClass(grand) : kInvalidClass;
        corner = cls == 0x1645A || cls == 0x1645B;
    }
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    if (!panel)
        return;
    IControlView *hbar = panel->FindWidget(inid::kWidgetHorizontalBar, kViewDepth);
    IControlView *vbar = panel->FindWidget(inid::kWidgetVerticalBar, kViewDepth);
    IControlView *area = panel->FindWidget(inid::kWidgetDrawingArea, kViewDepth);

    const double fw = frame.Width(), fh = frame.Height();
    const PMRect image = GetImageRect(frame);
    double lRight = image.Right(), lBottom = image.Bottom();
    const double lLeft = image.Left(), lTop = image.Top();
    // Fractions are dropped toward zero, so a picture 0.8 wider than the frame has an overflow of
    // 0 here.
    int32_t o = static_cast<int32_t>(std::trunc(image.Width() - fw));
    int32_t u = static_cast<int32_t>(std::trunc(image.Height() - fh));
    // Kept apart because u may grow below when the horizontal bar takes its strip, while the width
    // decisions need the overflow from before that.
    const int32_t u0 = u;

    double areaRight = fw, hbarRight = fw, areaBottom = fh, vbarBottom = fh;
    // At a corner the right strip is reserved even if the picture fits in height; otherwise it is
    // taken when u0 is at least 1. The content extent grows by half a strip, the overflow by a
    // whole one and just when m_fit is 0.
    if (vbar && corner) {
        areaRight = hbarRight = fw - r;
        lRight += r / 2;
        if (m_fit == 0)
            o += static_cast<int32_t>(r);
    } else {
        if (u0 < 1) {
            areaRight = fw;
        } else {
            areaRight = fw - r;
            lRight += r / 2;
            if (m_fit == 0)
                o += static_cast<int32_t>(r);
        }
        hbarRight = fw;
    }
    if (u0 > 0)
        hbarRight -= r;
    if (hbar && corner) {
        areaBottom = vbarBottom = fh - r;
        lBottom += r / 2;
        if (m_fit == 0)
            u += static_cast<int32_t>(r);
    } else {
        // By now o includes the strip lost to the vertical bar, so a picture that fitted in width
        // by itself can still need a horizontal bar.
        if (o < 1) {
            areaBottom = fh;
        } else {
            areaBottom = fh - r;
            lBottom += r / 2;
            if (m_fit == 0)
                u += static_cast<int32_t>(r);
        }
        vbarBottom = fh;
    }
    if (o > 0)
        vbarBottom -= r;

    const PMRect areaRect(0, 0, areaRight, areaBottom);
    const double lw = lRight - lLeft, lh = lBottom - lTop;
    // The larger of area and picture extent, within the tolerance. In the example above the width
    // is 395 + 8 = 403 against an area of 384. ReleaseZoom compares these sizes before and after a
    // layout to find how far to scroll.
    m_contentWidth = areaRect.Width() - kTolerance > lw ? areaRect.Width() : lw;
    m_contentHeight = areaRect.Height() - kTolerance > lh ? areaRect.Height() : lh;
    if (area)
        area->SetFrame(areaRect, 1);
    if (vbar)
        vbar->SetFrame(PMRect(fw - r, 0, fw, vbarBottom), 1);
    if (hbar)
        hbar->SetFrame(PMRect(0, fh - r, hbarRight, fh), 1);
    UpdateBar(vbar, std::max(u, 0));
    UpdateBar(hbar, std::max(o, 0));
}

// The layout comes before the repaint so that the area is drawn with its new frame and scroll
// range. Without a control view the layout is skipped and the repaint still happens.
void InImageViewDataProvider::Relayout() {
    InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
    if (own)
        Layout(own->GetFrame());
    InvalidateArea();
}

// The offset is read from the bar on every call rather than cached; a missing bar counts as 0.
double InImageViewDataProvider::GetScrollX() {
    InterfacePtr<ICounterControlData> bar(FindChild(inid::kWidgetHorizontalBar), ICounterControlData::kDefaultIID);
    return bar ? double(bar->GetValue()) : 0.0;
}

double InImageViewDataProvider::GetScrollY() {
    InterfacePtr<ICounterControlData> bar(FindChild(inid::kWidgetVerticalBar), ICounterControlData::kDefaultIID);
    return bar ? double(bar->GetValue()) : 0.0;
}

// Out-of-range requests end at the nearest limit, and a value equal to the current one causes no
// SetValue.
void InImageViewDataProvider::SetBarPosition(WidgetID id, int32_t value) {
    InterfacePtr<ICounterControlData> bar(FindChild(id), ICounterControlData::kDefaultIID);
    if (!bar)
        return;
    value = in_image_view_layout::ClampToRange(*bar, value);
    if (value != bar->GetValue())
        bar->SetValue(value, 1, 1);
}

// Returns the movement with its sign reversed, after clamping: at 90 of 100, a delta of 25.7 moves
// the bar to 100 and returns -10. Deltas between -1 and 1 truncate to 0 and move nothing.
double InImageViewDataProvider::ScrollBarBy(WidgetID id, double delta) {
    InterfacePtr<ICounterControlData> bar(FindChild(id), ICounterControlData::kDefaultIID);
    if (!bar)
        return 0.0;
    const int32_t current = bar->GetValue();
    const int32_t next = in_image_view_layout::ClampToRange(*bar, int32_t(std::trunc(delta)) + current);
    if (next == current)
        return 0.0;
    bar->SetValue(next, 1, 1);
    return double(current - next);
}

void InImageViewDataProvider::SetHorizontalScrollPosition(int32_t value) {
    SetBarPosition(inid::kWidgetHorizontalBar, value);
}

double InImageViewDataProvider::ScrollHorizontallyBy(double delta) {
    return ScrollBarBy(inid::kWidgetHorizontalBar, delta);
}

void InImageViewDataProvider::SetVerticalScrollPosition(int32_t value) {
    SetBarPosition(inid::kWidgetVerticalBar, value);
}

double InImageViewDataProvider::ScrollVerticallyBy(double delta) {
    return ScrollBarBy(inid::kWidgetVerticalBar, delta);
}

// Paints back to front, the picture first and the overlays of the mode over it. Without a graphics
// port, or in mode none, it stops after the bitmap.
void InImageViewDataProvider::DrawCell(InCustomGraphicsPort &port, int32_t, int32_t, const PMRect &cell,
                                       const PMRect &) {
    using in_image_view_layout::HandleSquare;
    const PMRect image = GetImageRect(cell);
    double sx = 1, sy = 1;
    GetImageScale(cell, sx, sy);
    if (!m_displayed.IsEmpty())
        port.DrawBitmap(image, m_displayed, 1);
    IGraphicsPort *gp = port.m_port;
    if (!gp || m_mode == kImageViewModeNone)
        return;
    InterfacePtr<IViewPortAttributes> attributes(gp, IViewPortAttributes::kDefaultIID);
    // Reset to 0 at the end of the method, so a return added in between would leave the flag set.
    if (attributes)
        attributes->SetDrawFlag(1);
    gp->setrgbcolor(0, 0, 0);
    if (m_mode == kImageViewModeDrawFrames || m_mode == kImageViewModeEditFrames) {
        if (m_frames.GetCount() > 0) {
            gp->setlinewidth(1);
            const float dash[] = {2.0f};
            gp->setdash(1, dash, 0);
            for (int32_t i = 0; i < m_frames.GetCount(); ++i) {
                const ZTRealRect &f = m_frames[i];
                // The selected frame is left to the solid outline below, which follows a drag, and
                // frames without area have nothing to stroke.
                if (i == m_selected || f.right - f.left == 0.0 || f.bottom - f.top == 0.0)
                    continue;
                bool repeated = false;
                // Of several equal frames the first is the one considered, so the same dashes are
                // not stroked twice. The comparison also covers the selected frame.
                for (int32_t j = 0; j < i && !repeated; ++j)
                    repeated = m_frames[j] == f;
                if (repeated)
                    continue;
                PMPoint c;
                gp->rectstroke(FrameToViewRect(image, sx, sy, f, c));
            }
            // Back to a solid line, or the current frame and its handles would be dashed too.
            gp->setdash(0, nullptr, 0);
        }
        if (m_currentFrame.Width() != 0.0 && m_currentFrame.Height() != 0.0) {
            gp->setrgbcolor(0, 0, 0);
            PMPoint c;
            const PMRect v = FrameToViewRect(image, sx, sy, GetCurrentFrame(), c);
            gp->setlinewidth(2);
            gp->rectstroke(v);
            gp->setlinewidth(1);
            // Tested first so that the lookups by m_selected below are skipped for an invalid
            // index.
            const bool none = m_selected < 0 || m_selected >= m_frames.GetCount();
            const bool corners = none || m_keys.GetAt(m_selected) == 0;
            // A side handle moves one edge and would break fixed proportions, so it is offered
            // when a proportion is 0. A frame with proportions 3 by 2 and key 0 gets corner
            // handles alone; with a nonzero key it gets none.
            const bool middles = none || m_proportions[m_selected].x == 0.0 || m_proportions[m_selected].y == 0.0;
            if (corners) {
                gp->rectstroke(HandleSquare(v.Left(), v.Top()));
                gp->rectstroke(HandleSquare(v.Right(), v.Top()));
                gp->rectstroke(HandleSquare(v.Right(), v.Bottom()));
                gp->rectstroke(HandleSquare(v.Left(), v.Bottom()));
            }
            if (middles) {
                gp->rectstroke(HandleSquare(c.X(), v.Top()));
                gp->rectstroke(HandleSquare(v.Right(), c.Y()));
                gp->rectstroke(HandleSquare(c.X(), v.Bottom()));
                gp->rectstroke(HandleSquare(v.Left(), c.Y()));
            }
        }
    } else if (m_mode == kImageViewModeRotate) {
        gp->setlinewidth(1);
        const PMPoint p = MirroredSourceToView(image, sx, sy, m_pivot);
        // The handle's offset from the pivot is in view units already, so it is added without
        // scaling.
        const PMPoint h(p.X() + m_handle.X() - m_pivot.X(), p.Y() + m_handle.Y() - m_pivot.Y());
        gp->rectstroke(HandleSquare(h.X(), h.Y()));
        gp->rectfill(HandleSquare(p.X(), p.Y()));
        gp->moveto(h.X(), h.Y());
        gp->lineto(p.X(), p.Y());
        gp->stroke();
    } else if (m_mode == kImageViewModeZoom) {
        // In zoom mode m_currentFrame holds displayed pixels counted from the picture's corner, so
        // scale and offset suffice and neither mirror nor rotation is applied.
        const PMRect &m = m_currentFrame;
        if (std::fabs(m.Width()) >= kTolerance && std::fabs(m.Height()) >= kTolerance) {
            gp->setlinewidth(2);
            gp->rectstroke(PMRect(image.Left() + m.Left() * sx, image.Top() + m.Top() * sy,
                                  image.Left() + m.Right() * sx, image.Top() + m.Bottom() * sy));
            gp->setlinewidth(1);
        }
    }
    if (attributes)
        attributes->SetDrawFlag(0);
}
