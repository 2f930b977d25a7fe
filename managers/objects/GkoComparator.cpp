#include "managers/objects/GkoComparator.h"

#include "datamodel/gkoData.h"
#include "managers/values/ValueSelectors.h"

int32_t GkoComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    return ClampedDifference(static_cast<const gkoData *>(a)->gkoordi, static_cast<const gkoData *>(b)->gkoordi);
}
