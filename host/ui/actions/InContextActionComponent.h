// The action component of a palette's flyout-menu entries (implementation 0xAD0B3, on the palette
// panel): the action's position in the window's list of context-menu action ids is the entry the
// window runs.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InContextActionComponent : public CPMUnknown<IActionComponent> {
public:
    explicit InContextActionComponent(IPMUnknown *boss);

    void UpdateActionStates(IPMUnknown *, IActionStateList *, const PMPoint &, IControlView *) override {}
    void PerformAction(IPMUnknown *context, ActionID actionId, const PMPoint &mousePoint,
                       IControlView *widget) override;
    ~InContextActionComponent();
};
