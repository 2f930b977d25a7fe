// Where a drag is, as the plug-in's targets see it: the controller's mouse position in the view
// of the target, in the view's coordinates (a layout view's are the pasteboard's).
#pragma once

#include "base/core/misc/ZTRealPoint.h"

class IDragDropController;
class IPMUnknown;

namespace in_drag_point {

ZTRealPoint MousePoint(const IDragDropController *controller, const IPMUnknown *target);

} // namespace in_drag_point
