// The plug-in's general action filter (implementation 0xAD057): it sees every action the host
// performs and changes nothing.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InActionFilter : public CPMUnknown<IActionFilter> {
public:
    explicit InActionFilter(IPMUnknown *boss);

    void FilterAction(ClassID *componentClass, ActionID *action, PMString *name, PMString *area,
                      int32_t *enablingType) override;
    ~InActionFilter();
};
