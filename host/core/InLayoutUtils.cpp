/*
 * Answers geometry and structure questions about page items: what kind of frame an item is, its
 * bounds and origin, and which page or spread lies at a point. Most lookups turn a handle into a
 * host interface through one shared query and convert between an item's inner coordinates and the
 * pasteboard, where points and bounds are compared. The page search combines these parts, going
 * from spread bounds to page bounds to a page position. Also here are a guarded call for
 * processing an item list and access to a wait time in the session settings.
 */
#include "host/core/InLayoutUtils.h"

#include "base/core/object/ZTErrors.h"
#include "host/core/InPageUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxSessionSettings.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TransformUtils.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_layout_utils {

// Tests the UID against the database before instantiating, so a stale reference gives null. The
// callers take the result into an InterfacePtr.
template <class Face> Face *Query(const UIDRef &ref) {
    IDataBase *db = ref.GetDataBase();
    if (!db || !db->IsValidUID(ref.GetUID()))
        return nullptr;
    return static_cast<Face *>(db->Instantiate(ref.GetUID(), Face::kDefaultIID));
}

template <class Face> Face *Query(const IxUIDRef &handle) {
    return Query<Face>(IxUIDRefToUIDRef(handle));
}

ZTRealRect ToReal(const PMRect &r) {
    return ZTRealRect(r.Left(), r.Top(), r.Right(), r.Bottom());
}

// The spread's bounds as GetSpreadBounds finds them; false without geometry or page list.
bool SpreadBounds(const UIDRef &spread, PMRect &bounds) {
    InterfacePtr<IItemBoundsSpace> geometry(Query<IItemBoundsSpace>(spread));
    InterfacePtr<ISpreadPageRoster> pages(Query<ISpreadPageRoster>(spread));
    // The page list isn't used for the bounds. It is required so that an object without pages
    // isn't measured as a spread.
    if (!geometry || !pages)
        return false;
    InterfacePtr<IItemBoundsRoutines> utils(
        static_cast<IItemBoundsRoutines *>(UtilsBoss::QueryUtils(IItemBoundsRoutines::kDefaultIID)));
    if (!utils)
        return false;
    utils->GetItemBounds(bounds, spread, 0, PMMatrix());
    return true;
}

// Finds the page as both lookups do; nearest picks one for a point beside or between pages.
int32_t FindPage(const IxUIDRef &document, const ZTRealPoint &point, IxLayObjInfo &position, bool nearest) {
    const UIDRef doc = IxUIDRefToUIDRef(document);
    IDataBase *db = doc.GetDataBase();
    InterfacePtr<IDocSpreadRoster> spreads(Query<IDocSpreadRoster>(doc));
    if (!spreads)
        return InErr::UNKNOWN_ERROR;
    UID chosen = kInvalidUID;
    const PMPoint p(point.x, point.y);
    for (int32_t i = 0; i < spreads->GetSpreadCount(); ++i) {
        PMRect bounds;
        // A spread without bounds ends the search, so the spreads after it aren't tried and the
        // first spread is used.
        if (!SpreadBounds(UIDRef(db, spreads->GetNthSpreadUID(i)), bounds))
            break;
        if (bounds.PointIn(p)) {
            chosen = spreads->GetNthSpreadUID(i);
            break;
        }
    }
    // A point outside all spreads is looked up on the first one. For the strict search this
    // usually finds nothing, while the nearest search still picks one of its pages.
    if (chosen == kInvalidUID)
        chosen = spreads->GetNthSpreadUID(0);
    InterfacePtr<ISpreadPageRoster> pages(Query<ISpreadPageRoster>(UIDRef(db, chosen)));
    if (!pages)
        return InErr::UNKNOWN_ERROR;
    const int32_t count = pages->GetNumPages();
    UID page = kInvalidUID;
    // Running backwards lets the later page win where two touch. With pages from 0 to 100 and 100
    // to 200, x = 100 belongs to the second.
    for (int32_t i = count - 1; i >= 0 && page == kInvalidUID; --i) {
        const UID uid = pages->GetNthPageUID(i);
        ZTRealRect b;
        if (InLayoutUtils::GetItemBounds(UIDRefToIxUIDRef(UIDRef(db, uid)), b) != 0)
            continue;
        // The strict search tests both axes, the nearest one only x. With pages from 0 to 100 and
        // 120 to 220, x = 250 takes the last page, x = -5 the first, and x = 110 in the gap takes
        // neither here. The outer cases rely on the pages being ordered from left to right.
        if (!nearest) {
            if (IsPointInRect(point, b))
                page = uid;
        } else if ((point.x >= b.left && point.x <= b.right) || (i == count - 1 && point.x > b.right) ||
                   (i == 0 && point.x < b.left)) {
            page = uid;
        }
    }
    if (page == kInvalidUID) {
        // The strict search answers 0 and leaves position as the caller passed it, so the caller
        // must initialise it to notice that no page was hit.
        if (!nearest)
            return 0;
        // Reached by a point in a gap between pages, or when no page gave usable bounds; the first
        // page then stands in.
        page = pages->GetNthPageUID(0);
    }
    return InPageUtils::GetPagePosition(UIDRefToIxUIDRef(UIDRef(db, page)), position);
}

} // namespace in_layout_utils

int32_t InLayoutUtils::IsGraphicClass(ClassID cls) {
    switch (cls) {
    case hostid::kClass_1702:
    case hostid::kClass_660F:
    case hostid::kClass_6603:
    case hostid::kClass_6601:
    case hostid::kClass_6602:
    case hostid::kClass_2501:
        return 1;
    default:
        return 0;
    }
}

// Decides in two steps. One child of a graphic class is enough; failing that, only a childless
// item of one particular class can still qualify, through its content kind.
int32_t InLayoutUtils::IsGraphicFrame(const UIDRef &item) {
    InterfacePtr<IPageItemTree> hierarchy(static_cast<IPageItemTree *>(
        item.GetDataBase() ? item.GetDataBase()->Instantiate(item.GetUID(), IPageItemTree::kDefaultIID) : nullptr));
    if (!hierarchy)
        return 0;
    IDataBase *db = item.GetDataBase();
    const int32_t count = hierarchy->GetChildCount();
    for (int32_t i = 0; i < count; ++i) {
        UID child = kInvalidUID;
        hierarchy->GetChildUID(child, i);
        if (child != kInvalidUID && IsGraphicClass(db->GetClass(child)))
            return 1;
    }
    // An item whose children are all of other classes is refused here, whatever its content kind
    // says. The database is known to be non-null because the hierarchy came from it.
    if (count > 0 || db->GetClass(item.GetUID()) != hostid::kClass_6201)
        return 0;
    InterfacePtr<IFrameContentKind> content(
        static_cast<IFrameContentKind *>(db->Instantiate(item.GetUID(), IFrameContentKind::kDefaultIID)));
    const int32_t kind = content ? content->GetContentKind() : 0;
    return kind == 1 || kind == 2 ? 1 : 0;
}

// The output pointer may be null when only the yes or no matters. Otherwise it is reset first, so
// it never keeps an old spread when 0 is returned.
int32_t InLayoutUtils::GetFrontSpread(UIDRef *spread) {
    if (spread)
        *spread = UIDRef(nullptr, kInvalidUID);
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    InterfacePtr<ILayoutViewState> view(layout ? layout->QueryFrontViewData() : nullptr);
    layout.reset();
    InterfacePtr<IPMUnknown> shown(view ? view->QueryShownSpreadObject(0) : nullptr);
    InterfacePtr<IViewSpreadRoutines> spreads(
        static_cast<IViewSpreadRoutines *>(UtilsBoss::QueryUtils(IViewSpreadRoutines::kDefaultIID)));
    InterfacePtr<IPageItemTree> object(spreads && shown ? spreads->QueryViewSpread(shown.get()) : nullptr);
    if (!object)
        return 0;
    if (spread)
        *spread = GetUIDRef(object.get());
    return 1;
}

int32_t InLayoutUtils::ProcessItemList(const UIDList &items) {
    InterfacePtr<IItemListRoutines> utility(
        static_cast<IItemListRoutines *>(UtilsBoss::QueryUtils(IItemListRoutines::kDefaultIID)));
    if (!utility)
        return 0;
    // The utility answers nothing; the host leaves a refused deletion in its global error. An
    // error already pending before the call stays for its own caller.
    const ErrorCode pending = ErrorUtils::PMGetGlobalErrorCode();
    const PMString pendingText = ErrorUtils::PMGetGlobalErrorString();
    // Cleared so that any code found after the call must stem from it. Without this an older error
    // would be taken for a refusal.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    const UIDList copy(items);
    utility->ProcessItemList(copy);
    const ErrorCode error = ErrorUtils::PMGetGlobalErrorCode();
    if (error == kSuccess) {
        // The saved error goes back together with its text, as the clearing above removed it from
        // the global state.
        if (pending != kSuccess)
            ErrorUtils::PMSetGlobalErrorCode(pending, &pendingText);
        return 0;
    }
    // A cancel gets its own code, so callers can tell a user's choice from a failed command.
    return error == kCancel ? ZTErr::CMDCANC : InErr::COMMAND_FAILED;
}

// Only the first child counts: a child of the text class at a later position doesn't make the item
// a text frame.
int32_t InLayoutUtils::IsTextFrame(const UIDRef &item) {
    IDataBase *db = item.GetDataBase();
    InterfacePtr<IPageItemTree> hierarchy(
        static_cast<IPageItemTree *>(db ? db->Instantiate(item.GetUID(), IPageItemTree::kDefaultIID) : nullptr));
    if (!hierarchy || hierarchy->GetChildCount() < 1)
        return 0;
    UID child = kInvalidUID;
    hierarchy->GetChildUID(child, 0);
    return child != kInvalidUID && db->GetClass(child) == hostid::kClass_263 ? 1 : 0;
}

// Converts in place, and leaves the rectangle unchanged when the item has no geometry.
int32_t InLayoutUtils::PasteboardRectToInner(ZTRealRect &rect, const IxUIDRef &item) {
    InterfacePtr<IItemBoundsSpace> geometry(in_layout_utils::Query<IItemBoundsSpace>(item));
    if (!geometry)
        return ZTErr::ALLOCERR;
    PMRect r(rect.left, rect.top, rect.right, rect.bottom);
    TransformPasteboardRectToInner(geometry.get(), &r);
    rect = in_layout_utils::ToReal(r);
    return 0;
}

int32_t InLayoutUtils::InnerRectToPasteboard(ZTRealRect &rect, const IxUIDRef &item) {
    InterfacePtr<IItemBoundsSpace> geometry(in_layout_utils::Query<IItemBoundsSpace>(item));
    if (!geometry)
        return ZTErr::ALLOCERR;
    PMRect r(rect.left, rect.top, rect.right, rect.bottom);
    TransformInnerRectToPasteboard(geometry.get(), &r);
    rect = in_layout_utils::ToReal(r);
    return 0;
}

int32_t InLayoutUtils::PasteboardPointToInner(ZTRealPoint &point, const IxUIDRef &item) {
    InterfacePtr<IItemBoundsSpace> geometry(in_layout_utils::Query<IItemBoundsSpace>(item));
    if (!geometry)
        return ZTErr::ALLOCERR;
    PMPoint p(point.x, point.y);
    TransformPasteboardPointToInner(geometry.get(), &p);
    point = ZTRealPoint(p.X(), p.Y());
    return 0;
}

// The inner bounds are in the item's own coordinates, so they are carried over to the pasteboard
// before being returned. On an error bounds keeps its old content, which is why FindPage skips
// such a page.
int32_t InLayoutUtils::GetItemBounds(const IxUIDRef &item, ZTRealRect &bounds) {
    InterfacePtr<IItemBoundsSpace> geometry(in_layout_utils::Query<IItemBoundsSpace>(item));
    if (!geometry)
        return InErr::UNKNOWN_ERROR;
    PMRect r = geometry->GetInnerBounds();
    TransformInnerRectToPasteboard(geometry.get(), &r);
    bounds = in_layout_utils::ToReal(r);
    return 0;
}

// The origin is the top left corner of the pasteboard bounds. On failure it is set to 0, 0, which
// is also a possible real origin, so check the result.
int32_t InLayoutUtils::GetItemOrigin(const IxUIDRef &item, ZTRealPoint &origin) {
    ZTRealRect bounds;
    const int32_t rc = GetItemBounds(item, bounds);
    origin = rc == 0 ? ZTRealPoint(bounds.left, bounds.top) : ZTRealPoint(0, 0);
    return rc;
}

int32_t InLayoutUtils::GetSpreadBounds(const IxUIDRef &spread, ZTRealRect &bounds) {
    PMRect r;
    if (!in_layout_utils::SpreadBounds(IxUIDRefToUIDRef(spread), r))
        return InErr::UNKNOWN_ERROR;
    bounds = in_layout_utils::ToReal(r);
    return 0;
}

// Unlike GetItemBounds it answers 0 even without geometry and then overwrites bounds with a
// default rectangle. The box is computed by the geometry under the full matrix, not by converting
// a finished rectangle.
int32_t InLayoutUtils::GetItemBoundsUnderMatrix(const IxUIDRef &item, ZTRealRect &bounds) {
    ZTRealRect result;
    InterfacePtr<IItemBoundsSpace> geometry(in_layout_utils::Query<IItemBoundsSpace>(item));
    if (geometry)
        result = in_layout_utils::ToReal(geometry->GetBBoxUnder(InnerToPasteboardMatrix(geometry.get())));
    bounds = result;
    return 0;
}

int32_t InLayoutUtils::GetNearestPageAtPoint(const IxUIDRef &document, const ZTRealPoint &point,
                                             IxLayObjInfo &position) {
    return in_layout_utils::FindPage(document, point, position, true);
}

int32_t InLayoutUtils::GetPageAtPoint(const IxUIDRef &document, const ZTRealPoint &point, IxLayObjInfo &position) {
    return in_layout_utils::FindPage(document, point, position, false);
}

// All four edges belong to the rectangle, so a point on an edge shared by two pages lies in both,
// and the search order decides.
int32_t IsPointInRect(const ZTRealPoint &point, const ZTRealRect &rect) {
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom ? 1 : 0;
}

// For 90 degrees this gives 0.5 times pi, about 1.5708. Negative angles and angles over 360 aren't
// wrapped.
double DegreesToRadians(double degrees) {
    return degrees / 180.0 * 3.141592653589793;
}

// Kept in the session settings, not in this class, so the value is shared with whatever else reads
// them. It is stored without a range check.
void InLayoutUtils::SetLineGraphicWait(int32_t milliseconds) {
    IxSettings().lineGraphicWait = milliseconds;
}

int32_t InLayoutUtils::GetLineGraphicWait() {
    return IxSettings().lineGraphicWait;
}
