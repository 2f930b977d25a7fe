// The action component of the guarded host actions: the layout receivers decide whether such an
// action runs and whether it shows enabled; when they allow, the action goes back to its owner
// through a temporary action of the plug-in registered for the owner's class.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InLimitActionComponent : public CPMUnknown<IActionComponent> {
public:
    explicit InLimitActionComponent(IPMUnknown *boss) : CPMUnknown<IActionComponent>(boss) {}
    virtual ~InLimitActionComponent() = default;

    void UpdateActionStates(IPMUnknown *context, IActionStateList *list, const PMPoint &mousePoint,
                            IControlView *widget) override;
    void PerformAction(IPMUnknown *context, ActionID actionId, const PMPoint &mousePoint,
                       IControlView *widget) override;

    // True when the session's scrap holds a page item of class 0x6201 or 0x401 among its root's
    // children.
    static bool ScrapHoldsPageItems();
};
