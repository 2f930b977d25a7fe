#include "base/core/container/ZTDynArr.h"

#include <cstring>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace {
int64_t NextCapacity(int64_t capacity) {
    if (capacity <= 1)
        return 10;
    int64_t step = (capacity + 1) / 3;
    return capacity + (step < 10 ? 10 : step);
}

// Byte size of n items; null-equivalent -1 when it cannot be represented.
int64_t BlockBytes(int64_t n, int32_t itemSize) {
    if (n < 0 || (itemSize > 0 && n > INT64_MAX / itemSize))
        return -1;
    return n * itemSize;
}
} // namespace

ZTDynArr::ZTDynArr(int32_t itemSize, int32_t capacity) : m_itemSize(itemSize < 0 ? 0 : itemSize) {
    if (capacity < 0)
        capacity = 0;
    int64_t bytes = BlockBytes(capacity, m_itemSize);
    m_block = bytes < 0 ? nullptr : psys::Alloc(static_cast<size_t>(bytes));
    m_capacity = m_block ? capacity : 0;
}

ZTDynArr::~ZTDynArr() {
    psys::Free(m_block);
}

void ZTDynArr::SetSize(int32_t n) {
    if (n < 0)
        n = 0;
    if (n == m_capacity) {
        m_count = 0;
        return;
    }
    psys::Free(m_block);
    m_block = nullptr;
    m_capacity = 0;
    m_count = 0;
    if (n > 0) {
        int64_t bytes = BlockBytes(n, m_itemSize);
        m_block = bytes < 0 ? nullptr : psys::Alloc(static_cast<size_t>(bytes));
        if (m_block)
            m_capacity = n;
    }
}

void *ZTDynArr::GetAt(int32_t i) const {
    if (i < 0 || i >= m_count)
        return nullptr;
    return ItemAt(i);
}

int32_t ZTDynArr::Grow() {
    int64_t capacity = NextCapacity(m_capacity);
    int64_t bytes = BlockBytes(capacity, m_itemSize);
    if (capacity > INT32_MAX || bytes < 0)
        return ZTErr::ALLOCERR;
    void *block = psys::Alloc(static_cast<size_t>(bytes));
    if (!block)
        return ZTErr::ALLOCERR;
    if (m_count > 0)
        std::memcpy(block, m_block, static_cast<size_t>(m_count) * m_itemSize);
    psys::Free(m_block);
    m_block = block;
    m_capacity = static_cast<int32_t>(capacity);
    return 0;
}

// Index of the item `item` points at when it is one of this array's items, else -1.
int32_t ZTDynArr::CellOf(const void *item) const {
    if (!m_block || m_count <= 0 || m_itemSize <= 0)
        return -1;
    auto p = reinterpret_cast<uintptr_t>(item);
    auto first = reinterpret_cast<uintptr_t>(m_block);
    if (p < first || p >= first + static_cast<uintptr_t>(m_count) * m_itemSize)
        return -1;
    return static_cast<int32_t>((p - first) / m_itemSize);
}

int32_t ZTDynArr::InsertCell(int32_t pos, const void *item, int32_t *index) {
    int32_t own = CellOf(item);
    if (m_count == m_capacity) {
        int32_t rc = Grow();
        if (rc != 0)
            return rc;
    }
    if (pos < m_count)
        std::memmove(ItemAt(pos + 1), ItemAt(pos), static_cast<size_t>(m_count - pos) * m_itemSize);
    const void *src = own < 0 ? item : ItemAt(own >= pos ? own + 1 : own);
    if (m_itemSize > 0)
        std::memcpy(ItemAt(pos), src, static_cast<size_t>(m_itemSize));
    ++m_count;
    if (index)
        *index = pos;
    return 0;
}

bool ZTDynArr::Search(const void *probe, int32_t *pos) const {
    *pos = 0;
    if (m_count == 0)
        return false;
    int32_t lo = 0;
    int32_t hi = m_count - 1;
    for (;;) {
        int32_t mid = lo + (hi - lo) / 2;
        int32_t r = m_comparator->Compare(ZTItemArg(ItemAt(mid)), ZTItemArg(probe));
        if (r == 0) {
            *pos = mid;
            return true;
        }
        if (lo >= hi) {
            *pos = r < 0 ? mid + 1 : mid;
            return false;
        }
        if (r < 0) {
            lo = mid + 1;
        } else {
            if (mid <= lo) {
                *pos = mid;
                return false;
            }
            hi = mid - 1;
        }
    }
}

int32_t ZTDynArr::Add(const void *item, int32_t *index) {
    if (index)
        *index = -1;
    int32_t pos = m_count;
    if (m_sorted && m_comparator)
        Search(item, &pos);
    return InsertCell(pos, item, index);
}

int32_t ZTDynArr::InsertAt(int32_t i, const void *item) {
    if (i < 0)
        i = 0;
    if (i > m_count)
        i = m_count;
    if (m_sorted && m_comparator && m_count > 0) {
        int32_t r = 1;
        if (i > 0) {
            r = m_comparator->Compare(ZTItemArg(item), ZTItemArg(ItemAt(i - 1)));
            if (r < 0)
                return ZTErr::ARR_ISSORTED;
        }
        if (r != 0 && i < m_count && m_comparator->Compare(ZTItemArg(item), ZTItemArg(ItemAt(i))) > 0)
            return ZTErr::ARR_ISSORTED;
    }
    return InsertCell(i, item, nullptr);
}

void ZTDynArr::SetAt(int32_t i, const void *item) {
    if (i >= 0 && i < m_count && m_itemSize > 0)
        std::memmove(ItemAt(i), item, static_cast<size_t>(m_itemSize));
}

void ZTDynArr::RemoveAt(int32_t i) {
    if (i < 0 || i >= m_count)
        return;
    if (i < m_count - 1)
        std::memmove(ItemAt(i), ItemAt(i + 1), static_cast<size_t>(m_count - 1 - i) * m_itemSize);
    --m_count;
}

void ZTDynArr::SwapCells(int32_t i, int32_t j) {
    if (i == j || m_itemSize <= 0)
        return;
    void *spare = ItemAt(m_count);
    std::memcpy(spare, ItemAt(i), static_cast<size_t>(m_itemSize));
    std::memcpy(ItemAt(i), ItemAt(j), static_cast<size_t>(m_itemSize));
    std::memcpy(ItemAt(j), spare, static_cast<size_t>(m_itemSize));
}

int32_t ZTDynArr::Swap(int32_t i, int32_t j) {
    if (m_sorted)
        return ZTErr::ARR_ISSORTED;
    if (i < 0 || j < 0 || i >= m_count || j >= m_count)
        return 0;
    if (m_count == m_capacity) {
        int32_t rc = Grow();
        if (rc != 0)
            return rc;
    }
    SwapCells(i, j);
    return 0;
}

int32_t ZTDynArr::FindWith(const void *item, const ZTComparator *comparator) const {
    if (m_sorted && m_comparator && (!comparator || comparator == m_comparator)) {
        int32_t pos;
        return Search(item, &pos) ? pos : -1;
    }
    if (!comparator)
        comparator = m_comparator;
    if (!comparator)
        return -1;
    for (int32_t i = 0; i < m_count; ++i)
        if (comparator->Compare(ZTItemArg(item), ZTItemArg(ItemAt(i))) == 0)
            return i;
    return -1;
}

int32_t ZTDynArr::HeapSort(const ZTComparator *c) {
    if (m_count < 2)
        return 0;
    if (m_count == m_capacity) {
        int32_t rc = Grow();
        if (rc != 0)
            return rc;
    }
    auto cmp = [&](int32_t a, int32_t b) { return c->Compare(ZTItemArg(ItemAt(a)), ZTItemArg(ItemAt(b))); };
    int32_t last = m_count - 1;
    int32_t j = last / 2 + 1;
    for (;;) {
        int32_t a;
        if (j > 0) {
            a = --j;
        } else {
            SwapCells(0, last);
            if (--last == 0)
                break;
            a = 0;
        }
        while (2 * a < last) {
            int32_t child = 2 * a + 1;
            if (child < last && cmp(child, child + 1) < 0)
                ++child;
            if (cmp(a, child) >= 0)
                break;
            SwapCells(a, child);
            a = child;
        }
    }
    return 0;
}

int32_t ZTDynArr::SetSorted(int32_t flag, ZTComparator *comparator) {
    if (!comparator)
        flag = 0;
    m_comparator = comparator;
    m_sorted = 0;
    if (flag) {
        int32_t rc = HeapSort(comparator);
        if (rc != 0)
            return rc;
        m_sorted = 1;
    }
    return 0;
}

int32_t ZTDynArr::Sort(const ZTComparator *comparator) {
    if (!comparator)
        comparator = m_comparator;
    if (!comparator)
        return 0;
    return HeapSort(comparator);
}

int32_t ZTDynArr::CopyFrom(const ZTDynArr &other) {
    if (&other == this)
        return 0;
    SetSize(other.m_count);
    if (other.m_count <= 0)
        return 0;
    if (m_capacity < other.m_count)
        return ZTErr::ALLOCERR;
    if (m_itemSize > 0)
        std::memcpy(m_block, other.m_block, static_cast<size_t>(other.m_count) * m_itemSize);
    m_count = other.m_count;
    return 0;
}
