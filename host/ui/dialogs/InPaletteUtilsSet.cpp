// The palette set applied to the open palettes: those it does not allow leave the user's
// workspace, the others are built again at their size.
#include "base/core/container/ZTKeyArr.h"
#include "host/core/InPaletteUtils.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/dialogs/IxPalleteImpl.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PaletteRefUtils.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_palette_utils_set {

constexpr int32_t kPaletteKind = 2;

bool IsAllowed(const IxPaletteSetConfig &set, const IxWindow &window) {
    if (!set.IsPaletteVisible(window.GetConfigId()))
        return false;
    return window.GetFeatureIds().GetCount() == 0 || set.IsAnyFeatureEnabled(window.GetFeatureIds()) != 0;
}

} // namespace in_palette_utils_set

int32_t InPaletteUtils::ApplyPaletteSet(const IxPaletteSetConfig &set) {
    using namespace in_palette_utils_set;
    if (set.Equals(IxPaletteSetConfig()))
        return 0;
    InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IPanelMgr> panels(application ? application->QueryPanelMgr() : nullptr);
    IxWindowManager *windows = IxWindowManager::Get();
    if (!panels || !windows)
        return 0;
    for (int32_t i = 0; i < windows->GetCount(); ++i) {
        IxWindow *window = windows->GetAt(i);
        if (!window || window->GetWindowKind() != kPaletteKind || window->GetConfigId() == -1 ||
            !set.FindPalette(window->GetConfigId()))
            continue;
        const int32_t id = window->GetWindowId();
        IControlView *panel = panels->IsPanelRegistered(id) ? panels->GetPanelFromWidgetID(id) : nullptr;
        if (!panel)
            continue;
        bool visible = panels->IsPanelShown(id) != 0;
        if (!IsAllowed(set, *window)) {
            const PaletteRef palette =
                PaletteRefUtils::NewTabGroupPalette(PaletteRefUtils::NewFloatingTabGroupContainerPalette());
            if (palette.IsValid())
                panels->MovePanel(palette, panel);
            if (visible) {
                panels->HidePanel(id);
                visible = false;
            }
        }
        if (!visible)
            continue;
        if (auto *impl = dynamic_cast<IxPalleteImpl *>(window->GetImpl())) {
            impl->BuildPaletteMenu();
            const PMRect frame = panel->GetFrame();
            impl->ReportResize(static_cast<int32_t>(frame.Width()), static_cast<int32_t>(frame.Height()));
        }
    }
    return 0;
}
