#include "base/core/misc/ZTHostQuery.h"

#include "base/core/misc/ZTHookSlotAccess.h"

constinit ZTHookSlot<ZTHostQuery *> ZTHostQuerySlot("ZTHostQuerySlot");

ZTHostQuery::~ZTHostQuery() {
    // A host that goes leaves no dangling implementation behind.
    if (ZTHostQuerySlot.Get() == this)
        ZTHookSlotAccess::Clear(ZTHostQuerySlot);
}

ZTHostQuery *ZTHostQuery::Get() {
    return ZTHostQuerySlot.Get();
}
