// Placing a whole layout object: its page items made and filled on the pages, then the stories'
// text into the frames that show them.
#include <algorithm>

#include "base/core/misc/ZTDiscard.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InPageUtils.h"
#include "host/core/InStoryCmdUtils.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/layout/InObjectStyle.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStory.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxBehindHelper.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace in_lay_obj_utils_put_lay_obj {

// Puts a layout object into a document in a fixed order: object styles, then page items with their
// content and replaced colours, then the text of the stories. PutLayObjIntoDoc wraps the work,
// setting and restoring the document's editing flag and collecting the created items, while PutAll
// works out page and position for each item. Items and stories are tied together by placedRef: the
// story step finds an item by the frame reference it was read or built with, then works on its
// placed counterpart. The first non-zero code ends the work and is returned, but nothing here
// takes back what was already placed.
int32_t CountPages(const IxUIDRef &document) {
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    HostInterfacePtr<IDocPageRoster> pages(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocPageRoster::kDefaultIID)
                                              : nullptr);
    return pages ? pages->GetPageCount() : 0;
}

// The index counts from 0, and one outside the document is an error, which is why PutAll holds its
// pages to the last one before asking.
int32_t PageOrigin(const IxUIDRef &document, int32_t index, ZTRealPoint &origin) {
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    HostInterfacePtr<IDocPageRoster> pages(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocPageRoster::kDefaultIID)
                                              : nullptr);
    if (!pages || index < 0 || index >= pages->GetPageCount())
        return InErr::UNKNOWN_ERROR;
    UID page = kInvalidUID;
    pages->GetPageUID(page, index);
    return InLayoutUtils::GetPageOrigin(UIDRefToIxUIDRef(UIDRef(db, page)), origin);
}

// The item made for the frame reference, among the items and their group members. A story read
// from a document names the page items that show it, a built one may name their frames.
const InPageItem *ItemOfFrame(const InPageItemArr &items, const IxUIDRef &frame) {
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const InPageItem *item = items.GetAt(i);
        // An item matches by the frame reference in its text frame values, or by its own reference
        // when its content type is 2, the type ReadPageItem gives to text frames. The search goes
        // through an item's members before its next sibling, and the first match wins.
        if (item->textFrame.GetFrameRef() == frame || (item->contentType == 2 && item->ref == frame))
            return item;
        if (const InPageItem *member = ItemOfFrame(item->members, frame))
            return member;
    }
    return nullptr;
}

// The page's spread; a null handle when the page cannot be had.
IxUIDRef SpreadOfPage(const IxUIDRef &document, int32_t index) {
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    HostInterfacePtr<IDocPageRoster> pages(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocPageRoster::kDefaultIID)
                                              : nullptr);
    if (!pages || index < 0 || index >= pages->GetPageCount())
        return IxUIDRef();
    UID page = kInvalidUID;
    pages->GetPageUID(page, index);
    IxLayObjInfo info;
    if (InPageUtils::GetPagePosition(UIDRefToIxUIDRef(UIDRef(db, page)), info) != 0)
        return IxUIDRef();
    return info.GetSpread();
}

// Every item of the behind list carries this limit, so the first listed one on a spread wins.
constexpr int32_t kNoLimit = 0x7FFFFFFF;

// The item new items go behind on the page's spread; null when none of the list lies there.
IxUIDRef BehindOnPage(const IxUIDRef &document, const IxBehindHelper &behind, int32_t page) {
    const IxUIDRef spread = SpreadOfPage(document, page);
    return spread.IsNull() ? IxUIDRef() : behind.GetBehind(spread, kNoLimit);
}

// The colours of the item's object style that the handler replaces, as the item's own
// attributes. The style comes from the object, else from the document.
int32_t ReplaceStyleColours(IDataBase *db, const IxLayObjInImpl &layObj, const InPageItem &item, const IxUIDRef &made,
                            IxLayObjReplaceHandler &names, IxLayObjErrHandler *errors) {
    if (item.objectStyleName.IsEmpty() || made.IsNull())
        return 0;
    const InObjectStyle *style = nullptr;
    // Declared outside the branch that fills it because style may point to it until the end of the
    // method.
    InObjectStyle fromDocument;
    const int32_t index = InStyleUtils::FindObjectStyleIndex(layObj.objectStyles, item.objectStyleName);
    if (index >= 0) {
        style = layObj.objectStyles.GetAt(index);
    } else {
        // A style found neither in the object nor in the document is no error: there are no
        // colours to replace, so the item stays as placed.
        const UID found = InStyleUtils::FindObjectStyle(UIDRef(db, db->GetRootUID()), item.objectStyleName);
        if (found == kInvalidUID)
            return 0;
        const int32_t rc = InStyleUtils::ReadObjectStyle(UIDRef(db, found), fromDocument);
        if (rc != 0)
            return rc;
        style = &fromDocument;
    }
    // Collects just the colours that get a replacement. If the handler replaces the style's fill
    // but not its stroke, only the fill becomes the item's own, and the stroke still follows the
    // style.
    InGraphicAttribute replaced;
    bool any = false;
    const int32_t colours[3] = {InGraphicAttribute::kStrokeColor, InGraphicAttribute::kFillColor,
                                InGraphicAttribute::kGapColor};
    for (int32_t id : colours) {
        ZTWString name;
        const InGraphicAttribute &own = style->graphicAttributes;
        const bool named = id == InGraphicAttribute::kStrokeColor ? own.GetStrokeColor(name)
                           : id == InGraphicAttribute::kFillColor ? own.GetFillColor(name)
                                                                  : own.GetGapColor(name);
        if (!named || name.IsEmpty())
            continue;
        ZTWString replacement;
        if (names.GetReplacement(IxLayObjReplaceHandler::ColorKind, name, replacement) == 0)
            continue;
        const int32_t rc = id == InGraphicAttribute::kStrokeColor ? replaced.SetStrokeColor(replacement)
                           : id == InGraphicAttribute::kFillColor ? replaced.SetFillColor(replacement)
                                                                  : replaced.SetGapColor(replacement);
        if (rc != 0)
            return rc;
        any = true;
    }
    // Without a replacement nothing is written, so the item gets no attributes of its own from
    // here.
    if (!any)
        return 0;
    return InGraphicAttribute::PutIntoDoc(made, replaced, &names, errors);
}

// Puts everything while the caller keeps the editing flag.
int32_t PutAll(const IxUIDRef &document, IxLayObjInImpl &layObj, int32_t layerMode, int32_t pageIndex,
               const ZTRealPoint *point, const IxBehindHelper *behind, IxLayObjErrHandler *errors,
               IxLayObjReplaceHandler *names) {
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    HostInterfacePtr<IDocumentState> workspace(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocumentState::kDefaultIID) : nullptr);
    if (!workspace)
        return 0;
    // The styles go in ahead of the items, which refer to them by name.
    int32_t rc = InStyleUtils::PutObjectStylesIntoDoc(workspace->GetDocumentRef(), layObj.objectStyles, 0, errors);
    if (rc != 0)
        return rc;
    const int32_t pageCount = CountPages(document);
    if (pageCount <= 0)
        return InErr::UNKNOWN_ERROR;
    const int32_t lastPage = pageCount - 1;
    // The bounds' corner and the lowest page of the object are the reference that the item
    // positions below are measured against.
    ZTRealRect first;
    int32_t firstPage = 0;
    layObj.GetBounds(first, &firstPage);
    if (pageIndex < 0)
        pageIndex = 0;

    // The base page and point: the items of the lowest page keep their distances to its corner.
    int32_t basePage = 0;
    ZTRealPoint base;
    if (point) {
        // A point on no page keeps the page asked for.
        IxLayObjInfo info;
        // Page numbers in the info count from 1 and the indexes here from 0, hence the + 1 here
        // and the - 1 after the call.
        info.SetPageNum(std::min(pageIndex, lastPage) + 1);
        rc = InLayoutUtils::GetPageAtPoint(document, *point, info);
        basePage = std::clamp(info.GetPageNum() - 1, 0, lastPage);
        base = *point;
    } else {
        // The object's own lowest page is added to the page asked for: page index 2 and a lowest
        // page of 1 give base page 3, or the last page when the document is shorter.
        basePage = std::min(pageIndex + firstPage, lastPage);
        rc = PageOrigin(document, basePage, base);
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
        // Moves the item by the distance between the base and the object's corner. With first.left
        // 50, an item at 80 and a point at 400, it lands at 430. Without a point, on a page whose
        // origin is 100, the base is 150 and the item lands at 180, its old distance from the
        // page.
        ZTRealPoint at(base.x + bounds.left - first.left, base.y + bounds.top - first.top);
        // Items of other pages keep their distance to the lowest page and their place on their own
        // page; the point does not shift them. With lowest page 1 and base page 3, an item of page
        // 2 goes to page 4. Pages past the end all fall on the last one.
        if (item.page != firstPage) {
            page = std::clamp(basePage + item.page - firstPage, 0, lastPage);
            ZTRealPoint origin;
            rc = PageOrigin(document, page, origin);
            at = ZTRealPoint(origin.x + bounds.left, origin.y + bounds.top);
        }
        // Looked up for each item, since items on different pages may lie on different spreads,
        // each with its own item to go behind.
        const IxUIDRef behindItem = behind ? BehindOnPage(document, *behind, page) : IxUIDRef();
        IxUIDRef made;
        if (rc == 0)
            rc = InLayObjUtils::PutPageItemIntoDoc(document, item, page, at,
                                                   behindItem.IsNull() ? nullptr : &behindItem, layerMode, made);
        if (rc == 0)
            rc = InLayObjDocUtils::PutPageItemContent(at, item, names, errors);
        // Comes after the item's content so that the replaced colours are written last, onto the
        // item just made.
        if (rc == 0 && names)
            rc = ReplaceStyleColours(db, layObj, item, made, *names, errors);
    }

    // Waits until the loop is done, because a story may run through frames of several items and
    // each needs its placedRef by then.
    if (rc == 0)
        rc = InLayObjDocUtils::PutPlacedStories(layObj, errors, names);
    return rc;
}

} // namespace in_lay_obj_utils_put_lay_obj

int32_t InLayObjDocUtils::PutLayObjIntoDoc(const IxUIDRef &document, IxLayObjInImpl &layObj, int32_t layerMode,
                                           int32_t pageIndex, const ZTRealPoint *point, const IxUIDRefList *behind,
                                           IxLayObjErrHandler *errors, IxUIDRefList *created,
                                           IxLayObjReplaceHandler *names) {
    using namespace in_lay_obj_utils_put_lay_obj;
    // Emptied before anything can fail, so that the caller never finds entries of an earlier call.
    if (created)
        created->SetSize(0);
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    HostInterfacePtr<IBooleanValue> editingFlag(
        db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), hostid::kInterface_AD02A) : nullptr);
    const int32_t savedFlag = editingFlag ? editingFlag->Get() : 0;
    // From here to the restore at the end there must be no early return: errors travel in rc, or
    // the document would keep the flag at 1.
    if (editingFlag)
        editingFlag->Set(1);
    IxBehindHelper helper;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && behind && i < behind->GetCount(); ++i)
        rc = helper.Add(*behind->GetAt(i), kNoLimit);
    if (rc == 0)
        rc = PutAll(document, layObj, layerMode, pageIndex, point, behind ? &helper : nullptr, errors, names);
    // Lists the top-level items in the object's order; members of a group are not listed on their
    // own.
    for (int32_t i = 0; rc == 0 && created && i < layObj.pageItems.GetCount(); ++i)
        rc = created->Add(layObj.pageItems.GetAt(i)->placedRef);
    // A list that could not be filled to the end is dropped, so the caller gets all the items or
    // none.
    if (rc != 0 && created)
        created->SetSize(0);
    if (editingFlag)
        editingFlag->Set(savedFlag);
    return rc;
}

int32_t InLayObjDocUtils::PutPlacedStories(const IxLayObjInImpl &layObj, IxLayObjErrHandler *errors,
                                           IxLayObjReplaceHandler *names) {
    using namespace in_lay_obj_utils_put_lay_obj;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < layObj.stories.GetCount(); ++i) {
        const InStory &story = *layObj.stories.GetAt(i);
        IxUIDRefList frames;
        for (int32_t f = 0; rc == 0 && f < story.frames.GetCount(); ++f) {
            // Frames with no item in the object, or whose item was not placed, are passed over. Of
            // three frames with the second missing, the first and third are linked and carry the
            // text. The order of story.frames is kept, as it is the order of the links.
            const InPageItem *frame = ItemOfFrame(layObj.pageItems, *story.frames.GetAt(f));
            if (frame && !frame->placedRef.IsNull())
                rc = frames.Add(frame->placedRef);
        }
        if (rc != 0 || frames.GetCount() == 0)
            continue;
        // Linked before the text goes in, so that the frames already form one chain when the story
        // is filled. A single frame has nothing to link.
        if (frames.GetCount() > 1)
            rc = InStoryCmdUtils::LinkItemList(frames);
        IxUIDRef hostStory;
        int32_t start = 0, end = 0, length = 0;
        if (rc == 0)
            ZTDiscard(InTextUtils::GetStoryOfFrame(*frames.GetAt(0), hostStory, start, end, length),
                      "it always answers 0; a frame without a story leaves it null, checked below");
        // One call fills the whole chain, since the story is taken from its first frame.
        if (rc == 0 && !hostStory.IsNull())
            rc = InStoryDocUtils::PutStory(story, IxUIDRefToUIDRef(hostStory), 0, errors, nullptr, names);
    }
    return rc;
}
