// The palette set applied to the open palettes: the host's palette actions are dropped, list
// entries the set does not allow are hidden, palettes it does not allow leave the user's
// workspace, the others are built again at their size.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCDataBas2.h"
#include "host/ui/actions/InActionHost.h"
#include "host/core/InPaletteUtils.h"
#include "host/ui/dialogs/InPaletteUIUtils.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/dialogs/IxPalleteImpl.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxViewConfig.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PaletteRefUtils.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_palette_utils_set {

constexpr int32_t kPaletteKind = 2;
// The host's own palette actions, which a palette set replaces.
constexpr ActionID kPaletteActionBase = 0x14ED00;
// The range runs from 0x14ED00 to 0x14EDFF.
constexpr int32_t kPaletteActionCount = 256;

// Menu entries and shortcuts go before the action they refer to. Only the action's removal asks
// whether the id is valid, so unused ids in the range pass through the first two calls as well.
void DropPaletteActions(const InActionHost &host) {
    for (int32_t n = 0; n < kPaletteActionCount; ++n) {
        const ActionID id = kPaletteActionBase + static_cast<ActionID>(n);
        host.Menus()->RemoveMenuItems(id);
        host.Shortcuts()->RemoveShortcutsOf(id);
        if (host.Actions()->IsValidAction(id))
            host.Actions()->RemoveAction(id, 0, kInvalidClass);
    }
}

// Entries of the window's lists shown by the view configuration: the others get the hidden flag.
void HideListEntries(const IxPaletteSetConfig &set, const IxViewConfig &view, IxWindow &window) {
    // Works on the lists whose id equals the view configuration's id; other lists and controls of
    // the window are left as they are.
    const IxControlManager &controls = window.GetControlManager();
    for (int32_t c = 0; c < controls.GetCount(); ++c) {
        IxControl *control = controls.GetAt(c);
        if (!control || control->GetControlType() != kIxListBox)
            continue;
        // The cast relies on the control type tested just above.
        const MCDataBas2Arr &lists = static_cast<IxListBox *>(control)->GetListViews();
        for (int32_t l = 0; l < lists.GetCount(); ++l) {
            auto *list = static_cast<MCDataBas2 *>(lists.GetAt(l));
            if (!list || list->m_listId != view.GetId())
                continue;
            // What the set hides is not the user's layout: the list's stored layout stays unwritten.
            const int32_t layoutChanged = list->m_layoutChanged;
            for (int32_t e = 0; e < list->GetColumnCount(); ++e) {
                const int32_t entry = list->GetColumnIdAt(e);
                // The view configuration decides first. An entry it shows that also has feature
                // keys needs at least one of them enabled: a shown entry with keys 3 and 4, both
                // off, is hidden, while one without keys stays.
                bool visible = view.IsActionVisible(list->GetColumnPaletteId(entry)) != 0;
                if (visible && list->HasColumnPaletteKeys(entry))
                    visible = set.IsAnyFeatureEnabled(*list->GetColumnPaletteKeys(entry)) != 0;
                // The flag is only added here, not removed, so an entry hidden before stays hidden
                // even when this set shows it.
                if (!visible)
                    list->SetColumnFlags(entry, list->GetColumnFlags(entry) | MCDataBas2::kColumnHidden);
            }
            list->m_layoutChanged = layoutChanged;
        }
    }
}

// Expects a window with a configuration id, since the caller passes over -1; palettes without
// feature ids depend on the first test alone.
bool IsAllowed(const IxPaletteSetConfig &set, const IxWindow &window) {
    if (!set.IsPaletteVisible(window.GetConfigId()))
        return false;
    return window.GetFeatureIds().GetCount() == 0 || set.IsAnyFeatureEnabled(window.GetFeatureIds()) != 0;
}

} // namespace in_palette_utils_set

int32_t InPaletteUIUtils::ApplyPaletteSet(const IxPaletteSetConfig &set) {
    using namespace in_palette_utils_set;
    // Equality with a default-built set means that nothing was configured, and the host's own
    // palette actions stay too.
    if (set.Equals(IxPaletteSetConfig()))
        return 0;
    const InActionHost host;
    InterfacePtr<IPanelMgr> panels(host.Application() ? host.Application()->QueryPanelMgr() : nullptr);
    if (!host.Menus() || !host.Shortcuts() || !panels)
        return 0;
    // Past this point the host's actions are gone even if no palette is touched below.
    DropPaletteActions(host);
    IxWindowManager *windows = IxWindowManager::Get();
    if (!windows)
        return 0;
    for (int32_t i = 0; i < windows->GetCount(); ++i) {
        IxWindow *window = windows->GetAt(i);
        // A palette the set has no entry for is neither hidden nor rebuilt.
        if (!window || window->GetWindowKind() != kPaletteKind || window->GetConfigId() == -1 ||
            !set.FindPalette(window->GetConfigId()))
            continue;
        const IxViewConfigArr &views = set.FindPalette(window->GetConfigId())->GetViews();
        for (int32_t v = 0; v < views.GetCount(); ++v)
            if (const IxViewConfig *view = views.Get(v))
                HideListEntries(set, *view, *window);
        const int32_t id = window->GetWindowId();
        // Lists are filtered above even for a window without a registered panel; the rest needs
        // the panel.
        IControlView *panel = panels->IsPanelRegistered(id) ? panels->GetPanelFromWidgetID(id) : nullptr;
        if (!panel)
            continue;
        bool visible = panels->IsPanelShown(id) != 0;
        if (!IsAllowed(set, *window)) {
            const PaletteRef palette =
                PaletteRefUtils::NewTabGroupPalette(PaletteRefUtils::NewFloatingTabGroupContainerPalette());
            if (palette.IsValid())
                panels->MovePanel(palette, panel);
            // The move comes first, so that the panel is hidden in its own floating palette and
            // not in the group it shared. Clearing visible also skips the rebuild below. A palette
            // that was already hidden is moved but not hidden again.
            if (visible) {
                panels->HidePanel(id);
                visible = false;
            }
        }
        if (!visible)
            continue;
        // A palette whose implementation is of another class gets no menu, no size report and no
        // control update.
        if (auto *impl = dynamic_cast<IxPalleteImpl *>(window->GetImpl())) {
            impl->BuildPaletteMenu();
            const PMRect frame = panel->GetFrame();
            impl->ReportResize(static_cast<int32_t>(frame.Width()), static_cast<int32_t>(frame.Height()));
            // The layout enabled every button the set shows; the palette's own rules decide again.
            window->UpdateControls();
        }
    }
    return 0;
}
