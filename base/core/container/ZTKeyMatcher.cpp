#include "base/core/container/ZTKeyMatcher.h"

#include "base/core/container/ZTItemArg.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

_ZTKMatchArr::~_ZTKMatchArr() {
    FreeAll();
}

void _ZTKMatchArr::SetSize(int32_t n) {
    FreeAll();
    ZTPtrArr::SetSize(n);
}

void _ZTKMatchArr::FreeAll() {
    for (int32_t i = 0; i < m_count; ++i) {
        psys::Delete(static_cast<ZTKeyMatch *>(m_items[i]));
        m_items[i] = nullptr;
    }
    m_count = 0;
}

void _ZTKMatchArr::FreeAt(int32_t i) {
    psys::Delete(static_cast<ZTKeyMatch *>(RemoveAt(i)));
}

int32_t _ZTKMatchCompare::Compare(const ZTObject *x, const ZTObject *y) const {
    const double sx = ZTItemOf<ZTKeyMatch>(x)->score;
    const double sy = ZTItemOf<ZTKeyMatch>(y)->score;
    if (sy > sx)
        return 1;
    if (sy < sx)
        return -1;
    return 0;
}

void ZTKeyMatcher::Init() {
    m_candidates = nullptr;
    m_resolved = 0;
}

void ZTKeyMatcher::Free() {
    psys::Delete(m_candidates);
    m_candidates = nullptr;
}

int32_t ZTKeyMatcher::Add(int32_t a, int32_t b, double score) {
    if (!m_candidates) {
        m_candidates = psys::New<_ZTKMatchArr>();
        if (!m_candidates)
            return ZTErr::ALLOCERR;
    }
    ZTKeyMatch *match = psys::New<ZTKeyMatch>();
    if (!match)
        return ZTErr::ALLOCERR;
    match->a = a;
    match->b = b;
    match->score = score;
    const int32_t rc = m_candidates->Add(match);
    if (rc != 0)
        psys::Delete(match);
    return rc;
}

int32_t ZTKeyMatcher::Resolve() {
    if (m_resolved || GetCount() < 2) {
        m_resolved = 1;
        return 0;
    }
    m_resolved = 1;
    _ZTKMatchCompare byScore;
    m_candidates->Sort(&byScore);
    ZTKeyArr usedA;
    ZTKeyArr usedB;
    usedA.SetSorted(1);
    usedB.SetSorted(1);
    int32_t i = 0;
    while (i < m_candidates->GetCount()) {
        const ZTKeyMatch *match = m_candidates->GetMatch(i);
        if (usedA.Find(match->a) >= 0 || usedB.Find(match->b) >= 0) {
            m_candidates->FreeAt(i);
            continue;
        }
        int32_t rc = usedA.Add(match->a);
        if (rc == 0)
            rc = usedB.Add(match->b);
        if (rc != 0)
            return rc;
        ++i;
    }
    return 0;
}
