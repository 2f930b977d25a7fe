/*
 * Drives a picture view in the host widget: the picture, its zoom, rotation and mirroring, and a
 * numbered set of regions. The host holds all of this state; the control adds index checks, the
 * fitting of rectangles to proportions and the replacement of the whole region set. Region numbers
 * shift as regions are removed, so the order of removal matters.
 */
#include "ix/window/IxImageView.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealRectArr.h"

IxImageView::IxImageView(IxWindow *window, int32_t widgetId)
    : IxControl(window, widgetId, -1, -1), m_impl(CreateImpl(this, kIxImageView)) {}

IxImageView::~IxImageView() {
    DestroyImpl(m_impl);
}

void IxImageView::FitToProportions(ZTRealRect &rect, const ZTRealPoint &proportions) {
    const double pw = proportions.x, ph = proportions.y;
    // A zero on either side means free proportions, and the check also keeps the divisions below
    // from dividing by zero.
    if (pw == 0 || ph == 0)
        return;
    // The shorter side is kept and the other computed from it: 100 wide by 200 high at 2:1 becomes
    // 100 by 50. The computed side can also grow: 200 by 100 at 3:1 becomes 300 by 100. A square
    // keeps its height.
    if (rect.bottom - rect.top > rect.right - rect.left)
        rect.bottom = rect.top + (rect.right - rect.left) * ph / pw;
    else
        rect.right = rect.left + (rect.bottom - rect.top) * pw / ph;
}

void IxImageView::SetImageId(int32_t resourceId) {
    if (m_impl && Host().setImageId)
        Host().setImageId(m_impl, resourceId);
}

void IxImageView::SetImage(const ZTBitMapRef &bitmap) {
    if (m_impl && Host().setImage)
        Host().setImage(m_impl, bitmap);
}

void IxImageView::SetMode(int16_t mode) {
    if (m_impl && Host().setViewMode)
        Host().setViewMode(m_impl, mode);
}

void IxImageView::AddRegion(const ZTRealRect &rect) {
    AddRegionEx(rect, ZTRealPoint(), 0);
}

void IxImageView::AddRegionEx(const ZTRealRect &rect, const ZTRealPoint &proportions, int32_t key) {
    if (m_impl && Host().addRegion)
        Host().addRegion(m_impl, rect, proportions, key);
}

ZTRealRect IxImageView::GetRegionRect(int32_t index) const {
    return m_impl && Host().getRegionRect ? Host().getRegionRect(m_impl, index) : ZTRealRect();
}

void IxImageView::SetRegionRect(int32_t index, const ZTRealRect &rect) {
    // Hands over no proportions and key 0, and the rectangle is not fitted; SetRegionAspect is the
    // call that sends all three.
    if (m_impl && Host().setRegion)
        Host().setRegion(m_impl, index, &rect, nullptr, 0);
}

void IxImageView::SetRegionAspect(int32_t index, const ZTRealPoint &proportions, int32_t key) {
    if (!m_impl || !Host().setRegion)
        return;
    // The region's present rectangle is the starting point, so its top left corner stays while the
    // new proportions reshape it.
    ZTRealRect rect = GetRegionRect(index);
    FitToProportions(rect, proportions);
    Host().setRegion(m_impl, index, &rect, &proportions, key);
}

void IxImageView::RemoveRegion(int32_t index) {
    if (m_impl && Host().removeRegion)
        Host().removeRegion(m_impl, index);
}

void IxImageView::SetRegions(const ZTRealRectArr &rects, const ZTRealPointArr &proportions, const ZTKeyArr &keys) {
    // Without both routines the old regions could not be cleared and the new ones would be added
    // to them, so nothing is done.
    if (!m_impl || !Host().removeRegion || !Host().getRegionCount)
        return;
    // Runs from the last region down, so that a removal does not renumber the ones still to be
    // removed.
    for (int32_t i = Host().getRegionCount(m_impl) - 1; i >= 0; --i)
        Host().removeRegion(m_impl, i);
    const int32_t n = rects.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        ZTRealRect rect = rects[i];
        // The proportions may be fewer than the rectangles; the remaining regions get a default
        // point, as in AddRegion.
        const ZTRealPoint p = i < proportions.GetCount() ? proportions[i] : ZTRealPoint();
        FitToProportions(rect, p);
        AddRegionEx(rect, p, keys.GetAt(i));
    }
    // Goes to the host directly, because SetCurrentRegion ignores negative indexes and could not
    // clear the current region.
    if (Host().setCurrentRegion)
        Host().setCurrentRegion(m_impl, -1);
}

int32_t IxImageView::GetCurrentRegion() const {
    return m_impl && Host().getCurrentRegion ? Host().getCurrentRegion(m_impl) : -1;
}

void IxImageView::SetCurrentRegion(int32_t index) {
    if (!m_impl || !Host().setCurrentRegion || !Host().getRegionCount)
        return;
    if (index == GetCurrentRegion() || index < 0 || index >= Host().getRegionCount(m_impl))
        return;
    Host().setCurrentRegion(m_impl, index);
}

double IxImageView::GetZoom() const {
    // One pair of host routines serves four values by number: 0 zoom, 1 rotation, 2 mirror flags,
    // 3 frame visibility. Getter and setter have to use the same number.
    return m_impl && Host().getViewValue ? Host().getViewValue(m_impl, 0) : 0;
}

void IxImageView::SetZoom(double percent) {
    if (m_impl && Host().setViewValue)
        Host().setViewValue(m_impl, 0, percent);
}

double IxImageView::GetRotation() const {
    return m_impl && Host().getViewValue ? Host().getViewValue(m_impl, 1) : 0;
}

void IxImageView::SetRotation(double degrees) {
    if (m_impl && Host().setViewValue)
        Host().setViewValue(m_impl, 1, degrees);
}

int16_t IxImageView::GetMirror() const {
    return m_impl && Host().getViewValue ? int16_t(Host().getViewValue(m_impl, 2)) : 0;
}

void IxImageView::SetMirror(int16_t flags) {
    if (m_impl && Host().setViewValue)
        Host().setViewValue(m_impl, 2, flags);
}

void IxImageView::SetFrameVisible(int32_t visible) {
    if (m_impl && Host().setViewValue)
        Host().setViewValue(m_impl, 3, visible);
}
