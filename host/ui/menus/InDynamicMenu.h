// The host's dynamic menu of the plug-in (implementation 0xAD007): every rebuild throws away what
// the plug-in had put into the host's menus, lets the menu receivers build their menus afresh,
// drops the items the palette set hides and registers the rest: one action (class 0xAD005) and
// one menu entry per item, one per nested submenu, and the items' shortcuts.
#pragma once

#include "base/core/string/ZTWString.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

#include <cstdint>

class InDynamicMenu : public CPMUnknown<IDynamicMenu> {
public:
    explicit InDynamicMenu(IPMUnknown *boss);

    // The host's two values are not used.
    void RebuildMenu(int32_t arg1, int32_t arg2) override;
    ~InDynamicMenu();

    // Action ids of the shown items and of the created submenus, and their limits.
    static constexpr uint32_t kItemActionBase = 0x121200;
    static constexpr int32_t kMaxItems = 1024;
    static constexpr int32_t kMaxSubmenus = 256;

    // The shortcut text as the host reads it: on the German user interface (id 3) every "Ctrl",
    // then every "Cmd", then every "Opt" becomes "Strg", "Befehl", "Wahl"; elsewhere unchanged.
    static ZTWString HostShortcutText(const ZTWString &text);

    // Missing host objects or a missing menu manager end it quietly.
    static void Rebuild();
};
