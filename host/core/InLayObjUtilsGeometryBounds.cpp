// The bounds of an item as the host's geometry utility gives them.
#include "host/core/InLayObjUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

// Bounds keeps the caller's value when the utility interface is missing; the result is 0 then too.
int32_t InLayObjUtils::GetGeometryBounds(const IxUIDRef &item, ZTRealRect &bounds) {
    HostInterfacePtr<IItemBoundsRoutines> geometry(
        static_cast<IItemBoundsRoutines *>(UtilsBoss::QueryUtils(IItemBoundsRoutines::kDefaultIID)));
    if (!geometry)
        return 0;
    PMRect r;
    // The default PMMatrix is the identity, so the bounds come back without a further transform.
    geometry->GetItemBounds(r, IxUIDRefToUIDRef(item), 1, PMMatrix());
    bounds = ZTRealRect(r.Left(), r.Top(), r.Right(), r.Bottom());
    return 0;
}
