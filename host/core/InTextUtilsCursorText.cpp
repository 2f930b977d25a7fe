// The text under the mouse cursor in the front layout view, for drops that land in text.
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"

// Two tries at most: hit kind 0x1D07C exactly at the cursor, then, only if that finds no text,
// kind 0x1D07D with the point moved by 10. Each try resets the three outputs first, so nothing
// from a failed first try is left in the second.
bool InTextUtils::GetTextAtCursor(IxUIDRef &frame, IxUIDRef &story, int32_t &position) {
    if (FindTextAtCursor(0x1D07C, 0, frame, story, position))
        return true;
    return FindTextAtCursor(0x1D07D, 10, frame, story, position);
}

bool InTextUtils::FindTextAtCursor(uint32_t hitKind, int32_t offset, IxUIDRef &frame, IxUIDRef &story,
                                   int32_t &position) {
    frame.Clear();
    story.Clear();
    position = -1;
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    // A view can only come from a layout utility that was found, so the test of view below also
    // covers the later use of layout.
    InterfacePtr<IControlView> front(layout ? layout->QueryFrontLayoutView() : nullptr);
    InterfacePtr<IControlView> view(front.get(), IControlView::kDefaultIID);
    if (!view)
        return false;
    const PMPoint cursor = GetCursorPosition();
    // The offset is added before the conversion, so it counts in the cursor's own coordinates and
    // not in pasteboard units.
    const PMPoint point = layout->ConvertScreenToPasteboard(view.get(), PMPoint(cursor.X(), cursor.Y() + offset));
    InterfacePtr<IPageItemHitTest> hitTest(view.get(), IPageItemHitTest::kDefaultIID);
    const UIDRef hit = hitTest ? hitTest->HitTestPageItem(point, hitKind, 0x16C8, 2) : UIDRef(nullptr, kInvalidUID);
    IDataBase *db = hit.GetDataBase();
    if (!db || hit.GetUID() == kInvalidUID)
        return false;
    InterfacePtr<IPageItemTree> hierarchy(
        static_cast<IPageItemTree *>(db->Instantiate(hit.GetUID(), IPageItemTree::kDefaultIID)));
    // The text hangs on the hit item's first child, so an item without children cannot hold any.
    // The child must also offer IHitContentStory; target is queried for that test alone.
    if (!hierarchy || hierarchy->GetChildCount() < 1)
        return false;
    UID child = kInvalidUID;
    hierarchy->GetChildUID(child, 0);
    InterfacePtr<IHitContentStory> target(
        child != kInvalidUID ? static_cast<IHitContentStory *>(db->Instantiate(child, IHitContentStory::kDefaultIID))
                             : nullptr);
    InterfacePtr<ITextHitRoutines> texts(
        static_cast<ITextHitRoutines *>(UtilsBoss::QueryUtils(ITextHitRoutines::kDefaultIID)));
    if (!target || !texts)
        return false;
    UIDRef found(nullptr, kInvalidUID);
    RangeData range;
    if (!texts->FindTextAt(UIDRef(db, child), point, found, range) || !found.GetDataBase())
        return false;
    InterfacePtr<IStoryTableRoster> tables(
        static_cast<IStoryTableRoster *>(db->Instantiate(found.GetUID(), IStoryTableRoster::kDefaultIID)));
    if (!tables)
        return false;
    int32_t at = range.Start();
    if (at < 0)
        return false;
    // The first table whose anchored text covers the position decides, and the loop ends there.
    // Both ends count: with the anchor at 40 and a length of 5, positions 40 to 45 match.
    for (int32_t i = 0; i < tables->GetTableCount(); ++i) {
        UID table = kInvalidUID;
        tables->GetTableUID(table, i);
        InterfacePtr<ITableTextAnchor> anchor(table != kInvalidUID ? static_cast<ITableTextAnchor *>(db->Instantiate(
                                                                         table, ITableTextAnchor::kDefaultIID))
                                                                   : nullptr);
        if (!anchor)
            continue;
        const int32_t first = anchor->GetAnchorTextIndex();
        if (at < first || at > first + anchor->GetTextLength())
            continue;
        // Over a table: the index inside the cell under the point, at the nearest boundary.
        InterfacePtr<ITextFrameContent> content(
            static_cast<ITextFrameContent *>(db->Instantiate(child, ITextFrameContent::kDefaultIID)));
        // Between the cells the anchor's position stays.
        const double fractional = content ? content->GetTextIndexAt(point) : -1;
        if (fractional >= 0) {
            // Adding 0.5 before the cut rounds to the nearer boundary: 7.4 gives 7, 7.6 gives 8.
            // With a limit of 8 the second is held at 7, the last index below the limit.
            const int32_t index = static_cast<int32_t>(fractional + 0.5);
            const int32_t limit = content->GetTextIndexLimit();
            at = index < limit ? index : limit - 1;
        }
        break;
    }
    story = UIDRefToIxUIDRef(found);
    InterfacePtr<IPathTextSource> shownBy(
        static_cast<IPathTextSource *>(db->Instantiate(hit.GetUID(), IPathTextSource::kDefaultIID)));
    // An item that names a path item through IPathTextSource is reported as that path item;
    // otherwise the hit item itself is the frame.
    const UID shown = shownBy ? shownBy->GetPathItemUID() : kInvalidUID;
    frame = UIDRefToIxUIDRef(UIDRef(db, shown != kInvalidUID ? shown : hit.GetUID()));
    position = at;
    // A limit of 0 above makes the position -1, and the result is then false although frame and
    // story are already filled. The return value decides whether the outputs count.
    return position >= 0;
}
