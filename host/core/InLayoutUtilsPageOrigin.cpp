// Where a page lies on the pasteboard.
#include "host/core/InLayoutUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

int32_t InLayoutUtils::GetPageOrigin(const IxUIDRef &page, ZTRealPoint &origin) {
    // Set before anything can fail, so the caller reads (0, 0) and not an old value when the page
    // has no geometry.
    origin = ZTRealPoint(0, 0);
    HostInterfacePtr<IItemBoundsSpace> geometry(
        InstantiateInterface(IxUIDRefToUIDRef(page), IItemBoundsSpace::kDefaultIID));
    if (!geometry)
        return InErr::UNKNOWN_ERROR;
    const PMRect bounds = geometry->GetInnerBounds();
    // The top left corner is in the page's own coordinates; Transform overwrites x and y in place
    // with their pasteboard position.
    double x = bounds.Left(), y = bounds.Top();
    geometry->GetInnerToPasteboardMatrix().Transform(x, y);
    origin = ZTRealPoint(x, y);
    return 0;
}
