// Where pixels, frames, the pivot and handles of the image view lie on screen, and back.
#include "host/ui/imageview/InImageViewDataProvider.h"

#include <algorithm>
#include <cmath>

namespace in_image_view_geometry {

constexpr double kPi = 3.141592653589793;

// Both ends count as inside, widened by the tolerance so that a point on an edge is not lost to
// rounding.
bool Within(double lo, double value, double hi) {
    return lo <= value + InImageViewDataProvider::kTolerance && value <= hi + InImageViewDataProvider::kTolerance;
}

} // namespace in_image_view_geometry

PMPoint InImageViewDataProvider::RotatePoint(const PMPoint &p, double angle, const PMPoint &place, const PMPoint &ref) {
    if (angle == 0.0)
        return p;
    const double dx = p.X() - ref.X();
    // Measured upwards, against the direction of y, so that angle 0 points to the top of the view.
    // A point 10 above ref turned by 90 degrees lands 10 to the right of place.
    const double up = ref.Y() - p.Y();
    const double r = std::sqrt(dx * dx + up * up);
    // Clockwise from straight up.
    double a0 = 0.0;
    // A point lying on ref has no direction; with r at 0 it ends exactly on place, whatever the
    // angle.
    if (r != 0.0) {
        // Rounding can take the quotient a hair past 1, where acos has no value.
        a0 = std::acos(std::clamp(up / r, -1.0, 1.0)) * 180.0 / in_image_view_geometry::kPi;
        // acos covers only 0 to 180, the right half. A point straight to the left gives 90 and
        // becomes 270 here.
        if (dx < 0)
            a0 = 360.0 - a0;
    }
    double a = a0 + angle;
    while (a > 360.0)
        a -= 360.0;
    while (a < 0.0)
        a += 360.0;
    const double rad = a * in_image_view_geometry::kPi / 180.0;
    return PMPoint(place.X() + r * std::sin(rad), place.Y() - r * std::cos(rad));
}

PMRect InImageViewDataProvider::RotateRectCentre(const PMRect &rect, double angle, const PMPoint &place,
                                                 const PMPoint &ref) {
    if (angle == 0.0)
        return rect;
    const double w = rect.Width();
    const double h = rect.Height();
    // A rectangle 20 wide and 10 high, centred 10 to the right of ref, turned by 90 degrees about
    // the same point, ends centred 10 below it and is still 20 wide and 10 high.
    const PMPoint c = RotatePoint(PMPoint(rect.Left() + w / 2, rect.Top() + h / 2), angle, place, ref);
    return PMRect(c.X() - w / 2, c.Y() - h / 2, c.X() + w / 2, c.Y() + h / 2);
}

PMRect InImageViewDataProvider::GetImageRect(const PMRect &frame) {
    // The picture is centred at its fixed zoom and may reach past the frame: 600 pixels at 100 in
    // a frame 400 wide start 100 to the left of it. A zoom of 0 falls through to the fit.
    if (m_fit == 0 && m_zoom != 0.0) {
        const double w = m_zoom * m_dispWidth / 100;
        const double h = m_zoom * m_dispHeight / 100;
        const double left = frame.Left() + (frame.Width() - w) / 2;
        const double top = frame.Top() + (frame.Height() - h) / 2;
        return PMRect(left, top, left + w, top + h);
    }
    // Displayed pixels per view unit; the larger ratio decides the fit. A frame without extent
    // gets 1.0 in place of a division by zero.
    const double rx = std::fabs(frame.Width()) < kTolerance ? 1.0 : m_dispWidth / frame.Width();
    const double ry = std::fabs(frame.Height()) < kTolerance ? 1.0 : m_dispHeight / frame.Height();
    // The stored zoom is the one the fit shows (100 per displayed pixel a view unit), so that
    // GetZoom and the zoom marquee start from what the user sees.
    if (ry + kTolerance < rx) {
        // Width is the limit: a 400 by 200 picture in a 200 by 200 frame has ratios 2 and 1, so it
        // becomes 100 high, starts 50 down and stores a zoom of 50.
        const double height = m_dispHeight / rx;
        const double top = frame.Top() + (frame.Height() - height) / 2;
        m_zoom = 100.0 / rx;
        return PMRect(frame.Left(), top, frame.Right(), top + height);
    }
    if (ry - kTolerance > rx) {
        // Height is the limit: the picture fills the frame from top to bottom and is centred
        // across it.
        const double width = m_dispWidth / ry;
        const double left = frame.Left() + (frame.Width() - width) / 2;
        m_zoom = 100.0 / ry;
        return PMRect(left, frame.Top(), left + width, frame.Bottom());
    }
    // The ratios agree within the tolerance, so the picture fills the frame. An empty picture in a
    // frame with some extent also ends here, with both ratios 0.
    return frame;
}

void InImageViewDataProvider::GetImageScale(const PMRect &frame, double &sx, double &sy) {
    // In fit mode this call can also change m_zoom. For an empty picture the scales below are 1.0,
    // which avoids dividing by its zero size.
    const PMRect r = GetImageRect(frame);
    sx = std::fabs(m_dispWidth) < kTolerance ? 1.0 : (r.Right() - r.Left()) / m_dispWidth;
    sy = std::fabs(m_dispHeight) < kTolerance ? 1.0 : (r.Bottom() - r.Top()) / m_dispHeight;
}

PMPoint InImageViewDataProvider::AdjustPressPoint(const PMRect &frame, const PMPoint &p) const {
    if (m_fit != 0)
        return p;
    // Negative only when the picture is larger than the frame: 600 pixels at 100 in a width of 400
    // give -100, and a press at x 250 becomes 150. A smaller picture leaves the point alone.
    const double dx = (frame.Width() - m_zoom * m_dispWidth / 100) / 2;
    const double dy = (frame.Height() - m_zoom * m_dispHeight / 100) / 2;
    PMPoint out = p;
    if (dx < -kTolerance)
        out.X(out.X() + dx);
    if (dy < -kTolerance)
        out.Y(out.Y() + dy);
    return out;
}

// Its own inverse, so it serves both directions: in a source 400 wide, x 100 becomes 300 and 300
// becomes 100 again. It works on source sizes, before any turn.
PMPoint InImageViewDataProvider::MirrorPoint(const PMPoint &p) const {
    PMPoint out = p;
    if (m_mirror & kImageMirrorHorizontal)
        out.X(m_srcWidth - p.X());
    if (m_mirror & kImageMirrorVertical)
        out.Y(m_srcHeight - p.Y());
    return out;
}

ZTRealRect InImageViewDataProvider::MirrorRect(const ZTRealRect &r) const {
    ZTRealRect out = r;
    if (m_mirror & kImageMirrorHorizontal) {
        // Each new edge comes from the opposite old one, which keeps left below right: 50 to 150
        // in a width of 400 becomes 250 to 350.
        out.left = m_srcWidth - r.right;
        out.right = m_srcWidth - r.left;
    }
    if (m_mirror & kImageMirrorVertical) {
        out.top = m_srcHeight - r.bottom;
        out.bottom = m_srcHeight - r.top;
    }
    return out;
}

PMPoint InImageViewDataProvider::MirroredSourceToView(const PMRect &imageRect, double sx, double sy,
                                                      const PMPoint &p) const {
    // The turn is done in pixels and the scale applied afterwards. At angle 0 RotatePoint ignores
    // both centres, which fits because an unturned copy has the size of the source.
    const PMPoint d = RotatePoint(p, m_appliedAngle, DisplayedCentre(), SourceCentre());
    return PMPoint(imageRect.Left() + d.X() * sx, imageRect.Top() + d.Y() * sy);
}

PMPoint InImageViewDataProvider::ViewToMirroredSource(const PMRect &imageRect, double sx, double sy,
                                                      const PMPoint &v) const {
    // Undoes MirroredSourceToView in reverse order: scale first, then the turn with negated angle
    // and swapped centres. Neither scale may be 0. The result is still mirrored; MirrorPoint takes
    // it to the true source point.
    const PMPoint d((v.X() - imageRect.Left()) / sx, (v.Y() - imageRect.Top()) / sy);
    return RotatePoint(d, -m_appliedAngle, SourceCentre(), DisplayedCentre());
}

PMRect InImageViewDataProvider::FrameToViewRect(const PMRect &imageRect, double sx, double sy, const ZTRealRect &frame,
                                                PMPoint &centre) const {
    const double w = frame.right - frame.left;
    const double h = frame.bottom - frame.top;
    // Width and height are scaled but not turned: an 80 by 40 frame at scale 0.5 shows as 40 by
    // 20, even with the picture turned by 90 degrees.
    centre = MirroredSourceToView(imageRect, sx, sy, MirrorPoint(PMPoint(frame.left + w / 2, frame.top + h / 2)));
    return PMRect(centre.X() - (w / 2) * sx, centre.Y() - (h / 2) * sy, centre.X() + (w / 2) * sx,
                  centre.Y() + (h / 2) * sy);
}

int32_t InImageViewDataProvider::HitTestFrame(const PMRect &imageRect, double sx, double sy, const ZTRealRect &frame,
                                              const ZTRealPoint &proportions, int32_t key, const PMPoint &point,
                                              int32_t &handle) const {
    handle = 0;
    // A frame without area cannot be hit, not even by its handles.
    if (frame.right - frame.left == 0.0 || frame.bottom - frame.top == 0.0)
        return 0;
    PMPoint c;
    const PMRect r = FrameToViewRect(imageRect, sx, sy, frame, c);
    int32_t hit = in_image_view_geometry::Within(r.Left(), point.X(), r.Right()) &&
                          in_image_view_geometry::Within(r.Top(), point.Y(), r.Bottom())
                      ? 1
                      : 0;
    if (key == 0) {
        struct Handle {
            double x, y;
            int32_t edges;
            bool middle;
        };
        // The corners must stay ahead of the middles: the loop stops at the first middle handle
        // when proportions are fixed, and where handles overlap on a small frame the corner wins.
        const Handle handles[] = {
            {r.Left(), r.Top(), kFrameEdgeLeft | kFrameEdgeTop, false},
            {r.Right(), r.Top(), kFrameEdgeTop | kFrameEdgeRight, false},
            {r.Right(), r.Bottom(), kFrameEdgeRight | kFrameEdgeBottom, false},
            {r.Left(), r.Bottom(), kFrameEdgeLeft | kFrameEdgeBottom, false},
            {r.Left(), c.Y(), kFrameEdgeLeft, true},
            {c.X(), r.Top(), kFrameEdgeTop, true},
            {r.Right(), c.Y(), kFrameEdgeRight, true},
            {c.X(), r.Bottom(), kFrameEdgeBottom, true},
        };
        // Middle handles only where the proportions are free.
        const bool free = proportions.x == 0.0 || proportions.y == 0.0;
        for (const Handle &h : handles) {
            if (h.middle && !free)
                break;
            // Handles are tested in view units, so their reach does not change with the zoom: one
            // at x 100 takes points from 96 to 104.
            if (in_image_view_geometry::Within(h.x - kHandleReach, point.X(), h.x + kHandleReach) &&
                in_image_view_geometry::Within(h.y - kHandleReach, point.Y(), h.y + kHandleReach)) {
                handle = h.edges;
                break;
            }
        }
    }
    // Half of a handle's square lies outside the frame, so a point just beyond the edge can miss
    // the rectangle test and still count as a hit.
    if (handle != 0)
        hit = 1;
    return hit;
}
