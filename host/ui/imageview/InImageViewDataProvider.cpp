/*
 * Keeps a source bitmap and builds from it the copy that is shown, mirrored and then turned.
 * Picture, mirror and rotation changes all start again from the source, so repeated turns do not
 * pile up losses. SetImage first resets the view and then sets sizes, pivot and handle in that
 * order, because each step reads the one before. Crop frames lie in three parallel arrays, and
 * m_selected is the index into all of them. Picture, zoom and rotation changes end in Relayout,
 * while mode, mirror and frame changes only invalidate the area.
 */
#include "host/ui/imageview/InImageViewDataProvider.h"

#include <cmath>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/sdk/AcquireModalCursor.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_image_view_data_provider {

constexpr int32_t kDepth = 9999;
constexpr double kRadians = 3.141592653589793 / 180.0;

// Whole degrees clockwise for the bitmap. The angle comes into [0, 360) first: cut straight to an
// unsigned number a negative angle would turn the picture the wrong way round.
int32_t BitmapDegrees(double angle) {
    // fmod keeps the sign of the angle, hence the correction below: 450 gives 90, and -90 stays
    // -90 until 360 is added and makes it 270.
    double a = std::fmod(angle, 360.0);
    if (a < 0)
        a += 360.0;
    // The fraction is cut off, not rounded: 359.9 gives 359.
    return static_cast<int32_t>(static_cast<uint16_t>(std::trunc(a)));
}

} // namespace in_image_view_data_provider

InImageViewDataProvider::InImageViewDataProvider(IPMUnknown *boss) : CPMUnknown<IInImageViewDataProvider>(boss) {}

InImageViewDataProvider::~InImageViewDataProvider() {
    // Release comes before Detach, as in RebuildDisplayed, while the reference still holds the
    // bitmap to give up.
    m_displayed.Release();
    m_displayed.Detach();
    m_source.Release();
    m_source.Detach();
}

// Null when the boss has no panel data, so a caller has to test the result before using it as a
// view.
IControlView *InImageViewDataProvider::FindChild(WidgetID id) {
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    return panel ? panel->FindWidget(id, in_image_view_data_provider::kDepth) : nullptr;
}

int32_t InImageViewDataProvider::GetScrollRows(int32_t &first, int32_t &bound) {
    // Both outputs are set although the answer is 0, so a caller does not go on with values left
    // from before.
    first = 0;
    bound = 0;
    return 0;
}

int32_t InImageViewDataProvider::GetScrollColumns(int32_t &first, int32_t &bound) {
    first = 0;
    bound = 0;
    return 0;
}

int32_t InImageViewDataProvider::GetAreaState() {
    InterfacePtr<IInCustomCtrlDataProvider> area(FindChild(inid::kWidgetDrawingArea),
                                                 IInCustomCtrlDataProvider::kDefaultIID);
    return area ? area->GetAreaState() : 1;
}

void InImageViewDataProvider::SetAreaState(int32_t state) {
    InterfacePtr<IInCustomCtrlDataProvider> area(FindChild(inid::kWidgetDrawingArea),
                                                 IInCustomCtrlDataProvider::kDefaultIID);
    // Without a provider in the drawing area the state is dropped, and GetAreaState goes on
    // answering 1.
    if (area)
        area->SetAreaState(state);
}

// Touches neither m_mirror, the angles nor the stored sizes. Callers pass the new value together
// with the current other one, so a turn keeps the mirroring and a mirroring keeps the turn, and
// they store the new value themselves.
void InImageViewDataProvider::RebuildDisplayed(int16_t flags, double angle) {
    auto *bitmap = new ZTBitMap;
    if (!bitmap)
        return;
    ZTDiscard(BitmapCopyFromRef(&m_source, bitmap), "a source not copied shows an empty image");
    m_displayed.Release();
    m_displayed.Detach();
    m_displayed.Attach(bitmap);
    // Mirroring comes before the turn, the order in which MirrorPoint and MirroredSourceToView map
    // points. Swapped, a horizontal mirror at 90 degrees would look like a vertical one, and
    // frames would no longer lie over their pixels.
    if (flags & kImageMirrorHorizontal)
        ZTDiscard(BitmapMirror(&m_displayed, 0), "an image not mirrored is shown as it is");
    if (flags & kImageMirrorVertical)
        ZTDiscard(BitmapMirror(&m_displayed, 1), "an image not mirrored is shown as it is");
    if (angle != 0.0) {
        // An angle such as 0.4 or 360 comes to 0 whole degrees and leaves the copy unturned.
        if (const int32_t degrees = in_image_view_data_provider::BitmapDegrees(angle))
            ZTDiscard(BitmapRotate(&m_displayed, degrees, 0), "an image not rotated is shown as it is");
    }
}

// Needed after a rebuild that can change the size: 400 by 300 turned by 90 degrees becomes 300 by
// 400. An empty bitmap gives 0 by 0.
void InImageViewDataProvider::ReadDisplayedSize() {
    int32_t w = 0, h = 0;
    if (!m_displayed.IsEmpty())
        m_displayed.GetSize(w, h);
    m_dispWidth = w;
    m_dispHeight = h;
}

// Angle 0 puts the handle straight above the pivot, since y grows downwards. With the pivot at
// (200, 150) and radius 100 that is (200, 50); 90 degrees gives (300, 150).
void InImageViewDataProvider::PlaceHandle() {
    const double a = m_rotationAngle * in_image_view_data_provider::kRadians;
    m_handle = PMPoint(m_pivot.X() + std::sin(a) * m_handleRadius, m_pivot.Y() - std::cos(a) * m_handleRadius);
}

void InImageViewDataProvider::Reset(bool onlyWhenEmpty) {
    if (!onlyWhenEmpty || m_displayed.IsEmpty()) {
        m_contentHeight = m_contentWidth = 0.0;
        m_dispHeight = m_dispWidth = 0.0;
        m_srcHeight = m_srcWidth = 0.0;
        m_mode = kImageViewModeNone;
        m_selected = -1;
        m_dragState = 0;
        m_zoom = 0.0;
        m_fit = 1;
        m_rotationAngle = m_appliedAngle = 0.0;
        m_handleRadius = 100.0;
        m_handle = m_pivot = PMPoint();
        m_mirror = 0;
        m_currentProportions = ZTRealPoint();
        m_currentKey = 0;
    }
    // Runs even when the view is kept, so a cursor held for a gesture is given back in both cases.
    ReleaseModalCursor();
}

ZTBitMapRef &InImageViewDataProvider::GetDisplayedBitmap(ZTBitMapRef &out) {
    out.Attach(m_displayed.GetBitMap());
    return out;
}

void InImageViewDataProvider::SetImage(const ZTBitMapRef &bitmap) {
    // Has to come first: it clears the sizes, pivot and handle set below, and brings mirror and
    // angle to the 0 that RebuildDisplayed is then given.
    Reset(false);
    // When the caller passes m_source itself there is nothing to swap, and only the displayed copy
    // is rebuilt.
    if (&bitmap != &m_source) {
        // Counted before the old one goes, in case both are the same bitmap.
        ZTBitMap *incoming = bitmap.GetBitMap();
        ZTBitMapRef old = m_source;
        m_source.Detach();
        m_source.Attach(incoming);
        old.Release();
    }
    RebuildDisplayed(0, 0.0);
    ReadDisplayedSize();
    int32_t w = 0, h = 0;
    if (!m_source.IsEmpty())
        m_source.GetSize(w, h);
    m_srcWidth = w;
    m_srcHeight = h;
    // Set before PlaceHandle, which measures from the pivot.
    m_pivot = PMPoint(m_dispWidth / 2, m_dispHeight / 2);
    PlaceHandle();

    InterfacePtr<IControlView> own(this, IControlView::kDefaultIID);
    if (IControlView *area = FindChild(inid::kWidgetDrawingArea); area && own) {
        // The drawing area is linked to this provider only while there is a picture; an empty one
        // sets the link to the invalid interface.
        InterfacePtr<IInCustomCtrlDataProvider> link(area, IInCustomCtrlDataProvider::kDefaultIID);
        if (link)
            link->SetProviderLink(m_displayed.IsEmpty() ? kInvalidInterfaceID : IInImageViewDataProvider::kDefaultIID);
        own->Invalidate();
    }
    Relayout();
}

void InImageViewDataProvider::SetMode(int16_t mode) {
    if (mode == m_mode)
        return;
    m_mode = mode;
    if (mode == kImageViewModeDrawFrames || mode == kImageViewModeEditFrames) {
        // Without a selected frame the frame being drawn or edited stays.
        if (m_selected >= 0 && m_selected < m_frames.GetCount()) {
            const ZTRealRect &f = m_frames[m_selected];
            m_currentFrame = PMRect(f.left, f.top, f.right, f.bottom);
        }
    } else if (mode == kImageViewModeRotate) {
        // Rotate mode leaves m_currentFrame alone; modes other than this and the two frame modes
        // clear it.
        PlaceHandle();
    } else {
        m_currentFrame = PMRect();
    }
    InvalidateArea();
}

ZTRealRect InImageViewDataProvider::GetCurrentFrame() {
    return ZTRealRect(m_currentFrame.Left(), m_currentFrame.Top(), m_currentFrame.Right(), m_currentFrame.Bottom());
}

int32_t InImageViewDataProvider::GetFrames(ZTRealRectArr &out) {
    return out.CopyFrom(m_frames);
}

int32_t InImageViewDataProvider::SetFrames(const ZTRealRectArr &frames, const ZTRealPointArr &proportions,
                                           const ZTKeyArr &keys) {
    // Every frame reads its proportions and key at its own index.
    if (proportions.GetCount() != frames.GetCount() || keys.GetCount() != frames.GetCount())
        return ZTErr::DAT_INVAL;
    int32_t err = m_frames.CopyFrom(frames);
    if (!err)
        err = m_proportions.CopyFrom(proportions);
    if (!err)
        err = m_keys.CopyFrom(keys);
    if (err) {
        // Never left half copied: the arrays stay parallel.
        m_frames.SetSize(0);
        m_proportions.SetSize(0);
        (void)m_keys.CopyFrom(ZTKeyArr());
    }
    // Done on success and failure alike, because the old index need not name the same frame, or
    // any frame, in the new arrays.
    m_currentFrame = PMRect();
    m_selected = -1;
    InvalidateArea();
    return err;
}

void InImageViewDataProvider::SelectFrame(int32_t index) {
    // -1 deselects; any other index must name a frame, or the arrays would be read outside.
    if (index == m_selected || index < -1 || index >= m_frames.GetCount())
        return;
    // In other modes only the index is stored, and SetMode takes the rectangle over when a frame
    // mode begins. Deselecting leaves the current frame as it was.
    if ((m_mode == kImageViewModeDrawFrames || m_mode == kImageViewModeEditFrames) && index >= 0) {
        const ZTRealRect &f = m_frames[index];
        m_currentFrame = PMRect(f.left, f.top, f.right, f.bottom);
        m_currentProportions = m_proportions[index];
        m_currentKey = m_keys.GetAt(index);
    }
    m_selected = index;
    InvalidateArea();
}

void InImageViewDataProvider::SetZoom(double percent) {
    const double x = std::clamp(percent, 0.0, 1000.0);
    // While fitting, m_zoom holds the zoom the fit gave. Asking for exactly that value, say 50,
    // must still end the fit, so equal numbers alone are no reason to stop.
    if (x != m_zoom || m_fit != 0) {
        m_zoom = x;
        // Zero means fit, and so does anything below it after the clamp: -5 becomes 0 and switches
        // the fit on, 1500 becomes 1000 and switches it off.
        m_fit = x == 0.0 ? 1 : 0;
        Relayout();
    }
}

void InImageViewDataProvider::SetRotation(double degrees) {
    if (degrees == m_rotationAngle)
        return;
    RebuildDisplayed(m_mirror, degrees);
    ReadDisplayedSize();
    m_rotationAngle = m_appliedAngle = degrees;
    // Reads m_rotationAngle, so it has to follow the assignment above.
    PlaceHandle();
    Relayout();
}

void InImageViewDataProvider::SetMirror(int16_t flags) {
    if (flags == m_mirror)
        return;
    RebuildDisplayed(flags, m_rotationAngle);
    m_mirror = flags;
    // Mirroring keeps the bitmap's size, so neither the sizes nor the layout need renewing.
    InvalidateArea();
}

void InImageViewDataProvider::SetModalCursor(const CursorSpec &cursor) {
    // The old cursor is given back before a new one is acquired; if the service is then missing,
    // none is held.
    ReleaseModalCursor();
    InterfacePtr<ICursorDisplay> service(GetExecutionContextSession(), ICursorDisplay::kDefaultIID);
    if (!service)
        return;
    m_modalCursor = std::make_unique<AcquireModalCursor>(service.get(), 3);
    m_modalCursor->ChangeCursor(cursor);
}

void InImageViewDataProvider::ReleaseModalCursor() {
    // Does nothing when no cursor is held, so it may be called at any time.
    m_modalCursor.reset();
}
