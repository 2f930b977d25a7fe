#include "host/ui/actions/InContextMenuActionComponent.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_context_menu_action_component {

const InFactory<InContextMenuActionComponent, IActionComponent> gFactory(hostid::kImpl_AD0B6,
                                                                         "InContextMenuActionComponent");

} // namespace in_context_menu_action_component

InContextMenuActionComponent::InContextMenuActionComponent(IPMUnknown *boss) : CPMUnknown<IActionComponent>(boss) {}

InContextMenuActionComponent::~InContextMenuActionComponent() = default;

void InContextMenuActionComponent::PerformAction(IPMUnknown *, ActionID actionId, const PMPoint &, IControlView *) {
    InterfacePtr<IPanelMenuDispatch> dispatch(this, IPanelMenuDispatch::kDefaultIID);
    if (dispatch)
        dispatch->DispatchAction(actionId);
}
