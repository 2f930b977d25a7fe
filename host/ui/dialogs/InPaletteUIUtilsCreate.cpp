// Host palettes for the plug-in's palettes made after the host's palette service ran: panels from
// their view resources, grouped into floating tab groups, only for the palettes the set allows.
#include "host/core/InPaletteUtils.h"
#include "host/ui/dialogs/InPaletteUIUtils.h"

#include <vector>

#include "host/core/InTextUtils.h"
#include "host/ui/dialogs/IxPalleteImpl.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PaletteRefUtils.h"
#include "platform/hostsim/sdk/RsrcSpec.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"

namespace in_palette_utils_create {

constexpr int32_t kPaletteKind = 2;
constexpr int32_t kPanelKind = 8;
constexpr uint32_t kHostPaletteKind = 0x43504E53; // 'CPNS'

struct NewPalette {
    IxWindow *window;
    int32_t group;
};

// The set's grouping of the palette, else the window's own.
int32_t GroupOf(const IxPaletteSetConfig &set, IxWindow &window) {
    // -1 stands for none in both ids: a palette without a configuration, or one whose
    // configuration names no parent, keeps the window's own parent id. With a configured parent 40
    // and a window parent 12 the group is 40.
    const IxPaletteConfig *config = window.GetConfigId() == -1 ? nullptr : set.FindPalette(window.GetConfigId());
    return config && config->GetParentWindowId() != -1 ? config->GetParentWindowId() : window.GetParentWindowId();
}

// Both tests must pass: the set shows the palette's configuration, and at least one of its
// features is enabled. A palette with no configuration id skips the first and one without feature
// ids skips the second, so one with neither is allowed.
bool IsAllowed(const IxPaletteSetConfig &set, IxWindow &window) {
    if (window.GetConfigId() != -1 && !set.IsPaletteVisible(window.GetConfigId()))
        return false;
    return window.GetFeatureIds().GetCount() == 0 || set.IsAnyFeatureEnabled(window.GetFeatureIds()) != 0;
}

// One direction with room is enough: widths 200 to 200 with heights 100 to 300 give true, while
// equal limits both ways give false and the panel is registered with 0.
bool IsResizable(IxWindow &window) {
    window.GetSizeLimits();
    int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    window.GetLimits(minWidth, minHeight, maxWidth, maxHeight);
    return minWidth < maxWidth || minHeight < maxHeight;
}

// The panel of the window, registered; null when its view resource gives none.
IControlView *MakePanel(IPanelMgr *panels, IxWindow &window) {
    const RsrcSpec spec(WLocaleSetting::GetLocale(), static_cast<PluginID>(IxPlugin::GetPluginId()), kViewRsrcType,
                        window.GetResourceId(), 1);
    InterfacePtr<IControlView> panel(
        static_cast<IControlView *>(CreateObject(panels->GetDataBase(), spec, IControlView::kDefaultIID)));
    if (!panel)
        return nullptr;
    // The panel takes the window's id as its widget id, which is how the panel manager is asked
    // for it below and in CreatePalettes.
    panel->Init(window.GetWindowId(), panel->GetFrame(), panel->GetRsrcID());
    // No menu entry of its own in the host's Window menu: the plug-in shows its palettes itself.
    panels->RegisterPanel(kPanelKind, panel.get(), IsResizable(window) ? 1 : 0, PMString(), kInvalidActionID,
                          PMString(), 0.0, kHostPaletteKind, static_cast<PluginID>(IxPlugin::GetPluginId()), 0);
    ZTWString context;
    // The menu name carries the window id, for example PaletteContextMenu12 for window 12, and is
    // marked untranslatable so that it is used as written.
    context.Format(u"PaletteContextMenu%d", window.GetWindowId());
    PMString name = InTextUtils::ToPMString(context);
    name.SetTranslatable(false);
    panels->SetPanelContextMenuName(panel.get(), name);
    // The pointer is looked up in the manager rather than taken from the local reference, which is
    // released on return.
    return panels->GetPanelFromWidgetID(window.GetWindowId());
}

} // namespace in_palette_utils_create

// Works in three passes: collect the allowed palettes without a panel, make and group their
// panels, then build menus and report sizes once the groups are shown.
int32_t InPaletteUIUtils::CreatePalettes(const IxPaletteSetConfig &set) {
    using namespace in_palette_utils_create;
    IxWindowManager *windows = IxWindowManager::Get();
    InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
    InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IPanelMgr> panels(application ? application->QueryPanelMgr() : nullptr);
    if (!windows || !panels)
        return 0;
    std::vector<NewPalette> candidates;
    for (int32_t i = 0; i < windows->GetCount(); ++i) {
        IxWindow *window = windows->GetAt(i);
        if (window && window->GetWindowKind() == kPaletteKind && !panels->IsPanelRegistered(window->GetWindowId()) &&
            IsAllowed(set, *window))
            candidates.push_back({window, GroupOf(set, *window)});
    }
    std::vector<IxWindow *> made;
    std::vector<PaletteRef> groups;
    std::vector<int32_t> done;
    for (const NewPalette &first : candidates) {
        bool seen = false;
        // Each group is handled whole at its first member: candidates of groups 5, 7, 5 give the
        // first and third one tab group, then the second its own.
        for (int32_t g : done)
            seen = seen || g == first.group;
        if (seen)
            continue;
        done.push_back(first.group);
        PaletteRef group;
        for (const NewPalette &palette : candidates) {
            if (palette.group != first.group)
                continue;
            IControlView *panel = MakePanel(panels.get(), *palette.window);
            // The group is already in done, so its remaining palettes are not tried again in this
            // call; panels made before the failure stay.
            if (!panel)
                break;
            // The container is made only when a first panel exists, so a group whose first panel
            // fails leaves no empty floating palette.
            if (!group.IsValid()) {
                group = PaletteRefUtils::NewTabGroupPalette(PaletteRefUtils::NewFloatingTabGroupContainerPalette());
                groups.push_back(group);
            }
            if (group.IsValid())
                panels->MovePanel(group, panel);
            made.push_back(palette.window);
        }
    }
    for (const PaletteRef &group : groups)
        PaletteRefUtils::ShowPalette(group);
    for (IxWindow *window : made) {
        auto *impl = dynamic_cast<IxPalleteImpl *>(window->GetImpl());
        IControlView *panel = panels->GetPanelFromWidgetID(window->GetWindowId());
        // A palette whose implementation is of another class keeps its panel but gets no menu and
        // no size report.
        if (!impl || !panel)
            continue;
        impl->BuildPaletteMenu();
        // A palette with a preferred height opens at it, as the host sizes a new panel by its hints.
        window->GetSizeLimits();
        if (const int32_t preferred = window->GetPreferredHeight(); preferred > 0) {
            int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
            window->GetLimits(minWidth, minHeight, maxWidth, maxHeight);
            const PMRect current = panel->GetFrame();
            panel->Resize(PMPoint(current.Width(), IxWindowImpl::LimitExtent(preferred, minHeight, maxHeight)), 1);
        }
        // Read again after the Resize so that the reported size is the one the panel took.
        const PMRect frame = panel->GetFrame();
        impl->ReportResize(static_cast<int32_t>(frame.Width()), static_cast<int32_t>(frame.Height()));
    }
    return 0;
}
