/*
 * Connects the host's actions with the framework's menu items, which are matched by the action id
 * stored in each item. When the host performs an action, it is passed to the menu receivers, the
 * item states are refreshed and the shortcuts of enabled items are bound again. When the host asks
 * for action states, the answer comes from the matching items and from whether a modal dialog is
 * open. The ids must have been stored in the items beforehand, which the registration in
 * InDynamicMenu does.
 */
#include "host/ui/menus/InActionComponent.h"

#include "host/core/InTextUtils.h"
#include "host/ui/actions/InActionHost.h"
#include "host/ui/menus/IxMenuItemImpl.h"
#include "ix/core/IxMenuEventManager.h"
#include "ix/core/IxMenuItem.h"
#include "ix/core/IxMenuManager.h"
#include "platform/hostsim/sdk/IActionStateList.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/VirtualKey.h"

namespace in_action_component {

const IxMenuItemImpl *ImplAt(const IxMenuManager &items, int32_t i) {
    const IxMenuItem *item = items.GetMenuItemAt(i);
    return item ? item->GetImpl() : nullptr;
}

// The first item in list order that carries the action; null for none and for the id 0 that
// every item not shown carries.
const IxMenuItemImpl *FindItem(const IxMenuManager &items, ActionID action) {
    if (action == kInvalidActionID)
        return nullptr;
    for (int32_t i = 0; i < items.GetMenuItemCount(); ++i) {
        const IxMenuItemImpl *impl = ImplAt(items, i);
        if (impl && static_cast<ActionID>(impl->GetActionId()) == action)
            return impl;
    }
    return nullptr;
}

} // namespace in_action_component

InActionComponent::InActionComponent(IPMUnknown *boss) : CPMUnknown<IActionComponent>(boss) {}

InActionComponent::~InActionComponent() = default;

void InActionComponent::PerformAction(IPMUnknown *, ActionID actionId, const PMPoint &, IControlView *) {
    // Everything needed is tested before the first receiver is called, so without a shortcut
    // manager or a matching item no receiver hears of the action.
    IxMenuEventManager *receivers = IxMenuEventManager::Get();
    IxMenuManager *items = IxMenuManager::Get();
    if (!receivers || !items)
        return;
    InActionHost host;
    if (!host.Shortcuts())
        return;
    if (!in_action_component::FindItem(*items, actionId))
        return;
    // Every receiver hears the action and then updates its items; no answer stops the delivery.
    for (int32_t i = 0; i < receivers->GetCount(); ++i)
        if (IxMenuEventReceiver *receiver = receivers->GetAt(i))
            receiver->OnMenuAction(static_cast<int32_t>(actionId));
    // A separate loop, so that every receiver has handled the action before any of them works out
    // item states that may depend on another's changes.
    for (int32_t i = 0; i < receivers->GetCount(); ++i)
        if (IxMenuEventReceiver *receiver = receivers->GetAt(i))
            receiver->OnUpdateMenuStates();
    // Runs after the update because it reads the enabled flags just set. If two enabled items
    // share a shortcut, the later one in the list takes it from the earlier.
    for (int32_t i = 0; i < items->GetMenuItemCount(); ++i) {
        const IxMenuItemImpl *impl = in_action_component::ImplAt(*items, i);
        if (impl && !impl->GetShortcut().IsEmpty() && impl->IsEnabled() != 0)
            BindShortcut(*host.Shortcuts(), impl->GetShortcut(), static_cast<ActionID>(impl->GetActionId()));
    }
}

void InActionComponent::UpdateActionStates(IPMUnknown *, IActionStateList *list, const PMPoint &, IControlView *) {
    if (!list)
        return;
    const int32_t count = list->GetCount();
    IxMenuManager *items = IxMenuManager::Get();
    if (!items)
        return;
    // While the host is modal every item's action is reported disabled.
    int32_t allowed = 1;
    InActionHost host;
    // Without a dialog manager the host counts as not modal.
    InterfacePtr<IDialogMgr> dialogs(host.Application(), IDialogMgr::kDefaultIID);
    if (dialogs && dialogs->IsModal() != 0)
        allowed = 0;
    for (int32_t i = 0; i < count; ++i) {
        const IxMenuItemImpl *impl = in_action_component::FindItem(*items, list->GetActionAt(i));
        // Actions that belong to no item are left with the state they already have in the list.
        if (impl)
            list->SetStateAt(i, allowed == 1 && impl->IsEnabled() != 0 ? kEnabledAction : kDisabled_Unselected);
    }
}

void InActionComponent::BindShortcut(IShortcutManager &shortcuts, const ZTWString &text, ActionID action) {
    // The same context name serves both lookups and the binding, so the holder found is the one
    // that stands in the way of this shortcut.
    PMString context(u"DefaultContext", PMString::kNoTranslate);
    PMString shortcut = InTextUtils::ToPMString(text);
    shortcut.SetTranslatable(false);
    InterfacePtr<IShortcutUtils> parser(
        static_cast<IShortcutUtils *>(UtilsBoss::QueryUtils(IShortcutUtils::kDefaultIID)));
    if (!parser)
        return;
    VirtualKey key;
    int16_t modifiers = 0;
    if (!parser->ParseShortcutString(shortcut, key, modifiers))
        return;
    // The holder can be the action itself, bound on an earlier run; it is then removed and added
    // again like any other.
    const ActionID holder = shortcuts.GetActionFromShortcut(context, key, modifiers);
    if (holder != kInvalidActionID)
        shortcuts.RemoveShortcutsOf(holder);
    if (shortcuts.GetActionFromShortcut(context, key, modifiers) == kInvalidActionID)
        shortcuts.AddShortcut(action, context, key, modifiers);
}
