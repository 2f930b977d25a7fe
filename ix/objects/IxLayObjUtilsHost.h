// What the framework's layout-object placing asks of the host. The host library fills the slot
// with its placing routine; without it nothing is placed.
#pragma once

#include <cstdint>

class IxLayObj;
class IxUIDRef;
class IxUIDRefList;
class ZTRealPoint;

struct IxLayObjUtilsHost {
    // Page index 0-based; the new items into the list.
    int32_t (*putLayObj)(const IxUIDRef &target, const IxLayObj &layObj, int32_t flags, int32_t pageIndex,
                         const ZTRealPoint &position, const IxUIDRefList *stayBehind, IxUIDRefList &created) = nullptr;
};
