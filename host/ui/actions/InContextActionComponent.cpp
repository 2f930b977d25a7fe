/*
 * Turns an action id into a menu entry of the window behind the widget, and does nothing when a
 * link from widget to window implementation is null.
 */
#include "host/ui/actions/InContextActionComponent.h"

#include "host/core/IxWindowImpl.h"
#include "host/ui/common/IInWindowDataProvider.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

InContextActionComponent::InContextActionComponent(IPMUnknown *boss) : CPMUnknown<IActionComponent>(boss) {}

InContextActionComponent::~InContextActionComponent() = default;

void InContextActionComponent::PerformAction(IPMUnknown *, ActionID actionId, const PMPoint &, IControlView *widget) {
    if (!widget)
        return;
    InterfacePtr<IInWindowDataProvider> provider(widget, IInWindowDataProvider::kDefaultIID);
    IxWindow *window = provider ? provider->GetIxWindow() : nullptr;
    IxWindowImpl *impl = window ? window->GetImpl() : nullptr;
    if (!impl)
        return;
    // If the window's ids are 501, 502 and 503, action 502 runs entry 1; an id not in the list is
    // ignored.
    const int32_t index = impl->GetActionIds().Find(static_cast<int32_t>(actionId));
    if (index >= 0)
        impl->OnMenuIndex(0, index);
}
