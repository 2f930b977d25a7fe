/*
 * Plays a drag from a plan: RunDrag finds the widget under each point, asks it once on entry
 * whether it takes the drag, then tracks, leaves or drops on it. Around that stand the host's own
 * implementations the targets talk to: the spread a layout view shows, grid snapping, concrete
 * selections, the caret, and drag feedback written as text lines. The free functions let a test
 * set or read that state; they reach it by querying the interface and casting to the class here,
 * so an object with another implementation is left alone and reads as empty. The snap step is
 * shared by all snap services, while the rest lives in each object.
 */
#include "platform/hostsim/ui/HostDragDrop.h"

#include "platform/hostsim/sdk/VirtualKeyState.h"
#include "platform/hostsim/ui/HostQueries.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IGraphicsContext.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/ui/HostCursor.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/LayoutWindowViews.h"
#include "platform/hostsim/ui/WidgetTree.h"

namespace hostsim::ui {

namespace {

// Left and top edges count as inside, right and bottom do not, so of two widgets spanning 0 to 100
// and 100 to 200 only the second holds x = 100.
bool DragInside(const PMRect &r, double x, double y) {
    return x >= r.Left() && x < r.Right() && y >= r.Top() && y < r.Bottom();
}

// Lists a view before its children, and children in panel order. DragTargetAt relies on this: read
// backwards, the list gives later siblings and deeper widgets first.
void DragWalk(IControlView *view, std::vector<IControlView *> &out) {
    out.push_back(view);
    InterfacePtr<IPanelControlData> panel(view, IPanelControlData::kDefaultIID);
    for (int32_t i = 0; panel && i < panel->Length(); ++i) {
        if (IControlView *child = panel->GetWidget(i))
            DragWalk(child, out);
    }
}

// The drag as the targets see it: where the mouse is (in its window) and what the drag carries.
class Controller final : public IDragDropController, public IDataObjectIterator {
public:
    // Hands out this object without counting a reference, which fits the empty AddRef and Release.
    // The casts are needed because the query is const while the interfaces are not.
    IPMUnknown *QueryInterface(PMIID iid) const override {
        if (iid == IDragDropController::kDefaultIID)
            return const_cast<IDragDropController *>(static_cast<const IDragDropController *>(this));
        if (iid == IDataObjectIterator::kDefaultIID)
            return const_cast<IDataObjectIterator *>(static_cast<const IDataObjectIterator *>(this));
        return nullptr;
    }
    // Lives on the stack of the drag: counts are not kept.
    void AddRef() const override {}
    void Release() const override {}
    SysPoint GetDragMouseLocation() const override { return where; }
    IDragDataObject *GetDragData() const override { return data; }
    // Looks through the flavor list of item 0 only. Without data, without a list or without a
    // match the answer is a default response.
    DataExchangeResponse FlavorExistsWithPriorityInAllObjects(uint16_t flavor) const override {
        IDragFlavorList *flavors = data ? data->GetFlavorList(0) : nullptr;
        for (int32_t i = 0; flavors && i < flavors->CountFlavors(); ++i)
            if (flavors->GetFlavor(i) == flavor)
                return DataExchangeResponse(1, flavor, 0, 0);
        return DataExchangeResponse();
    }

    // RunDrag rewrites the point before it asks or tracks a target at each move, so targets read
    // the current position here.
    SysPoint where{};
    IDragDataObject *data = nullptr;
};

// The widget under the global point that answers the interface: the innermost shown one, else
// the nearest parent of it that answers; the point in its window.
IControlView *DragTargetAt(SysPoint global, PMIID iid, SysPoint &inWindow) {
    const std::vector<IPMUnknown *> &windows = HostDrawing::Get().GetWindows();
    // Windows are tried from the end of the list, and the first shown one holding the point
    // decides: if nothing in it answers, the windows before it are not tried.
    for (auto w = windows.rbegin(); w != windows.rend(); ++w) {
        InterfacePtr<IControlView> window(*w, IControlView::kDefaultIID);
        if (!window || !window->IsVisible(0) || !DragInside(window->GetFrame(), global.h, global.v))
            continue;
        const PMRect f = window->GetFrame();
        // Window frames are in global coordinates, widget boxes in those of the window. With a
        // frame at left 100, top 50, the global point (130, 90) becomes (30, 40). The caller's
        // value stays untouched when no window is hit.
        inWindow = SysPoint{int32_t(global.h - f.Left()), int32_t(global.v - f.Top())};
        std::vector<IControlView *> tree;
        DragWalk(window.get(), tree);
        // For a window W with children A (holding A1 and A2) and B the list is W, A, A1, A2, B, so
        // the search tries B, A2, A1, A. W is skipped as a starting point but can still be reached
        // as a parent.
        for (auto v = tree.rbegin(); v != tree.rend(); ++v) {
            if (*v == window.get() || !(*v)->IsVisible(1) || !DragInside((*v)->GetBBox(), inWindow.h, inWindow.v))
                continue;
            // The climb starts at the widget hit and asks each parent in turn. When it runs out,
            // the search ends with null; widgets lying under the one hit get no chance.
            for (IPMUnknown *up = *v; up;) {
                InterfacePtr<IPMUnknown> face(up->QueryInterface(iid));
                if (face) {
                    InterfacePtr<IControlView> view(up, IControlView::kDefaultIID);
                    return view.get();
                }
                InterfacePtr<IWidgetParent> link(up, IWidgetParent::kDefaultIID);
                up = link ? link->GetParent() : nullptr;
            }
            return nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

// One step for every snap service, in the units of the points passed in; zero or less means no
// snapping.
double gSnapStep = 0;

class LayoutViewData final : public CPMUnknown<IDragParentInfo> {
public:
    using CPMUnknown<IDragParentInfo>::CPMUnknown;
    UIDRef GetCurrentSpread() const override { return Shown(); }
    // New items go into the first spread layer of the spread shown.
    UID GetCurrentParent(UID item) const override {
        const UIDRef shown = Shown();
        // Only a new item, passed as kInvalidUID, gets a parent here; an existing item or a view
        // without an open spread gets kInvalidUID.
        if (item != kInvalidUID || !shown.GetDataBase())
            return kInvalidUID;
        const std::vector<UID> layers = HostLayout::GetSpreadLayers(shown.GetDataBase(), shown.GetUID());
        return layers.empty() ? kInvalidUID : layers.front();
    }
    // The spread while its document is open: a view outliving its document's close must not
    // hand out the freed database.
    UIDRef Shown() const {
        IDataBase *db = spread.GetDataBase();
        return db && HostDocuments::Get().IsOpen(db) ? spread : UIDRef();
    }
    // Kept as ShowSpread gave it, so it can name a closed document. Go through Shown() before
    // using its database.
    UIDRef spread;
};

// A point in the target's own coordinates. A layout view's are the pasteboard's, the spread it
// shows put where the document's first spread is (ShowSpread).
PMPoint DragPointInView(IControlView *target, SysPoint inWindow) {
    const PMRect box = target->GetBBox();
    const PMPoint point(inWindow.h - box.Left(), inWindow.v - box.Top());
    InterfacePtr<IDragParentInfo> data(target, IDragParentInfo::kDefaultIID);
    const auto *view = dynamic_cast<const LayoutViewData *>(data.get());
    // Asking Shown() rather than the raw field keeps a closed document out: db is then null and
    // the spread list empty, which sends the point back unshifted.
    IDataBase *db = view ? view->Shown().GetDataBase() : nullptr;
    const std::vector<UID> spreads = db ? HostLayout::GetSpreads(db) : std::vector<UID>();
    // The empty test must come first: it guards front() and also view, which is null for a target
    // that is no layout view. The first spread needs no shift, and a spread missing from the
    // document's list gets none.
    if (spreads.empty() || spreads.front() == view->spread.GetUID() ||
        std::find(spreads.begin(), spreads.end(), view->spread.GetUID()) == spreads.end())
        return point;
    // Moves the point by the distance between the two pasteboards. If the first has its top at
    // -100 and the shown one at 900, with equal left edges, the point (100, 50) becomes (100,
    // 1050).
    const PMRect first = HostLayout::GetPasteboardBounds(db, spreads.front()),
                 shown = HostLayout::GetPasteboardBounds(db, view->spread.GetUID());
    return PMPoint(point.X() + shown.Left() - first.Left(), point.Y() + shown.Top() - first.Top());
}

class SnapService final : public CPMUnknown<ISpreadSnapService> {
public:
    using CPMUnknown<ISpreadSnapService>::CPMUnknown;
    void PrepareForView(IControlView *) override {}
    void SetSnapLevel(int32_t) override {}
    void PrepareSnapTo(IControlView *, int32_t) override {}
    bool16 IsSnappingOn() const override { return gSnapStep > 0 ? 1 : 0; }
    // Rounds each coordinate to the nearest multiple of the step, halves away from zero, and
    // answers whether the point moved. With a step of 10, (14, 25) becomes (10, 30) and the answer
    // is 1; (10, 30) stays and gives 0.
    int32_t SnapPoint(IControlView *, PMPoint &point, const PMRect &, int32_t) override {
        if (gSnapStep <= 0)
            return 0;
        const PMPoint snapped(std::round(point.X() / gSnapStep) * gSnapStep,
                              std::round(point.Y() / gSnapStep) * gSnapStep);
        const int32_t moved = snapped.X() != point.X() || snapped.Y() != point.Y() ? 1 : 0;
        point = snapped;
        return moved;
    }
};

// The concrete selections a test set, each holding a reference.
class SelectionSuites final : public CPMUnknown<IConcreteSuiteSource> {
public:
    using CPMUnknown<IConcreteSuiteSource>::CPMUnknown;
    ~SelectionSuites() { Clear(); }
    // Answers the parts themselves, not the interface found on them, and adds no reference: the
    // pointers are borrowed from this selection and a later Clear may end them.
    void GetConcreteSuites(PMIID iid, std::vector<IPMUnknown *> &suites) const override {
        suites.clear();
        for (IPMUnknown *part : parts) {
            InterfacePtr<IPMUnknown> face(part->QueryInterface(iid));
            if (face)
                suites.push_back(part);
        }
    }
    void Clear() {
        for (IPMUnknown *part : parts)
            part->Release();
        parts.clear();
    }
    // Each entry carries one reference, taken in SetSelection and given back in Clear; add to the
    // list only together with an AddRef.
    std::vector<IPMUnknown *> parts;
};

class SelectionCaret final : public CPMUnknown<ICaretStateSetter> {
public:
    using CPMUnknown<ICaretStateSetter>::CPMUnknown;
    void SetCaretState(int32_t state, const RangeData *range) override {
        record.state = state;
        // A null range is recorded as a default one, so the range of an earlier call does not
        // linger.
        record.range = range ? *range : RangeData();
        ++record.calls;
    }
    CaretRecord record;
};

class CaretIdle final : public CPMUnknown<IIdleTimerReset> {
public:
    using CPMUnknown<IIdleTimerReset>::CPMUnknown;
    void ResetIdle(int32_t value, IdleTimer *timer) override {
        // Only a reset to 0 with a timer counts; other calls leave no trace.
        if (value == 0 && timer)
            ++resets;
    }
    int32_t resets = 0;
};

// Builds the common start of a feedback line with whole-number coordinates: "draw" at (12.4, 7.5)
// gives "draw 12 8", or "draw without view 12 8" when the context is null or has no view.
std::string FeedbackAt(const char *what, const IGraphicsContext *context, const PMPoint &p) {
    std::string line = what;
    if (!context || !context->GetView())
        line += " without view";
    return line + " " + std::to_string(std::lround(p.X())) + " " + std::to_string(std::lround(p.Y()));
}

// The feedback path of a layout view: sub-paths of points.
class FeedbackPath final : public CPMUnknown<IItemPathPoints> {
public:
    using CPMUnknown<IItemPathPoints>::CPMUnknown;
    void ClearPaths() override { paths.clear(); }
    // The index answered is what AddPoint and EndPath take; an InsertPath in front of it shifts it
    // by one.
    int32_t NewPath(int32_t) override {
        paths.push_back(Path{});
        return int32_t(paths.size()) - 1;
    }
    void AddPoint(int32_t path, const PMPathPoint &point) override {
        // Only the anchor point is kept. Points for an unknown or already ended path are dropped
        // silently.
        if (path >= 0 && size_t(path) < paths.size() && !paths[size_t(path)].closed)
            paths[size_t(path)].points.push_back(point.GetAnchorPoint());
    }
    // The outline is drawn closed however it was ended.
    void EndPath(int32_t path) override {
        if (path >= 0 && size_t(path) < paths.size())
            paths[size_t(path)].closed = true;
    }
    void EndClosedPath(int32_t path) override { EndPath(path); }
    int32_t GetPathCount() const override { return int32_t(paths.size()); }
    int32_t GetPointCount(int32_t path) const override {
        return path >= 0 && size_t(path) < paths.size() ? int32_t(paths[size_t(path)].points.size()) : 0;
    }
    PMPathPoint GetPathPoint(int32_t path, int32_t point) const override {
        // GetPointCount answers 0 for an unknown path, so this one test covers a bad path as well
        // as a bad point.
        if (point < 0 || point >= GetPointCount(path))
            return PMPathPoint();
        return PMPathPoint(paths[size_t(path)].points[size_t(point)]);
    }
    int32_t InsertPath(int32_t position) override {
        // A position outside the existing paths appends instead: with two paths, position 2 or -1
        // gives a new path with index 2, while position 0 pushes both up by one.
        if (position < 0 || size_t(position) >= paths.size())
            return NewPath(0);
        paths.insert(paths.begin() + position, Path{});
        return position;
    }
    int16_t IsPathOpen(int32_t) const override { return 0; }
    struct Path {
        std::vector<PMPoint> points;
        bool closed = false;
    };
    std::vector<Path> paths;
};

// A layout view's drag feedback, as lines: each call with its point; a draw also lists the path.
class FeedbackDrawing final : public CPMUnknown<ITrackingFeedback> {
public:
    using CPMUnknown<ITrackingFeedback>::CPMUnknown;
    void BeginFeedback(IGraphicsContext *context, int32_t, const PMPoint &point, int32_t) override {
        log.push_back(FeedbackAt("begin", context, point));
    }
    void EraseFeedback(IGraphicsContext *context, const PMPoint &point, int32_t, int32_t) override {
        log.push_back(FeedbackAt("erase", context, point));
    }
    void DrawFeedback(IGraphicsContext *context, const PMPoint &point, int32_t, int32_t) override {
        std::string line = FeedbackAt("draw", context, point);
        // The path is found through the object's own interfaces. Without a FeedbackPath there, the
        // line has just the point; with a closed triangle it reads like "draw 5 5 [ 0,0 10,0 10,10
        // closed]".
        InterfacePtr<IItemPathPoints> face(this, IItemPathPoints::kDefaultIID);
        if (auto *path = dynamic_cast<FeedbackPath *>(face.get())) {
            for (const FeedbackPath::Path &sub : path->paths) {
                line += " [";
                for (const PMPoint &p : sub.points)
                    line += " " + std::to_string(std::lround(p.X())) + "," + std::to_string(std::lround(p.Y()));
                line += sub.closed ? " closed]" : " open]";
            }
        }
        log.push_back(line);
    }
    void RedrawFeedback(IGraphicsContext *context, int32_t arg2, int32_t) override {
        // There is no point in this call, so the argument takes the place of x: 3 gives "redraw 3
        // 0".
        log.push_back(FeedbackAt("redraw", context, PMPoint(arg2, 0)));
    }
    void EndFeedback(IGraphicsContext *context) override { log.push_back(FeedbackAt("end", context, PMPoint())); }
    std::vector<std::string> log;
};

// The view's refresh after a drop, written into the lines of its feedback.
class ViewRefresh final : public CPMUnknown<IViewRefresher> {
public:
    using CPMUnknown<IViewRefresher>::CPMUnknown;
    void InvalidateView(int32_t arg1, int32_t arg2) override {
        Log("invalidate " + std::to_string(arg1) + " " + std::to_string(arg2));
    }
    void UpdateView() override { Log("update"); }
    void RefreshView(int32_t arg) override { Log("refresh " + std::to_string(arg)); }

private:
    // Shares the feedback's log so that a test sees refreshes and drawing in the order they
    // happened. Without a FeedbackDrawing on the same object the line is dropped.
    void Log(std::string line) {
        InterfacePtr<ITrackingFeedback> face(this, ITrackingFeedback::kDefaultIID);
        if (auto *drawing = dynamic_cast<FeedbackDrawing *>(face.get()))
            drawing->log.push_back(std::move(line));
    }
};

} // namespace

std::vector<std::string> TakeFeedback(IPMUnknown *layoutView) {
    InterfacePtr<ITrackingFeedback> face(layoutView, ITrackingFeedback::kDefaultIID);
    auto *drawing = dynamic_cast<FeedbackDrawing *>(face.get());
    if (!drawing)
        return {};
    std::vector<std::string> out;
    // The swap leaves the object's log empty, so the next call answers only newer lines.
    out.swap(drawing->log);
    return out;
}

void SetSelection(IPMUnknown *selection, const std::vector<IPMUnknown *> &parts) {
    InterfacePtr<IConcreteSuiteSource> face(selection, IConcreteSuiteSource::kDefaultIID);
    auto *suites = dynamic_cast<SelectionSuites *>(face.get());
    if (!suites)
        return;
    // Gives back the references of the former parts; the new list replaces the old one and is not
    // added to it.
    suites->Clear();
    for (IPMUnknown *part : parts) {
        part->AddRef();
        suites->parts.push_back(part);
    }
}

CaretRecord CaretOf(const IPMUnknown *textSelection) {
    // Starts from the defaults, so an object without these implementations reads as state -1 with
    // no calls and no resets.
    CaretRecord out;
    InterfacePtr<ICaretStateSetter> caret(textSelection, ICaretStateSetter::kDefaultIID);
    if (auto *c = dynamic_cast<SelectionCaret *>(caret.get()))
        out = c->record;
    InterfacePtr<IIdleTimerReset> idle(textSelection, IIdleTimerReset::kDefaultIID);
    if (auto *i = dynamic_cast<CaretIdle *>(idle.get()))
        out.idleResets = i->resets;
    return out;
}

void ShowSpread(IControlView *layoutView, const UIDRef &spread) {
    InterfacePtr<IDragParentInfo> data(layoutView, IDragParentInfo::kDefaultIID);
    if (auto *d = dynamic_cast<LayoutViewData *>(data.get()))
        d->spread = spread;
}

void SetSnapGrid(double step) {
    gSnapStep = step;
}

ClassID ExchangeClassFor(uint16_t flavor) {
    ClassTable &classes = HostRuntime::Get().Classes();
    for (ClassID cls : classes.InOrder()) {
        const ClassDef *def = classes.Find(cls);
        // The class table is consulted before an object is made, so classes that do not list a
        // handler are never instantiated just to ask for a flavor.
        if (!def || std::none_of(def->interfaces.begin(), def->interfaces.end(),
                                 [](const auto &e) { return e.first == IDataExchangeHandler::kDefaultIID; }))
            continue;
        InterfacePtr<IDataExchangeHandler> handler(
            static_cast<IDataExchangeHandler *>(CreateObject(cls, IDataExchangeHandler::kDefaultIID)));
        if (handler && handler->GetFlavor() == flavor)
            return cls;
    }
    return 0;
}

// Runs the whole drag before returning: start, one pass over the moves, then drop or leave. The
// outcome fills in step by step, so an early return with started false means that no target was
// asked.
DragOutcome RunDrag(const DragPlan &plan) {
    DragOutcome out;
    // The mouse follows the drag; afterwards it is where the test had it.
    struct CursorBack {
        PMPoint before = GetCursorPosition();
        ~CursorBack() { SetCursorPosition(before); }
    } cursorBack;
    // The documents' layout windows are drop targets as well.
    SyncLayoutWindowViews();
    // Without a source widget the drag comes from outside the host (files from the desktop): it
    // carries only the data given, and the targets see no source.
    InterfacePtr<IDragDropSource> source(plan.source, IDragDropSource::kDefaultIID);
    // Ends the drag when a source widget was given but has no drag source, or when there is
    // neither a source nor data.
    if (!source && (plan.source || !plan.data))
        return out;
    IEvent press(IEvent::kLButtonDn, plan.from);
    if (source && !source->CanStartDrag(&press))
        return out;
    // A drag object is made only when the plan brings none; this pointer holds it until the drag
    // is over.
    InterfacePtr<IDragDataObject> made(plan.data ? nullptr : MakeDrag(0));
    IDragDataObject *data = plan.data ? plan.data : made.get();
    if (!data || (source && !plan.skipWrite && !source->WriteDragData(data)))
        return out;
    out.started = true;

    Controller controller;
    controller.data = data;
    IControlView *target = nullptr;
    bool helper = false, accepted = false;
    DragDrop::TargetResponse response;
    // Tells the old target that the drag is gone, but only if it had accepted; one that refused
    // hears nothing. Clearing the response as well keeps the old target's answer from choosing the
    // source's cursor over the next place.
    const auto leave = [&] {
        if (target && accepted) {
            if (helper) {
                InterfacePtr<IDragDropTargetFlavorHelper> h(target, IDragDropTargetFlavorHelper::kDefaultIID);
                h->EraseOutline(0);
            } else {
                InterfacePtr<IDragDropTarget> t(target, IDragDropTarget::kDefaultIID);
                t->DoDragLeave();
            }
        }
        target = nullptr;
        accepted = false;
        response = DragDrop::TargetResponse();
    };
    for (const SysPoint &at : plan.moves) {
        SetCursorPosition(PMPoint(at.h, at.v));
        SysPoint inWindow{};
        // Both searches depend on the same point and windows, so they write the same window
        // position. A flavor helper wins over a drop target, even when the drop target is the
        // inner widget.
        IControlView *windowTarget = DragTargetAt(at, IDragDropTarget::kDefaultIID, inWindow);
        IControlView *pageTarget = DragTargetAt(at, IDragDropTargetFlavorHelper::kDefaultIID, inWindow);
        IControlView *now = pageTarget ? pageTarget : windowTarget;
        controller.where = inWindow;
        // A target is asked only when the widget changes. While the mouse stays on it, both an
        // acceptance and a refusal hold, and the response is not renewed.
        if (now != target) {
            leave();
            target = now;
            helper = now && now == pageTarget;
            if (helper) {
                InterfacePtr<IDragDropTargetFlavorHelper> h(target, IDragDropTargetFlavorHelper::kDefaultIID);
                response = h->CouldAcceptTypes(target, &controller, source.get(), &controller);
                // Prepare runs only after the types were accepted, and its refusal turns the drag
                // down too. The controller is passed twice above because it is also the data
                // iterator.
                accepted = response.Accepts() && h->Prepare(target, &controller);
            } else if (target) {
                InterfacePtr<IDragDropTarget> t(target, IDragDropTarget::kDefaultIID);
                response = t->CouldAcceptTypes(&controller, source.get(), &controller);
                accepted = response.Accepts();
                if (accepted)
                    t->DoDragEnter();
            }
        }
        // Runs on the entering move as well, so a drop target gets DoDragEnter and then
        // DoDragWithin for the same point.
        if (target && accepted) {
            if (helper) {
                InterfacePtr<IDragDropTargetFlavorHelper> h(target, IDragDropTargetFlavorHelper::kDefaultIID);
                h->Track(target, DragPointInView(target, inWindow));
                (void)h->CheckCursor();
            } else {
                InterfacePtr<IDragDropTarget> t(target, IDragDropTarget::kDefaultIID);
                t->DoDragWithin(DragPointInView(target, inWindow));
            }
        }
        // The source shows its cursor unless the window under the mouse gave one.
        if (source && !(target && accepted && !helper && response.WillProvideCursor()))
            HostCursor::Get().Show(source->GetDragCursor(response, 0));
        // The reference points into the plan's vector, so its distance from the start is the
        // move's index: 2 for the third move.
        if (plan.afterMove)
            plan.afterMove(size_t(&at - plan.moves.data()));
    }
    // Describes the last move alone. With no moves there is no target, so nothing is accepted or
    // dropped, whatever plan.from holds.
    out.accepted = target && accepted;
    if (!plan.drop || !out.accepted) {
        // Runs after the outcome is noted, so a cancelled drag over a willing target still reports
        // accepted. A drop skips this, and its target gets no leave call.
        leave();
        return out;
    }
    if (helper) {
        InterfacePtr<IDragDropTargetFlavorHelper> h(target, IDragDropTargetFlavorHelper::kDefaultIID);
        (void)h->Drop(target, &controller, plan.commandType);
    } else {
        InterfacePtr<IDragDropTarget> t(target, IDragDropTarget::kDefaultIID);
        (void)t->ProcessDragDropCommand(&controller, plan.commandType);
    }
    // Says that the drop was delivered, not that it changed anything: the target's own result is
    // discarded, and a command type of 0 still counts.
    out.dropped = true;
    return out;
}

} // namespace hostsim::ui

namespace hostsim {

// The ids must match those the class edits name, as kImpl_7F0186 does below.
void RegisterDragImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<ui::LayoutViewData, IDragParentInfo>(hostid::kImpl_7F0185, "LayoutViewData"), 0);
    table.Add(MakeFactoryRecord<ui::SnapService, ISpreadSnapService>(hostid::kImpl_7F0186, "SnapService"), 0);
    table.Add(MakeFactoryRecord<ui::SelectionSuites, IConcreteSuiteSource>(hostid::kImpl_7F0E60, "SelectionSuites"), 0);
    table.Add(MakeFactoryRecord<ui::SelectionCaret, ICaretStateSetter>(hostid::kImpl_7F0E61, "SelectionCaret"), 0);
    table.Add(MakeFactoryRecord<ui::CaretIdle, IIdleTimerReset>(hostid::kImpl_7F0E62, "CaretIdle"), 0);
    table.Add(MakeFactoryRecord<ui::FeedbackDrawing, ITrackingFeedback>(hostid::kImpl_7F0E63, "FeedbackDrawing"), 0);
    table.Add(MakeFactoryRecord<ui::FeedbackPath, IItemPathPoints>(hostid::kImpl_7F0E64, "FeedbackPath"), 0);
    table.Add(MakeFactoryRecord<ui::ViewRefresh, IViewRefresher>(hostid::kImpl_7F0E65, "ViewRefresh"), 0);
}

// Spreads snap to the grid a test sets.
void AddDragClasses(ClassTable &classes) {
    // The step outlives a session because it is a global, so it is set back to 0 to keep one
    // test's grid out of the next.
    HostRuntime::ResetAtEveryStart([] { ui::SetSnapGrid(0); });
    ClassEdit spread;
    spread.addIn = true;
    spread.cls = hostid::kClass_7F0007;
    spread.interfaces = {{hostid::kInterface_50B, hostid::kImpl_7F0186}};
    classes.Apply(spread, 0);
}

} // namespace hostsim
