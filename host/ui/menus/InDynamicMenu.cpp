/*
 * Rebuilds the host's menu entries, actions and shortcuts from the framework's list of menu items.
 * Rebuild first clears what an earlier run registered, then lets the receivers build their menus
 * and set the item states, picks the items to show, and registers these in list order. Action ids
 * come from two fixed ranges, one for items and one for submenus, and clearing relies on
 * registration staying inside them. The id given to an item is stored in it, so that
 * InActionComponent can find the item when the host performs the action.
 */
#include "host/ui/menus/InDynamicMenu.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/core/InTextUtils.h"
#include "host/ui/menus/InActionComponent.h"
#include "host/ui/actions/InActionHost.h"
#include "host/ui/menus/IxMenuImpl.h"
#include "host/ui/menus/IxMenuItemImpl.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxMenu.h"
#include "ix/core/IxMenuArr.h"
#include "ix/core/IxMenuEventManager.h"
#include "ix/core/IxMenuItem.h"
#include "ix/core/IxMenuItemArr.h"
#include "ix/core/IxMenuManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPlugin.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"

namespace in_dynamic_menu {

constexpr int16_t kGermanUserInterface = 3;
constexpr int32_t kItemEnabling = 1;
constexpr int32_t kSubmenuEnabling = 2;

// Menu texts and paths reach the host as literal text, not as keys to be translated.
PMString Untranslated(const ZTWString &text) {
    PMString s = InTextUtils::ToPMString(text);
    s.SetTranslatable(false);
    return s;
}

PMString Area() {
    return PMString(u"VESK Other", PMString::kNoTranslate);
}

bool IsSeparatorText(const ZTWString &text) {
    return text == ZTWString(u":-");
}

// Shown by the palette set: the palette it names (its configuration id) is visible, a palette
// the set does not know counting as visible, and one of its features, when it has any, is
// enabled.
bool IsVisible(const IxMenuItem &item, const IxPaletteSetConfig *set) {
    // Without a palette set there is nothing to hide by.
    if (!set)
        return true;
    if (item.GetConfigId() != -1 && set->IsPaletteVisible(item.GetConfigId()) == 0)
        return false;
    return item.GetFeatureIds().GetCount() == 0 || set->IsAnyFeatureEnabled(item.GetFeatureIds()) == 1;
}

// A separator is shown when a visible item of its menu follows it; a separator right behind it
// in the same menu drops it at once.
bool IsShown(const IxMenuManager &items, int32_t index, const IxPaletteSetConfig *set) {
    const IxMenuItem *item = items.GetMenuItemAt(index);
    if (!IsSeparatorText(item->GetName()))
        return IsVisible(*item, set);
    const ZTWString path = item->GetMenuPath();
    // For the last item this asks for one index past the end; a null answer is passed over.
    if (const IxMenuItem *next = items.GetMenuItemAt(index + 1))
        if (next->GetMenuPath() == path && IsSeparatorText(next->GetName()))
            return false;
    // Items of other menus may lie in between, so the search runs to the end of the list and
    // compares paths.
    for (int32_t j = index + 1; j < items.GetMenuItemCount(); ++j) {
        const IxMenuItem *later = items.GetMenuItemAt(j);
        if (later->GetMenuPath() == path && IsVisible(*later, set))
            return true;
    }
    return false;
}

void ResetItem(IxMenuItem *item) {
    if (IxMenuItemImpl *impl = item ? item->GetImpl() : nullptr)
        impl->Reset();
}

void Clear(const InActionHost &host, IxMenuManager &items) {
    // Not every id in the ranges has an action: separators get a menu entry without one, and many
    // ids may be unused. The action is therefore tested before it is removed, after its menu entry
    // and shortcuts.
    auto drop = [&host](ActionID id) {
        host.Menus()->RemoveMenuItems(id);
        host.Shortcuts()->RemoveShortcutsOf(id);
        if (host.Actions()->IsValidAction(id))
            host.Actions()->RemoveAction(id, 0, kInvalidClass);
    };
    // Goes through the whole range instead of a record of used ids, so it does not matter how many
    // items the earlier run registered.
    for (int32_t n = 0; n < InDynamicMenu::kMaxItems; ++n)
        drop(InDynamicMenu::kItemActionBase + static_cast<uint32_t>(n));
    for (int32_t n = 0; n < InDynamicMenu::kMaxSubmenus; ++n)
        drop(inid::kActionSubmenuBase + static_cast<uint32_t>(n));
    for (int32_t i = 0; i < items.GetMenuCount(); ++i)
        if (IxMenuImpl *impl = items.GetMenuAt(i)->GetImpl())
            impl->Clear();
    for (int32_t i = 0; i < items.GetMenuItemCount(); ++i)
        ResetItem(items.GetMenuItemAt(i));
}

// What one registration pass counts: items handled, submenus made and the paths made.
struct Pass {
    const InActionHost &host;
    const IxMenuManager &items;
    // Counts up to the next item id and, together with s, gives the menu position.
    int32_t n = 0;
    int32_t s = 0;
    ZTWStrArr created;
};

// Makes the submenu of the menu, after its own parent submenus, once per pass. Top-level menus
// are the host's own. Past the submenu ids the clear removes, further submenus are refused.
int32_t EnsureChain(Pass &pass, const IxMenu &menu) {
    const IxMenuImpl *impl = menu.GetImpl();
    if (!impl || impl->GetParentPath() == ZTWString(u"Main"))
        return 0;
    const ZTWString path = impl->GetPath();
    // A path noted earlier in this pass ends the call, whether its submenu was made or refused.
    if (pass.created.Find(path) >= 0)
        return 0;
    // Noted before the parents are visited, so menus that name each other as parent end the
    // recursion instead of repeating it.
    int32_t rc = pass.created.Add(path);
    if (rc != 0)
        return rc;
    // Parents come first, which gives them lower ids and positions than their children. A parent
    // path without a menu is skipped and the submenu is still made.
    if (const IxMenu *parent = pass.items.FindMenuByPath(impl->GetParentPath())) {
        rc = EnsureChain(pass, *parent);
        if (rc != 0)
            return rc;
    }
    // Tested after the parents are made, because they use up submenu ids as well.
    if (pass.s >= InDynamicMenu::kMaxSubmenus)
        return ZTErr::ARR_OVERFL;
    ZTWString hostPath = path;
    // The closing colon tells a submenu's path from that of an item.
    hostPath += u":";
    const ActionID id = inid::kActionSubmenuBase + static_cast<uint32_t>(pass.s);
    // Items and submenus share one rising sequence. With n = 2 and s = 1 the submenu gets position
    // 3; s then becomes 2, and the item that needed it gets position 4.
    const double position = pass.n + pass.s;
    pass.host.Actions()->AddAction(inid::kClassDynamicActionComponent, id, PMString(), Area(), 0, kSubmenuEnabling,
                                   kInvalidInterfaceID, 0);
    pass.host.Menus()->AddMenuItem(id, Untranslated(hostPath), position, 0, 0);
    ++pass.s;
    return 0;
}

void Register(Pass &pass, const IxMenuItemArr &shown) {
    for (int32_t i = 0; i < shown.GetCount() && pass.n < InDynamicMenu::kMaxItems; ++i) {
        IxMenuItem *item = static_cast<IxMenuItem *>(shown.GetAt(i));
        IxMenuItemImpl *impl = item->GetImpl();
        ZTWString path = impl->GetMenuPath();
        const ZTWString text = impl->GetName();
        // An item without a path gets no id and no menu entry but still uses up a number, which
        // leaves a gap in ids and positions.
        if (path.IsEmpty()) {
            ++pass.n;
            continue;
        }
        const ActionID id = InDynamicMenu::kItemActionBase + static_cast<uint32_t>(pass.n);
        impl->SetActionId(static_cast<int32_t>(id));
        const ZTWString shortcut = InDynamicMenu::HostShortcutText(impl->GetShortcut());
        // A failed submenu leaves the item in the menu above; the other items still go in.
        if (const IxMenu *menu = pass.items.FindMenuByPath(path))
            ZTDiscard(EnsureChain(pass, *menu), "a failed submenu leaves the item in the menu above");
        // Computed after EnsureChain, which may have raised s; taken earlier, the item could share
        // its position with a new submenu.
        const double position = pass.n + pass.s;
        // A separator has no action; its path carries the mark instead, so "Main:Edit" becomes
        // "Main:Edit:-". For other items the path stays that of the menu, and the text goes in as
        // the action's name.
        if (IsSeparatorText(text))
            path += u":-";
        else
            pass.host.Actions()->AddAction(inid::kClassDynamicActionComponent, id, Untranslated(text), Area(), 0,
                                           kItemEnabling, kInvalidInterfaceID, 0);
        // Whether the item is enabled plays no part here, unlike in the rebinding after an action.
        if (!shortcut.IsEmpty())
            InActionComponent::BindShortcut(*pass.host.Shortcuts(), shortcut, id);
        pass.host.Menus()->AddMenuItem(id, Untranslated(path), position, 0, 0);
        ++pass.n;
    }
}

} // namespace in_dynamic_menu

InDynamicMenu::InDynamicMenu(IPMUnknown *boss) : CPMUnknown<IDynamicMenu>(boss) {}

InDynamicMenu::~InDynamicMenu() = default;

void InDynamicMenu::RebuildMenu(int32_t, int32_t) {
    Rebuild();
}

// The host's parser gets the key names of its own interface language: in German "Ctrl+A" becomes
// "Strg+A". In other languages the text is returned unchanged.
ZTWString InDynamicMenu::HostShortcutText(const ZTWString &text) {
    ZTWString shortcut = text;
    if (WLocaleSetting::GetLocale().GetUserInterfaceId() == in_dynamic_menu::kGermanUserInterface) {
        shortcut.Replace(u"Ctrl", u"Strg", 1);
        shortcut.Replace(u"Cmd", u"Befehl", 1);
        shortcut.Replace(u"Opt", u"Wahl", 1);
    }
    return shortcut;
}

void InDynamicMenu::Rebuild() {
    using namespace in_dynamic_menu;
    IxMenuEventManager *receivers = IxMenuEventManager::Get();
    IxMenuManager *items = IxMenuManager::Get();
    if (!items)
        return;
    InActionHost host;
    // Clear and Register use all three managers without testing them, so this check has to come
    // before both.
    if (!host.Actions() || !host.Menus() || !host.Shortcuts())
        return;
    // Has to precede the receivers, since it also empties the framework's menus and resets the
    // items they are about to fill in.
    Clear(host, *items);
    if (receivers) {
        for (int32_t i = 0; i < receivers->GetCount(); ++i) {
            if (IxMenuEventReceiver *receiver = receivers->GetAt(i)) {
                receiver->OnBuildMenus();
                receiver->OnUpdateMenuStates();
            }
        }
    }
    IxPlugin *plugin = IxPlugin::Get();
    const IxPaletteSetConfig *set = plugin ? &plugin->GetPaletteSetConfig() : nullptr;
    IxMenuItemArr shown;
    // Visibility is judged only now, because the receivers may have added items or changed them.
    for (int32_t i = 0; i < items->GetMenuItemCount(); ++i) {
        IxMenuItem *item = items->GetMenuItemAt(i);
        // Register uses the implementation untested and relies on this filter.
        if (!item->GetImpl())
            continue;
        if (!IsShown(*items, i, set)) {
            // A hidden item must not keep an action id, or a lookup by action could find it.
            ResetItem(item);
            continue;
        }
        // If the list cannot take an item, nothing is registered and the host's menus stay
        // cleared.
        if (shown.Add(item) != 0)
            return;
    }
    // Both counters start at 0 on each rebuild, so the same ids are used again; this works because
    // Clear has removed their earlier entries.
    Pass pass{host, *items, 0, 0, {}};
    Register(pass, shown);
}
