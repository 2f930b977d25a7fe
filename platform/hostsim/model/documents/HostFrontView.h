// The front layout view as the layout utilities answer it, and where its pasteboard's origin lies
// on the screen (window position plus scroll offset), as a test sets them.
#pragma once

#include "platform/hostsim/sdk/PMPoint.h"

class IControlView;

namespace hostsim {

class HostFrontView {
public:
    // Not counted; the test keeps the view alive while it is the front one. Null: none.
    static void Set(IControlView *view, const PMPoint &pasteboardOriginOnScreen);
    static IControlView *GetView();
    static PMPoint GetOrigin();
};

} // namespace hostsim
