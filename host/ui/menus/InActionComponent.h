// The action component of every menu item of the framework (implementation 0xAD006 on class
// 0xAD005): an action of an item reaches every menu receiver, the receivers update their items,
// and the items' shortcuts are bound again; the enabled states the host asks for are the items'.
#pragma once

#include "base/core/string/ZTWString.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InActionComponent : public CPMUnknown<IActionComponent> {
public:
    explicit InActionComponent(IPMUnknown *boss);

    void UpdateActionStates(IPMUnknown *context, IActionStateList *list, const PMPoint &mousePoint,
                            IControlView *widget) override;
    void PerformAction(IPMUnknown *context, ActionID actionId, const PMPoint &mousePoint,
                       IControlView *widget) override;
    ~InActionComponent();

    // Binds the shortcut text to the action in "DefaultContext": an action that holds the
    // shortcut loses it first, and the action gets it only when the host then reports it free.
    // A text the host cannot read binds nothing.
    static void BindShortcut(IShortcutManager &shortcuts, const ZTWString &text, ActionID action);
};
