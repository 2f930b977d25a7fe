// The image view's data provider: one picture, mirrored and turned by any angle, fitted into the
// control or zoomed, with axis-parallel crop frames over it. Drawing and the mouse tools place
// pixels, frames, the pivot and handles through the one geometry below, so they always agree.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/ui/imageview/InImageViewTypes.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMRect.h"

class InImageViewDataProvider {
public:
    static constexpr double kTolerance = 1e-8;
    // Half the side of a frame handle's square, view units.
    static constexpr double kHandleReach = 4.0;

    InImageViewDataProvider() = default;

    double GetZoom() const { return m_zoom; }
    double GetRotation() const { return m_rotationAngle; }
    int16_t GetMirror() const { return m_mirror; }

    // Turns p about ref clockwise by angle degrees and expresses the result about place. An angle
    // of exactly 0 gives p itself, not moved to place.
    static PMPoint RotatePoint(const PMPoint &p, double angle, const PMPoint &place, const PMPoint &ref);
    // The rectangle with only its centre turned; width and height stay.
    static PMRect RotateRectCentre(const PMRect &rect, double angle, const PMPoint &place, const PMPoint &ref);

    // The view rectangle the displayed bitmap takes in the frame. In fit mode it also stores the
    // zoom the fit gives, which is what GetZoom reports while fitting.
    PMRect GetImageRect(const PMRect &frame);
    // View units per displayed pixel.
    void GetImageScale(const PMRect &frame, double &sx, double &sy);
    // A zoomed picture larger than the frame is drawn from an offset the press point must follow.
    PMPoint AdjustPressPoint(const PMRect &frame, const PMPoint &p) const;

    // Source point mirrored by the mirror flags; the rectangle with its edges swapped likewise.
    PMPoint MirrorPoint(const PMPoint &p) const;
    ZTRealRect MirrorRect(const ZTRealRect &r) const;
    // Mirrored source to view and back, through the displayed bitmap.
    PMPoint MirroredSourceToView(const PMRect &imageRect, double sx, double sy, const PMPoint &p) const;
    PMPoint ViewToMirroredSource(const PMRect &imageRect, double sx, double sy, const PMPoint &v) const;
    // A crop frame (source pixels) on screen: only its centre follows the picture; centre gets the
    // mapped centre.
    PMRect FrameToViewRect(const PMRect &imageRect, double sx, double sy, const ZTRealRect &frame,
                           PMPoint &centre) const;
    // 1 when the point lies in the frame or on one of its handles; handle gets the edges the hit
    // handle moves (kFrameEdge...), 0 for none. Keyed frames have no handles.
    int32_t HitTestFrame(const PMRect &imageRect, double sx, double sy, const ZTRealRect &frame,
                         const ZTRealPoint &proportions, int32_t key, const PMPoint &point, int32_t &handle) const;

private:
    friend struct InImageViewDataProviderProbe;

    PMPoint SourceCentre() const { return PMPoint(m_srcWidth / 2, m_srcHeight / 2); }
    PMPoint DisplayedCentre() const { return PMPoint(m_dispWidth / 2, m_dispHeight / 2); }

    double m_dispHeight = 0.0;
    double m_dispWidth = 0.0;
    double m_srcHeight = 0.0;
    double m_srcWidth = 0.0;
    double m_zoom = 0.0;
    int32_t m_fit = 1;
    double m_rotationAngle = 0.0;
    double m_appliedAngle = 0.0;
    int16_t m_mirror = 0;
};
