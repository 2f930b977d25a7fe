/*
 * Turns a mouse drag with a module tool into a new page item. BeginTracking lets the tool's
 * receiver fill fBox, moves past the threshold place that box and draw its outline, and
 * EndTracking or AbortTracking builds the item by the same placement and tells the receiver.
 * Points are kept in pasteboard coordinates; fFromPasteboard and fToPasteboard lead into and out
 * of the parent's. Item-building failures travel through the host's global error code, which is
 * tested before each further step. fBox has to stay filled until the item is made.
 */
#include "host/ui/tools/InToolTracker.h"

#include <algorithm>
#include <cmath>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/ui/tools/InToolTrackerRegister.h"
#include "host/values/InPlugInIds.h"
#include "host/values/graphics/InImageItem.h"
#include "host/core/InImagePlacerSlot.h"
#include "host/values/graphics/InPathArr.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/core/IxCmdSequence.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTool.h"
#include "ix/core/IxToolArr.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/core/IxToolEventReceiver.h"
#include "platform/hostsim/sdk/AGMGraphicsContextWith.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_tool_tracker {

constexpr double kEpsilon = 1e-8;
// Measured in global window coordinates, so the zoom of the view does not change how far the mouse
// must go before a click becomes a drag.
constexpr double kThreshold = 3.0;
// StartDrag takes this off each side of the spread and FitItemBounds adds it back; both must use
// the same value.
constexpr double kSpreadInset = 6.0;
constexpr int32_t kEffect = 0x8000;
constexpr int32_t kFeedbackMode = 64;
constexpr int32_t kDragCursor = 309;

// Strictly smaller by more than rounding noise: equal values, or values 1e-9 apart, are not less
// in either direction.
bool Less(double a, double b) {
    return a + kEpsilon < b;
}

bool IsIdentity(const PMMatrix &m) {
    return m == PMMatrix();
}

// Moves a point outside the rectangle to its nearest edge: x = 130 in a rectangle from 0 to 100
// gives 100. An empty rectangle sets no limit, otherwise all points would fall onto one spot.
PMPoint ConstrainTo(const PMPoint &p, const PMRect &r) {
    if (r.IsEmpty())
        return p;
    return PMPoint(std::min(std::max(p.X(), r.Left()), r.Right()), std::min(std::max(p.Y(), r.Top()), r.Bottom()));
}

// A command that failed without saying so through the global error code says so now: that
// code is what stops the rest of the chain.
void Check(int32_t rc) {
    // An error that is already set stays, since it says more than the general failure.
    if (rc != 0 && ErrorUtils::PMGetGlobalErrorCode() == kSuccess)
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
}

bool Failed() {
    return ErrorUtils::PMGetGlobalErrorCode() != kSuccess;
}

PMPoint Apply(const PMMatrix &m, const PMPoint &p) {
    double x = p.X(), y = p.Y();
    m.Transform(x, y);
    return PMPoint(x, y);
}

// The length of a vector: exact along an axis.
double Length(double x, double y) {
    if (x == 0)
        return std::fabs(y);
    if (y == 0)
        return std::fabs(x);
    return std::sqrt(x * x + y * y);
}

UIDList ListOf(const UIDRef &item) {
    UIDList items(item.GetDataBase());
    items.Append(item.GetUID());
    return items;
}

// A new command of the class with its item list; the global error is set when it cannot be made.
ICommand *MakeCommand(ClassID cls, const UIDRef &item) {
    // The callers put the returned pointer straight into a HostInterfacePtr, which then holds the
    // command.
    ICommand *cmd = CmdUtils::CreateCommand(cls);
    if (!cmd) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return nullptr;
    }
    // Commands that carry their target in their own data, such as the one making a new item, pass
    // an empty reference and get no item list.
    if (item.GetDataBase())
        cmd->SetItemList(ListOf(item));
    return cmd;
}

template <class Face> HostInterfacePtr<Face> DataOf(ICommand *cmd) {
    // A null command gives null data without a new error, because MakeCommand has set one already.
    // A command that lacks the interface sets the error here, so callers only need to test the
    // pointer.
    HostInterfacePtr<Face> data(cmd ? QueryHostInterface(cmd, Face::kDefaultIID) : nullptr);
    if (cmd && !data)
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return data;
}

void WritePath(const InToolTracker::Shape &shape, IItemPathPoints *path) {
    if (!path)
        return;
    // Old paths go first: the same path interface is filled again on each move, and without this
    // the outlines would pile up.
    path->ClearPaths();
    for (const InToolTracker::Shape::Path &sub : shape.paths) {
        // NewPath returns the index that the points and the closing call need; the path must be
        // ended in the way that matches its open flag.
        const int32_t made = path->NewPath(8);
        for (const PMPathPoint &point : sub.points)
            path->AddPoint(made, point);
        if (sub.open)
            path->EndPath(made);
        else
            path->EndClosedPath(made);
    }
}

// The tool of that number which its receiver handles, per receiver in order; the callback sees
// each one.
template <class Fn> void ForHandledTools(int32_t number, Fn fn) {
    IxToolEventManager *events = IxToolEventManager::Get();
    if (!events)
        return;
    for (int32_t i = 0; i < events->GetCount(); ++i) {
        IxToolEventReceiver *receiver = events->GetAt(i);
        if (!receiver)
            continue;
        const IxToolArr &tools = receiver->GetTools();
        for (int32_t t = 0; t < tools.GetCount(); ++t) {
            const IxTool *tool = tools.At(t);
            // Flag 1 marks a tool whose drags are handled here; a tool with the right number but
            // without it is passed over.
            if (tool && tool->GetToolNumber() == number && tool->HasFlag(1)) {
                fn(*receiver, *tool);
                // One call per receiver at most, even if its array lists the number twice.
                break;
            }
        }
    }
}

// Looks at the number alone, not at the flag, and gives the last match, or an empty name when no
// tool has the number. Finish uses it to name the undo step.
ZTWString ToolName(int32_t number) {
    ZTWString name;
    IxToolEventManager *events = IxToolEventManager::Get();
    for (int32_t i = 0; events && i < events->GetCount(); ++i) {
        const IxToolEventReceiver *receiver = events->GetAt(i);
        const IxToolArr *tools = receiver ? &receiver->GetTools() : nullptr;
        for (int32_t t = 0; tools && t < tools->GetCount(); ++t) {
            if (tools->At(t) && tools->At(t)->GetToolNumber() == number)
                name = tools->At(t)->GetName();
        }
    }
    return name;
}

} // namespace in_tool_tracker

void InToolTracker::Shape::Transform(const PMMatrix &m) {
    for (Path &path : paths) {
        for (PMPathPoint &point : path.points) {
            // The three points are read from a copy, so setting one cannot change the input of the
            // next.
            const PMPathPoint was = point;
            point.SetLeftDirPoint(in_tool_tracker::Apply(m, was.GetLeftDirPoint()));
            point.SetAnchorPoint(in_tool_tracker::Apply(m, was.GetAnchorPoint()));
            point.SetRightDirPoint(in_tool_tracker::Apply(m, was.GetRightDirPoint()));
        }
    }
}

// Only anchor points count. A curve that bulges past its anchors is not covered, and a shape
// without points gives a rectangle of zeros. Placing and centring both rely on this measure.
PMRect InToolTracker::Shape::Bounds() const {
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const Path &path : paths) {
        for (const PMPathPoint &point : path.points) {
            const PMPoint a = point.GetAnchorPoint();
            left = any ? std::min(left, a.X()) : a.X();
            right = any ? std::max(right, a.X()) : a.X();
            top = any ? std::min(top, a.Y()) : a.Y();
            bottom = any ? std::max(bottom, a.Y()) : a.Y();
            any = true;
        }
    }
    return PMRect(left, top, right, bottom);
}

InToolTracker::InToolTracker(IPMUnknown *boss) : CPMUnknown<ITracker>(boss) {}

InToolTracker::InToolTracker(const UIDRef &parent, const PMRect &spreadBounds)
    : CPMUnknown<ITracker>(nullptr), fParent(parent), fSpread(spreadBounds) {}

// These are starting values: StartDrag replaces the spread bounds, and the parent too, as soon as
// the front layout view can name its own.
void InToolTracker::SetUpDrag(const UIDRef &parent, const PMRect &spreadBounds) {
    fParent = parent;
    fSpread = spreadBounds;
}

// Reverses the numbering used at registration: an active class of kClassToolBase + 3 gives 3.
// Without the registry it gives 0. It reads the tool active now, so the number is asked again when
// the drag ends.
int32_t InToolTracker::ActiveToolNumber() const {
    InterfacePtr<IActiveToolRegistry> manager(GetExecutionContextSession(), IActiveToolRegistry::kDefaultIID);
    if (!manager)
        return 0;
    const ClassID active = manager->GetActiveTool(hostid::kToolBoxToolType);
    return static_cast<int32_t>(active - inid::kClassToolBase);
}

// The state is kept in an interface on the boss, not in this object; a boss without that interface
// reports that the threshold was not passed.
bool16 InToolTracker::PassedThreshold() const {
    InterfacePtr<IToolThresholdValue> threshold(GetBoss(), IToolThresholdValue::kDefaultIID);
    return threshold ? threshold->Get() : 0;
}

void InToolTracker::SetThreshold(int16_t value) {
    InterfacePtr<IToolThresholdValue> threshold(GetBoss(), IToolThresholdValue::kDefaultIID);
    if (threshold)
        threshold->Set(value);
}

// Returns 1 only when a drag has begun. The box and both mode flags are cleared first, so nothing
// from an earlier drag that made no item can slip into this one.
bool16 InToolTracker::BeginTracking(const TrackerEvent &event) {
    ZTDiscard(fBox.Clear(), "an empty box has nothing to lose on clearing");
    const int32_t number = ActiveToolNumber();
    fResize = fFollow = 0;
    int32_t result = 0;
    in_tool_tracker::ForHandledTools(number, [&](IxToolEventReceiver &receiver, const IxTool &tool) {
        result = receiver.PrepareTool(number, fBox);
        if (result == 0) {
            // Flag 4 stretches the box into the drag, flag 2 makes it follow the pointer at its
            // own size. With flags 6 both are set, and PlaceShape tests fResize first, so the box
            // is stretched.
            fResize = (tool.GetFlags() & 4) != 0 ? 1 : 0;
            fFollow = (tool.GetFlags() & 2) != 0 ? 1 : 0;
        }
    });
    // A failed preparation may have left a half-filled box; clearing it makes the test below
    // refuse the drag.
    if (result != 0) {
        ZTDiscard(fBox.Clear(), "an empty box has nothing to lose on clearing");
        IxErrorAlert(result);
    }
    // Also the way out when no receiver handles the active tool, because then nobody has filled
    // the box.
    if (fBox.IsEmpty())
        return 0;
    return StartDrag(event) != 0 ? 1 : 0;
}

// The order matters here: the base class takes the event first, the spread is settled before the
// limit is derived from it, and the start's window position is taken before the matrix step
// changes fStart.
int32_t InToolTracker::StartDrag(const TrackerEvent &event) {
    using namespace in_tool_tracker;
    CTracker::BeginTracking(event);
    CursorSpec cursor;
    cursor.cursorId = kDragCursor;
    ChangeModalCursor(cursor);
    DeactivatePageItem();
    DeselectAllItems();
    // Switching spreads can change the view under the event, so the tracker is initialised from
    // the event a second time.
    if (MakeSpreadCurrent())
        Initialize(event);
    // A spread from 0 to 600 lets the drag run from 6 to 594.
    fLimit = PMRect(fSpread.Left() + kSpreadInset, fSpread.Top() + kSpreadInset, fSpread.Right() - kSpreadInset,
                    fSpread.Bottom() - kSpreadInset);
    fStart = ConstrainTo(fLast, fLimit);
    PMPoint current;
    // Passes through ApplyModifiers, which sets fStart again from fAnchor, so Shift, Option/Alt or
    // Space held at the press already counts.
    AdjustWindowPoint(event.window, current);
    // HasMoved measures from this point. It must be computed while fStart is still a pasteboard
    // point.
    fStartWindow = PasteboardToGlobal(fStart);
    // From here to the end of the method fStart and current are in the parent's coordinates. The
    // next ApplyModifiers call sets fStart back to a pasteboard point.
    SetUpParentMatrix(current);
    InterfacePtr<ITrackingFeedback> feedback(GetBoss(), ITrackingFeedback::kDefaultIID);
    InterfacePtr<IItemPathPoints> path(GetBoss(), IItemPathPoints::kDefaultIID);
    InterfacePtr<IControlView> view(GetBoss(), IControlView::kDefaultIID);
    AGMGraphicsContextWith context(nullptr, view.get(), SysRgn{});
    if (feedback)
        feedback->BeginFeedback(&context, 0, fStart, 0);
    Shape shape = PlaceShape(fStart, current);
    if (!IsIdentity(fToPasteboard))
        shape.Transform(fToPasteboard);
    WritePath(shape, path.get());
    NotifyBeginTracking(event.window, kEffect);
    // Nothing is drawn yet, so the first UpdateFeedback must not erase.
    fFeedbackShown = 0;
    SetThreshold(0);
    return 1;
}

// A drag that starts over another spread than the front view shows makes that spread current;
// the drag is kept inside the spread the view shows then. True when another spread became current.
bool InToolTracker::MakeSpreadCurrent() {
    using namespace in_tool_tracker;
    IDataBase *db = fParent.GetDataBase();
    InterfacePtr<IDragParentInfo> data(FrontViewData());
    InterfacePtr<IViewSpreadRoutines> spreads(
        static_cast<IViewSpreadRoutines *>(UtilsBoss::QueryUtils(IViewSpreadRoutines::kDefaultIID)));
    if (!db || !data || !spreads)
        return false;
    bool made = false;
    // Looks under fAnchor, where the drag began, and switches only if that spot has a spread and
    // it is not the current one.
    const UID under = spreads->GetSpreadAt(db, fAnchor);
    if (under != kInvalidUID && under != data->GetCurrentSpread().GetUID()) {
        HostInterfacePtr<ICommand> cmd(MakeCommand(hostid::kClass_50B, UIDRef(db, under)));
        HostInterfacePtr<ICmdViewTarget> target = DataOf<ICmdViewTarget>(cmd.Get());
        if (target) {
            target->Set(UIDRef(db, db->GetRootUID()), data.get());
            ZTDiscard(InCmdRunner::Process(cmd.Get(), 0), "the runner logs a failed command through the error handler");
            made = true;
        }
    }
    // Asked again after the command, so the bounds belong to the spread the view names now. They
    // are turned into pasteboard coordinates, as fLimit needs; without geometry the earlier bounds
    // stay.
    const UIDRef current = data->GetCurrentSpread();
    HostInterfacePtr<IItemBoundsSpace> geometry(
        current.GetDataBase()
            ? QueryInterfaceIntoPtr(current.GetDataBase(), current.GetUID(), IItemBoundsSpace::kDefaultIID)
            : nullptr);
    if (geometry)
        fSpread = geometry->GetInnerToPasteboardMatrix().Transform(geometry->GetInnerBounds());
    return made;
}

// The layout data of the front layout view, not counted (the view holds it); null without one.
IPMUnknown *InToolTracker::FrontViewData() const {
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    InterfacePtr<IControlView> view(layout ? layout->QueryFrontLayoutView() : nullptr);
    return view ? layout->GetViewLayoutData(view.get()) : nullptr;
}

// The parent for new items is the one the front view gives, else the one the drag was set up
// with; its own coordinates when it has geometry of its own.
void InToolTracker::SetUpParentMatrix(PMPoint &point) {
    if (InterfacePtr<IDragParentInfo> data{FrontViewData()}) {
        const UIDRef spread = data->GetCurrentSpread();
        const UID parent = data->GetCurrentParent(kInvalidUID);
        // Both values are needed for a usable reference; if either is missing, the parent from
        // SetUpDrag remains.
        if (spread.GetDataBase() && parent != kInvalidUID)
            fParent = UIDRef(spread.GetDataBase(), parent);
    }
    // Reset first, so a parent without geometry works in pasteboard coordinates instead of keeping
    // the matrix of an earlier drag.
    fToPasteboard = PMMatrix();
    if (IDataBase *db = fParent.GetDataBase()) {
        HostInterfacePtr<IItemBoundsSpace> geometry(
            QueryInterfaceIntoPtr(db, fParent.GetUID(), IItemBoundsSpace::kDefaultIID));
        if (geometry)
            fToPasteboard = geometry->GetInnerToPasteboardMatrix();
    }
    fFromPasteboard = fToPasteboard.Inverse();
    // Start and pointer move into the parent's coordinates together. Converting only one would
    // stretch the first outline.
    if (!in_tool_tracker::IsIdentity(fFromPasteboard)) {
        fStart = in_tool_tracker::Apply(fFromPasteboard, fStart);
        point = in_tool_tracker::Apply(fFromPasteboard, point);
    }
}

void InToolTracker::ContinueTracking(const PMPoint &where, bool16 moved) {
    const int16_t shift = IsShiftKeyPressed() ? 1 : 0, alt = IsOptionAltKeyPressed() ? 1 : 0;
    // A resting mouse needs work only when Shift or Option/Alt changed since the last update, or
    // while Space is held.
    if (!moved && shift == fShiftDown && alt == fAltDown && !IsSpaceKeyPressed())
        return;
    // Below the threshold nothing is drawn, and the stored key states stay as they are, so a key
    // change made there is still noticed later.
    if (!HasMoved(where))
        return;
    PMPoint p = where;
    ApplyModifiers(p.X(), p.Y(), p);
    UpdateFeedback(p);
}

// Compares in window coordinates and on each axis separately. Exactly 3 units does not count, 4
// units along one axis does.
bool InToolTracker::HasMoved(const PMPoint &p) {
    using namespace in_tool_tracker;
    const PMPoint g = PasteboardToGlobal(p);
    const bool moved =
        Less(kThreshold, std::fabs(g.X() - fStartWindow.X())) || Less(kThreshold, std::fabs(g.Y() - fStartWindow.Y()));
    // The mark is set and not taken back here, even if the pointer returns to the start; the
    // return value, in contrast, speaks only about this point.
    if (moved)
        SetThreshold(1);
    return moved;
}

// Works out both ends of the drag from the raw pointer and the keys held. fStart is computed
// afresh from fAnchor each time, so releasing a key undoes its effect. The axis constraint comes
// last because it needs the final, limited start.
void InToolTracker::ApplyModifiers(double x, double y, PMPoint &p) {
    using namespace in_tool_tracker;
    p = PMPoint(x, y);
    fShiftDown = IsShiftKeyPressed() ? 1 : 0;
    fAltDown = IsOptionAltKeyPressed() ? 1 : 0;
    // Space moves the whole drag: if the pointer went by (10, 5) since fLast, the anchor goes by
    // (10, 5) too and the size stays.
    if (IsSpaceKeyPressed())
        fAnchor = PMPoint(fAnchor.X() + p.X() - fLast.X(), fAnchor.Y() + p.Y() - fLast.Y());
    // Option/Alt makes the anchor the centre by mirroring the pointer through it: anchor (10, 10)
    // and pointer (30, 20) give a start of (-10, 0).
    if (fAltDown)
        fStart = PMPoint(fAnchor.X() - (p.X() - fAnchor.X()), fAnchor.Y() - (p.Y() - fAnchor.Y()));
    else
        fStart = fAnchor;
    // Both ends are limited separately, so a mirrored start that leaves the spread is cut off and
    // the anchor is then no longer the exact centre.
    p = ConstrainTo(p, fLimit);
    fStart = ConstrainTo(fStart, fLimit);
    // The window position has to follow fStart, or HasMoved would measure from a start that Space
    // or Option/Alt has moved away.
    fStartWindow = PasteboardToGlobal(fStart);
    if (fShiftDown)
        ConstrainToAxis(p);
}

// Keeps a drag straight or square: if one side is more than twice the other it snaps to the longer
// axis, otherwise both sides take the shorter length.
void InToolTracker::ConstrainToAxis(PMPoint &p) const {
    using namespace in_tool_tracker;
    const double dx = p.X() - fStart.X(), dy = p.Y() - fStart.Y();
    if (Less(std::fabs(dy), std::fabs(dx))) {
        // A drag of (50, 10) has ratio 5 and becomes (50, 0). The test for less than one unit
        // stands first and keeps the division away from zero.
        if (std::trunc(dy) == 0 || std::fabs(dx / dy) > 2.0)
            p = PMPoint(fStart.X() + dx, fStart.Y());
        else
            p = PMPoint(Less(0, dx) ? fStart.X() + std::fabs(dy) : fStart.X() - std::fabs(dy), p.Y());
    } else {
        // Also takes equal lengths, and a drag of no length at all, which ends on the start
        // itself.
        if (std::trunc(dx) == 0 || std::fabs(dy / dx) > 2.0)
            p = PMPoint(fStart.X(), fStart.Y() + dy);
        else
            p = PMPoint(p.X(), Less(0, dy) ? fStart.Y() + std::fabs(dx) : fStart.Y() - std::fabs(dx));
    }
}

// The modifiers are applied here too, so fStart and the stored key states change along with the
// point.
void InToolTracker::AdjustWindowPoint(const PMPoint &window, PMPoint &p) {
    p = GlobalToPasteboard(window);
    ApplyModifiers(p.X(), p.Y(), p);
}

void InToolTracker::UpdateFeedback(const PMPoint &p) {
    using namespace in_tool_tracker;
    InterfacePtr<ITrackingFeedback> feedback(GetBoss(), ITrackingFeedback::kDefaultIID);
    InterfacePtr<IItemPathPoints> path(GetBoss(), IItemPathPoints::kDefaultIID);
    InterfacePtr<IControlView> view(GetBoss(), IControlView::kDefaultIID);
    AGMGraphicsContextWith context(nullptr, view.get(), SysRgn{});
    // Erased while the path interface still holds the outline that was drawn; only afterwards is
    // it replaced by the new one.
    if (fFeedbackShown && feedback)
        feedback->EraseFeedback(&context, p, kFeedbackMode, 0);
    // Built in the parent's coordinates and drawn on the pasteboard.
    const PMPoint start = IsIdentity(fFromPasteboard) ? fStart : Apply(fFromPasteboard, fStart);
    const PMPoint to = IsIdentity(fFromPasteboard) ? p : Apply(fFromPasteboard, p);
    Shape shape = PlaceShape(start, to);
    if (!IsIdentity(fToPasteboard))
        shape.Transform(fToPasteboard);
    WritePath(shape, path.get());
    // The observers get pasteboard points, not the converted pair used for building the shape.
    NotifyContinueTracking(fStart, p, kEffect);
    if (feedback)
        feedback->DrawFeedback(&context, fStart, kFeedbackMode, 0);
    fFeedbackShown = 1;
}

// Scrolling shifts what is on screen under the outline, so it is redrawn and then drawn again at
// the point the base class returns.
PMPoint InToolTracker::AutoScroll(const PMPoint &where, const PMPoint &by) {
    const PMPoint p2 = CTracker::AutoScroll(where, by);
    InterfacePtr<ITrackingFeedback> feedback(GetBoss(), ITrackingFeedback::kDefaultIID);
    InterfacePtr<IControlView> view(GetBoss(), IControlView::kDefaultIID);
    AGMGraphicsContextWith context(nullptr, view.get(), SysRgn{});
    if (feedback) {
        feedback->RedrawFeedback(&context, 1, 0);
        feedback->DrawFeedback(&context, p2, in_tool_tracker::kFeedbackMode, 0);
    }
    return p2;
}

// Uses the same placement as the outline during the drag, which is why the item lands where the
// outline was shown.
void InToolTracker::BuildShapePath(const PMPoint &start, const PMPoint &p, IItemPathPoints *path) const {
    in_tool_tracker::WritePath(PlaceShape(start, p), path);
}

// A host box gives its own paths and the six values of its transformation, which the placing
// applies; a box of another kind gives its bounds with rotation and skew, and its shape is the
// closed rectangle of its bounds.
InToolTracker::Shape InToolTracker::PlaceShape(const PMPoint &start, const PMPoint &p) const {
    ZTRealRect bounds;
    fBox.GetBounds(bounds);
    const PMRect r(bounds.left, bounds.top, bounds.right, bounds.bottom);
    Shape shape;
    BoxTransform t;
    const IxBoxInImpl *host = IxBoxInImpl::Of(fBox);
    const InPathGeometry *geometry = host ? &host->GetPageItem().geometry : nullptr;
    // A host box without any path falls back to the rectangle as well, so the shape has at least
    // one path after this choice.
    if (geometry && geometry->GetPathCount() > 0) {
        for (int32_t i = 0; i < geometry->GetPathCount(); ++i) {
            const InPath &from = geometry->GetPath(i);
            Shape::Path path;
            for (int32_t j = 0; j < from.GetPointCount(); ++j) {
                const InPathPoint &point = from.GetPoint(j);
                PMPathPoint made;
                made.ModifyAnchorType(point.GetAnchorType());
                made.SetLeftDirPoint(PMPoint(point.GetLeftDirection().x, point.GetLeftDirection().y));
                made.SetAnchorPoint(PMPoint(point.GetAnchor().x, point.GetAnchor().y));
                made.SetRightDirPoint(PMPoint(point.GetRightDirection().x, point.GetRightDirection().y));
                path.points.push_back(made);
            }
            path.open = from.IsOpen();
            shape.paths.push_back(path);
        }
        // The matrix is taken apart and PlaceIntoDrag builds it again, because the offsets may
        // have to be mirrored before they are applied.
        const InMatrix &m = geometry->GetTransform();
        t.angle = m.GetRotationAngle();
        t.skew = m.GetSkewAngle();
        t.scaleX = m.GetXScale();
        t.scaleY = m.GetYScale();
        t.offsetX = m.GetXTranslation();
        t.offsetY = m.GetYTranslation();
    } else {
        // Centred on its origin with its centre at the offsets, as a host box keeps its shape.
        const double hw = r.Width() / 2, hh = r.Height() / 2;
        Shape::Path outline;
        // For bounds of 100 by 50 the corners lie at -50 and 50, -25 and 25; the offsets (50, 25)
        // later bring them to 0 to 100 and 0 to 50.
        for (const PMPoint &corner : {PMPoint(-hw, -hh), PMPoint(hw, -hh), PMPoint(hw, hh), PMPoint(-hw, hh)})
            outline.points.emplace_back(corner);
        outline.open = false;
        shape.paths.push_back(outline);
        t.angle = fBox.GetRotation();
        t.skew = fBox.GetSkew();
        t.offsetX = hw;
        t.offsetY = hh;
    }
    // One closed path is enough to treat the box as an area; only a shape made of open paths alone
    // is laid along the drag as a line.
    bool allOpen = true;
    for (const Shape::Path &path : shape.paths)
        allOpen = allOpen && path.open;
    // A line uses neither the box's rotation nor its offsets, since the drag alone gives its
    // direction and place.
    if (fResize && allOpen) {
        // The line starts at the origin, so that the drag's start is where it begins.
        const PMPoint first = shape.paths.front().points.empty() ? PMPoint(r.Left(), r.Top())
                                                                 : shape.paths.front().points.front().GetAnchorPoint();
        shape.Transform(PMMatrix::Translation(-first.X(), -first.Y()));
        PlaceAlongDrag(start, p, r, shape);
    } else if (fResize)
        PlaceIntoDrag(start, p, r, t, shape, true, false);
    else
        PlaceIntoDrag(start, p, r, t, shape, false, fFollow != 0);
    return shape;
}

// Places an area in one of two ways. With stretch it fills the rectangle between start and p;
// without it the box keeps its size and is centred on p or on start.
void InToolTracker::PlaceIntoDrag(const PMPoint &start, const PMPoint &p, const PMRect &r, const BoxTransform &t,
                                  Shape &shape, bool stretch, bool centreOnPoint) {
    using namespace in_tool_tracker;
    // Skew, rotation and scale work around the origin, where the shape is centred, so they must
    // come before the offsets move it away. In another order a turned box would come out in a
    // different shape or place.
    PMMatrix m = PMMatrix::Skew(t.skew).Then(PMMatrix::Rotation(t.angle)).Then(PMMatrix::Scale(t.scaleX, t.scaleY));
    double ox = t.offsetX, oy = t.offsetY;
    if (stretch) {
        // Each offset mirrored by its own axis's direction: along an axis the other one is scaled
        // to nothing, and the shape stays at the start instead of centred across it.
        if (Less(p.X(), start.X()))
            ox = -ox;
        if (Less(p.Y(), start.Y()))
            oy = -oy;
    }
    m = m.Then(PMMatrix::Translation(ox, oy));
    shape.Transform(m);
    // The scale is measured against the untransformed bounds. A side of zero gives a scale of 0
    // below instead of a division by zero.
    const double w = Length(r.Right() - r.Left(), 0), h = Length(0, r.Bottom() - r.Top());
    if (stretch) {
        // The shape's centre at its offsets, mirrored by the direction: scaled from the origin and
        // moved to the start it fills the drag rectangle whichever way the drag runs.
        const double sx = w > 0 ? std::fabs(start.X() - p.X()) / w : 0,
                     sy = h > 0 ? std::fabs(start.Y() - p.Y()) / h : 0;
        // A box of 100 by 50 dragged from (10, 10) to (210, 110) is scaled by 2 and 2 and covers x
        // 10 to 210 and y 10 to 110. Dragged left instead, its x offset is -50, it lies from -100
        // to 0 before scaling and so ends at the start.
        shape.Transform(PMMatrix::Scale(sx, sy).Then(PMMatrix::Translation(start.X(), start.Y())));
        return;
    }
    // Centred on the point by the shape's own bounds: a turned shape's bounds are wider than its
    // offsets, and half of them would put it beside the point.
    const PMRect placed = shape.Bounds();
    // Bounds of 0 to 100 and 0 to 50 centred on (200, 200) move by (150, 175) and then cover x 150
    // to 250 and y 175 to 225.
    const PMPoint &centre = centreOnPoint ? p : start;
    shape.Transform(PMMatrix::Translation(centre.X() - (placed.Left() + placed.Right()) / 2,
                                          centre.Y() - (placed.Top() + placed.Bottom()) / 2));
}

// Expects the line's first point at the origin, because scaling and rotation keep the origin fixed
// and the last step moves it onto the start.
void InToolTracker::PlaceAlongDrag(const PMPoint &start, const PMPoint &p, const PMRect &r, Shape &shape) {
    using namespace in_tool_tracker;
    const double dx = p.X() - start.X(), dy = p.Y() - start.Y();
    const double a = std::atan2(dy, dx);
    const double width = r.Width();
    // One factor for both axes keeps the line's form. A width of 100 with a drag of (30, 40),
    // which is 50 long, gives 0.5; a box without width shrinks onto the start.
    const double l = width > 0 ? Length(dx, dy) / width : 0;
    shape.Transform(PMMatrix::Scale(l, l)
                        .Then(PMMatrix(std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0))
                        .Then(PMMatrix::Translation(start.X(), start.Y())));
}

// Accepts exactly two points and asks for a difference on at least one axis. A stretched box needs
// this, since equal points would scale it to nothing.
bool InToolTracker::PointsDiffer(const std::vector<PMPoint> &points) {
    return points.size() == 2 && (std::fabs(points[0].X() - points[1].X()) >= in_tool_tracker::kEpsilon ||
                                  std::fabs(points[0].Y() - points[1].Y()) >= in_tool_tracker::kEpsilon);
}

// Makes the bare item only; its path, bounds, parent and selection follow in FinishDrag. Failure
// shows in the global error and, where no item came out, in an invalid reference.
UIDRef InToolTracker::CreateItem(const UIDRef &parent, const std::vector<PMPoint> &points, const TrackerEvent &,
                                 int32_t &extra) {
    using namespace in_tool_tracker;
    extra = 0;
    HostInterfacePtr<ICommand> cmd(MakeCommand(hostid::kClass_2C01, UIDRef()));
    HostInterfacePtr<INewItemCmdFlags> data = DataOf<INewItemCmdFlags>(cmd.Get());
    if (!data)
        return UIDRef(nullptr, kInvalidUID);
    data->Set(parent.GetDataBase(), hostid::kSplineItemClass, static_cast<int16_t>(UseSecondKind() ? 2 : 1),
              PMPointList(points.begin(), points.end()));
    data->SetFirstFlag(1);
    Check(InCmdRunner::Process(cmd.Get(), 0));
    // The list is read even after a failed command, so that an item which exists nevertheless
    // reaches FinishDrag and is removed there.
    const UIDList &made = cmd->GetItemListReference(0);
    if (made.IsEmpty())
        return UIDRef(nullptr, kInvalidUID);
    return made.GetRef(0);
}

// A host box that holds an image puts it into the new item; a failed placing keeps the item.
UIDRef InToolTracker::CreateItemWithContent(const UIDRef &parent, const std::vector<PMPoint> &points,
                                            const TrackerEvent &event, int32_t &extra) {
    const UIDRef item = CreateItem(parent, points, event, extra);
    const IxBoxInImpl *host = IxBoxInImpl::Of(fBox);
    // The placing lives in the document library above this one, which fills the slot at start-up.
    const InImagePlacer place = InImagePlacerSlot.Get();
    // The image is placed before the item has its final path and parent; it needs a valid item, a
    // filled slot and a host box with an image.
    if (place && item.GetUID() != kInvalidUID && host && !host->GetPageItem().imageItem.IsEmpty())
        (void)place(UIDRefToIxUIDRef(item), host->GetPageItem().imageItem, ZTWString(), nullptr);
    return item;
}

// Expects two points, start and end of the drag, and needs fBox still filled. It runs two
// commands, first the path and then the matrix that puts it in place.
void InToolTracker::SetItemPath(const UIDRef &item, const UIDRef &, const std::vector<PMPoint> &points, int32_t &) {
    using namespace in_tool_tracker;
    HostInterfacePtr<ICommand> cmd(MakeCommand(hostid::kClass_6214, item));
    HostInterfacePtr<IItemPathPoints> path = DataOf<IItemPathPoints>(cmd.Get());
    HostInterfacePtr<IPathPlacingCmdData> placing = DataOf<IPathPlacingCmdData>(cmd.Get());
    if (!path || !placing)
        return;
    // The item's inner coordinates are centred on the shape: the path goes in moved by -c and
    // the item's matrix moves it back by c. The centre is taken from the shape built once, then
    // the path is rebuilt for the command.
    BuildShapePath(points[0], points[1], path.Get());
    const PMRect bounds = PlaceShape(points[0], points[1]).Bounds();
    // A shape from 100 to 300 has its centre at 200: the path is stored from -100 to 100 and the
    // item's matrix adds 200 again.
    const double cx = (bounds.Left() + bounds.Right()) / 2, cy = (bounds.Top() + bounds.Bottom()) / 2;
    const PMMatrix t = PMMatrix::Translation(cx, cy);
    const PMMatrix m = PMMatrix::Translation(-cx, -cy);
    BuildShapePath(points[0], points[1], path.Get());
    placing->Set(-1, -1, m);
    Check(InCmdRunner::Process(cmd.Get(), 0));
    // Moving the item without its new path would shift the wrong outline, so the second command
    // waits for the first to succeed.
    if (Failed())
        return;
    HostInterfacePtr<ICommand> transform(MakeCommand(hostid::kClass_2C27, item));
    HostInterfacePtr<IItemMatrixCmdData> matrices = DataOf<IItemMatrixCmdData>(transform.Get());
    if (!matrices)
        return;
    matrices->SetMatrices(PMMatrixList{t});
    Check(InCmdRunner::Process(transform.Get(), 0));
}

// Asks the host for the bounds of the item with its new path and sets them again through
// FitItemBounds, which converts them for the parent and adds the spread as limit.
void InToolTracker::NormaliseBounds(const UIDRef &item, const UIDRef &parent) {
    InterfacePtr<IItemBoundsRoutines> geometry(
        static_cast<IItemBoundsRoutines *>(UtilsBoss::QueryUtils(IItemBoundsRoutines::kDefaultIID)));
    if (!geometry) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
    }
    PMRect bounds;
    geometry->GetItemBounds(bounds, item, 1, PMMatrix());
    FitItemBounds(item, parent,
                  std::vector<PMPoint>{PMPoint(bounds.Left(), bounds.Top()), PMPoint(bounds.Right(), bounds.Bottom())});
}

// Takes two opposite corners on the pasteboard and sets the item's bounds in the parent's
// coordinates. Without parent geometry the matrix stays the identity and the corners are used as
// they are.
void InToolTracker::FitItemBounds(const UIDRef &item, const UIDRef &parent, const std::vector<PMPoint> &points) {
    using namespace in_tool_tracker;
    PMMatrix m;
    if (IDataBase *db = parent.GetDataBase()) {
        HostInterfacePtr<IItemBoundsSpace> geometry(
            QueryInterfaceIntoPtr(db, parent.GetUID(), IItemBoundsSpace::kDefaultIID));
        if (geometry)
            m = geometry->GetInnerToPasteboardMatrix().Inverse();
    }
    // The spread's bounds again.
    const PMRect limit(fLimit.Left() - kSpreadInset, fLimit.Top() - kSpreadInset, fLimit.Right() + kSpreadInset,
                       fLimit.Bottom() + kSpreadInset);
    // Sorted again after the conversion, because a parent turned by 180 degrees swaps left with
    // right and top with bottom.
    const PMPoint a = Apply(m, points[0]), b = Apply(m, points[1]);
    const PMRect rect(std::min(a.X(), b.X()), std::min(a.Y(), b.Y()), std::max(a.X(), b.X()), std::max(a.Y(), b.Y()));
    HostInterfacePtr<ICommand> cmd(MakeCommand(hostid::kClass_2C26, item));
    HostInterfacePtr<IBoundsRectsCmdData> rects = DataOf<IBoundsRectsCmdData>(cmd.Get());
    HostInterfacePtr<IBoundsLimitCmdData> within = DataOf<IBoundsLimitCmdData>(cmd.Get());
    if (!rects || !within)
        return;
    rects->Set(std::vector<PMRect>{rect}, 2, PMMatrix());
    // The limit is converted by the same matrix as the rectangle, so both are compared in one
    // coordinate system.
    within->Set(1, m.Transform(limit), PMMatrix());
    Check(InCmdRunner::Process(cmd.Get(), 0));
}

// The insertion reports by return code; Check turns that into the global error, which keeps
// FinishDrag from going on to the selection.
void InToolTracker::AddItemToParent(const UIDRef &parent, const UIDRef &item) {
    in_tool_tracker::Check(InLayObjUtils::InsertIntoParent(parent, item, -1));
}

// A new item that shows a story hands it to the host's related setting.
void InToolTracker::ApplyRelatedSetting(const UIDRef &item) {
    using namespace in_tool_tracker;
    HostInterfacePtr<IFrameThreadLink> related(InstantiateInterface(item, IFrameThreadLink::kDefaultIID));
    const UID uid = related ? related->GetThreadUID() : kInvalidUID;
    // An item without a text thread is the normal case for plain shapes and no error.
    if (uid == kInvalidUID)
        return;
    HostInterfacePtr<IFrameContentLink> content(
        InstantiateInterface(UIDRef(item.GetDataBase(), uid), IFrameContentLink::kDefaultIID));
    HostInterfacePtr<IStoryTextStore> story(content ? content->QueryStory() : nullptr);
    if (!story)
        return;
    HostInterfacePtr<ICommand> cmd(MakeCommand(hostid::kClass_6222, UIDRef()));
    HostInterfacePtr<IBooleanValue> flag = DataOf<IBooleanValue>(cmd.Get());
    HostInterfacePtr<ICmdItemRefData> object = DataOf<ICmdItemRefData>(cmd.Get());
    if (!flag || !object)
        return;
    flag->Set(0);
    object->Set(::GetUIDRef(story.Get()));
    Check(InCmdRunner::Process(cmd.Get(), 0));
}

// A missing selection manager sets no error: the item is complete at this point and stays, only
// unselected.
void InToolTracker::SelectItem(const UIDRef &item) {
    InterfacePtr<ISelectionRoutines> utility(
        static_cast<ISelectionRoutines *>(UtilsBoss::QueryUtils(ISelectionRoutines::kDefaultIID)));
    InterfacePtr<IPMUnknown> selection(utility ? utility->QueryActiveSelection() : nullptr);
    InterfacePtr<ISelectionManager> manager(selection.get(), ISelectionManager::kDefaultIID);
    if (manager)
        manager->Select(in_tool_tracker::ListOf(item), 0, 0);
}

// Builds the item in fixed order: create, path, bounds, parent, story setting, selection. Each
// step runs only while the global error is clear. It returns the item on full success and an
// invalid reference otherwise, with the error left set for Finish.
UIDRef InToolTracker::FinishDrag(const TrackerEvent &event) {
    using namespace in_tool_tracker;
    // Starting from fLast, a held Space key adds a movement of zero, so the end of the drag does
    // not shift the anchor once more.
    PMPoint p = fLast;
    ApplyModifiers(p.X(), p.Y(), p);
    NotifyEndTracking(fStart, p, kEffect);
    // Within the threshold the release counts as a click and both points are the start. A box of
    // fixed size is then placed there whole.
    const std::vector<PMPoint> points{fStart, HasMoved(p) ? p : fStart};
    // A click with a stretching tool has no area or length to fill, so it makes nothing and sets
    // no error.
    if (fResize && !PointsDiffer(points))
        return UIDRef(nullptr, kInvalidUID);
    if (!fParent.GetDataBase())
        return UIDRef(nullptr, kInvalidUID);
    int32_t extra = 0;
    const UIDRef item = CreateItemWithContent(fParent, points, event, extra);
    if (item.GetDataBase() || item.GetUID() != kInvalidUID) {
        // Opened after the item was created, so aborting it takes back the later steps but not the
        // item itself; that is why the item is deleted separately below.
        ICommandSequence *steps = CmdUtils::BeginAbortableCmdSeq();
        if (!Failed())
            SetItemPath(item, fParent, points, extra);
        if (!Failed())
            NormaliseBounds(item, fParent);
        if (!Failed())
            AddItemToParent(fParent, item);
        if (!Failed())
            ApplyRelatedSetting(item);
        if (!Failed())
            SelectItem(item);
        if (Failed())
            CmdUtils::AbortCommandSequence(steps);
        else
            ZTDiscard(CmdUtils::EndCommandSequence(steps),
                      "the steps are done; closing the undo step changes none of them");
    }
    const ErrorCode error = ErrorUtils::PMGetGlobalErrorCode();
    if (error == kSuccess)
        return item;
    // The UID is tested because the failed steps may have left no such item behind, and there
    // would be nothing to delete.
    if (item.GetDataBase() && item.GetDataBase()->IsValidUID(item.GetUID())) {
        // The half-made item goes; the error stays for the caller.
        const PMString text = ErrorUtils::PMGetGlobalErrorString();
        // The removal has to run with a clear error code, as a set one stops further steps. Code
        // and text are saved before and put back after.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        HostInterfacePtr<ICommand> remove(MakeCommand(hostid::kClass_F02, item));
        if (remove)
            ZTDiscard(InCmdRunner::Process(remove.Get(), 0),
                      "the runner logs a failed command; the error set before is restored next");
        ErrorUtils::PMSetGlobalErrorCode(error, &text);
    }
    return UIDRef(nullptr, kInvalidUID);
}

bool16 InToolTracker::EndTracking(const TrackerEvent &event) {
    return Finish(event, false);
}

// The host aborting the drag ends it as the mouse-up does: the item is made and its module told.
void InToolTracker::AbortTracking(const TrackerEvent &event) {
    (void)Finish(event, true);
}

// Shared end of a drag for mouse-up and abort. The item and the receiver's own changes fall
// between opening and closing the sequence, so they form one undo step under the tool's name.
bool16 InToolTracker::Finish(const TrackerEvent &event, bool aborted) {
    const int32_t number = ActiveToolNumber();
    ICommandSequence *sequence = nullptr;
    bool opened = false;
    // If a sequence is open already, the steps join it and whoever opened it decides about its
    // end.
    if (!IxCmdSequence::IsOpen()) {
        sequence = IxCmdSequence::Begin(in_tool_tracker::ToolName(number));
        opened = true;
    }
    // Runs before the matrices are reset and the box is cleared, since the placement reads both.
    const UIDRef item = FinishDrag(event);
    InterfacePtr<ITrackingFeedback> feedback(GetBoss(), ITrackingFeedback::kDefaultIID);
    InterfacePtr<IControlView> view(GetBoss(), IControlView::kDefaultIID);
    AGMGraphicsContextWith context(nullptr, view.get(), SysRgn{});
    if (feedback) {
        if (!aborted)
            feedback->EraseFeedback(&context, PMPoint(), 0, 0);
        feedback->EndFeedback(&context);
    }
    fFeedbackShown = 0;
    bool16 result = 0;
    if (aborted) {
        CTracker::AbortTracking(event);
    } else {
        // Only a normal end resets the matrices here; after an abort the next drag sets them anew
        // in SetUpParentMatrix.
        fToPasteboard = fFromPasteboard = PMMatrix();
        result = CTracker::EndTracking(event);
    }
    // Without an item the receiver is not called, and the box is cleared at the next BeginTracking
    // instead.
    if (item.GetUID() != kInvalidUID)
        NotifyToolItemCreated(item);
    if (opened) {
        // Tested after the receiver was told, so an error raised in its handler also aborts the
        // whole step.
        if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess)
            IxCmdSequence::Abort(sequence);
        else
            IxCmdSequence::End(sequence);
    }
    return result;
}

// Tells the receivers that handle the active tool which document the item is in, the tool's number
// and the item.
void InToolTracker::NotifyToolItemCreated(const UIDRef &item) {
    const int32_t number = ActiveToolNumber();
    // The box is emptied before the receivers run, so their handlers meet a tracker that no longer
    // holds the old drag's content or modes.
    ZTDiscard(fBox.Clear(), "an empty box has nothing to lose on clearing");
    fResize = fFollow = 0;
    IDataBase *db = item.GetDataBase();
    if (!db)
        return;
    const IxUIDRef document = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    const IxUIDRef made = UIDRefToIxUIDRef(item);
    in_tool_tracker::ForHandledTools(number, [&](IxToolEventReceiver &receiver, const IxTool &) {
        receiver.ToolItemCreated(document, number, made);
    });
}
