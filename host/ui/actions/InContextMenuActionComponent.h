// The action component of the class the palettes' flyout actions are registered with
// (implementation 0xAD0B6 on class 0xAD04C): it hands the action to the host's flyout-menu
// dispatch on its own object, which finds the panel whose flyout menu holds it.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InContextMenuActionComponent : public CPMUnknown<IActionComponent> {
public:
    explicit InContextMenuActionComponent(IPMUnknown *boss);

    void UpdateActionStates(IPMUnknown *, IActionStateList *, const PMPoint &, IControlView *) override {}
    void PerformAction(IPMUnknown *context, ActionID actionId, const PMPoint &mousePoint,
                       IControlView *widget) override;
    ~InContextMenuActionComponent();
};
