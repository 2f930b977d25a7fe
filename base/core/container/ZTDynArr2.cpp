#include "base/core/container/ZTDynArr2.h"

#include <cstdint>

#include "base/core/object/ZTErrors.h"

namespace {
// 10 for an empty or one-cell block, then a third more, at least 10.
int64_t NextCapacity(int64_t capacity) {
    if (capacity <= 1)
        return 10;
    int64_t step = (capacity + 1) / 3;
    return capacity + (step < 10 ? 10 : step);
}
} // namespace

void ZTDynArr2::SetSize(int32_t n) {
    if (n < 0)
        n = 0;
    if (n == m_capacity) {
        m_count = 0;
        return;
    }
    DeleteItems(m_block);
    m_block = nullptr;
    m_capacity = 0;
    m_count = 0;
    if (n > 0) {
        m_block = NewItems(n);
        if (m_block)
            m_capacity = n;
    }
}

int32_t ZTDynArr2::Grow() {
    int64_t capacity = NextCapacity(m_capacity);
    if (capacity > INT32_MAX)
        return ZTErr::ALLOCERR;
    void *block = NewItems(static_cast<int32_t>(capacity));
    if (!block)
        return ZTErr::ALLOCERR;
    if (m_count > 0)
        CopyItems(block, m_block, m_count);
    void *old = m_block;
    m_block = block;
    m_capacity = static_cast<int32_t>(capacity);
    DeleteItems(old);
    return 0;
}

// Index of the item `item` points at when it is one of this array's items, else -1. Adding
// an item of the array itself must survive the growth that frees the old block.
int32_t ZTDynArr2::CellOf(const void *item) const {
    if (!m_block || m_count <= 0)
        return -1;
    auto p = reinterpret_cast<uintptr_t>(item);
    auto first = reinterpret_cast<uintptr_t>(ItemAt(0));
    auto end = reinterpret_cast<uintptr_t>(ItemAt(m_count));
    if (p < first || p >= end)
        return -1;
    uintptr_t stride = reinterpret_cast<uintptr_t>(ItemAt(1)) - first;
    if (stride == 0)
        return -1;
    return static_cast<int32_t>((p - first) / stride);
}

int32_t ZTDynArr2::InsertCell(int32_t pos, const void *item, int32_t *index) {
    int32_t own = CellOf(item);
    if (m_count == m_capacity) {
        int32_t rc = Grow();
        if (rc != 0)
            return rc;
    }
    AssignItem(ItemAt(m_count), own >= 0 ? ItemAt(own) : item);
    ++m_count;
    if (pos < m_count - 1) {
        for (int32_t c = m_count - 2; c >= pos; --c)
            AssignItem(ItemAt(c + 1), ItemAt(c));
        // The appended copy was moved along; an own item at or above pos moved up by one.
        AssignItem(ItemAt(pos), own >= 0 ? ItemAt(own >= pos ? own + 1 : own) : item);
    }
    if (index)
        *index = pos;
    return 0;
}

bool ZTDynArr2::Search(const void *probe, int32_t *pos) const {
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

int32_t ZTDynArr2::AddItem(const void *item, int32_t *index) {
    if (index)
        *index = -1;
    int32_t pos = m_count;
    if (m_sorted && m_comparator)
        Search(item, &pos);
    return InsertCell(pos, item, index);
}

int32_t ZTDynArr2::InsertItem(int32_t i, const void *item) {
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

void ZTDynArr2::SetItem(int32_t i, const void *item) {
    if (i >= 0 && i < m_count)
        AssignItem(ItemAt(i), item);
}

void ZTDynArr2::RemoveAt(int32_t i) {
    if (i < 0 || i >= m_count)
        return;
    for (int32_t c = i; c < m_count - 1; ++c)
        AssignItem(ItemAt(c), ItemAt(c + 1));
    --m_count;
}

void ZTDynArr2::SwapCells(int32_t i, int32_t j) {
    if (i == j)
        return;
    void *spare = ItemAt(m_count);
    AssignItem(spare, ItemAt(i));
    AssignItem(ItemAt(i), ItemAt(j));
    AssignItem(ItemAt(j), spare);
}

int32_t ZTDynArr2::Swap(int32_t i, int32_t j) {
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

int32_t ZTDynArr2::FindItemWith(const void *item, const ZTComparator *comparator) const {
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

int32_t ZTDynArr2::HeapSort(const ZTComparator *c) {
    if (m_count < 2)
        return 0;
    // The exchanges go through the cell past the count.
    if (m_count == m_capacity) {
        int32_t rc = Grow();
        if (rc != 0)
            return rc;
    }
    auto less = [&](int32_t a, int32_t b) { return c->Compare(ZTItemArg(ItemAt(a)), ZTItemArg(ItemAt(b))); };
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
            if (child < last && less(child, child + 1) < 0)
                ++child;
            if (less(a, child) >= 0)
                break;
            SwapCells(a, child);
            a = child;
        }
    }
    return 0;
}

int32_t ZTDynArr2::SetSorted(int32_t flag, ZTComparator *comparator) {
    if (!comparator)
        flag = 0;
    m_comparator = comparator;
    m_sorted = 0;
    if (flag) {
        // An array that could not be sorted must not claim the order its searches rely on.
        int32_t rc = HeapSort(comparator);
        if (rc != 0)
            return rc;
        m_sorted = 1;
    }
    return 0;
}

int32_t ZTDynArr2::Sort(const ZTComparator *comparator) {
    if (!comparator)
        comparator = m_comparator;
    if (!comparator)
        return 0;
    return HeapSort(comparator);
}

int32_t ZTDynArr2::CopyFrom(const ZTDynArr2 &other) {
    if (&other == this)
        return 0;
    SetSize(other.m_count);
    if (other.m_count > 0) {
        if (m_capacity < other.m_count)
            return ZTErr::ALLOCERR;
        CopyItems(m_block, other.m_block, other.m_count);
        m_count = other.m_count;
    }
    return 0;
}
