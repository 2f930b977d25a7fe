// Runs one mouse drag of a tracker as the host's layout view does: mouse down, moves and key
// changes, then mouse up or Escape (an abort). Points are window points; the tracker works in
// pasteboard coordinates, the window plus the view's scroll offset.
#pragma once

#include "platform/hostsim/sdk/CTracker.h"

namespace hostsim::ui {

class TrackerDriver {
public:
    TrackerDriver(CTracker &tracker, const PMPoint &scrollOffset);

    // False when the tracker declined the drag; later calls then do nothing.
    bool MouseDown(const PMPoint &window);
    void MoveTo(const PMPoint &window);
    // A key change without a move.
    void SetKeys(const TrackerKeys &keys);
    // The view scrolls by the offset during the drag (the mouse near the view's edge).
    void AutoScroll(const PMPoint &by);
    bool MouseUp(const PMPoint &window);
    void Escape();

private:
    CTracker &fTracker;
    PMPoint fWindow;
    TrackerKeys fKeys;
    bool fActive = false;
};

} // namespace hostsim::ui
