/*
 * Hands two list items to IxUIDRef::Compare; both objects must really be IxUIDRef items.
 */
#include "ix/objects/IxUIDRefComparator.h"

#include "base/core/container/ZTItemArg.h"
#include "ix/objects/IxUIDRef.h"

int32_t IxUIDRefComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    return ZTItemOf<IxUIDRef>(a)->Compare(*ZTItemOf<IxUIDRef>(b));
}
