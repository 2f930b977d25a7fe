// The layout view's side of a drag: the tracker object made from the class the session's tracker
// register names for the drag's class pair, set up with the view's parent and spread.
#pragma once

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

namespace hostsim::ui {

// Empty when no tracker class is registered for the pair or the class does not answer ITracker.
InterfacePtr<ITracker> MakeTracker(ClassID first, ClassID second, const UIDRef &parent, const PMRect &spreadBounds);

} // namespace hostsim::ui
