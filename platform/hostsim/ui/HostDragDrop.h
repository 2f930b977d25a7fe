// The host's drag controller: a drag from a source widget's drag source over the widgets of the
// windows, offered to their drop targets and to the flavour helpers of layout views, ending in a
// drop or a cancel. The source's drag cursor is shown after every step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostTypes.h"

class IControlView;
class IDragDataObject;

namespace hostsim::ui {

struct DragOutcome {
    // The source let the drag start and wrote its data.
    bool started = false;
    // A target (window drop target or flavour helper) was under the last point and took the drag.
    bool accepted = false;
    // The drop went to that target.
    bool dropped = false;
};

struct DragPlan {
    // The widget the press starts on, and the press's global point. Null for a drag from outside
    // the host, which then carries the data below.
    IControlView *source = nullptr;
    SysPoint from{};
    // The moves, global points; the last is where it ends.
    std::vector<SysPoint> moves;
    bool drop = true;
    // The drop's command type (0 tells the target not to act).
    int32_t commandType = 1;
    // A drag data object to use instead of a new one (not counted); a drag made by another
    // process, for instance.
    IDragDataObject *data = nullptr;
    // The source does not write the drag's data (the data given above is all the drag carries).
    bool skipWrite = false;
    // Called after each move (its index), while the target under it still holds the drag: what a
    // target marks during the drag is read there.
    std::function<void(size_t)> afterMove = nullptr;
};

DragOutcome RunDrag(const DragPlan &plan);

// The spread a layout view shows (its 0x1D00C), and the grid the spreads' snap services snap
// points to: a step of 0 turns snapping off (the start).
void ShowSpread(IControlView *layoutView, const UIDRef &spread);
void SetSnapGrid(double step);

// What the drag feedback of a layout view or a tracker drew since the last call, a line per call: "begin",
// "erase", "draw" (with the feedback path's points), "redraw", "end", each with its point; and
// the view's refresh after a drop ("invalidate", "update", "refresh").
std::vector<std::string> TakeFeedback(IPMUnknown *layoutView);

// The concrete selections (objects of the text or layout selection classes) of a selection
// object; the selection holds a reference to each.
void SetSelection(IPMUnknown *selection, const std::vector<IPMUnknown *> &parts);

struct CaretRecord {
    // The last caret state set and its range; -1 before any.
    int32_t state = -1;
    RangeData range;
    int32_t calls = 0;
    // The idle resets that came with the caret.
    int32_t idleResets = 0;
};
CaretRecord CaretOf(const IPMUnknown *textSelection);

// The data exchange's registration: the class whose handler (0x7F060A) serves the flavour, the
// first registered; 0 when none does.
ClassID ExchangeClassFor(uint16_t flavor);

} // namespace hostsim::ui

namespace hostsim {

class ImplementationTable;
class ClassTable;
void RegisterDragImplementations(ImplementationTable &table);
void AddDragClasses(ClassTable &classes);

} // namespace hostsim
