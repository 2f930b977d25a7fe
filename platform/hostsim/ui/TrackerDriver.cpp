/*
 * Forwards a simulated drag to a CTracker and uses fActive to keep the calls in order. MouseDown
 * opens the drag, and MouseUp or Escape ends it; moves and scrolls outside a drag are ignored.
 */
#include "platform/hostsim/ui/TrackerDriver.h"

namespace hostsim::ui {

TrackerDriver::TrackerDriver(CTracker &tracker, const PMPoint &scrollOffset) : fTracker(tracker) {
    fTracker.SetScrollOffset(scrollOffset);
}

bool TrackerDriver::MouseDown(const PMPoint &window) {
    fWindow = window;
    fTracker.SetKeys(fKeys);
    fActive = fTracker.BeginTracking(TrackerEvent{window}) != 0;
    return fActive;
}

void TrackerDriver::MoveTo(const PMPoint &window) {
    if (!fActive)
        return;
    fWindow = window;
    fTracker.ContinueTracking(fTracker.GlobalToPasteboard(window), 1);
    fTracker.SetLastPoint(fTracker.GlobalToPasteboard(window));
}

// Keys set before the drag are kept in fKeys and handed over again at MouseDown.
void TrackerDriver::SetKeys(const TrackerKeys &keys) {
    fKeys = keys;
    fTracker.SetKeys(keys);
    if (fActive)
        fTracker.ContinueTracking(fTracker.GlobalToPasteboard(fWindow), 0);
}

void TrackerDriver::AutoScroll(const PMPoint &by) {
    if (fActive)
        (void)fTracker.AutoScroll(fTracker.GlobalToPasteboard(fWindow), by);
}

bool TrackerDriver::MouseUp(const PMPoint &window) {
    if (!fActive)
        return false;
    // The final move must come before fActive is cleared, or MoveTo would ignore it.
    MoveTo(window);
    fActive = false;
    return fTracker.EndTracking(TrackerEvent{window}) != 0;
}

void TrackerDriver::Escape() {
    if (!fActive)
        return;
    fActive = false;
    fTracker.AbortTracking(TrackerEvent{fWindow});
}

} // namespace hostsim::ui
