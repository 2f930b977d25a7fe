#include "host/ui/tools/InToolTracker.h"

#include <cmath>

#include "base/core/misc/ZTRealRect.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/ui/tools/InToolTrackerRegister.h"
#include "ix/core/IxCmdSequence.h"
#include "ix/core/IxTool.h"
#include "ix/core/IxToolArr.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/core/IxToolEventReceiver.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_tool_tracker {

constexpr ClassID kToolBoxType = 0x1D010;
constexpr ClassID kSplineItem = 0x6201;
constexpr double kEpsilon = 1e-8;
constexpr double kThreshold = 3.0;
constexpr double kSpreadInset = 6.0;
constexpr int32_t kEffect = 0x8000;

bool Less(double a, double b) {
    return a + kEpsilon < b;
}

PMPoint ConstrainTo(const PMPoint &p, const PMRect &r) {
    if (r.IsEmpty())
        return p;
    return PMPoint(std::min(std::max(p.X(), r.Left()), r.Right()), std::min(std::max(p.Y(), r.Top()), r.Bottom()));
}

// A command that failed without saying so through the global error code says so now: that
// code is what stops the rest of the chain.
void Check(int32_t rc) {
    if (rc != 0 && ErrorUtils::PMGetGlobalErrorCode() == kSuccess)
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
}

PMPoint Apply(const PMMatrix &m, const PMPoint &p) {
    double x = p.X(), y = p.Y();
    m.Transform(x, y);
    return PMPoint(x, y);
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
            if (tool && tool->GetToolNumber() == number && tool->HasFlag(1)) {
                fn(*receiver, *tool);
                break;
            }
        }
    }
}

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

InToolTracker::InToolTracker(IPMUnknown *boss) : CPMUnknown<ITracker>(boss) {}

InToolTracker::InToolTracker(const UIDRef &parent, const PMRect &spreadBounds)
    : CPMUnknown<ITracker>(nullptr), fParent(parent), fSpread(spreadBounds) {}

void InToolTracker::SetUpDrag(const UIDRef &parent, const PMRect &spreadBounds) {
    fParent = parent;
    fSpread = spreadBounds;
}

int32_t InToolTracker::ActiveToolNumber() const {
    InterfacePtr<IHost128> manager(GetExecutionContextSession(), IHost128::kDefaultIID);
    if (!manager)
        return 0;
    const ClassID active = manager->GetActiveTool(in_tool_tracker::kToolBoxType);
    return static_cast<int32_t>(active - InToolTrackerRegister::kToolClassBase);
}

bool16 InToolTracker::BeginTracking(const TrackerEvent &event) {
    using namespace in_tool_tracker;
    fBox.Clear();
    const int32_t number = ActiveToolNumber();
    fResize = fFollow = 0;
    int32_t result = 0;
    ForHandledTools(number, [&](IxToolEventReceiver &receiver, const IxTool &tool) {
        result = receiver.PrepareTool(number, fBox);
        if (result == 0) {
            fResize = (tool.GetFlags() & 4) != 0 ? 1 : 0;
            fFollow = (tool.GetFlags() & 2) != 0 ? 1 : 0;
        }
    });
    if (result != 0)
        fBox.Clear();
    if (fBox.IsEmpty())
        return 0;
    return StartDrag(event) != 0 ? 1 : 0;
}

int32_t InToolTracker::StartDrag(const TrackerEvent &event) {
    using namespace in_tool_tracker;
    CTracker::BeginTracking(event);
    fLimit = PMRect(fSpread.Left() + kSpreadInset, fSpread.Top() + kSpreadInset, fSpread.Right() - kSpreadInset,
                    fSpread.Bottom() - kSpreadInset);
    fStart = ConstrainTo(fLast, fLimit);
    PMPoint current;
    AdjustWindowPoint(event.window, current);
    fStartWindow = PasteboardToGlobal(fStart);
    // The parent's own coordinates, when it has geometry of its own.
    fToPasteboard = PMMatrix();
    if (IDataBase *db = fParent.GetDataBase()) {
        HostInterfacePtr<IHost16C8> geometry(QueryInterfaceIntoPtr(db, fParent.GetUID(), IHost16C8::kDefaultIID));
        if (geometry)
            fToPasteboard = geometry->GetInnerToPasteboardMatrix();
    }
    fFromPasteboard = fToPasteboard.Inverse();
    fFeedback.clear();
    NotifyBeginTracking(event.window, kEffect);
    fFeedbackShown = 0;
    fThreshold = 0;
    return 1;
}

void InToolTracker::ContinueTracking(const PMPoint &where, bool16 moved) {
    const int16_t shift = IsShiftKeyPressed() ? 1 : 0, alt = IsOptionAltKeyPressed() ? 1 : 0;
    if (!moved && shift == fShiftDown && alt == fAltDown && !IsSpaceKeyPressed())
        return;
    if (!HasMoved(where))
        return;
    PMPoint p = where;
    ApplyModifiers(p.X(), p.Y(), p);
    UpdateFeedback(p);
}

bool InToolTracker::HasMoved(const PMPoint &p) {
    using namespace in_tool_tracker;
    const PMPoint g = PasteboardToGlobal(p);
    const bool moved =
        Less(kThreshold, std::fabs(g.X() - fStartWindow.X())) || Less(kThreshold, std::fabs(g.Y() - fStartWindow.Y()));
    if (moved)
        fThreshold = 1;
    return moved;
}

void InToolTracker::ApplyModifiers(double x, double y, PMPoint &p) {
    using namespace in_tool_tracker;
    p = PMPoint(x, y);
    fShiftDown = IsShiftKeyPressed() ? 1 : 0;
    fAltDown = IsOptionAltKeyPressed() ? 1 : 0;
    if (IsSpaceKeyPressed())
        fAnchor = PMPoint(fAnchor.X() + p.X() - fLast.X(), fAnchor.Y() + p.Y() - fLast.Y());
    if (fAltDown)
        fStart = PMPoint(fAnchor.X() - (p.X() - fAnchor.X()), fAnchor.Y() - (p.Y() - fAnchor.Y()));
    else
        fStart = fAnchor;
    p = ConstrainTo(p, fLimit);
    fStart = ConstrainTo(fStart, fLimit);
    fStartWindow = PasteboardToGlobal(fStart);
    if (fShiftDown)
        ConstrainToAxis(p);
}

void InToolTracker::ConstrainToAxis(PMPoint &p) const {
    using namespace in_tool_tracker;
    const double dx = p.X() - fStart.X(), dy = p.Y() - fStart.Y();
    if (Less(std::fabs(dy), std::fabs(dx))) {
        if (std::trunc(dy) == 0 || std::fabs(dx / dy) > 2.0)
            p = PMPoint(fStart.X() + dx, fStart.Y());
        else
            p = PMPoint(Less(0, dx) ? fStart.X() + std::fabs(dy) : fStart.X() - std::fabs(dy), p.Y());
    } else {
        if (std::trunc(dx) == 0 || std::fabs(dy / dx) > 2.0)
            p = PMPoint(fStart.X(), fStart.Y() + dy);
        else
            p = PMPoint(p.X(), Less(0, dy) ? fStart.Y() + std::fabs(dx) : fStart.Y() - std::fabs(dx));
    }
}

void InToolTracker::AdjustWindowPoint(const PMPoint &window, PMPoint &p) {
    p = GlobalToPasteboard(window);
    ApplyModifiers(p.X(), p.Y(), p);
}

void InToolTracker::UpdateFeedback(const PMPoint &p) {
    using namespace in_tool_tracker;
    const PMPoint from = fStart;
    BuildShapePath(fStart, p, fFeedback);
    NotifyContinueTracking(from, p, kEffect);
    fFeedbackShown = 1;
}

void InToolTracker::BuildShapePath(const PMPoint &start, const PMPoint &p, std::vector<PMPoint> &path) const {
    path.clear();
    ZTRealRect r;
    fBox.GetBounds(r);
    const double w = r.Width(), h = r.Height();
    // The box's outline at the origin, then placed for the drag.
    const PMPoint corners[4] = {PMPoint(0, 0), PMPoint(w, 0), PMPoint(w, h), PMPoint(0, h)};
    PMMatrix m;
    if (fResize) {
        // Stretched into the drag rectangle, whichever way the drag runs.
        const double sx = w > 0 ? std::fabs(start.X() - p.X()) / w : 0,
                     sy = h > 0 ? std::fabs(start.Y() - p.Y()) / h : 0;
        m = PMMatrix::Scale(sx, sy).Then(PMMatrix::Translation(std::min(start.X(), p.X()), std::min(start.Y(), p.Y())));
    } else {
        const PMPoint &centre = fFollow ? p : start;
        m = PMMatrix::Translation(centre.X() - w / 2, centre.Y() - h / 2);
    }
    for (const PMPoint &c : corners)
        path.push_back(in_tool_tracker::Apply(m, c));
}

bool InToolTracker::PointsDiffer(const std::vector<PMPoint> &points) {
    return points.size() == 2 && (std::fabs(points[0].X() - points[1].X()) >= in_tool_tracker::kEpsilon ||
                                  std::fabs(points[0].Y() - points[1].Y()) >= in_tool_tracker::kEpsilon);
}

UIDRef InToolTracker::CreateItem(const UIDRef &parent, const std::vector<PMPoint> &points, int32_t &extra) {
    extra = 0;
    std::vector<PMPoint> shape;
    BuildShapePath(points[0], points[1], shape);
    PMRect bounds(shape[0].X(), shape[0].Y(), shape[2].X(), shape[2].Y());
    return InLayObjUtils::CreatePageItem(parent, bounds, in_tool_tracker::kSplineItem,
                                         static_cast<int16_t>(UseSecondKind() ? 2 : 1));
}

void InToolTracker::SetItemPath(const UIDRef &item, const std::vector<PMPoint> &points) {
    // The item was made at the origin with the shape's size: move it onto the shape, in the
    // parent's coordinates.
    std::vector<PMPoint> shape;
    BuildShapePath(points[0], points[1], shape);
    const PMPoint at = in_tool_tracker::Apply(fFromPasteboard, shape[0]);
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_2C27));
    HostInterfacePtr<IHost2C16> data(cmd ? QueryHostInterface(cmd.Get(), IHost2C16::kDefaultIID) : nullptr);
    if (!cmd || !data) {
        ErrorUtils::PMSetGlobalErrorCode(kFailure);
        return;
    }
    data->SetMatrices(PMMatrixList{PMMatrix::Translation(at.X(), at.Y())});
    UIDList items(item.GetDataBase());
    items.Append(item.GetUID());
    cmd->SetItemList(items);
    in_tool_tracker::Check(InCmdRunner::Process(cmd.Get(), 0));
}

void InToolTracker::AddItemToParent(const UIDRef &parent, const UIDRef &item) {
    in_tool_tracker::Check(InLayObjUtils::InsertIntoParent(parent, item, -1));
}

UIDRef InToolTracker::FinishDrag(const TrackerEvent &) {
    using namespace in_tool_tracker;
    PMPoint p = fLast;
    ApplyModifiers(p.X(), p.Y(), p);
    NotifyEndTracking(fStart, p, kEffect);
    const std::vector<PMPoint> points{fStart, HasMoved(p) ? p : fStart};
    if (fResize && !PointsDiffer(points))
        return UIDRef(nullptr, kInvalidUID);
    if (!fParent.GetDataBase())
        return UIDRef(nullptr, kInvalidUID);
    int32_t extra = 0;
    const UIDRef item = CreateItem(fParent, points, extra);
    if (item.GetUID() == kInvalidUID)
        return UIDRef(nullptr, kInvalidUID);
    ICommandSequence *steps = CmdUtils::BeginAbortableCmdSeq();
    if (ErrorUtils::PMGetGlobalErrorCode() == kSuccess)
        SetItemPath(item, points);
    if (ErrorUtils::PMGetGlobalErrorCode() == kSuccess)
        AddItemToParent(fParent, item);
    if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess)
        CmdUtils::AbortCommandSequence(steps);
    else
        (void)CmdUtils::EndCommandSequence(steps);
    const ErrorCode error = ErrorUtils::PMGetGlobalErrorCode();
    if (error == kSuccess)
        return item;
    // The half-made item goes; the error stays for the caller.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    (void)item.GetDataBase()->DeleteUID(item.GetUID());
    ErrorUtils::PMSetGlobalErrorCode(error);
    return UIDRef(nullptr, kInvalidUID);
}

void InToolTracker::EndFeedback() {
    fFeedback.clear();
    fFeedbackShown = 0;
}

bool16 InToolTracker::EndTracking(const TrackerEvent &event) {
    using namespace in_tool_tracker;
    const int32_t number = ActiveToolNumber();
    ICommandSequence *sequence = nullptr;
    bool opened = false;
    if (!IxCmdSequence::IsOpen()) {
        sequence = IxCmdSequence::Begin(ToolName(number));
        opened = true;
    }
    const UIDRef item = FinishDrag(event);
    EndFeedback();
    fToPasteboard = fFromPasteboard = PMMatrix();
    const bool16 result = CTracker::EndTracking(event);
    if (item.GetUID() != kInvalidUID)
        NotifyToolItemCreated(item);
    if (opened) {
        if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess)
            IxCmdSequence::Abort(sequence);
        else
            IxCmdSequence::End(sequence);
    }
    return result;
}

// An aborted drag (Escape, or the host giving up) leaves the document as it was: no item, no
// notification.
void InToolTracker::AbortTracking(const TrackerEvent &event) {
    EndFeedback();
    fToPasteboard = fFromPasteboard = PMMatrix();
    CTracker::AbortTracking(event);
}

void InToolTracker::NotifyToolItemCreated(const UIDRef &item) {
    const int32_t number = ActiveToolNumber();
    fBox.Clear();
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
