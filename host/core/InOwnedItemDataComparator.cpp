#include "host/core/InOwnedItemDataComparator.h"

#include "base/core/container/ZTItemArg.h"
#include "host/core/InOwnedItemData.h"
#include "host/values/InPlugInIds.h"

int32_t InOwnedItemDataComparator::IsMarkClass(int32_t cls) {
    // The host hands class ids as signed; the plug-in's ids are unsigned.
    const uint32_t id = static_cast<uint32_t>(cls);
    return id >= inid::kClassMarkStartBase && id <= inid::kClassMarkStartLast ? 1 : 0;
}

int32_t InOwnedItemDataComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    const InOwnedItemData &x = *ZTItemOf<InOwnedItemData>(a);
    const InOwnedItemData &y = *ZTItemOf<InOwnedItemData>(b);
    if (x.position != y.position)
        return x.position < y.position ? -1 : 1;
    if (x.charCount != y.charCount)
        return x.charCount < y.charCount ? -1 : 1;
    return IsMarkClass(y.cls) - IsMarkClass(x.cls);
}
