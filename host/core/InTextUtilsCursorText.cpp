// The text under the mouse cursor in the front layout view, for drops that land in text.
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/TextTypes.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"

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
    InterfacePtr<IUtils1D03E> layout(static_cast<IUtils1D03E *>(UtilsBoss::QueryUtils(IUtils1D03E::kDefaultIID)));
    InterfacePtr<IControlView> front(layout ? layout->QueryFrontLayoutView() : nullptr);
    InterfacePtr<IControlView> view(front.get(), IControlView::kDefaultIID);
    if (!view)
        return false;
    const PMPoint cursor = GetCursorPosition();
    const PMPoint point = layout->ConvertScreenToPasteboard(view.get(), PMPoint(cursor.X(), cursor.Y() + offset));
    InterfacePtr<IHost1D011> hitTest(view.get(), IHost1D011::kDefaultIID);
    const UIDRef hit = hitTest ? hitTest->HitTestPageItem(point, hitKind, 0x16C8, 2) : UIDRef(nullptr, kInvalidUID);
    IDataBase *db = hit.GetDataBase();
    if (!db || hit.GetUID() == kInvalidUID)
        return false;
    InterfacePtr<IHost2C04> hierarchy(static_cast<IHost2C04 *>(db->Instantiate(hit.GetUID(), IHost2C04::kDefaultIID)));
    if (!hierarchy || hierarchy->GetChildCount() < 1)
        return false;
    UID child = kInvalidUID;
    hierarchy->GetChildUID(child, 0);
    InterfacePtr<IHost1D318> target(
        child != kInvalidUID ? static_cast<IHost1D318 *>(db->Instantiate(child, IHost1D318::kDefaultIID)) : nullptr);
    InterfacePtr<IUtils1D317> texts(static_cast<IUtils1D317 *>(UtilsBoss::QueryUtils(IUtils1D317::kDefaultIID)));
    if (!target || !texts)
        return false;
    UIDRef found(nullptr, kInvalidUID);
    RangeData range;
    if (!texts->FindTextAt(UIDRef(db, child), point, found, range) || !found.GetDataBase())
        return false;
    InterfacePtr<IHostB62D> tables(static_cast<IHostB62D *>(db->Instantiate(found.GetUID(), IHostB62D::kDefaultIID)));
    if (!tables)
        return false;
    int32_t at = range.Start();
    if (at < 0)
        return false;
    for (int32_t i = 0; i < tables->GetTableCount(); ++i) {
        UID table = kInvalidUID;
        tables->GetTableUID(table, i);
        InterfacePtr<IHostB64F> anchor(
            table != kInvalidUID ? static_cast<IHostB64F *>(db->Instantiate(table, IHostB64F::kDefaultIID)) : nullptr);
        if (!anchor)
            continue;
        const int32_t first = anchor->GetAnchorTextIndex();
        if (at < first || at > first + anchor->GetTextLength())
            continue;
        // Over a table: the index inside the cell under the point, at the nearest boundary.
        InterfacePtr<IHostCA12> content(static_cast<IHostCA12 *>(db->Instantiate(child, IHostCA12::kDefaultIID)));
        // Between the cells the anchor's position stays.
        const double fractional = content ? content->GetTextIndexAt(point) : -1;
        if (fractional >= 0) {
            const int32_t index = static_cast<int32_t>(fractional + 0.5);
            const int32_t limit = content->GetTextIndexLimit();
            at = index < limit ? index : limit - 1;
        }
        break;
    }
    story = UIDRefToIxUIDRef(found);
    InterfacePtr<IHostB30B> shownBy(static_cast<IHostB30B *>(db->Instantiate(hit.GetUID(), IHostB30B::kDefaultIID)));
    const UID shown = shownBy ? shownBy->GetPathItemUID() : kInvalidUID;
    frame = UIDRefToIxUIDRef(UIDRef(db, shown != kInvalidUID ? shown : hit.GetUID()));
    position = at;
    return position >= 0;
}
