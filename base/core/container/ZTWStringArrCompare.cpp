/*
 * Compares two string items obtained through ZTItemOf; descending order swaps the operands, so no
 * result is ever negated.
 */
#include "base/core/container/ZTWStringArrCompare.h"

#include "base/core/container/ZTItemArg.h"
#include "base/core/string/ZTWString.h"

int32_t ZTWStringArrCompare::Compare(const ZTObject *a, const ZTObject *b) const {
    const ZTWString *x = ZTItemOf<ZTWString>(a);
    const ZTWString *y = ZTItemOf<ZTWString>(b);
    return m_mode == 0 ? x->Compare(*y) : y->Compare(*x);
}
