#include "host/ui/dialogs/InPanelControlView.h"

#include "host/core/InCaughtError.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/common/IInWindowDataProvider.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PaletteRefUtils.h"
#include "platform/hostsim/sdk/Session.h"

#include <cmath>

namespace in_panel_control_view {

// The host's state bit in which the view does not resize.
constexpr uint32_t kNoResizeFlag = 1u << 6;

// Whether the plug-in's palette set lets the palette be shown.
bool Allowed(IxWindow *window) {
    if (window->GetWindowKind() != 2)
        return true;
    IxPlugin *plugin = IxPlugin::Get();
    if (!plugin)
        return true;
    const IxPaletteSetConfig &set = plugin->GetPaletteSetConfig();
    if (set.IsDefault())
        return true;
    bool allowed = true;
    if (window->GetConfigId() != -1)
        allowed = set.IsPaletteVisible(window->GetConfigId()) != 0;
    if (allowed && window->GetFeatureIds().GetCount() > 0)
        allowed = set.IsAnyFeatureEnabled(window->GetFeatureIds()) != 0;
    return allowed;
}

} // namespace in_panel_control_view

InPanelControlView::~InPanelControlView() = default;

void InPanelControlView::Resize(const PMPoint &dimensions, bool16 invalidate) {
    const PMRect frame = GetFrame();
    if ((GetViewFlags() & in_panel_control_view::kNoResizeFlag) != 0 ||
        (std::fabs(dimensions.X() - frame.Width()) < 1e-8 && std::fabs(dimensions.Y() - frame.Height()) < 1e-8))
        return;
    PalettePanelView::Resize(dimensions, invalidate);
    try {
        IxWindow *window = IInWindowDataProvider::WindowOf(this);
        if (IxWindowImpl *impl = window ? window->GetImpl() : nullptr)
            impl->ReportResize(static_cast<int32_t>(dimensions.X()) + 1, static_cast<int32_t>(dimensions.Y()) + 1);
    } catch (...) {
        InRecordCaughtError("InPanelControlView::Resize");
    }
}

PMPoint InPanelControlView::ConstrainDimensions(const PMPoint &dimensions) const {
    PMPoint result = dimensions;
    try {
        IxWindow *window = IInWindowDataProvider::WindowOf(this);
        if (!window)
            return result;
        if (IxWindowImpl *impl = window->GetImpl())
            impl->GetSizeLimits();
        else
            window->GetSizeLimits();
        int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        window->GetLimits(minWidth, minHeight, maxWidth, maxHeight);
        result.X(IxWindowImpl::LimitExtent(result.X(), minWidth, maxWidth));
        result.Y(IxWindowImpl::LimitExtent(result.Y(), minHeight, maxHeight));
    } catch (...) {
        InRecordCaughtError("InPanelControlView::ConstrainDimensions");
    }
    return result;
}

void InPanelControlView::WindowShown() {
    PalettePanelView::WindowShown();
    try {
        IxWindow *window = IInWindowDataProvider::WindowOf(this);
        if (!window)
            return;
        const PMRect frame = GetFrame();
        IxWindowImpl *impl = window->GetImpl();
        if (impl && in_panel_control_view::Allowed(window)) {
            impl->ReportResize(static_cast<int32_t>(frame.Width()), static_cast<int32_t>(frame.Height()));
            impl->OnActivate();
            return;
        }
        // Not allowed: the panel goes into a floating palette of its own and is hidden there, and
        // the window never hears it was shown.
        const int32_t panelId = window->GetWindowId();
        InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
        InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
        InterfacePtr<IPanelMgr> panels(application ? application->QueryPanelMgr() : nullptr);
        if (!panels)
            return;
        const PaletteRef palette =
            PaletteRefUtils::NewTabGroupPalette(PaletteRefUtils::NewFloatingTabGroupContainerPalette());
        if (palette.IsValid())
            panels->MovePanel(palette, this);
        panels->HidePanel(panelId);
    } catch (...) {
        InRecordCaughtError("InPanelControlView::WindowShown");
    }
}

void InPanelControlView::WindowHidden() {
    try {
        IxWindow *window = IInWindowDataProvider::WindowOf(this);
        if (IxWindowImpl *impl = window ? window->GetImpl() : nullptr)
            impl->OnDeactivate();
    } catch (...) {
        InRecordCaughtError("InPanelControlView::WindowHidden");
    }
    PalettePanelView::WindowHidden();
}
