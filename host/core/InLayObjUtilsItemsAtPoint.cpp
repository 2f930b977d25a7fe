// The page items of a spread that lie under a point.
#include "host/core/InLayObjUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/TransformUtils.h"

// The result is 0 on every path, so the count of out tells whether something was hit. Kind 1 keeps
// text frames, 2 keeps graphic frames, and other values keep both and the rest.
int32_t InLayObjUtils::GetItemsAtPoint(const IxUIDRef &spread, double x, double y, int32_t kind, IxUIDRefList &out) {
    out.SetSize(0);
    IxUIDRefList items;
    if (GetSpreadItems(spread, items, 1) == 0)
        return 0;
    const PMPoint point(x, y);
    const int16_t only = static_cast<int16_t>(kind);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        HostInterfacePtr<IItemBoundsSpace> geometry(static_cast<IItemBoundsSpace *>(
            InstantiateInterface(IxUIDRefToUIDRef(item), IItemBoundsSpace::kDefaultIID)));
        if (!geometry)
            continue;
        // Inner bounds are in the item's own coordinates, so they are brought to the pasteboard
        // first, and x and y must be pasteboard values. The test is on this rectangle: a point
        // inside it but beside the item's outline still counts as a hit.
        PMRect bounds = geometry->GetInnerBounds();
        TransformInnerRectToPasteboard(geometry.Get(), &bounds);
        if (!bounds.PointIn(point))
            continue;
        if ((only == 1 && IsTextFrame(item) == 0) || (only == 2 && IsGraphicFrame(item) == 0))
            continue;
        if (out.Add(item) != 0)
            break;
    }
    return 0;
}
