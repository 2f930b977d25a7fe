/*
 * Inserts and removes items by assignment through the virtual item slots, because items such as
 * strings cannot be moved as bytes.
 */
#include "base/core/container/ZTDynArr2.h"

#include <cstdint>

template class _ZTDynArrBase<ZTDynArr2>;

int32_t ZTDynArr2::InsertCell(int32_t pos, const void *item, int32_t *index) {
    int32_t own = CellOf(item);
    if (m_count == m_capacity) {
        int32_t rc = Grow();
        if (rc != 0)
            return rc;
    }
    // The cell at the count already holds a constructed item, so it can be assigned to.
    AssignItem(ItemAt(m_count), own >= 0 ? ItemAt(own) : item);
    ++m_count;
    if (pos < m_count - 1) {
        // Runs from the top down so that no value is overwritten before it has been copied up.
        for (int32_t c = m_count - 2; c >= pos; --c)
            AssignItem(ItemAt(c + 1), ItemAt(c));
        // The appended copy was moved along; an own item at or above pos moved up by one.
        AssignItem(ItemAt(pos), own >= 0 ? ItemAt(own >= pos ? own + 1 : own) : item);
    }
    if (index)
        *index = pos;
    return 0;
}

void ZTDynArr2::RemoveAt(int32_t i) {
    if (i < 0 || i >= m_count)
        return;
    for (int32_t c = i; c < m_count - 1; ++c)
        AssignItem(ItemAt(c), ItemAt(c + 1));
    --m_count;
}
