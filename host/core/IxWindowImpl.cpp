#include "host/core/IxWindowImpl.h"

#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMRect.h"

#include <cmath>

int32_t IxWindowImpl::BuildContextMenu(int32_t widgetId, IxContextMenu &menu) {
    IxWindow *owner = GetOwner();
    return owner ? owner->BuildContextMenu(widgetId, menu) : 0;
}

void IxWindowImpl::OnContextMenuItem(int32_t widgetId, int32_t itemIndex, const ZTKeyArr &itemIds) {
    IxWindow *owner = GetOwner();
    if (owner && itemIndex >= 0 && itemIndex < itemIds.GetCount())
        owner->OnContextMenuItem(widgetId, itemIds.GetAt(itemIndex));
}

void IxWindowImpl::RefreshControls() {
    IxWindow *owner = GetOwner();
    auto refresh = IxControlHostSlot.Get().refreshTexts;
    if (!owner || !refresh)
        return;
    const IxControlManager &controls = owner->GetControlManager();
    for (int32_t i = 0; i < controls.GetCount(); ++i) {
        if (IxControlImpl *impl = controls.GetAt(i) ? controls.GetAt(i)->GetImpl() : nullptr)
            refresh(impl);
    }
}

void IxWindowImpl::RefreshTexts() {
    InitTitle();
    RefreshControls();
    if (InterfacePtr<IControlView> view(m_hostObject, IControlView::kDefaultIID); view)
        view->Invalidate();
}

void IxWindowImpl::ResizeOwner(int32_t width, int32_t height) {
    IxWindow *owner = GetOwner();
    if (!owner)
        return;
    if (m_lastWidth != 0 && m_lastHeight != 0)
        owner->GetControlManager().LayoutControls(width, height, m_lastWidth, m_lastHeight);
    owner->OnResize(width, height);
}

void IxWindowImpl::EnableControl(int32_t widgetId, int32_t enable) {
    InterfacePtr<IPanelControlData> panel(m_hostObject, IPanelControlData::kDefaultIID);
    if (IControlView *widget = panel ? panel->FindWidget(widgetId, 9999) : nullptr)
        widget->Enable(static_cast<bool16>(enable != 0), 1);
}

int32_t IxWindowImpl::IsControlEnabled(int32_t widgetId) const {
    InterfacePtr<IPanelControlData> panel(m_hostObject, IPanelControlData::kDefaultIID);
    IControlView *widget = panel ? panel->FindWidget(widgetId, 9999) : nullptr;
    return widget && widget->IsEnabled() ? 1 : 0;
}

void IxWindowImpl::GetSize(int32_t &width, int32_t &height) const {
    width = height = 0;
    InterfacePtr<IControlView> view(m_hostObject, IControlView::kDefaultIID);
    if (!view)
        return;
    const PMRect frame = view->GetFrame();
    width = static_cast<int32_t>(frame.Width());
    height = static_cast<int32_t>(frame.Height());
}

void IxWindowImpl::SetSize(int32_t width, int32_t height) {
    InterfacePtr<IControlView> view(m_hostObject, IControlView::kDefaultIID);
    if (!view)
        return;
    const PMRect frame = view->GetFrame();
    if (std::fabs(frame.Width() - width) < 1e-8 && std::fabs(frame.Height() - height) < 1e-8)
        return;
    view->Resize(PMPoint(width, height), 1);
}

int32_t IxWindowImpl::FindControlAt(double x, double y) const {
    InterfacePtr<IPanelControlData> panel(m_hostObject, IPanelControlData::kDefaultIID);
    if (!panel)
        return 0;
    const int32_t count = panel->Length();
    for (int32_t i = 0; i < count; ++i) {
        IControlView *child = panel->GetWidget(i);
        if (!child || !child->IsVisible(0))
            continue;
        const PMRect frame = child->GetFrame();
        if (x >= frame.Left() - 1e-8 && x <= frame.Right() + 1e-8 && y >= frame.Top() - 1e-8 &&
            y <= frame.Bottom() + 1e-8)
            return static_cast<int32_t>(child->GetWidgetID());
    }
    return 0;
}

void IxWindowImpl::ReportResize(int32_t width, int32_t height) {
    if (m_lastWidth == 0 && m_lastHeight == 0)
        SetLastSize(width, height);
    OnResize(width, height);
    SetLastSize(width, height);
}

double IxWindowImpl::LimitExtent(double value, int32_t minimum, int32_t maximum) {
    if (maximum != 0 && value > maximum + 1e-8)
        return maximum;
    if (minimum != 0 && value < minimum - 1e-8)
        return minimum;
    return value;
}
