/*
 * Orders two pages by subtracting their doksnei values in 64 bits.
 */
#include "modules/mobile/VeskMobilePageComparator.h"

#include "datamodel/mobile/VeskMobilePage.h"

#include <cstdint>
#include <limits>

int32_t VeskMobilePageComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    // In 32 bits 2147483647 minus -1 would overflow; here it is 2147483648, which the first test
    // cuts to 2147483647.
    const int64_t difference = static_cast<int64_t>(static_cast<const VeskMobilePage *>(a)->doksnei) -
                               static_cast<const VeskMobilePage *>(b)->doksnei;
    if (difference > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (difference < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(difference);
}
