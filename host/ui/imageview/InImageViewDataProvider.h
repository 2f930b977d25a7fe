// The image view's data provider: one picture, mirrored and turned by any angle, fitted into the
// control or zoomed, with axis-parallel crop frames over it. Drawing and the mouse tools place
// pixels, frames, the pivot and handles through the one geometry below, so they always agree.
#pragma once

#include <cstdint>
#include <memory>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealRectArr.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/ui/imageview/IInImageViewDataProvider.h"
#include "host/ui/imageview/InImageViewTypes.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CursorSpec.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMRect.h"

class AcquireModalCursor;
class ICounterControlData;
class IControlView;

class InImageViewDataProvider : public CPMUnknown<IInImageViewDataProvider> {
public:
    static constexpr double kTolerance = 1e-8;
    // Half the side of a frame handle's square, view units.
    static constexpr double kHandleReach = 4.0;

    explicit InImageViewDataProvider(IPMUnknown *boss);
    ~InImageViewDataProvider() override;

    int32_t GetRowCount() override { return 1; }
    int32_t GetColumnCount() override { return 1; }
    int32_t IsAttached() override { return m_attached; }
    void SetAttached(int32_t flag) override { m_attached = flag; }
    double GetColumnsWidth(int32_t, int32_t) override { return m_contentWidth; }
    double GetRowsHeight(int32_t, int32_t) override { return m_contentHeight; }
    double GetRowHeight(int32_t) override { return m_contentHeight; }
    double GetColumnWidth(int32_t) override { return m_contentWidth; }
    int32_t GetScrollRows(int32_t &first, int32_t &bound) override;
    int32_t GetScrollColumns(int32_t &first, int32_t &bound) override;
    double GetScrollX() override;
    double GetScrollY() override;
    double GetScrollBarSize() override { return 15.0; }
    // The mouse tools of the frame and rotate modes.
    int16_t OnLButtonDown(IEvent *e, int32_t row, int32_t column, const PMRect &frame, const PMPoint &point,
                          int32_t part) override;
    int16_t OnLButtonUp(IEvent *e, int32_t row, int32_t column, const PMRect &frame, const PMPoint &point,
                        int32_t part) override;
    int16_t OnMouseDrag(IEvent *e, int32_t row, int32_t column, const PMRect &frame, const PMPoint &point,
                        int32_t part) override;
    // Kept by the drawing area's provider; 1 when it has none.
    int32_t GetAreaState() override;
    void SetAreaState(int32_t state) override;
    void DrawCell(InCustomGraphicsPort &port, int32_t row, int32_t column, const PMRect &cell,
                  const PMRect &visible) override;
    void DrawColumnBackground(InCustomGraphicsPort &, int32_t, const PMRect &) override {}
    int32_t HasFeedback() override { return 0; }
    void DrawFeedback(InCustomGraphicsPort &, const PMRect &) override {}
    void Relayout() override;
    void Layout(const PMRect &frame) override;

    void Reset(bool onlyWhenEmpty) override;
    ZTBitMapRef &GetDisplayedBitmap(ZTBitMapRef &out) override;
    void SetImage(const ZTBitMapRef &bitmap) override;
    void SetMode(int16_t mode) override;
    int16_t GetMode() const override { return m_mode; }
    ZTRealRect GetCurrentFrame() override;
    [[nodiscard]] int32_t GetFrames(ZTRealRectArr &out) override;
    [[nodiscard]] int32_t SetFrames(const ZTRealRectArr &frames, const ZTRealPointArr &proportions,
                                    const ZTKeyArr &keys) override;
    int32_t GetSelectedFrame() override { return m_selected; }
    void SelectFrame(int32_t index) override;
    double GetZoom() override { return m_zoom; }
    void SetZoom(double percent) override;
    double GetRotation() override { return m_rotationAngle; }
    void SetRotation(double degrees) override;
    int16_t GetMirror() override { return m_mirror; }
    void SetMirror(int16_t flags) override;

    // The bars' values, limited to their ranges; a bar that is missing does nothing.
    virtual void SetHorizontalScrollPosition(int32_t value);
    // Moves by the whole part of delta; the distance moved, old minus new, or 0.
    virtual double ScrollHorizontallyBy(double delta);
    virtual void SetVerticalScrollPosition(int32_t value);
    virtual double ScrollVerticallyBy(double delta);

    // Held for a zoom gesture; releasing gives the previous cursor back.
    void SetModalCursor(const CursorSpec &cursor);
    void ReleaseModalCursor();

    int16_t GetDragState() const { return m_dragState; }
    PMPoint GetPivot() const { return m_pivot; }
    PMPoint GetHandle() const { return m_handle; }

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

    IControlView *FindChild(WidgetID id);
    // A fresh copy of the source, mirrored by flags and turned by angle.
    void RebuildDisplayed(int16_t flags, double angle);
    void ReadDisplayedSize();
    void PlaceHandle();
    void SetBarPosition(WidgetID bar, int32_t value);
    void Notify(ClassID change);
    void PressFrames(const PMRect &frame, const PMPoint &point);
    void PressRotate(const PMRect &frame, const PMPoint &point);
    void TrackFrames(const PMRect &frame, const PMPoint &point);
    void ReleaseFrames();
    void ReleaseRotate();
    void PressZoom(const PMRect &frame, const PMPoint &point, bool zoomOut);
    void ReleaseZoom(const PMRect &frame, bool zoomOut);
    double ScrollBarBy(WidgetID bar, double delta);

    PMPoint SourceCentre() const { return PMPoint(m_srcWidth / 2, m_srcHeight / 2); }
    PMPoint DisplayedCentre() const { return PMPoint(m_dispWidth / 2, m_dispHeight / 2); }

    ZTBitMapRef m_displayed;
    ZTBitMapRef m_source;
    double m_dispHeight = 0.0;
    double m_dispWidth = 0.0;
    double m_srcHeight = 0.0;
    double m_srcWidth = 0.0;
    double m_contentHeight = 0.0;
    double m_contentWidth = 0.0;
    int32_t m_attached = 0;
    int16_t m_mode = kImageViewModeNone;
    PMRect m_currentFrame;
    ZTRealPoint m_currentProportions;
    int32_t m_currentKey = 0;
    ZTRealRectArr m_frames;
    ZTRealPointArr m_proportions;
    ZTKeyArr m_keys;
    int32_t m_selected = -1;
    int16_t m_dragState = 0;
    PMPoint m_lastPoint;
    double m_zoom = 0.0;
    int32_t m_fit = 1;
    double m_rotationAngle = 0.0;
    double m_appliedAngle = 0.0;
    double m_handleRadius = 100.0;
    PMPoint m_pivot;
    PMPoint m_handle;
    int16_t m_mirror = 0;
    std::unique_ptr<AcquireModalCursor> m_modalCursor;
};
