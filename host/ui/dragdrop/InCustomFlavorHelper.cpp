/*
 * Handles the plug-in's drags over a document layout. CouldAcceptTypes must come first: it keeps
 * the source, target and controller for the later steps, and finds through IsAcceptable the
 * receiver's drop size. Prepare readies snapping, Track turns the mouse point into a snapped or
 * constrained m_current and draws the outline, and CheckCursor reports to the source window
 * whether a receiver would take the drop. Drop removes the outline, hands the payload to the first
 * willing receiver at m_current, refreshes the view and ends the payload.
 */
#include "host/ui/dragdrop/InCustomFlavorHelper.h"

#include <cmath>

#include "base/core/misc/ZTDiscard.h"
#include "host/ui/common/IInWindowDataProvider.h"
#include "host/ui/dialogs/InDragPayload.h"
#include "host/ui/dragdrop/InDragPoint.h"
#include "ix/core/IxDocDragManager.h"
#include "ix/core/IxStorageReader.h"
#include "platform/hostsim/sdk/AGMGraphicsContextWith.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_custom_flavor_helper {

constexpr int32_t kHelperNeutralCursor = 372;

// The snap service of the spread the layout view shows; null without one.
InterfacePtr<ISpreadSnapService> SnapServiceOf(const IPMUnknown *target) {
    InterfacePtr<IDragParentInfo> layout(target, IDragParentInfo::kDefaultIID);
    const UIDRef spread = layout ? layout->GetCurrentSpread() : UIDRef();
    IDataBase *db = spread.GetDataBase();
    // A missing layout leaves an empty reference with no database, so this test covers it along
    // with a spread that no longer exists.
    if (!db || !db->IsValidUID(spread.GetUID()))
        return InterfacePtr<ISpreadSnapService>();
    InterfacePtr<ISpreadPageRoster> pages(
        static_cast<ISpreadPageRoster *>(db->Instantiate(spread.GetUID(), ISpreadPageRoster::kDefaultIID)));
    return InterfacePtr<ISpreadSnapService>(pages.get(), ISpreadSnapService::kDefaultIID);
}

bool HelperHasView(const IPMUnknown *target) {
    InterfacePtr<IControlView> view(target, IControlView::kDefaultIID);
    return view ? true : false;
}

} // namespace in_custom_flavor_helper

using namespace in_custom_flavor_helper;

InCustomFlavorHelper::~InCustomFlavorHelper() = default;

int32_t InCustomFlavorHelper::IsAcceptable(const ZTRealPoint &point) {
    // Reset first, so a refused drag does not keep the size of the one before.
    m_size = ZTRealPoint();
    m_sizeKnown = 0;
    IxDocDragManager *manager = IxDocDragManager::Get();
    if (!manager)
        return 0;
    IxStorageReader reader(InDragPayload::GetBuffer());
    for (int32_t i = 0; i < manager->GetCount(); ++i) {
        IxDocDragReceiver *receiver = manager->GetAt(i);
        // Receivers are asked in list order and the first to accept settles the answer. One that
        // gives no size is still accepted, but Track then draws no outline.
        if (!receiver || !receiver->CanAccept(point, reader))
            continue;
        ZTRealPoint size;
        if (!m_sizeKnown && receiver->GetDropSize(reader, size)) {
            m_size = size;
            m_sizeKnown = 1;
        }
        return 1;
    }
    return 0;
}

DragDrop::TargetResponse InCustomFlavorHelper::CouldAcceptTypes(IPMUnknown *target, IDataObjectIterator *iterator,
                                                                IDragDropSource *source,
                                                                IDragDropController *controller) {
    if (!HelperHasView(target) || !iterator)
        return DragDrop::kWontAcceptTargetResponse;
    const ZTRealPoint point = in_drag_point::MousePoint(controller, target);
    // Kept even when the drag is refused below; CheckCursor and the outline methods work on these.
    m_source = source;
    m_target = target;
    m_controller = controller;
    const DataExchangeResponse response = InDragPayload::FlavorResponse(iterator);
    // A stale payload (another process's drag, an earlier cancelled one) is never offered.
    if (response.CanDo() && InDragPayload::Matches(iterator->GetDragData()) && IsAcceptable(point))
        return DragDrop::TargetResponse(DataExchangeResponse(1, InDragPayload::kFlavor, 0, 252), 1, 1, 0, 0);
    return DragDrop::kWontAcceptTargetResponse;
}

void InCustomFlavorHelper::TellSourceCursor(int32_t cursor) {
    // InCustomCtrlDragSource::GetDragCursor looks up the provider in the same way, which is how
    // the cursor set here reaches the host. A source without such a parent is left alone.
    InterfacePtr<IWidgetParent> up(m_source, IWidgetParent::kDefaultIID);
    InterfacePtr<IInWindowDataProvider> provider(
        up ? static_cast<IInWindowDataProvider *>(up->QueryParentFor(IInWindowDataProvider::kDefaultIID)) : nullptr);
    if (!provider)
        return;
    CursorSpec spec;
    spec.cursorId = cursor;
    provider->SetDragCursor(spec);
}

bool16 InCustomFlavorHelper::CheckCursor() {
    if (!HelperHasView(m_target))
        return 0;
    const ZTRealPoint point = in_drag_point::MousePoint(m_controller, m_target);
    int32_t cursor = kHelperNeutralCursor;
    bool taken = false;
    if (IxDocDragManager *manager = IxDocDragManager::Get()) {
        IxStorageReader reader(InDragPayload::GetBuffer());
        for (int32_t i = 0; i < manager->GetCount() && !taken; ++i) {
            // The loop ends with the first receiver that would take the drop, so its cursor is not
            // overwritten by a later one.
            IxDocDragReceiver *receiver = manager->GetAt(i);
            taken = receiver && receiver->CanDropAt(point, reader, cursor);
        }
    }
    // A receiver may write a cursor and still refuse. If one writes 380 and none takes the drop,
    // 372 is sent.
    if (!taken)
        cursor = kHelperNeutralCursor;
    TellSourceCursor(cursor);
    return taken ? 1 : 0;
}

bool16 InCustomFlavorHelper::Prepare(IPMUnknown *target, IDragDropController *controller) {
    InterfacePtr<IDragParentInfo> layout(target, IDragParentInfo::kDefaultIID);
    InterfacePtr<IControlView> view(target, IControlView::kDefaultIID);
    if (!view || !layout)
        return 0;
    // Snapping is optional: without the service the drag is still prepared.
    if (InterfacePtr<ISpreadSnapService> snap = SnapServiceOf(target)) {
        snap->PrepareForView(view.get());
        snap->SetSnapLevel(1);
        snap->PrepareSnapTo(view.get(), 127);
    }
    m_current = in_drag_point::MousePoint(controller, target);
    // Lies at the origin for now; Track centres it on the mouse.
    m_outline = GetOutlineBounds();
    return 1;
}

// Holds the size only, as a rectangle from the origin; Track uses its width and height.
PMRect InCustomFlavorHelper::GetOutlineBounds() {
    return PMRect(0, 0, m_size.x, m_size.y);
}

void InCustomFlavorHelper::Track(IPMUnknown *target, const PMPoint &point) {
    InterfacePtr<IItemPathPoints> path(GetBoss(), IItemPathPoints::kDefaultIID);
    if (!HelperHasView(target) || !path || !m_sizeKnown)
        return;
    const PMRect bounds = GetOutlineBounds();
    // Centres the outline on the mouse: a size of 100 by 40 at point (300, 200) gives left 250,
    // top 180, right 350, bottom 220.
    m_outline = PMRect(point.X() - bounds.Width() / 2, point.Y() - bounds.Height() / 2, point.X() + bounds.Width() / 2,
                       point.Y() + bounds.Height() / 2);
    // A working copy, so the mouse point itself stays as given.
    PMPoint p = point;
    m_snapped = 0;
    InterfacePtr<IControlView> view(target, IControlView::kDefaultIID);
    InterfacePtr<ISpreadSnapService> snap = SnapServiceOf(target);
    if (snap && snap->IsSnappingOn())
        m_snapped = snap->SnapPoint(view.get(), p, m_outline, 3);
    InterfacePtr<ILayoutViewRoutines> utils(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    IPMUnknown *a = utils ? utils->GetViewLayoutData(view.get()) : nullptr;
    IPMUnknown *b = utils ? utils->GetViewSpreadPages(view.get()) : nullptr;
    // Constraining is left out once a snap has taken hold, as it could move the point off the
    // snapped place. A non-null a also implies that utils is there.
    if (m_snapped == 0 && a && b && view)
        p = utils->ConstrainPoint(p, a, b, view->GetViewFlags());
    // Drop delivers at this point, so it is updated even when no outline is drawn.
    m_current = ZTRealPoint(p.X(), p.Y());
    // A size of nearly zero in either direction, such as 50 by 0, draws nothing.
    if (std::fabs(m_size.x) >= 1e-8 && std::fabs(m_size.y) >= 1e-8)
        DrawOutline(0);
}

void InCustomFlavorHelper::DrawOutline(int32_t) {
    InterfacePtr<IControlView> view(m_target, IControlView::kDefaultIID);
    InterfacePtr<ITrackingFeedback> feedback(GetBoss(), ITrackingFeedback::kDefaultIID);
    InterfacePtr<IItemPathPoints> path(GetBoss(), IItemPathPoints::kDefaultIID);
    if (!view || !feedback || !path)
        return;
    AGMGraphicsContextWith context(nullptr, view.get(), SysRgn{});
    const PMPoint current(m_current.x, m_current.y);
    // The first drawing begins the feedback; later ones erase the previous outline, at the point
    // where it was drawn and not at the new one.
    if (m_outlineDrawn)
        feedback->EraseFeedback(&context, PMPoint(m_drawn.x, m_drawn.y), 0, 0);
    else
        feedback->BeginFeedback(&context, 0, current, 0);
    path->ClearPaths();
    // The four corners run round the rectangle from left bottom by way of right bottom and right
    // top to left top.
    const int32_t sub = path->NewPath(4);
    path->AddPoint(sub, PMPoint(m_outline.Left(), m_outline.Bottom()));
    path->AddPoint(sub, PMPoint(m_outline.Right(), m_outline.Bottom()));
    path->AddPoint(sub, PMPoint(m_outline.Right(), m_outline.Top()));
    path->AddPoint(sub, PMPoint(m_outline.Left(), m_outline.Top()));
    path->EndPath(sub);
    feedback->DrawFeedback(&context, current, 0, 0);
    // Remembered after drawing, because the next erase needs this position.
    m_drawn = m_current;
    m_outlineDrawn = 1;
}

void InCustomFlavorHelper::EraseOutline(int32_t) {
    InterfacePtr<IControlView> view(m_target, IControlView::kDefaultIID);
    InterfacePtr<ITrackingFeedback> feedback(GetBoss(), ITrackingFeedback::kDefaultIID);
    InterfacePtr<IItemPathPoints> path(GetBoss(), IItemPathPoints::kDefaultIID);
    // With no outline drawn there is nothing to undo, so Drop can call this unconditionally.
    if (!view || !feedback || !path || !m_outlineDrawn)
        return;
    AGMGraphicsContextWith context(nullptr, view.get(), SysRgn{});
    const PMPoint drawn(m_drawn.x, m_drawn.y);
    feedback->EraseFeedback(&context, drawn, 0, 0);
    // The path is emptied before the feedback is drawn again, so that no new outline appears
    // before the feedback ends.
    path->ClearPaths();
    feedback->DrawFeedback(&context, drawn, 0, 0);
    feedback->RedrawFeedback(&context, 1, 0);
    feedback->EndFeedback(&context);
    m_outlineDrawn = 0;
    // Track draws nothing more until IsAcceptable finds a size again.
    m_sizeKnown = 0;
}

ErrorCode InCustomFlavorHelper::Drop(IPMUnknown *target, IDragDropController *, int32_t commandType) {
    // Comes before the checks, so the outline goes away even when nothing is dropped.
    EraseOutline(0);
    IxDocDragManager *manager = IxDocDragManager::Get();
    if (!manager || !HelperHasView(target) || commandType == 0)
        return 0;
    // The last tracked point, not the mouse's present one, so the drop lands where snapping or
    // constraining put it.
    const ZTRealPoint point = m_current;
    {
        IxStorageReader reader(InDragPayload::GetBuffer());
        for (int32_t i = 0; i < manager->GetCount(); ++i) {
            IxDocDragReceiver *receiver = manager->GetAt(i);
            int32_t cursor = 0;
            // Asked again at the final point; the first receiver that agrees gets the drop and the
            // rest are not asked.
            if (!receiver || !receiver->CanDropAt(point, reader, cursor))
                continue;
            // Sets the source window's cursor back to 0 before the receiver starts its work.
            TellSourceCursor(0);
            ZTDiscard(receiver->OnDrop(point, reader),
                      "the drop is over either way; the receiver reports its own failures");
            break;
        }
    }
    // The view is refreshed whether or not a receiver took the drop.
    if (InterfacePtr<IViewRefresher> refresh{target, IViewRefresher::kDefaultIID}) {
        refresh->InvalidateView(0, 1);
        refresh->UpdateView();
        refresh->RefreshView(1);
    }
    // The reader is gone by now, so nothing here still reads the payload when it ends.
    InDragPayload::End();
    return 0;
}
