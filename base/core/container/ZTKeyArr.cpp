#include "base/core/container/ZTKeyArr.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

int32_t *AllocKeys(int64_t n) {
    if (n <= 0 || n * int64_t(sizeof(int32_t)) > int64_t(UINT32_MAX))
        return nullptr;
    return static_cast<int32_t *>(psys::Alloc(std::size_t(n) * sizeof(int32_t)));
}

// Operands below this size are scanned directly in the set operations.
constexpr int32_t kScanLimit = 50;

} // namespace

ZTKeyArr::ZTKeyArr(int capacity, int growStep) : m_growStep(growStep) {
    if (capacity > 0) {
        m_keys = AllocKeys(capacity);
        if (m_keys)
            m_capacity = capacity;
    }
}

ZTKeyArr::ZTKeyArr(const ZTKeyArr &other) {
    CopyFrom(other);
}

ZTKeyArr::~ZTKeyArr() {
    FreeBlock();
}

void ZTKeyArr::FreeBlock() {
    psys::Free(m_keys);
    m_keys = nullptr;
    m_capacity = 0;
    m_count = 0;
}

int32_t ZTKeyArr::CopyFrom(const ZTKeyArr &other) {
    if (&other == this)
        return 0;
    m_sorted = other.m_sorted;
    m_growStep = other.m_growStep;
    if (other.m_count > 0 && other.m_count <= m_capacity) {
        std::memcpy(m_keys, other.m_keys, std::size_t(other.m_count) * sizeof(int32_t));
        m_count = other.m_count;
        return 0;
    }
    FreeBlock();
    if (other.m_count == 0)
        return 0;
    m_keys = AllocKeys(other.m_count);
    if (!m_keys)
        return ZTErr::ALLOCERR;
    m_capacity = other.m_count;
    std::memcpy(m_keys, other.m_keys, std::size_t(other.m_count) * sizeof(int32_t));
    m_count = other.m_count;
    return 0;
}

int32_t ZTKeyArr::Grow() {
    int64_t step = m_growStep;
    if (step <= 0) {
        if (m_capacity < 128)
            step = 64;
        else if (m_capacity > 512)
            step = 256;
        else
            step = (int64_t(m_capacity) + 1) / 2;
    }
    int64_t n = int64_t(m_capacity) + step;
    if (n > INT32_MAX)
        n = INT32_MAX;
    if (n <= m_capacity)
        return ZTErr::ALLOCERR;
    int32_t *block = AllocKeys(n);
    if (!block)
        return ZTErr::ALLOCERR;
    if (m_count > 0)
        std::memcpy(block, m_keys, std::size_t(m_count) * sizeof(int32_t));
    psys::Free(m_keys);
    m_keys = block;
    m_capacity = int32_t(n);
    return 0;
}

int32_t ZTKeyArr::InsertRaw(int32_t i, int32_t key) {
    if (m_count == m_capacity) {
        int32_t err = Grow();
        if (err)
            return err;
    }
    if (i < 0 || i > m_count)
        i = m_count;
    if (i < m_count)
        std::memmove(m_keys + i + 1, m_keys + i, std::size_t(m_count - i) * sizeof(int32_t));
    m_keys[i] = key;
    ++m_count;
    return 0;
}

void ZTKeyArr::RemoveRaw(int32_t i) {
    std::memmove(m_keys + i, m_keys + i + 1, std::size_t(m_count - 1 - i) * sizeof(int32_t));
    --m_count;
}

int32_t ZTKeyArr::Search(int32_t key, int32_t *pos) const {
    *pos = 0;
    if (m_count == 0)
        return 0;
    int32_t lo = 0, hi = m_count - 1;
    for (;;) {
        int32_t mid = lo + (hi - lo) / 2;
        int32_t k = m_keys[mid];
        if (k == key) {
            *pos = mid;
            return 1;
        }
        if (lo >= hi) {
            *pos = k < key ? mid + 1 : mid;
            return 0;
        }
        if (k < key) {
            lo = mid + 1;
        } else {
            if (mid <= lo) {
                *pos = mid;
                return 0;
            }
            hi = mid - 1;
        }
    }
}

int32_t ZTKeyArr::Find(int32_t key) const {
    if (m_sorted) {
        int32_t pos;
        return Search(key, &pos) ? pos : -1;
    }
    for (int32_t i = 0; i < m_count; ++i)
        if (m_keys[i] == key)
            return i;
    return -1;
}

int32_t ZTKeyArr::Add(int32_t key, int32_t *outIndex) {
    int32_t index = m_count;
    if (m_sorted && m_count > 0)
        Search(key, &index);
    int32_t err = InsertRaw(index, key);
    if (!err && outIndex)
        *outIndex = index;
    return err;
}

int32_t ZTKeyArr::AddUnique(int32_t key, int32_t *outIndex) {
    if (Find(key) >= 0) {
        if (outIndex)
            *outIndex = -1;
        return 0;
    }
    return Add(key, outIndex);
}

int32_t ZTKeyArr::InsertAt(int32_t i, int32_t key) {
    if (m_sorted)
        return ZTErr::ARR_ISSORTED;
    return InsertRaw(i, key);
}

void ZTKeyArr::SetAt(int32_t i, int32_t key) {
    if (!m_sorted && IsValidIndex(i))
        m_keys[i] = key;
}

void ZTKeyArr::Swap(int32_t i, int32_t j) {
    if (m_sorted || !IsValidIndex(i) || !IsValidIndex(j))
        return;
    int32_t t = m_keys[i];
    m_keys[i] = m_keys[j];
    m_keys[j] = t;
}

void ZTKeyArr::Reverse() {
    if (m_sorted || m_count < 2)
        return;
    for (int32_t i = 0, j = m_count - 1; i < j; ++i, --j) {
        int32_t t = m_keys[i];
        m_keys[i] = m_keys[j];
        m_keys[j] = t;
    }
}

void ZTKeyArr::RemoveAt(int32_t i) {
    if (IsValidIndex(i))
        RemoveRaw(i);
}

int32_t ZTKeyArr::RemoveKey(int32_t key) {
    for (int32_t i = Find(key); i >= 0; i = Find(key))
        RemoveRaw(i);
    return -1;
}

void ZTKeyArr::RemoveDuplicates() {
    if (m_sorted) {
        int32_t i = 0;
        while (i + 1 < m_count) {
            if (m_keys[i] == m_keys[i + 1])
                RemoveRaw(i + 1);
            else
                ++i;
        }
        return;
    }
    for (int32_t pos = 0; pos < m_count; ++pos)
        for (int32_t j = m_count - 1; j > pos; --j)
            if (m_keys[j] == m_keys[pos])
                RemoveRaw(j);
}

void ZTKeyArr::SetSorted(int32_t flag) {
    int32_t on = flag ? 1 : 0;
    if (on == m_sorted)
        return;
    m_sorted = on;
    if (on && m_count >= 2)
        Sort(nullptr);
}

void ZTKeyArr::Sort(ZTKeyArr *parallel) {
    if (m_count < 2)
        return;
    int32_t *e = m_keys;
    auto swap = [e, parallel](int32_t x, int32_t y) {
        int32_t t = e[x];
        e[x] = e[y];
        e[y] = t;
        if (parallel && parallel->IsValidIndex(x) && parallel->IsValidIndex(y)) {
            int32_t *p = parallel->m_keys;
            t = p[x];
            p[x] = p[y];
            p[y] = t;
        }
    };
    int32_t last = m_count - 1;
    int32_t j = last / 2 + 1;
    for (;;) {
        int32_t a;
        if (j > 0) {
            a = --j;
        } else {
            swap(0, last);
            if (--last == 0)
                return;
            a = 0;
        }
        while (int64_t(a) * 2 < last) {
            int32_t child = 2 * a + 1;
            if (child < last && e[child] < e[child + 1])
                ++child;
            if (e[a] >= e[child])
                break;
            swap(a, child);
            a = child;
        }
    }
}

int32_t ZTKeyArr::IsEqual(const ZTKeyArr &other) const {
    if (&other == this)
        return 1;
    if (m_count != other.m_count)
        return 0;
    for (int32_t i = 0; i < m_count; ++i)
        if (m_keys[i] != other.m_keys[i])
            return 0;
    return 1;
}

int32_t ZTKeyArr::SameKeys(const ZTKeyArr &other) const {
    if (&other == this)
        return 1;
    if (m_count != other.m_count)
        return 0;
    for (int32_t i = 0; i < m_count; ++i)
        if (other.Find(m_keys[i]) < 0)
            return 0;
    for (int32_t i = 0; i < other.m_count; ++i)
        if (Find(other.m_keys[i]) < 0)
            return 0;
    return 1;
}

int32_t ZTKeyArr::SetUnion(const ZTKeyArr &a, const ZTKeyArr &b) {
    // The base operand is copied into this array; when this array is b, it must be the base.
    if (&b == this && &a != this)
        return SetUnion(b, a);
    int32_t wasSorted = m_sorted;
    const bool aIsBase = a.m_count > b.m_count || &a == this;
    const ZTKeyArr &base = aIsBase ? a : b;
    const ZTKeyArr &rest = aIsBase ? b : a;
    int32_t err = CopyFrom(base);
    if (!err) {
        SetSorted(1);
        RemoveDuplicates();
        for (int32_t i = 0; i < rest.m_count && !err; ++i) {
            int32_t key = rest.m_keys[i];
            if (Find(key) < 0)
                err = Add(key);
        }
    }
    m_sorted = wasSorted;
    return err;
}

int32_t ZTKeyArr::SetIntersection(const ZTKeyArr &a, const ZTKeyArr &b) {
    ZTKeyArr result;
    result.m_sorted = m_sorted;
    const ZTKeyArr *lookup;
    const ZTKeyArr *scan;
    ZTKeyArr copy;
    if (a.m_sorted || a.m_count < kScanLimit) {
        lookup = &a;
        scan = &b;
    } else if (b.m_sorted || b.m_count < kScanLimit) {
        lookup = &b;
        scan = &a;
    } else {
        const bool aLarger = a.m_count > b.m_count;
        int32_t err = copy.CopyFrom(aLarger ? a : b);
        if (err)
            return err;
        copy.SetSorted(1);
        lookup = &copy;
        scan = aLarger ? &b : &a;
    }
    for (int32_t i = 0; i < scan->m_count; ++i) {
        int32_t key = scan->m_keys[i];
        if (lookup->Find(key) >= 0) {
            int32_t err = result.Add(key);
            if (err)
                return err;
        }
    }
    return CopyFrom(result);
}

int32_t ZTKeyArr::SetDifference(const ZTKeyArr &a, const ZTKeyArr &b) {
    ZTKeyArr result;
    result.m_sorted = m_sorted;
    for (int32_t i = 0; i < a.m_count; ++i) {
        int32_t key = a.m_keys[i];
        if (b.Find(key) < 0) {
            int32_t err = result.Add(key);
            if (err)
                return err;
        }
    }
    return CopyFrom(result);
}
