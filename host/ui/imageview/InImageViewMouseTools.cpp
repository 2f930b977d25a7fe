// What the mouse does in the image view's frame and rotate modes: select, move, resize, draw and
// place crop frames; turn the picture with a handle about a movable pivot.
#include <cmath>

#include "host/ui/imageview/InImageViewDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_image_view_mouse_tools {

constexpr int32_t kPartCell = 6;
// These share m_dragState with the edge flags of the frame modes, where 3 is left plus top and 12
// is right plus bottom. The state therefore has a meaning only together with m_mode.
constexpr int16_t kDragRotationHandle = 3;
constexpr int16_t kDragZoomMarquee = 12;

CursorSpec ZoomCursor(bool zoomOut) {
    CursorSpec spec;
    spec.pluginId = hostid::kHostUiResourcesPlugIn;
    spec.cursorId = zoomOut ? 292 : 291;
    return spec;
}

// Option/Alt zooms out; the event carries the modifier keys of the moment.
bool ZoomOut(const IEvent *e) {
    // A null event counts as no modifier, which means zooming in.
    return e && (e->GetModifiers() & IEvent::kAlt) != 0;
}
constexpr double kDegrees = 180.0 / 3.141592653589793;

bool FrameMode(int16_t mode) {
    return mode == kImageViewModeDrawFrames || mode == kImageViewModeEditFrames;
}

// Movement on one axis is enough; smaller jitter than the tolerance on both is ignored.
bool Moved(const PMPoint &a, const PMPoint &b) {
    return std::fabs(a.X() - b.X()) >= InImageViewDataProvider::kTolerance ||
           std::fabs(a.Y() - b.Y()) >= InImageViewDataProvider::kTolerance;
}

ZTRealRect ToReal(const PMRect &r) {
    return ZTRealRect(r.Left(), r.Top(), r.Right(), r.Bottom());
}

PMRect ToRect(const ZTRealRect &r) {
    return PMRect(r.left, r.top, r.right, r.bottom);
}

} // namespace in_image_view_mouse_tools

// Observers get the change without data and have to read the new state from this object, so
// callers update their members first.
void InImageViewDataProvider::Notify(ClassID change) {
    InterfacePtr<ISubject> subject(this, ISubject::kDefaultIID);
    if (subject)
        subject->Change(change, IInImageViewDataProvider::kDefaultIID, nullptr);
}

// Returns 1 for a press it has handled and 0 for another part or a mode without mouse tools. The
// Press method called here sets up the state that OnMouseDrag and OnLButtonUp continue from.
int16_t InImageViewDataProvider::OnLButtonDown(IEvent *e, int32_t, int32_t, const PMRect &frame, const PMPoint &point,
                                               int32_t part) {
    if (part != in_image_view_mouse_tools::kPartCell)
        return 0;
    if (in_image_view_mouse_tools::FrameMode(m_mode))
        PressFrames(frame, point);
    else if (m_mode == kImageViewModeRotate)
        PressRotate(frame, point);
    else if (m_mode == kImageViewModeZoom)
        PressZoom(frame, point, in_image_view_mouse_tools::ZoomOut(e));
    else
        return 0;
    return 1;
}

int16_t InImageViewDataProvider::OnMouseDrag(IEvent *e, int32_t, int32_t, const PMRect &frame, const PMPoint &point,
                                             int32_t) {
    using namespace in_image_view_mouse_tools;
    // Done before the movement test so that the cursor follows the modifier key even while the
    // mouse stands still.
    if (m_mode == kImageViewModeZoom)
        SetModalCursor(ZoomCursor(ZoomOut(e)));
    if (!Moved(point, m_lastPoint))
        return 0;
    if (FrameMode(m_mode)) {
        TrackFrames(frame, point);
    } else if (m_mode == kImageViewModeRotate && m_dragState == kDragRotationHandle) {
        // The handle moves by the raw view distance, unscaled, as its offset from the pivot is
        // kept in view units.
        m_handle = PMPoint(m_handle.X() + point.X() - m_lastPoint.X(), m_handle.Y() + point.Y() - m_lastPoint.Y());
        const double w = m_handle.X() - m_pivot.X();
        const double up = m_pivot.Y() - m_handle.Y();
        const double d = std::sqrt(w * w + up * up);
        // The angle runs clockwise from straight up: a handle 30 to the right of the pivot gives
        // acos(0) = 90, one 30 to the left gives 360 - 90 = 270. With the handle exactly on the
        // pivot there is no direction, so the last angle and radius stay. The clamp keeps rounding
        // from pushing acos out of its domain.
        if (d != 0.0) {
            const double a = std::acos(std::clamp(up / d, -1.0, 1.0)) * kDegrees;
            m_rotationAngle = w < 0 ? 360.0 - a : a;
            m_handleRadius = d;
        }
        m_lastPoint = point;
        InvalidateArea();
    } else if (m_mode == kImageViewModeZoom) {
        double sx = 1, sy = 1;
        GetImageScale(frame, sx, sy);
        // The starting corner stays and the opposite one follows the mouse in displayed pixels: at
        // a scale of 2, a 10 unit move adds 5.
        m_currentFrame = PMRect(m_currentFrame.Left(), m_currentFrame.Top(),
                                m_currentFrame.Right() + (point.X() - m_lastPoint.X()) / sx,
                                m_currentFrame.Bottom() + (point.Y() - m_lastPoint.Y()) / sy);
        m_lastPoint = point;
        InvalidateArea();
    }
    return 0;
}

// Picks the release step by mode alone; the part under the mouse is not checked, since a drag may
// end anywhere.
int16_t InImageViewDataProvider::OnLButtonUp(IEvent *e, int32_t, int32_t, const PMRect &frame, const PMPoint &,
                                             int32_t) {
    if (in_image_view_mouse_tools::FrameMode(m_mode))
        ReleaseFrames();
    else if (m_mode == kImageViewModeRotate)
        ReleaseRotate();
    else if (m_mode == kImageViewModeZoom)
        ReleaseZoom(frame, in_image_view_mouse_tools::ZoomOut(e));
    else
        return 0;
    return 1;
}

// A press on the handle starts a turn; a press elsewhere moves the pivot there. The second case
// leaves m_dragState alone, so a following drag does not turn anything.
void InImageViewDataProvider::PressRotate(const PMRect &frame, const PMPoint &point) {
    double sx = 1, sy = 1;
    GetImageScale(frame, sx, sy);
    const PMRect image = GetImageRect(frame);
    const PMPoint p = AdjustPressPoint(frame, point);
    // The pivot is kept mirrored already; the handle's offset from it is in view units.
    const PMPoint pivot = MirroredSourceToView(image, sx, sy, m_pivot);
    const double hx = pivot.X() + m_handle.X() - m_pivot.X(), hy = pivot.Y() + m_handle.Y() - m_pivot.Y();
    if (hx - kHandleReach <= p.X() + kTolerance && p.X() <= hx + kHandleReach + kTolerance &&
        hy - kHandleReach <= p.Y() + kTolerance && p.Y() <= hy + kHandleReach + kTolerance) {
        // The unadjusted point is stored, because OnMouseDrag subtracts it from unadjusted points.
        m_lastPoint = point;
        m_dragState = in_image_view_mouse_tools::kDragRotationHandle;
        return;
    }
    const PMPoint q = ViewToMirroredSource(image, sx, sy, p);
    // The handle moves along with the pivot, keeping angle and radius: pivot (50, 50) with handle
    // (50, 20) becomes (80, 60) with (80, 30). This must come before m_pivot is overwritten, as it
    // needs the old one.
    m_handle = PMPoint(q.X() + m_handle.X() - m_pivot.X(), q.Y() + m_handle.Y() - m_pivot.Y());
    m_pivot = q;
    InvalidateArea();
}

// Finds what was pressed, prepares the working copy m_currentFrame with its proportions, key and
// drag state, and reports a changed selection last. Stored frames are not altered here;
// ReleaseFrames writes the result back.
void InImageViewDataProvider::PressFrames(const PMRect &frame, const PMPoint &point) {
    double sx = 1, sy = 1;
    GetImageScale(frame, sx, sy);
    const PMRect image = GetImageRect(frame);
    const PMPoint p = AdjustPressPoint(frame, point);
    const int32_t count = m_frames.GetCount();
    const bool selected = m_selected >= 0 && m_selected < count;
    auto emptyAt = [&](int32_t i) {
        const ZTRealRect &f = m_frames[i];
        return f.right - f.left == 0.0 || f.bottom - f.top == 0.0;
    };

    int32_t found = -1;
    bool newFrame = false;
    int32_t handle = 0;
    // The selected frame is tried first, so it keeps the press where frames overlap. If it is
    // still empty and was not hit, the press belongs to it as well, and the other frames are not
    // searched.
    if (selected) {
        if (HitTestFrame(image, sx, sy, m_frames[m_selected], m_proportions[m_selected], m_keys.GetAt(m_selected), p,
                         handle)) {
            m_lastPoint = point;
            found = m_selected;
        } else if (emptyAt(m_selected)) {
            found = m_selected;
            newFrame = true;
        }
    }
    // Among the remaining frames the lowest index that is hit wins.
    for (int32_t i = 0; found == -1 && i < count; ++i) {
        if (i == m_selected)
            continue;
        if (HitTestFrame(image, sx, sy, m_frames[i], m_proportions[i], m_keys.GetAt(i), p, handle)) {
            m_lastPoint = point;
            found = i;
        }
    }

    if (found == -1 || newFrame) {
        if (m_mode == kImageViewModeDrawFrames) {
            // An empty selected frame lends its own proportions and key to the drawing. With no
            // such frame, the values last in use apply.
            if (selected && emptyAt(m_selected)) {
                found = m_selected;
                m_currentProportions = m_proportions[m_selected];
                m_currentKey = m_keys.GetAt(m_selected);
            }
            m_lastPoint = point;
            // The edges under the mouse: on a mirrored picture the mouse pulls the other side.
            handle = (m_mirror & kImageMirrorHorizontal) ? kFrameEdgeLeft : kFrameEdgeRight;
            handle |= (m_mirror & kImageMirrorVertical) ? kFrameEdgeTop : kFrameEdgeBottom;
            // From view units to displayed pixels, counted from the picture's corner.
            const PMPoint s((p.X() - image.Left()) / sx, (p.Y() - image.Top()) / sy);
            // Back through the rotation, then the mirror: the inverse of the forward mapping.
            const PMPoint q = MirrorPoint(RotatePoint(s, -m_appliedAngle, SourceCentre(), DisplayedCentre()));
            const double pw = m_currentProportions.x, ph = m_currentProportions.y;
            // With proportions 200 by 100 and a press at (300, 150), the frame becomes 200 to 400
            // by 100 to 200, and state 0 makes TrackFrames move it. Otherwise the frame starts
            // with no size and its corner is dragged.
            if (std::fabs(pw) >= kTolerance && std::fabs(ph) >= kTolerance && m_currentKey != 0) {
                // A record's frame is placed whole and follows the mouse as a move.
                m_currentFrame = PMRect(q.X() - pw / 2, q.Y() - ph / 2, q.X() + pw / 2, q.Y() + ph / 2);
                m_dragState = 0;
            } else {
                m_currentFrame = PMRect(q.X(), q.Y(), q.X(), q.Y());
                m_dragState = static_cast<int16_t>(handle);
            }
        } else {
            // In edit mode a press that hits nothing cannot create a frame, so the working copy is
            // emptied.
            m_currentFrame = PMRect();
            m_lastPoint = PMPoint();
            m_dragState = 0;
        }
    } else {
        m_currentFrame = in_image_view_mouse_tools::ToRect(m_frames[found]);
        m_currentProportions = m_proportions[found];
        m_currentKey = m_keys.GetAt(found);
        m_dragState = static_cast<int16_t>(handle);
    }

    // A press on the frame already selected sends no message. The index is stored before the
    // notification, so observers read the new selection.
    if (found != m_selected) {
        m_selected = found;
        InvalidateArea();
        Notify(inid::kMessageImageViewSelectionChanged);
    }
}

// Maps the working frame from source to displayed pixels, shifts the edges named by m_dragState
// and maps it back. Edges may cross during the drag; ReleaseFrames puts them in order.
void InImageViewDataProvider::TrackFrames(const PMRect &frame, const PMPoint &point) {
    using namespace in_image_view_mouse_tools;
    double sx = 1, sy = 1;
    GetImageScale(frame, sx, sy);
    const double dx = (point.X() - m_lastPoint.X()) / sx, dy = (point.Y() - m_lastPoint.Y()) / sy;
    // Edited in displayed pixels, where the mouse moves.
    const PMRect r =
        RotateRectCentre(ToRect(MirrorRect(ToReal(m_currentFrame))), m_appliedAngle, DisplayedCentre(), SourceCentre());
    double l = r.Left(), t = r.Top(), rt = r.Right(), b = r.Bottom();
    const double pw = m_currentProportions.x, ph = m_currentProportions.y;
    const bool proportional = std::fabs(pw) >= kTolerance && std::fabs(ph) >= kTolerance;
    // Decides which axis leads a proportional corner drag: width when the mouse went right, height
    // otherwise, including straight up or down. With 3 by 2 and a frame of 300 by 200, pulling the
    // bottom right corner 30 to the right gives 330 by 220; moving it left and 20 up gives 270 by
    // 180.
    const bool right = m_lastPoint.X() + kTolerance < point.X();
    switch (m_dragState) {
    // The single edge cases ignore the proportions.
    case kFrameEdgeLeft:
        l += dx;
        break;
    case kFrameEdgeTop:
        t += dy;
        break;
    case kFrameEdgeRight:
        rt += dx;
        break;
    case kFrameEdgeBottom:
        b += dy;
        break;
    // In the corner cases the opposite corner stays fixed, and the dependent side is computed from
    // the edge that was just moved, so the order of the two assignments matters.
    case kFrameEdgeLeft | kFrameEdgeTop:
        if (!proportional) {
            l += dx;
            t += dy;
        } else if (right) {
            l += dx;
            t = b - (rt - l) * ph / pw;
        } else {
            t += dy;
            l = rt - (b - t) * pw / ph;
        }
        break;
    case kFrameEdgeTop | kFrameEdgeRight:
        if (!proportional) {
            rt += dx;
            t += dy;
        } else if (right) {
            rt += dx;
            t = b - (rt - l) * ph / pw;
        } else {
            t += dy;
            rt = l + (b - t) * pw / ph;
        }
        break;
    case kFrameEdgeLeft | kFrameEdgeBottom:
        if (!proportional) {
            l += dx;
            b += dy;
        } else if (right) {
            l += dx;
            b = t + (rt - l) * ph / pw;
        } else {
            b += dy;
            l = rt - (b - t) * pw / ph;
        }
        break;
    case kFrameEdgeRight | kFrameEdgeBottom:
        if (!proportional) {
            rt += dx;
            b += dy;
        } else if (right) {
            rt += dx;
            b = t + (rt - l) * ph / pw;
        } else {
            b += dy;
            rt = l + (b - t) * pw / ph;
        }
        break;
    // State 0 moves the whole frame without changing its size, provided a stored frame is
    // selected.
    default:
        if (m_selected >= 0 && m_selected < m_frames.GetCount()) {
            l += dx;
            rt += dx;
            t += dy;
            b += dy;
        }
        break;
    }
    // Undoes the mapping above in reverse order: the negated angle with the two centres exchanged,
    // then the mirror.
    const PMRect back = RotateRectCentre(PMRect(l, t, rt, b), -m_appliedAngle, SourceCentre(), DisplayedCentre());
    m_currentFrame = ToRect(MirrorRect(ToReal(back)));
    // Updated after its last use, so the next call adds just the new movement.
    m_lastPoint = point;
    InvalidateArea();
}

void InImageViewDataProvider::ReleaseFrames() {
    const bool selected = m_selected >= 0 && m_selected < m_frames.GetCount();
    // A frame without width or height is not stored, so a mere click cannot wipe out the saved
    // one.
    if (selected && std::fabs(m_currentFrame.Width()) >= kTolerance &&
        std::fabs(m_currentFrame.Height()) >= kTolerance) {
        double l = m_currentFrame.Left(), t = m_currentFrame.Top(), r = m_currentFrame.Right(),
               b = m_currentFrame.Bottom();
        // Dragging past the opposite edge leaves the sides reversed: left 120 and right 80 are
        // stored as 80 and 120.
        if (r < l - kTolerance)
            std::swap(l, r);
        if (b < t - kTolerance)
            std::swap(t, b);
        const ZTRealRect normal(l, t, r, b);
        // A press and release that changed nothing sends no message. The frame is stored before
        // the notification so that observers find the new one.
        if (normal != m_frames[m_selected]) {
            m_currentFrame = PMRect(l, t, r, b);
            m_frames.SetAt(m_selected, normal);
            Notify(inid::kMessageImageViewRegionChanged);
        }
    }
    if (!selected)
        m_currentFrame = PMRect();
    m_dragState = 0;
    InvalidateArea();
}

void InImageViewDataProvider::ReleaseRotate() {
    // State 0 means that no turn was started, for instance when the press placed the pivot, so the
    // picture need not be rebuilt.
    if (m_dragState == 0)
        return;
    m_dragState = 0;
    // During the drag m_rotationAngle alone changed; here it becomes the applied angle. The
    // picture is rebuilt before its size is read, and the layout comes last to work with the
    // turned picture.
    m_appliedAngle = m_rotationAngle;
    RebuildDisplayed(m_mirror, m_rotationAngle);
    ReadDisplayedSize();
    PlaceHandle();
    Notify(inid::kMessageImageViewRotationChanged);
    Relayout();
}

void InImageViewDataProvider::PressZoom(const PMRect &frame, const PMPoint &point, bool zoomOut) {
    // Stays in force until ReleaseZoom calls ReleaseModalCursor.
    SetModalCursor(in_image_view_mouse_tools::ZoomCursor(zoomOut));
    double sx = 1, sy = 1;
    GetImageScale(frame, sx, sy);
    const PMRect image = GetImageRect(frame);
    const PMPoint p = AdjustPressPoint(frame, point);
    const double x = (p.X() - image.Left()) / sx, y = (p.Y() - image.Top()) / sy;
    // Starts with no size, which is how ReleaseZoom tells a click from a drawn rectangle.
    m_currentFrame = PMRect(x, y, x, y);
    m_lastPoint = point;
    m_dragState = in_image_view_mouse_tools::kDragZoomMarquee;
}

void InImageViewDataProvider::ReleaseZoom(const PMRect &frame, bool zoomOut) {
    ReleaseModalCursor();
    double zoom = 0.0;
    const PMRect &m = m_currentFrame;
    if (std::fabs(m.Width()) >= kTolerance && std::fabs(m.Height()) >= kTolerance) {
        InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
        if (own) {
            const PMRect f = own->GetFrame();
            // The smaller ratio is used so that both directions fit. At zoom 100, a 100 by 100
            // rectangle in a 400 by 300 view gives ratios 4 and 3, hence 300; zooming out gives
            // 1/4 and 1/3, hence 25.
            const double hr = zoomOut ? m.Height() / f.Height() : f.Height() / m.Height();
            const double wr = zoomOut ? m.Width() / f.Width() : f.Width() / m.Width();
            zoom = (hr - kTolerance > wr ? wr : hr) * m_zoom;
        }
    } else {
        // A fitted picture has no usable m_zoom, so the percentage is taken from the size shown:
        // 300 for 600 displayed pixels is 50. A click then leads to 62.5, or to 40 when zooming
        // out.
        if (m_fit != 0 || m_zoom == 0.0) {
            const PMRect image = GetImageRect(frame);
            const double hs = m_dispHeight != 0.0 ? image.Height() / m_dispHeight : 1.0;
            const double ws = m_dispWidth != 0.0 ? image.Width() / m_dispWidth : 1.0;
            m_zoom = hs + kTolerance < ws ? 100 * ws : 100 * hs;
        }
        zoom = zoomOut ? m_zoom / 1.25 : m_zoom * 1.25;
    }
    if (zoom < -kTolerance)
        zoom = 0.0;
    // The upper limit is 1000: a click at 900 would give 1125 and ends at 1000.
    if (zoom > 1000 + kTolerance)
        zoom = 1000;
    m_fit = 0;
    m_dragState = 0;
    m_currentFrame = PMRect();
    // Without a change of zoom a repaint is enough to remove the rectangle.
    if (std::fabs(zoom - m_zoom) >= kTolerance) {
        m_zoom = zoom;
        Notify(inid::kMessageImageViewZoomChanged);
        // The old sizes are read before Relayout replaces them, and Relayout sets the new bar
        // ranges before the scrolling. Half the growth is added to each offset to hold the centre:
        // from 800 to 1000 the bar moves by 100.
        const double oldWidth = m_contentWidth, oldHeight = m_contentHeight;
        Relayout();
        (void)ScrollHorizontallyBy((m_contentWidth - oldWidth) / 2);
        (void)ScrollVerticallyBy((m_contentHeight - oldHeight) / 2);
    } else {
        InvalidateArea();
    }
}
