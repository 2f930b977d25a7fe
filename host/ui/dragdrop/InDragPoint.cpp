#include "host/ui/dragdrop/InDragPoint.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_drag_point {

ZTRealPoint MousePoint(const IDragDropController *controller, const IPMUnknown *target) {
    InterfacePtr<IControlView> view(target, IControlView::kDefaultIID);
    if (!controller || !view)
        return ZTRealPoint();
    InterfacePtr<IUtils1D03E> utils(static_cast<IUtils1D03E *>(UtilsBoss::QueryUtils(IUtils1D03E::kDefaultIID)));
    if (!utils)
        return ZTRealPoint();
    const PMPoint p = utils->ConvertWindowToView(view.get(), controller->GetDragMouseLocation());
    return ZTRealPoint(p.X(), p.Y());
}

} // namespace in_drag_point
