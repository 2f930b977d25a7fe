#include "host/ui/dragdrop/InDragPoint.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_drag_point {

ZTRealPoint MousePoint(const IDragDropController *controller, const IPMUnknown *target) {
    InterfacePtr<IControlView> view(target, IControlView::kDefaultIID);
    if (!controller || !view)
        return ZTRealPoint();
    const SysPoint at = controller->GetDragMouseLocation();
    const PMRect box = view->GetBBox();
    return ZTRealPoint(at.h - box.Left(), at.v - box.Top());
}

} // namespace in_drag_point
