/*
 * Forwards the action id alone; context, mouse point and widget are not used.
 */
#include "host/ui/actions/InContextMenuActionComponent.h"

#include "platform/hostsim/sdk/InterfacePtr.h"

InContextMenuActionComponent::InContextMenuActionComponent(IPMUnknown *boss) : CPMUnknown<IActionComponent>(boss) {}

InContextMenuActionComponent::~InContextMenuActionComponent() = default;

void InContextMenuActionComponent::PerformAction(IPMUnknown *, ActionID actionId, const PMPoint &, IControlView *) {
    // Queried on this object's own boss, so an object without the dispatch interface ignores the
    // action.
    InterfacePtr<IPanelMenuDispatch> dispatch(this, IPanelMenuDispatch::kDefaultIID);
    if (dispatch)
        dispatch->DispatchAction(actionId);
}
