/*
 * Collects a document's graphic frames and reads the ends of an item's first path, changing
 * nothing in the document.
 */
#include "host/core/InLayObjUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

int32_t InLayObjUtils::GetImageItems(const IxUIDRef &document, IxUIDRefList &frames) {
    frames.SetSize(0);
    IxUIDRefList items;
    GetDocumentItems(document, items, 1);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        // A failed Add empties the list, so a caller gets the full set or none.
        if (IsGraphicFrame(*items.GetAt(i)) && frames.Add(*items.GetAt(i)) != 0) {
            frames.SetSize(0);
            return 0;
        }
    }
    return frames.GetCount() > 0 ? 1 : 0;
}

// A path without points leaves both outputs as they were; a single point gives the same value
// twice, as count - 1 is 0.
void InLayObjUtils::GetPathEnds(const IxUIDRef &item, ZTRealPoint &first, ZTRealPoint &last) {
    HostInterfacePtr<IItemPathPoints> paths(InstantiateInterface(IxUIDRefToUIDRef(item), IItemPathPoints::kDefaultIID));
    const int32_t count = paths && paths->GetPathCount() > 0 ? paths->GetPointCount(0) : 0;
    if (count <= 0)
        return;
    const PMPoint start = paths->GetPathPoint(0, 0).GetAnchorPoint();
    const PMPoint end = paths->GetPathPoint(0, count - 1).GetAnchorPoint();
    first = ZTRealPoint(start.X(), start.Y());
    last = ZTRealPoint(end.X(), end.Y());
}
