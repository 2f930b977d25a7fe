/*
 * Deletes all held threads on any SetSize call, which therefore empties rather than trims.
 */
#include "base/geometry/clipper/ZTPolyThreadArr.h"

#include "platform/sys/Memory.h"

ZTPolyThreadArr::~ZTPolyThreadArr() {
    ZTPolyThreadArr::SetSize(0);
}

void ZTPolyThreadArr::SetSize(int32_t n) {
    for (int32_t i = 0; i < GetCount(); ++i)
        psys::Delete(GetAt(i));
    ZTPtrArr::SetSize(n);
}
