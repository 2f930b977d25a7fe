#include "host/ui/menus/InPaletteMgrService.h"

#include "host/core/InCaughtError.h"
#include "host/core/InTextUtils.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PaletteRefUtils.h"
#include "platform/hostsim/sdk/RsrcSpec.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"

#include <vector>

namespace in_palette_mgr_service {

constexpr int32_t kPanelKind = 8;
constexpr uint32_t kPaletteKind = 0x43504E53; // 'CPNS'

// Only palettes get panels of their own; dialogs and the sub-panels of a dialog do not.
bool IsPalette(IxWindow *window) {
    return window && window->GetWindowKind() == 2;
}

bool IsResizable(IxWindow *window) {
    window->GetSizeLimits();
    int32_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    window->GetLimits(minWidth, minHeight, maxWidth, maxHeight);
    return minWidth < maxWidth || minHeight < maxHeight;
}

PMString HostText(const ZTWString &text) {
    PMString host = InTextUtils::ToPMString(text);
    host.SetTranslatable(false);
    return host;
}

} // namespace in_palette_mgr_service

void InPaletteMgrService::InitPalettes() {
    using namespace in_palette_mgr_service;
    try {
        IxWindowManager *windows = IxWindowManager::Get();
        InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
        InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
        InterfacePtr<IPanelMgr> panels(application ? application->QueryPanelMgr() : nullptr);
        if (!windows || !panels)
            return;
        InterfacePtr<IActionManager> actions(application->QueryActionManager());
        InterfacePtr<IMenuManager> menus(actions.get(), IMenuManager::kDefaultIID);
        InterfacePtr<IShortcutManager> shortcuts(actions.get(), IShortcutManager::kDefaultIID);

        std::vector<int32_t> keys;
        for (int32_t i = 0; i < windows->GetCount(); ++i) {
            IxWindow *window = windows->GetAt(i);
            if (!IsPalette(window))
                continue;
            const int32_t key = window->GetParentWindowId();
            bool known = false;
            for (int32_t k : keys)
                known = known || k == key;
            if (!known)
                keys.push_back(key);
        }
        const PMLocaleId locale = WLocaleSetting::GetLocale();
        const auto plugIn = static_cast<PluginID>(IxPlugin::GetPluginId());
        ActionID counter = inid::kActionFirstPalette;
        std::vector<PaletteRef> made;

        for (int32_t key : keys) {
            bool complete = true;
            for (int32_t i = 0; i < windows->GetCount(); ++i) {
                IxWindow *window = windows->GetAt(i);
                if (IsPalette(window) && window->GetParentWindowId() == key &&
                    !panels->IsPanelRegistered(window->GetWindowId()))
                    complete = false;
            }
            if (complete)
                continue;
            bool newGroup = true;
            PaletteRef group;
            for (int32_t i = 0; i < windows->GetCount(); ++i) {
                IxWindow *window = windows->GetAt(i);
                if (!IsPalette(window))
                    continue;
                const bool resizable = IsResizable(window);
                if (window->GetParentWindowId() != key)
                    continue;
                const int32_t windowId = window->GetWindowId();
                if (panels->IsPanelRegistered(windowId))
                    continue;
                const RsrcSpec spec(locale, plugIn, kViewRsrcType, window->GetResourceId(), 1);
                InterfacePtr<IControlView> panel(
                    static_cast<IControlView *>(CreateObject(panels->GetDataBase(), spec, IControlView::kDefaultIID)));
                // A panel that cannot be made ends its group; the palettes made before it stay.
                if (!panel)
                    break;
                panel->Init(windowId, panel->GetFrame(), panel->GetRsrcID());
                PMString name;
                if (InterfacePtr<ITextControlData> text(panel.get(), ITextControlData::kDefaultIID); text)
                    name = text->GetString();

                const ActionID action = ++counter;
                if (actions && actions->IsValidAction(action))
                    actions->RemoveAction(action, 0, kInvalidClass);
                PMString menuPath("Main:&Window:", PMString::kNoTranslate);
                menuPath.Append(name.GetUTF16());
                panels->RegisterPanel(kPanelKind, panel.get(), resizable ? 1 : 0, PMString(), action, menuPath, 0.0,
                                      kPaletteKind, plugIn, 0);
                if (newGroup) {
                    group = PaletteRefUtils::NewTabGroupPalette(PaletteRefUtils::NewFloatingTabGroupContainerPalette());
                    made.push_back(group);
                    newGroup = false;
                }
                if (group.IsValid())
                    panels->MovePanel(group, panel.get());
                ZTWString context;
                context.Format(u"PaletteContextMenu%d", windowId);
                panels->SetPanelContextMenuName(panel.get(), HostText(context));
                // The palette keeps no entry or shortcut of its own in the host's Window menu.
                if (menus) {
                    menus->RemoveMenuItem(menuPath, action);
                    menus->RemoveMenuItems(action);
                }
                if (shortcuts)
                    shortcuts->RemoveShortcutsOf(action);
            }
        }
        for (const PaletteRef &palette : made)
            PaletteRefUtils::ShowPalette(palette);
    } catch (...) {
        InRecordCaughtError("InPaletteMgrService::InitPalettes");
    }
}
