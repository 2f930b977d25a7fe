/*
 * Converts the controller's mouse location from window to view coordinates through the host's
 * layout utilities. A null controller, a target without a control view or absent utilities give a
 * default ZTRealPoint, with no separate sign of failure.
 */
#include "host/ui/dragdrop/InDragPoint.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_drag_point {

ZTRealPoint MousePoint(const IDragDropController *controller, const IPMUnknown *target) {
    InterfacePtr<IControlView> view(target, IControlView::kDefaultIID);
    if (!controller || !view)
        return ZTRealPoint();
    InterfacePtr<ILayoutViewRoutines> utils(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    if (!utils)
        return ZTRealPoint();
    const PMPoint p = utils->ConvertWindowToView(view.get(), controller->GetDragMouseLocation());
    return ZTRealPoint(p.X(), p.Y());
}

} // namespace in_drag_point
