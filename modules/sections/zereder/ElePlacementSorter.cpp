/*
 * Finds the first member in which two placements differ and turns it into a sign; the objects must
 * be ElePlacement, since the casts are unchecked.
 */
#include "modules/sections/zereder/ElePlacementSorter.h"

#include "modules/sections/zereder/ElePlacement.h"

int32_t ElePlacementSorter::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto &p = *static_cast<const ElePlacement *>(a);
    const auto &q = *static_cast<const ElePlacement *>(b);
    if (p.nColumn != q.nColumn)
        return p.nColumn - q.nColumn;
    if (p.nY != q.nY)
        return p.nY < q.nY ? -1 : 1;
    if (p.nX != q.nX)
        return p.nX < q.nX ? -1 : 1;
    return 0;
}
