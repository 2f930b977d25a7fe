// The drawn side of the documents' layout windows: each open layout window gets a window the
// update pass, the event driver and the drag controller know, holding a layout view over the
// whole window that shows the document's first spread. A closed layout window's view leaves.
#pragma once

#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim::ui {

// Brings the drawn windows in line with the open layout windows; a new one goes behind the
// windows known (palettes and dialogs float above documents).
void SyncLayoutWindowViews();
// The layout view of an open layout window (synced first); null for another object.
IControlView *LayoutViewOf(IPMUnknown *layoutWindow);

} // namespace hostsim::ui
