/*
 * Deletes the junction records together with their slots, so a pointer taken from the array dies
 * with its entry.
 */
#include "base/geometry/clipper/ZTPolyJunctionArr.h"

#include "platform/sys/Memory.h"

ZTPolyJunctionArr::~ZTPolyJunctionArr() {
    ZTPolyJunctionArr::SetSize(0);
}

void ZTPolyJunctionArr::SetSize(int32_t n) {
    for (int32_t i = 0; i < GetCount(); ++i)
        psys::Delete(GetAt(i));
    ZTPtrArr::SetSize(n);
}

void ZTPolyJunctionArr::DeleteAt(int32_t i) {
    psys::Delete(static_cast<ZTPolyJunction *>(RemoveAt(i)));
}
