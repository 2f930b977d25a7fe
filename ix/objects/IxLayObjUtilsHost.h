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
    // Kinds of page items and the items a group stands for.
    int32_t (*isTextFrame)(const IxUIDRef &item) = nullptr;
    int32_t (*isGraphicFrame)(const IxUIDRef &item) = nullptr;
    int32_t (*isTable)(const IxUIDRef &item) = nullptr;
    void (*expandItem)(const IxUIDRef &item, IxUIDRefList &out, int32_t option) = nullptr;
    void (*expandItems)(const IxUIDRefList &items, IxUIDRefList &out, int32_t option) = nullptr;
};
