// Pairs the keys of two sets one to one, taking the best-scored candidate pairs first. The
// table generator pairs the elements of a table it builds with the marks already in the
// document's table this way.
#pragma once

#include "base/core/container/ZTKeyMatch.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

// Candidate records, owned: removing them through SetSize or the destructor frees them.
class _ZTKMatchArr : public ZTPtrArr {
public:
    _ZTKMatchArr() = default;
    ~_ZTKMatchArr() override;
    void SetSize(int32_t n) override;

    ZTKeyMatch *GetMatch(int32_t i) const { return static_cast<ZTKeyMatch *>(GetAt(i)); }
    // Takes record i out of the array and frees it.
    void FreeAt(int32_t i);

private:
    void FreeAll();
};

// Highest score first.
class _ZTKMatchCompare : public ZTComparator {
public:
    int32_t Compare(const ZTObject *x, const ZTObject *y) const override;
};

class ZTKeyMatcher {
public:
    ZTKeyMatcher() { Init(); }
    ~ZTKeyMatcher() { Free(); }

    ZTKeyMatcher(const ZTKeyMatcher &) = delete;
    ZTKeyMatcher &operator=(const ZTKeyMatcher &) = delete;

    // No candidates, not resolved (whatever was there before is not freed: see Free).
    void Init();
    void Free();
    // 0x70019 when memory is short; the new record is then dropped.
    int32_t Add(int32_t a, int32_t b, double score);
    // Keeps, best score first, each candidate whose two keys are both still unused, and
    // frees the others. Equal scores end in no defined order. Marked resolved in every case;
    // the first error stops the walk with the candidates partly removed.
    int32_t Resolve();

    int32_t GetCount() const { return m_candidates ? m_candidates->GetCount() : 0; }
    // Unchecked: callers pass 0 <= i < count.
    int32_t GetKeyA(int32_t i) const { return m_candidates->GetMatch(i)->a; }
    int32_t GetKeyB(int32_t i) const { return m_candidates->GetMatch(i)->b; }
    double GetScore(int32_t i) const { return m_candidates->GetMatch(i)->score; }
    int32_t IsResolved() const { return m_resolved; }

private:
    _ZTKMatchArr *m_candidates;
    int32_t m_resolved;
};
