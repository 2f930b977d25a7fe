/*
 * Keeps an image view's settings and passes them to the provider of its widget. Each setter stores
 * the value and raises its pending flag; the flag falls when a provider takes the value, either at
 * once while attached or later in Init. Regions live in three parallel vectors and are sent as a
 * whole, followed by the current region. Changes made in the widget come back through
 * HandleChange, which updates the stored values before the window is told.
 */
#include "host/ui/controls/IxImageViewImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealRectArr.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/ui/controls/InLoadResource.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "host/ui/imageview/IInImageViewDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxImageView.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

IxImageViewImpl::~IxImageViewImpl() {
    m_picture.Release();
    m_picture.Detach();
}

InterfacePtr<IInImageViewDataProvider> IxImageViewImpl::Provider() const {
    InterfacePtr<IControlView> widget = GetWidget();
    return InterfacePtr<IInImageViewDataProvider>(widget.get(), IInImageViewDataProvider::kDefaultIID);
}

InterfacePtr<IInImageViewDataProvider> IxImageViewImpl::Live() const {
    // Setters test this so that a value set before attachment waits for Init, even if a provider
    // could already be reached.
    return IsAttached() ? Provider() : InterfacePtr<IInImageViewDataProvider>();
}

int32_t IxImageViewImpl::Attach() {
    AddListener(inid::kProtocolImageView, GetWidgetId());
    return 0;
}

IxControl *IxImageViewImpl::GetControl() const {
    return m_owner;
}

void IxImageViewImpl::Init() {
    IxControlImpl::Init();
    InterfacePtr<IInImageViewDataProvider> p = Provider();
    if (!p)
        return;
    // Comes before the pushes, so that the reset cannot undo a value handed over below.
    p->Reset(true);
    if (m_picturePending)
        ApplyImage();
    if (m_modePending) {
        p->SetMode(m_mode);
        m_modePending = 0;
    }
    // Regions go before the current region, whose index refers to them.
    if (m_regionsPending)
        ApplyRegions();
    if (m_currentPending)
        ApplyCurrent();
    if (m_zoomPending) {
        p->SetZoom(m_zoom);
        m_zoomPending = 0;
    }
    if (m_rotationPending) {
        p->SetRotation(m_rotation);
        m_rotationPending = 0;
    }
    if (m_mirrorPending) {
        p->SetMirror(m_mirror);
        m_mirrorPending = 0;
    }
}

void IxImageViewImpl::ApplyImage() {
    InterfacePtr<IInImageViewDataProvider> p = Provider();
    if (!p)
        return;
    // A resource id takes precedence over the stored bitmap; with id 0 the bitmap is pushed as it
    // is.
    if (m_resourceId != 0) {
        ZTBitMapRef loaded;
        // A failed load leaves m_picture untouched and the provider is not called.
        if (InLoadResourceBitmap(m_resourceId, loaded) != 0 || loaded.IsEmpty()) {
            loaded.Release();
            return; // stays pending for the next Init
        }
        m_picture.Release();
        m_picture = loaded;
    }
    p->SetImage(m_picture);
    m_picturePending = 0;
}

void IxImageViewImpl::SetImageId(int32_t resourceId) {
    if (resourceId == m_resourceId)
        return;
    m_resourceId = resourceId;
    m_picturePending = 1;
    if (Live())
        ApplyImage();
}

void IxImageViewImpl::SetImage(const ZTBitMapRef &bitmap) {
    ZTBitMap *shared = bitmap.GetBitMap();
    // The same bitmap need not be attached again, but it is still pushed below.
    if (shared != m_picture.GetBitMap()) {
        ZTBitMapRef next;
        next.Attach(shared);
        m_picture.Release();
        m_picture = next;
    }
    // Cleared before ApplyImage runs, which would otherwise load the old resource over the bitmap
    // just given.
    m_resourceId = 0;
    m_picturePending = 1;
    if (Live())
        ApplyImage();
}

void IxImageViewImpl::SetMode(int16_t mode) {
    m_mode = mode;
    // Raised first and lowered only when a provider took the value, so without one the mode waits
    // for Init. Zoom, rotation and mirror work the same way.
    m_modePending = 1;
    if (InterfacePtr<IInImageViewDataProvider> p = Live()) {
        p->SetMode(mode);
        m_modePending = 0;
    }
}

void IxImageViewImpl::MarkRegions() {
    m_regionsPending = 1;
    // With no current region there is nothing to restore. RemoveRegion raises the flag itself when
    // it changes the current region to -1.
    if (m_current != -1)
        m_currentPending = 1;
    if (Live()) {
        ApplyRegions();
        if (m_currentPending)
            ApplyCurrent();
    }
}

void IxImageViewImpl::ApplyRegions() {
    InterfacePtr<IInImageViewDataProvider> p = Provider();
    if (!p)
        return;
    // The provider gets complete arrays, not changes; after the last region is removed, empty ones
    // are sent.
    ZTRealRectArr rects;
    ZTRealPointArr proportions;
    ZTKeyArr keys;
    for (size_t i = 0; i < m_rects.size(); ++i) {
        if (rects.Add(m_rects[i]) != 0 || proportions.Add(m_proportions[i]) != 0 || keys.Add(m_keys[i]) != 0)
            return; // out of memory: stays pending
    }
    // 0 means success; any other result keeps the regions pending.
    if (p->SetFrames(rects, proportions, keys) == 0)
        m_regionsPending = 0;
}

void IxImageViewImpl::ApplyCurrent() {
    if (InterfacePtr<IInImageViewDataProvider> p = Provider()) {
        p->SelectFrame(m_current);
        m_currentPending = 0;
    }
}

void IxImageViewImpl::AddRegion(const ZTRealRect &rect, const ZTRealPoint &proportions, int32_t key) {
    // The three vectors share one index, so every insertion or removal must touch all of them.
    m_rects.push_back(rect);
    m_proportions.push_back(proportions);
    m_keys.push_back(key);
    MarkRegions();
}

ZTRealRect IxImageViewImpl::GetRegionRect(int32_t index) const {
    // An index out of range gives a default rectangle instead of failing.
    return index >= 0 && index < GetRegionCount() ? m_rects[static_cast<size_t>(index)] : ZTRealRect();
}

void IxImageViewImpl::SetRegion(int32_t index, const ZTRealRect *rect, const ZTRealPoint *proportions, int32_t key) {
    if (index < 0 || index >= GetRegionCount())
        return;
    const size_t i = static_cast<size_t>(index);
    if (rect)
        m_rects[i] = *rect;
    if (proportions) {
        // Runs after the new rectangle is stored, so the proportions are applied to that one. The
        // key changes only together with the proportions; with null proportions the argument is
        // ignored.
        IxImageView::FitToProportions(m_rects[i], *proportions);
        m_proportions[i] = *proportions;
        m_keys[i] = key;
    }
    MarkRegions();
}

void IxImageViewImpl::RemoveRegion(int32_t index) {
    if (index < 0 || index >= GetRegionCount())
        return;
    const auto at = static_cast<std::ptrdiff_t>(index);
    m_rects.erase(m_rects.begin() + at);
    m_proportions.erase(m_proportions.begin() + at);
    m_keys.erase(m_keys.begin() + at);
    // With region 3 current, removing 1 makes the current index 2, removing 3 makes it -1, and
    // removing 4 leaves it alone.
    if (index == m_current) {
        m_current = -1;
        m_currentPending = 1;
    } else if (index < m_current) {
        --m_current; // the same region, one place down
    }
    MarkRegions();
    if (m_currentPending && Live())
        ApplyCurrent();
}

void IxImageViewImpl::SetCurrentRegion(int32_t index) {
    // -1 is allowed and means no region; with three regions the range is -1 to 2.
    if (index == m_current || index >= GetRegionCount() || index < -1)
        return;
    m_current = index;
    m_currentPending = 1;
    if (Live())
        ApplyCurrent();
}

void IxImageViewImpl::SetZoom(double percent) {
    m_zoom = percent;
    m_zoomPending = 1;
    if (InterfacePtr<IInImageViewDataProvider> p = Live()) {
        p->SetZoom(percent);
        m_zoomPending = 0;
    }
}

void IxImageViewImpl::SetRotation(double degrees) {
    m_rotation = degrees;
    m_rotationPending = 1;
    if (InterfacePtr<IInImageViewDataProvider> p = Live()) {
        p->SetRotation(degrees);
        m_rotationPending = 0;
    }
}

void IxImageViewImpl::SetMirror(int16_t flags) {
    m_mirror = flags;
    m_mirrorPending = 1;
    if (InterfacePtr<IInImageViewDataProvider> p = Live()) {
        p->SetMirror(flags);
        m_mirrorPending = 0;
    }
}

void IxImageViewImpl::SetFrameVisible(int32_t visible) {
    // Asks for the provider directly, without the attached test that the other setters make.
    if (InterfacePtr<IInImageViewDataProvider> p = Provider())
        p->SetDrawBorder(visible);
}

int32_t IxImageViewImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() != inid::kProtocolImageView)
        return 0;
    InterfacePtr<IInImageViewDataProvider> p = Provider();
    if (!p)
        return 0;
    int32_t event = 0;
    switch (param.GetChangeId()) {
    case inid::kMessageImageViewRegionChanged: {
        const int32_t i = p->GetSelectedFrame();
        // The rectangle changed in the widget is copied back without raising a pending flag, so it
        // is not sent to the provider again. An index outside the stored regions is skipped, yet
        // the window still gets event 1.
        if (i >= 0 && i < GetRegionCount())
            m_rects[static_cast<size_t>(i)] = p->GetCurrentFrame();
        event = 1;
        break;
    }
    case inid::kMessageImageViewSelectionChanged:
        // Assigned directly, since SetCurrentRegion would send the selection back to the provider
        // it came from.
        m_current = p->GetSelectedFrame();
        event = 2;
        break;
    case inid::kMessageImageViewRotationChanged:
        m_rotation = p->GetRotation();
        event = 3;
        break;
    case inid::kMessageImageViewZoomChanged:
        m_zoom = p->GetZoom();
        event = 4;
        break;
    default:
        return 0;
    }
    // Sent last, so a handler that asks for the region, rotation or zoom already sees the new
    // value.
    NotifyWindow(GetWidgetId(), event);
    return 1;
}
