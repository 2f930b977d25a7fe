#include "base/core/container/ZTKey64Arr.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

int64_t *AllocKeys(int64_t n) {
    if (n <= 0 || n * int64_t(sizeof(int64_t)) > int64_t(UINT32_MAX))
        return nullptr;
    return static_cast<int64_t *>(psys::Alloc(std::size_t(n) * sizeof(int64_t)));
}

} // namespace

ZTKey64Arr::ZTKey64Arr(int capacity, int growStep) : m_growStep(growStep) {
    if (capacity > 0) {
        m_keys = AllocKeys(capacity);
        if (m_keys)
            m_capacity = capacity;
    }
}

ZTKey64Arr::~ZTKey64Arr() {
    FreeBlock();
}

void ZTKey64Arr::FreeBlock() {
    psys::Free(m_keys);
    m_keys = nullptr;
    m_capacity = 0;
    m_count = 0;
}

int32_t ZTKey64Arr::Grow() {
    int64_t step = m_growStep;
    if (step <= 0) {
        if (m_capacity <= 32)
            step = 16;
        else if (m_capacity > 256)
            step = 128;
        else
            step = (int64_t(m_capacity) + 1) / 2;
    }
    int64_t n = int64_t(m_capacity) + step;
    if (n > INT32_MAX)
        n = INT32_MAX;
    if (n <= m_capacity)
        return ZTErr::ALLOCERR;
    int64_t *block = AllocKeys(n);
    if (!block)
        return ZTErr::ALLOCERR;
    if (m_count > 0)
        std::memcpy(block, m_keys, std::size_t(m_count) * sizeof(int64_t));
    psys::Free(m_keys);
    m_keys = block;
    m_capacity = int32_t(n);
    return 0;
}

int32_t ZTKey64Arr::InsertRaw(int32_t i, int64_t key) {
    if (m_count == m_capacity) {
        int32_t err = Grow();
        if (err)
            return err;
    }
    if (i < 0 || i > m_count)
        i = m_count;
    if (i < m_count)
        std::memmove(m_keys + i + 1, m_keys + i, std::size_t(m_count - i) * sizeof(int64_t));
    m_keys[i] = key;
    ++m_count;
    return 0;
}

int32_t ZTKey64Arr::Search(int64_t key, int32_t *pos) const {
    *pos = 0;
    if (m_count == 0)
        return 0;
    int32_t lo = 0, hi = m_count - 1;
    for (;;) {
        int32_t mid = lo + (hi - lo) / 2;
        int64_t k = m_keys[mid];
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

int32_t ZTKey64Arr::Find(int64_t key) const {
    if (m_sorted) {
        int32_t pos;
        return Search(key, &pos) ? pos : -1;
    }
    for (int32_t i = 0; i < m_count; ++i)
        if (m_keys[i] == key)
            return i;
    return -1;
}

int32_t ZTKey64Arr::Add(int64_t key, int32_t *outIndex) {
    int32_t index = m_count;
    if (m_sorted && m_count > 0)
        Search(key, &index);
    int32_t err = InsertRaw(index, key);
    if (!err && outIndex)
        *outIndex = index;
    return err;
}

int32_t ZTKey64Arr::AddUnique(int64_t key, int32_t *outIndex) {
    if (Find(key) >= 0) {
        if (outIndex)
            *outIndex = -1;
        return 0;
    }
    return Add(key, outIndex);
}

int32_t ZTKey64Arr::InsertAt(int32_t i, int64_t key) {
    if (m_sorted)
        return ZTErr::ARR_ISSORTED;
    return InsertRaw(i, key);
}

void ZTKey64Arr::SetAt(int32_t i, int64_t key) {
    if (!m_sorted && IsValidIndex(i))
        m_keys[i] = key;
}

void ZTKey64Arr::RemoveAt(int32_t i) {
    if (!IsValidIndex(i))
        return;
    std::memmove(m_keys + i, m_keys + i + 1, std::size_t(m_count - 1 - i) * sizeof(int64_t));
    --m_count;
}

void ZTKey64Arr::SetSorted(int32_t flag) {
    int32_t on = flag ? 1 : 0;
    if (on == m_sorted)
        return;
    m_sorted = on;
    if (on && m_count >= 2)
        Sort(nullptr);
}

void ZTKey64Arr::Sort(ZTKey64Arr *parallel) {
    if (m_count < 2)
        return;
    int64_t *e = m_keys;
    auto swap = [e, parallel](int32_t x, int32_t y) {
        int64_t t = e[x];
        e[x] = e[y];
        e[y] = t;
        if (parallel && parallel->IsValidIndex(x) && parallel->IsValidIndex(y)) {
            int64_t *p = parallel->m_keys;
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
