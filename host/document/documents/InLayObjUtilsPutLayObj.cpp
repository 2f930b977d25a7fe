// Placing a whole layout object: its page items made and filled on the pages, then the stories'
// text into the frames that show them.
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InStoryUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStory.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace in_lay_obj_utils_put_lay_obj {

// No page to place on: nothing could be placed.
constexpr int32_t kNothingPlaced = 0x90002;

// Gives 0 both for a document without pages and for one whose database or page list cannot be had,
// so the caller needs a single test.
int32_t CountPages(const IxUIDRef &document) {
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    HostInterfacePtr<IHost52C> pages(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IHost52C::kDefaultIID) : nullptr);
    return pages ? pages->GetPageCount() : 0;
}

// Valid indexes run from 0 to the page count minus 1. On kNothingPlaced the origin is left as the
// caller passed it.
int32_t PageOrigin(const IxUIDRef &document, int32_t index, ZTRealPoint &origin) {
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    HostInterfacePtr<IHost52C> pages(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IHost52C::kDefaultIID) : nullptr);
    if (!pages || index < 0 || index >= pages->GetPageCount())
        return kNothingPlaced;
    UID page = kInvalidUID;
    pages->GetPageUID(page, index);
    return InLayoutUtils::GetPageOrigin(UIDRefToIxUIDRef(UIDRef(db, page)), origin);
}

// The first of the story's frames that is an item of the object; null when none is. A story
// read from a document may still name the frames it came from before its own.
const InPageItem *FirstFrameOf(const IxLayObjInImpl &layObj, const InStory &story) {
    // The outer loop runs over the story's frames, so the story's order decides which item wins,
    // not the order of the object's items.
    for (int32_t f = 0; f < story.frames.GetCount(); ++f) {
        const IxUIDRef &frame = *story.frames.GetAt(f);
        for (int32_t i = 0; i < layObj.pageItems.GetCount(); ++i) {
            const InPageItem *item = layObj.pageItems.GetAt(i);
            if (item->textFrame.GetFrameRef() == frame)
                return item;
        }
    }
    return nullptr;
}

} // namespace in_lay_obj_utils_put_lay_obj

// Works in three passes: all items are made and filled, then the stories are poured in, then the
// created references are collected. The stories need the placedRef of their frames, so they cannot
// go earlier. The first error stops everything that follows.
int32_t InLayObjUtils::PutLayObjIntoDoc(const IxUIDRef &document, IxLayObjInImpl &layObj, int32_t layerMode,
                                        int32_t pageIndex, const ZTRealPoint *point, IxLayObjErrHandler *errors,
                                        IxUIDRefList *created, IxLayObjReplaceHandler *names) {
    using namespace in_lay_obj_utils_put_lay_obj;
    // Emptied before the first return, so old entries do not pass for new items.
    if (created)
        created->SetSize(0);
    const int32_t pageCount = CountPages(document);
    if (pageCount <= 0)
        return kNothingPlaced;
    ZTRealRect first;
    int32_t firstPage = 0;
    // The corner of these bounds is the zero point for the distances computed below, and firstPage
    // is the page they refer to.
    layObj.GetBounds(first, &firstPage);
    if (pageIndex < 0)
        pageIndex = 0;

    // The base page and point: the items of the lowest page keep their distances to its corner.
    int32_t basePage = pageIndex;
    ZTRealPoint base;
    int32_t rc = 0;
    // A given point replaces the corner of the bounds and pageIndex is taken as the target page
    // itself. Without a point the object keeps its own place, and pageIndex shifts its pages:
    // index 2 with firstPage 1 gives page 3, or page 2 in a document of three pages.
    if (point) {
        base = *point;
        if (basePage > pageCount - 1)
            basePage = pageCount - 1;
    } else {
        basePage = pageIndex + firstPage;
        if (basePage > pageCount - 1)
            basePage = pageCount - 1;
        rc = PageOrigin(document, basePage, base);
        // Adding the corner here cancels its subtraction in the loop, so items on the first page
        // end up at the page origin plus their own bounds.
        base.x += first.left;
        base.y += first.top;
    }

    for (int32_t i = 0; rc == 0 && i < layObj.pageItems.GetCount(); ++i) {
        InPageItem &item = *layObj.pageItems.GetAt(i);
        ZTRealRect bounds;
        rc = item.GetBounds(bounds, false);
        if (rc != 0)
            break;
        int32_t page = basePage;
        // With the bounds' corner at (50, 40), an item at (80, 100) and a point of (200, 300), the
        // item goes to (230, 360).
        ZTRealPoint at(base.x + bounds.left - first.left, base.y + bounds.top - first.top);
        // Items of other pages ignore the point and keep their position relative to their own
        // page's origin. Their page distance is kept too, but pages past the end fall together on
        // the last one: base page 2, firstPage 1 and item page 4 give 5, which becomes 2 in a
        // document of three pages.
        if (item.page != firstPage) {
            page = basePage + item.page - firstPage;
            if (page > pageCount - 1)
                page = pageCount - 1;
            ZTRealPoint origin;
            rc = PageOrigin(document, page, origin);
            // After a failed PageOrigin this value is meaningless, but the rc tests below keep it
            // from being used.
            at = ZTRealPoint(origin.x + bounds.left, origin.y + bounds.top);
        }
        IxUIDRef made;
        if (rc == 0)
            rc = PutPageItemIntoDoc(document, item, page, at, nullptr, layerMode, made);
        if (rc == 0)
            rc = PutPageItemContent(at, item, names, errors);
    }

    for (int32_t i = 0; rc == 0 && i < layObj.stories.GetCount(); ++i) {
        const InStory &story = *layObj.stories.GetAt(i);
        const InPageItem *frame = FirstFrameOf(layObj, story);
        // A story without a placed frame has nowhere to go. It is skipped and does not count as an
        // error.
        if (!frame || frame->placedRef.IsNull())
            continue;
        IxUIDRef hostStory;
        int32_t start = 0, end = 0, length = 0;
        (void)InTextUtils::GetStoryOfFrame(frame->placedRef, hostStory, start, end, length);
        // The reference decides, not the result of the lookup above: with no host story behind the
        // frame the text is left out and rc stays 0.
        if (!hostStory.IsNull())
            rc = InStoryUtils::PutStory(story, IxUIDRefToUIDRef(hostStory), 0, errors, nullptr, names);
    }

    // Reached with rc 0 only when the items and stories went in, so an earlier failure leaves the
    // list empty.
    for (int32_t i = 0; rc == 0 && created && i < layObj.pageItems.GetCount(); ++i)
        rc = created->Add(layObj.pageItems.GetAt(i)->placedRef);
    return rc;
}
