/*
 * Stores records as raw bytes in one block and supplies the byte-level operations that the shared
 * _ZTDynArrBase code calls. Items are shifted with single block moves, so they must be types that
 * may be copied bytewise.
 */
#include "base/core/container/ZTDynArr.h"

#include <cstring>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

template class _ZTDynArrBase<ZTDynArr>;

namespace {
// Byte size of n items; null-equivalent -1 when it cannot be represented.
int64_t BlockBytes(int64_t n, int32_t itemSize) {
    // Dividing tests the product before it is formed, so the multiplication below cannot overflow;
    // an item size of 0 skips the division.
    if (n < 0 || (itemSize > 0 && n > INT64_MAX / itemSize))
        return -1;
    return n * itemSize;
}
} // namespace

ZTDynArr::ZTDynArr(int32_t itemSize, int32_t capacity) : m_itemSize(itemSize < 0 ? 0 : itemSize) {
    if (capacity < 0)
        capacity = 0;
    m_block = NewItems(capacity);
    m_capacity = m_block ? capacity : 0;
}

ZTDynArr::~ZTDynArr() {
    DeleteItems(m_block);
}

void *ZTDynArr::NewItems(int32_t n) const {
    int64_t bytes = BlockBytes(n, m_itemSize);
    return bytes < 0 ? nullptr : psys::Alloc(static_cast<size_t>(bytes));
}

void ZTDynArr::DeleteItems(void *block) {
    psys::Free(block);
}

// memmove also allows dst and src to be the same cell.
void ZTDynArr::AssignItem(void *dst, const void *src) const {
    if (m_itemSize > 0)
        std::memmove(dst, src, static_cast<size_t>(m_itemSize));
}

void ZTDynArr::CopyItems(void *dst, const void *src, int32_t n) const {
    if (n > 0 && m_itemSize > 0)
        std::memcpy(dst, src, static_cast<size_t>(n) * m_itemSize);
}

void *ZTDynArr::GetAt(int32_t i) const {
    if (i < 0 || i >= m_count)
        return nullptr;
    return ItemAt(i);
}

// Expects 0 <= pos <= count; nothing here checks it. If growing fails, count and items are
// unchanged.
int32_t ZTDynArr::InsertCell(int32_t pos, const void *item, int32_t *index) {
    // The item may lie in this array; its cell number is taken before Grow can replace the block
    // and before the shift moves it.
    int32_t own = CellOf(item);
    if (m_count == m_capacity) {
        int32_t rc = Grow();
        if (rc != 0)
            return rc;
    }
    if (pos < m_count)
        std::memmove(ItemAt(pos + 1), ItemAt(pos), static_cast<size_t>(m_count - pos) * m_itemSize);
    // With 4 items, pos 1 and own 2, the shift carries the item to cell 3, so it is read there; an
    // own item below pos stays put.
    const void *src = own < 0 ? item : ItemAt(own >= pos ? own + 1 : own);
    if (m_itemSize > 0)
        std::memcpy(ItemAt(pos), src, static_cast<size_t>(m_itemSize));
    ++m_count;
    if (index)
        *index = pos;
    return 0;
}

void ZTDynArr::RemoveAt(int32_t i) {
    if (i < 0 || i >= m_count)
        return;
    if (i < m_count - 1)
        std::memmove(ItemAt(i), ItemAt(i + 1), static_cast<size_t>(m_count - 1 - i) * m_itemSize);
    --m_count;
}
