/*
 * Orders file entries by time through explicit comparison, since a 64-bit difference cut to 32
 * bits could change its sign.
 */
#include "base/io/file/ZTFileDateComparator.h"

#include "base/core/container/ZTItemArg.h"
#include "base/io/file/ZTFileNameAndTimeArr.h"

#include <climits>

int32_t ZTFileDateComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    const int64_t x = ZTItemOf<ZTFileNameAndTime>(a)->time;
    const int64_t y = ZTItemOf<ZTFileNameAndTime>(b)->time;
    const int32_t r = x < y ? -1 : (x > y ? 1 : 0);
    return m_descending ? -r : r;
}
