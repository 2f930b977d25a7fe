// The plug-in's export component (implementation 0xAD0B8 on class 0xAD050): the document
// receivers hear of an export of the front document before it runs, with the document's
// observer-suppressed flag set meanwhile; then the component the export filter replaced runs
// the host's own export.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InExportActionComponent : public CPMUnknown<IActionComponent> {
public:
    explicit InExportActionComponent(IPMUnknown *boss);

    void UpdateActionStates(IPMUnknown *context, IActionStateList *list, const PMPoint &mousePoint,
                            IControlView *widget) override;
    void PerformAction(IPMUnknown *context, ActionID actionId, const PMPoint &mousePoint,
                       IControlView *widget) override;
    ~InExportActionComponent();
};
