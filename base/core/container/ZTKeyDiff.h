#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTHashObj.h"

#include <cstddef>
#include <cstdint>
#include <new>

// Where one key occurs in a list (ascending indexes).
class _KeyPosArr : public ZTHashObj {
public:
    explicit _KeyPosArr(int32_t key) : m_key(key) {}
    ~_KeyPosArr() override;
    int32_t Hash() const override { return m_key; }

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

    int32_t m_key;
    ZTKeyArr m_positions;
};

// The working state of one difference computation.
class ZTKeyDiff {
public:
    ZTKeyDiff(const ZTKeyArr &a, const ZTKeyArr &b);
    ~ZTKeyDiff();

    ZTKeyDiff(const ZTKeyDiff &) = delete;
    ZTKeyDiff &operator=(const ZTKeyDiff &) = delete;

    // Runs the search once and copies the best script into the caller's (emptied first).
    int32_t Run(ZTKeyArr &script);

    int32_t GetAverageShift() const { return m_averageShift; }

private:
    int32_t BuildIndex(const ZTKeyArr &list, ZTHashTable &index);
    void ComputeAverageShift();
    int32_t MatchesAhead(int32_t i, int32_t j) const;
    int32_t NearestInB(int32_t i, int32_t j) const;
    int32_t NearestInA(int32_t i, int32_t j) const;
    // Appends operations to the working script, runs the sub-search and cuts back.
    void Step(int32_t i, int32_t j, int32_t depth, int32_t op1, int32_t op2);
    void Search(int32_t i, int32_t j, int32_t depth);
    void Complete(int32_t n, int32_t m, int32_t depth);
    const _KeyPosArr *Positions(const ZTHashTable &index, int32_t key) const;

    const ZTKeyArr *m_a;
    const ZTKeyArr *m_b;
    ZTHashTable m_indexA;
    ZTHashTable m_indexB;
    int32_t m_averageShift = 0;
    ZTKeyArr m_best;
    int32_t m_bestCost = 0x1FFFFFFF;
    ZTKeyArr m_work;
    int32_t m_error = 0;
};
