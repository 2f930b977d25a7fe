/*
 * Manages a block of pointer cells of which the first m_count are in use. Add and InsertAt end in
 * Append, which calls Grow when count and capacity meet; in sorted mode Add first asks Search for
 * the position. SetSize empties the array, either by resetting the count or through ReplaceBlock.
 * Sorting and binary search run in ZTSortAlgo, which reaches the cells through lambdas.
 */
#include "base/core/container/ZTPtrArr.h"

#include "base/core/container/ZTSortAlgo.h"
#include "base/core/container/_ZTCellBlock.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/object/ZTObject.h"
#include "platform/sys/Memory.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

const ZTObject *AsObject(const void *p) {
    return static_cast<const ZTObject *>(p);
}

// The stored form has 4-byte cells.
constexpr int64_t kStoredCell = 4;

} // namespace

ZTPtrArr::ZTPtrArr(int32_t capacity) {
    ReplaceBlock(capacity);
}

ZTPtrArr::~ZTPtrArr() {
    // The derived part is already destroyed here; this releases the cells and leaves the pointees
    // alone.
    ZTPtrArr::SetSize(0);
}

// The members are reset before the allocation, so a failure leaves a consistent empty array with
// capacity 0 and a null block.
void ZTPtrArr::ReplaceBlock(int32_t n) {
    psys::Free(m_items);
    m_items = nullptr;
    m_capacity = 0;
    m_count = 0;
    if (n > 0) {
        m_items = _ZTCellBlock::Alloc<void *>(n, kStoredCell);
        if (m_items)
            m_capacity = n;
    }
}

void ZTPtrArr::SetSize(int32_t n) {
    if (n < 0)
        n = 0;
    if (n == m_capacity) {
        m_count = 0;
        return;
    }
    ReplaceBlock(n);
}

int32_t ZTPtrArr::Grow() {
    if (m_capacity == INT32_MAX)
        return ZTErr::ARR_OVERFL;
    // Half the capacity rounded up, but at least 128: capacity 0 asks for 128 more cells, 301 for
    // 151.
    int64_t step = (int64_t(m_capacity) + 1) / 2;
    if (step < 128)
        step = 128;
    return _ZTCellBlock::Grow(m_items, m_capacity, m_count, step, kStoredCell);
}

int32_t ZTPtrArr::Append(void *p) {
    if (m_count == m_capacity) {
        int32_t err = Grow();
        if (err)
            return err;
    }
    m_items[m_count++] = p;
    return 0;
}

int32_t ZTPtrArr::InsertRaw(int32_t i, void *p) {
    int32_t err = Append(p);
    if (err)
        return err;
    // Append has already counted p. Inserting P at 1 into A B C first gives A B C P with count 4;
    // two cells then move up and P is written, giving A P B C.
    if (i >= 0 && i + 1 < m_count) {
        std::memmove(m_items + i + 1, m_items + i, std::size_t(m_count - 1 - i) * sizeof(void *));
        m_items[i] = p;
    }
    return 0;
}

int32_t ZTPtrArr::Search(const void *p, const ZTComparator *c, int32_t *pos) const {
    void *const *e = m_items;
    return ZTSortAlgo::Search(
               m_count, [c, e, p](int32_t mid) { return c->Compare(AsObject(e[mid]), AsObject(p)); }, pos)
               ? 1
               : 0;
}

int32_t ZTPtrArr::Add(void *p, int32_t *outIndex) {
    int32_t index = m_count;
    int32_t err;
    if (m_sorted && m_comparator) {
        // Search sets index on a miss too; on a hit it is the equal element's index, so p lands in
        // front of that element.
        Search(p, m_comparator, &index);
        err = InsertRaw(index, p);
    } else {
        err = Append(p);
    }
    if (outIndex)
        *outIndex = err ? 0 : index;
    return err;
}

int32_t ZTPtrArr::InsertAt(int32_t i, void *p) {
    if (m_sorted)
        return ZTErr::ARR_ISSORTED;
    return InsertRaw(i, p);
}

void *ZTPtrArr::RemoveAt(int32_t i) {
    if (i < 0 || i >= m_count)
        return nullptr;
    void *p = m_items[i];
    std::memmove(m_items + i, m_items + i + 1, std::size_t(m_count - 1 - i) * sizeof(void *));
    --m_count;
    m_items[m_count] = nullptr;
    return p;
}

void ZTPtrArr::DeleteAt(int32_t i) {
    auto *obj = static_cast<ZTHashObj *>(RemoveAt(i));
    delete obj;
}

int32_t ZTPtrArr::Swap(int32_t i, int32_t j) {
    if (m_sorted)
        return ZTErr::ARR_ISSORTED;
    if (i < 0 || j < 0 || i >= m_count || j >= m_count)
        return 0;
    void *t = m_items[i];
    m_items[i] = m_items[j];
    m_items[j] = t;
    return 0;
}

int32_t ZTPtrArr::IndexOf(const void *p) const {
    for (int32_t i = 0; i < m_count; ++i)
        if (m_items[i] == p)
            return i;
    return -1;
}

int32_t ZTPtrArr::FindWith(const void *p, const ZTComparator *c) const {
    // Binary search is valid only for the comparator that made the order; a different one takes
    // the scan below. On a miss pos is an insertion position, so -1 is returned instead.
    if (m_sorted && m_comparator && (!c || c == m_comparator)) {
        int32_t pos;
        return Search(p, m_comparator, &pos) ? pos : -1;
    }
    if (!c)
        return -1;
    for (int32_t i = 0; i < m_count; ++i)
        if (c->Compare(AsObject(p), AsObject(m_items[i])) == 0)
            return i;
    return -1;
}

int32_t ZTPtrArr::SetSorted(int32_t flag, const ZTComparator *c) {
    // Stored even when flag is 0, so a later Sort without an argument can still use it.
    m_comparator = c;
    m_sorted = (flag && c) ? 1 : 0;
    if (m_sorted)
        HeapSort(c);
    return 0;
}

void ZTPtrArr::Sort(const ZTComparator *c) {
    if (!c)
        c = m_comparator;
    if (c)
        HeapSort(c);
}

void ZTPtrArr::HeapSort(const ZTComparator *c) {
    void **e = m_items;
    ZTSortAlgo::HeapSort(
        m_count, [c, e](int32_t x, int32_t y) { return c->Compare(AsObject(e[x]), AsObject(e[y])); },
        [e](int32_t x, int32_t y) {
            void *t = e[x];
            e[x] = e[y];
            e[y] = t;
        });
}

int32_t ZTPtrArr::CopyFrom(const ZTPtrArr &other) {
    // In a self-copy, SetSize below would empty the source.
    if (&other == this)
        return 0;
    SetSize(other.m_count);
    // SetSize reports nothing; a failed allocation shows as a capacity below the count needed.
    if (other.m_count > m_capacity)
        return ZTErr::ALLOCERR;
    m_sorted = other.m_sorted;
    m_comparator = other.m_comparator;
    if (other.m_count > 0)
        std::memcpy(m_items, other.m_items, std::size_t(other.m_count) * sizeof(void *));
    m_count = other.m_count;
    return 0;
}

void ZTPtrArr::DeleteAll(int32_t n) {
    for (int32_t i = 0; i < m_count; ++i) {
        delete static_cast<ZTHashObj *>(m_items[i]);
        // Cleared because SetSize keeps the block, old cells included, when n equals the capacity.
        m_items[i] = nullptr;
    }
    SetSize(n);
}
