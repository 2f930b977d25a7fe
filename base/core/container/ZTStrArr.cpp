/*
 * Scans from the front, so duplicates give the lowest index.
 */
#include "base/core/container/ZTStrArr.h"

int32_t ZTStrArr::Find(const ZTString &text) const {
    for (int32_t i = 0; i < m_count; ++i)
        if (GetAt(i) == text)
            return i;
    return -1;
}
