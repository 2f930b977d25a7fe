// Puts the plug-in in front of the host actions the layout receivers guard: such an action,
// still with its owner's component and enabling flags, is handed to the plug-in's component.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InLimitActionFilter : public CPMUnknown<IActionFilter> {
public:
    explicit InLimitActionFilter(IPMUnknown *boss) : CPMUnknown<IActionFilter>(boss) {}
    virtual ~InLimitActionFilter() = default;

    void FilterAction(ClassID *componentClass, ActionID *action, PMString *name, PMString *area,
                      int32_t *enablingType) override;
};
