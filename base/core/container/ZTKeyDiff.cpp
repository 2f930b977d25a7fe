#include "base/core/container/ZTKeyDiff.h"

#include "base/core/container/ZTKeyArrDiff.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

_KeyPosArr::~_KeyPosArr() = default;

void *_KeyPosArr::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void _KeyPosArr::operator delete(void *block) noexcept {
    psys::Free(block);
}

void _KeyPosArr::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}

ZTKeyDiff::ZTKeyDiff(const ZTKeyArr &a, const ZTKeyArr &b) : m_a(&a), m_b(&b), m_indexA(0), m_indexB(0) {}

ZTKeyDiff::~ZTKeyDiff() = default;

int32_t ZTKeyDiff::BuildIndex(const ZTKeyArr &list, ZTHashTable &index) {
    for (int32_t k = 0; k < list.GetCount(); ++k) {
        const int32_t key = list.GetAt(k);
        auto *entry = static_cast<_KeyPosArr *>(index.Find(key));
        if (!entry) {
            entry = new (std::nothrow) _KeyPosArr(key);
            if (!entry)
                return ZTErr::ALLOCERR;
            if (int32_t rc = index.Insert(entry)) {
                delete entry;
                return rc;
            }
        }
        if (int32_t rc = entry->m_positions.Add(k))
            return rc;
    }
    return 0;
}

const _KeyPosArr *ZTKeyDiff::Positions(const ZTHashTable &index, int32_t key) const {
    return static_cast<const _KeyPosArr *>(index.Find(key));
}

void ZTKeyDiff::ComputeAverageShift() {
    int64_t sum = 0;
    int64_t pairs = 0;
    for (int32_t k = 0; k < m_a->GetCount(); ++k) {
        const _KeyPosArr *inB = Positions(m_indexB, m_a->GetAt(k));
        if (!inB)
            continue;
        for (int32_t x = 0; x < inB->m_positions.GetCount(); ++x) {
            sum += int64_t(inB->m_positions.GetAt(x)) - k;
            ++pairs;
        }
    }
    if (pairs == 0) {
        m_averageShift = 0;
        return;
    }
    // Rounded half away from zero.
    sum += sum < 0 ? -(pairs / 2) : pairs / 2;
    m_averageShift = int32_t(sum / pairs);
}

int32_t ZTKeyDiff::MatchesAhead(int32_t i, int32_t j) const {
    int32_t count = 0;
    for (int32_t k = i; k < m_a->GetCount(); ++k) {
        const _KeyPosArr *inB = Positions(m_indexB, m_a->GetAt(k));
        if (inB && inB->m_positions.GetAt(inB->m_positions.GetCount() - 1) >= j)
            ++count;
    }
    return count;
}

int32_t ZTKeyDiff::NearestInB(int32_t i, int32_t j) const {
    if (const _KeyPosArr *inB = Positions(m_indexB, m_a->GetAt(i)))
        for (int32_t x = 0; x < inB->m_positions.GetCount(); ++x)
            if (inB->m_positions.GetAt(x) > j)
                return inB->m_positions.GetAt(x) - j;
    return m_bestCost;
}

int32_t ZTKeyDiff::NearestInA(int32_t i, int32_t j) const {
    if (const _KeyPosArr *inA = Positions(m_indexA, m_b->GetAt(j)))
        for (int32_t x = 0; x < inA->m_positions.GetCount(); ++x)
            if (inA->m_positions.GetAt(x) > i)
                return inA->m_positions.GetAt(x) - i;
    return m_bestCost;
}

void ZTKeyDiff::Step(int32_t i, int32_t j, int32_t depth, int32_t op1, int32_t op2) {
    const int32_t length = m_work.GetCount();
    int32_t rc = m_work.Add(op1);
    if (rc == 0 && op2 >= 0)
        rc = m_work.Add(op2);
    if (rc != 0) {
        m_error = rc;
        return;
    }
    Search(i, j, depth);
    while (m_work.GetCount() > length)
        m_work.RemoveAt(m_work.GetCount() - 1);
}

void ZTKeyDiff::Complete(int32_t n, int32_t m, int32_t depth) {
    const int32_t length = m_work.GetCount();
    int32_t rc = 0;
    for (int32_t x = 0; x < n && rc == 0; ++x)
        rc = m_work.Add(ZTKEYDIFF_DELETE);
    for (int32_t x = 0; x < m && rc == 0; ++x)
        rc = m_work.Add(ZTKEYDIFF_INSERT);
    if (rc == 0)
        rc = m_best.AssignKeys(m_work);
    if (rc == 0)
        m_bestCost = depth + n + m;
    else
        m_error = rc;
    while (m_work.GetCount() > length)
        m_work.RemoveAt(m_work.GetCount() - 1);
}

void ZTKeyDiff::Search(int32_t i, int32_t j, int32_t depth) {
    if (m_error)
        return;
    const int32_t n = m_a->GetCount() - i;
    const int32_t m = m_b->GetCount() - j;
    int32_t c = 0;
    if (n > 0 && m > 0 && m_a->GetAt(i) == m_b->GetAt(j)) {
        Step(i + 1, j + 1, depth, ZTKEYDIFF_KEEP, -1);
        return;
    }
    if (n > 0 && m > 0)
        c = MatchesAhead(i, j);
    if (depth + (n - c) + (m - c) >= m_bestCost)
        return;
    if (c == 0) {
        Complete(n, m, depth);
        return;
    }
    int32_t x = m_bestCost;
    const int32_t nearB = NearestInB(i, j);
    if (depth + nearB < m_bestCost)
        x = n + m - MatchesAhead(i, j + nearB);
    int32_t y = m_bestCost;
    const int32_t nearA = NearestInA(i, j);
    if (depth + nearA < m_bestCost)
        y = n + m - MatchesAhead(i + nearA, j);
    const bool insertFits = depth + x < m_bestCost;
    const bool deleteFits = depth + y < m_bestCost;
    if (insertFits && deleteFits) {
        if (y < x || (y == x && n + m_averageShift > m)) {
            Step(i + 1, j, depth + 1, ZTKEYDIFF_DELETE, -1);
            Step(i, j + 1, depth + 1, ZTKEYDIFF_INSERT, -1);
        } else {
            Step(i, j + 1, depth + 1, ZTKEYDIFF_INSERT, -1);
            Step(i + 1, j, depth + 1, ZTKEYDIFF_DELETE, -1);
        }
    } else if (insertFits) {
        Step(i, j + 1, depth + 1, ZTKEYDIFF_INSERT, -1);
    } else if (deleteFits) {
        Step(i + 1, j, depth + 1, ZTKEYDIFF_DELETE, -1);
    } else {
        Step(i + 1, j + 1, depth + 2, ZTKEYDIFF_DELETE, ZTKEYDIFF_INSERT);
    }
}

int32_t ZTKeyDiff::Run(ZTKeyArr &script) {
    script.FreeBlock();
    int32_t rc = BuildIndex(*m_a, m_indexA);
    if (rc == 0)
        rc = BuildIndex(*m_b, m_indexB);
    if (rc != 0)
        return rc;
    ComputeAverageShift();
    Search(0, 0, 0);
    if (m_error)
        return m_error;
    rc = script.AssignKeys(m_best);
    if (rc != 0)
        script.FreeBlock();
    return rc;
}
