/*
 * Subtracts the stanums of two objects, which must both be staData; 3 and 5 give -2.
 */
#include "managers/objects/StatusNumComparator.h"

#include "datamodel/staData.h"

int32_t StatusNumComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    return int32_t(static_cast<const staData *>(a)->stanums) - int32_t(static_cast<const staData *>(b)->stanums);
}
