#include "base/core/container/ZTKeyArr.h"

#include <cstdint>

template class _ZTKeyArrBase<int32_t, ZTKeyArr>;

namespace {

// Operands below this size are scanned directly in the set operations.
constexpr int32_t kScanLimit = 50;

} // namespace

ZTKeyArr::ZTKeyArr(int capacity, int growStep) : _ZTKeyArrBase(capacity, growStep) {}

ZTKeyArr::ZTKeyArr(const ZTKeyArr &other) : _ZTKeyArrBase() {
    CopyFrom(other);
}

ZTKeyArr::~ZTKeyArr() = default;

int64_t ZTKeyArr::AutoStep(int32_t capacity) {
    if (capacity < 128)
        return 64;
    if (capacity > 512)
        return 256;
    return (int64_t(capacity) + 1) / 2;
}

void ZTKeyArr::Swap(int32_t i, int32_t j) {
    if (m_sorted || !IsValidIndex(i) || !IsValidIndex(j))
        return;
    Exchange(m_keys, i, j);
}

void ZTKeyArr::Reverse() {
    if (m_sorted || m_count < 2)
        return;
    for (int32_t i = 0, j = m_count - 1; i < j; ++i, --j)
        Exchange(m_keys, i, j);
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
