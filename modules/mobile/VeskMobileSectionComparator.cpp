/*
 * Subtracts the two strnums values as 32-bit integers: 2 against 5 gives -3, equal ones give 0.
 */
#include "modules/mobile/VeskMobileSectionComparator.h"

#include "datamodel/mobile/VeskMobileSection.h"

int32_t VeskMobileSectionComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    return static_cast<int32_t>(static_cast<const VeskMobileSection *>(a)->strnums) -
           static_cast<int32_t>(static_cast<const VeskMobileSection *>(b)->strnums);
}
