// The page an item lies on and the page numbers of items and text threads.
#include "host/core/InPageUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_page_utils_page_numbers {

template <class Face> Face *PageQuery(IDataBase *db, UID uid) {
    if (!db || !db->IsValidUID(uid))
        return nullptr;
    return static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID));
}

} // namespace in_page_utils_page_numbers

int32_t InPageUtils::GetItemPageInfo(const IxUIDRef &item, int32_t outermost, IxLayObjInfo &info, int32_t lookup) {
    IxUIDRef measured = item;
    if (outermost != 0) {
        for (IxUIDRef group = InLayObjUtils::GetParentGroup(measured); IxUIDRefToUIDRef(group).GetUID() != kInvalidUID;
             group = InLayObjUtils::GetParentGroup(measured))
            measured = group;
    }
    ZTRealRect bounds;
    if (const int32_t rc = InLayoutUtils::GetItemBounds(measured, bounds))
        return rc;
    // The document of the item itself, not of its group.
    IDataBase *db = IxUIDRefToUIDRef(item).GetDataBase();
    InterfacePtr<IDocSpreadRoster> spreads(
        db ? in_page_utils_page_numbers::PageQuery<IDocSpreadRoster>(db, db->GetRootUID()) : nullptr);
    if (!spreads)
        return 0;
    const IxUIDRef document = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    const ZTRealPoint corner(bounds.left, bounds.top);
    return lookup == 1 ? InLayoutUtils::GetNearestPageAtPoint(document, corner, info)
                       : InLayoutUtils::GetPageAtPoint(document, corner, info);
}

int32_t InPageUtils::GetSpreadPageRange(const IxUIDRef &spread, int32_t &first, int32_t &last) {
    const UIDRef ref = IxUIDRefToUIDRef(spread);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<ISpreadPageRoster> spreadPages(
        in_page_utils_page_numbers::PageQuery<ISpreadPageRoster>(db, ref.GetUID()));
    InterfacePtr<IDocPageRoster> documentPages(
        db ? in_page_utils_page_numbers::PageQuery<IDocPageRoster>(db, db->GetRootUID()) : nullptr);
    if (!spreadPages || !documentPages || spreadPages->GetNumPages() < 1)
        return InErr::UNKNOWN_ERROR;
    const UID firstPage = spreadPages->GetNthPageUID(0);
    for (int32_t i = 0; i < documentPages->GetPageCount(); ++i) {
        UID uid = kInvalidUID;
        documentPages->GetPageUID(uid, i);
        if (uid == firstPage) {
            first = i;
            last = i + spreadPages->GetNumPages() - 1;
            return 0;
        }
    }
    // A spread whose pages the document does not list has no range.
    return InErr::UNKNOWN_ERROR;
}

int32_t InPageUtils::GetPageNumber(const IxUIDRef &item) {
    IxLayObjInfo info;
    if (GetItemPageInfo(item, 0, info, 1) != 0)
        return 0;
    int32_t first = 0, last = 0;
    if (GetSpreadPageRange(info.GetSpread(), first, last) != 0)
        return 0;
    return info.GetPageNum();
}

int32_t InPageUtils::GetFirstPageNumber(const IxUIDRef &item, int32_t thread) {
    int32_t lowest = GetPageNumber(item);
    if (thread == 0 || InLayObjUtils::IsTextFrame(item) == 0)
        return lowest;
    const auto take = [&lowest](const IxUIDRef &frame) {
        const int16_t number = static_cast<int16_t>(GetPageNumber(frame));
        if (number < lowest)
            lowest = number;
    };
    for (int32_t backwards = 1; backwards >= 0; --backwards) {
        IxUIDRef frame = item;
        for (;;) {
            IxUIDRef next;
            if (backwards != 0)
                InTextUtils::GetPreviousFrame(next, frame);
            else
                InTextUtils::GetNextFrame(next, frame);
            if (IxUIDRefToUIDRef(next).GetUID() == kInvalidUID)
                break;
            take(next);
            frame = next;
        }
    }
    return lowest;
}
