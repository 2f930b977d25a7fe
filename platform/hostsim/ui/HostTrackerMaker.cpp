/*
 * Makes the tracker for a pair of classes by looking up its class in the session's register,
 * creating the object and setting up the drag.
 */
#include "platform/hostsim/ui/HostTrackerMaker.h"

#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/Session.h"

namespace hostsim::ui {

InterfacePtr<ITracker> MakeTracker(ClassID first, ClassID second, const UIDRef &parent, const PMRect &spreadBounds) {
    InterfacePtr<ITrackerPairRegistry> trackers(GetExecutionContextSession(), ITrackerPairRegistry::kDefaultIID);
    if (!trackers || !trackers->IsTrackerRegistered(first, second))
        return InterfacePtr<ITracker>();
    const ClassID cls = trackers->QueryTracker(first, second);
    // Checked before the object is created.
    if (!GetObjectModelInstance()->ClassHasInterface(cls, ITracker::kDefaultIID))
        return InterfacePtr<ITracker>();
    InterfacePtr<ITracker> tracker(static_cast<ITracker *>(CreateObject(cls, ITracker::kDefaultIID)));
    // A failed creation skips the setup and returns an empty pointer, so callers must test the
    // result.
    if (tracker)
        tracker->SetUpDrag(parent, spreadBounds);
    return tracker;
}

} // namespace hostsim::ui
