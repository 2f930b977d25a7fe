// Uniform access to the run lists of a story thread: their runs keep start and end under
// different spellings, and their lists own them through two array templates.
#pragma once

#include "interchange/xp/story/XpTextRunAttributeArr.h"
#include "ix/objects/IxTextRunInlineArr.h"
#include "ix/objects/IxTextRunMarkArr.h"
#include "ix/objects/IxTextRunStringArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

#include <cstdint>
#include <type_traits>

namespace xp_story_runs {

inline int32_t StartOf(const XpTextRunAttribute &r) {
    return r.GetStart();
}
inline int32_t EndOf(const XpTextRunAttribute &r) {
    return r.GetEnd();
}
inline void SetRange(XpTextRunAttribute &r, int32_t s, int32_t e) {
    r.SetStart(s);
    r.SetEnd(e);
}
template <class R> int32_t StartOf(const R &r) {
    return r.start;
}
template <class R> int32_t EndOf(const R &r) {
    return r.end;
}
template <class R> void SetRange(R &r, int32_t s, int32_t e) {
    r.start = s;
    r.end = e;
}

inline XpTextRunAttribute *At(const XpTextRunAttributeArr &list, int32_t i) {
    return list.GetItem(i);
}
inline IxTextRunMark *At(const IxTextRunMarkArr &list, int32_t i) {
    return list.GetAt(i);
}
inline IxTextRunString *At(const IxTextRunStringArr &list, int32_t i) {
    return list.GetAt(i);
}
inline IxTextRunInline *At(const IxTextRunInlineArr &list, int32_t i) {
    return list.GetAt(i);
}

inline void DeleteAt(XpTextRunAttributeArr &list, int32_t i) {
    list.DeleteItemAt(i);
}
template <class L> void DeleteAt(L &list, int32_t i) {
    list.DeleteAt(i);
}
inline void Empty(XpTextRunAttributeArr &list) {
    list.SetSize(0);
}
template <class L> void Empty(L &list) {
    list.DeleteAll();
}

inline bool HasAttributes(const XpTextRunAttribute &r) {
    return r.GetList().GetCount() > 0;
}
inline bool HasAttributes(const IxTextRunMark &r) {
    return r.GetAttributeCount() > 0;
}

template <class R> void Move(R &r, int32_t d) {
    SetRange(r, StartOf(r) + d, EndOf(r) + d);
}
// A run opened at a position (start = end) comes to cover exactly the d new characters.
template <class R> void Extend(R &r, int32_t d) {
    SetRange(r, StartOf(r), StartOf(r) < EndOf(r) ? EndOf(r) + d : EndOf(r) + d - 1);
}

// The run covering the position, or null; index gets its index or the insertion index.
template <class L> auto FindAt(const L &list, int32_t position, int32_t *index) -> decltype(At(list, 0)) {
    if (index)
        *index = 0;
    const int32_t n = list.GetCount();
    if (n == 0)
        return nullptr;
    int32_t lo = 0;
    int32_t hi = n - 1;
    for (;;) {
        const int32_t mid = (lo + hi) / 2;
        auto *run = At(list, mid);
        if (StartOf(*run) <= position && position <= EndOf(*run)) {
            if (index)
                *index = mid;
            return run;
        }
        if (lo >= hi) {
            if (index)
                *index = StartOf(*run) < position ? mid + 1 : mid;
            return nullptr;
        }
        if (position >= StartOf(*run)) {
            lo = mid + 1;
        } else if (lo == mid) {
            if (index)
                *index = mid;
            return nullptr;
        } else {
            hi = mid - 1;
        }
    }
}

// The run with exactly [s, e] in a list ordered by start ascending and end descending, or null;
// index gets its index or the place where it belongs.
template <class L> auto FindExact(const L &list, int32_t s, int32_t e, int32_t *index) -> decltype(At(list, 0)) {
    if (index)
        *index = 0;
    const int32_t n = list.GetCount();
    if (n == 0)
        return nullptr;
    int32_t lo = 0;
    int32_t hi = n - 1;
    for (;;) {
        const int32_t mid = (lo + hi) / 2;
        auto *run = At(list, mid);
        const int32_t rs = StartOf(*run);
        const int32_t re = EndOf(*run);
        bool goHigher = false;
        if (rs == s) {
            if (re == e) {
                if (index)
                    *index = mid;
                return run;
            }
            if (lo >= hi) {
                if (index)
                    *index = e < re ? mid + 1 : mid;
                return nullptr;
            }
            goHigher = re >= e;
        } else {
            if (lo >= hi) {
                if (index)
                    *index = rs < s ? mid + 1 : mid;
                return nullptr;
            }
            goHigher = s >= rs;
        }
        if (goHigher) {
            lo = mid + 1;
        } else if (lo == mid) {
            if (index)
                *index = mid;
            return nullptr;
        } else {
            hi = mid - 1;
        }
    }
}

// A copy of the run; null when memory fails.
template <class R> R *CopyOf(const R &run) {
    return psys::New<R>(run);
}

inline void EmptyKeys(ZTKeyArr &keys) {
    while (keys.GetCount() > 0)
        keys.RemoveAt(keys.GetCount() - 1);
}

// Inserts a copy of the run at the index with the range; 0x70019 when it cannot be made.
template <class L, class R> int32_t InsertCopy(L &list, int32_t index, const R &run, int32_t s, int32_t e) {
    R *copy = CopyOf(run);
    if (!copy)
        return ZTErr::ALLOCERR;
    SetRange(*copy, s, e);
    if (list.InsertAt(index, copy) != 0) {
        psys::Delete(copy);
        return ZTErr::ALLOCERR;
    }
    return 0;
}

// Splits the runs of a sorted, non-overlapping list at both ends of [a, a + length - 1] and
// lists the indexes of the runs inside, ascending. Where no run covers the range start a new
// empty run fills the part up to the next run.
template <class L> int32_t PrepareRangeIn(L &list, int32_t a, int32_t length, ZTKeyArr &indexes) {
    EmptyKeys(indexes);
    if (length <= 0)
        return 0;
    const int32_t e = a + length - 1;
    const int32_t c = e + 1;
    int32_t k = 0;
    auto *r = FindAt(list, a, &k);
    if (r) {
        if (StartOf(*r) < a) {
            if (int32_t rc = InsertCopy(list, k, *r, StartOf(*r), a - 1))
                return rc;
            ++k;
            SetRange(*r, a, EndOf(*r));
        }
        if (indexes.Add(k) != 0)
            return ZTErr::ALLOCERR;
        ++k;
        if (EndOf(*r) > e) {
            const int32_t rc = InsertCopy(list, k, *r, c, EndOf(*r));
            SetRange(*r, a, e);
            return rc;
        }
    } else {
        using Run = std::remove_pointer_t<decltype(r)>;
        Run *fresh = psys::New<Run>();
        if (!fresh)
            return ZTErr::ALLOCERR;
        int32_t last = e;
        if (k < list.GetCount() && StartOf(*At(list, k)) <= e)
            last = StartOf(*At(list, k)) - 1;
        SetRange(*fresh, a, last);
        if (list.InsertAt(k, fresh) != 0) {
            psys::Delete(fresh);
            return ZTErr::ALLOCERR;
        }
        if (indexes.Add(k) != 0)
            return ZTErr::ALLOCERR;
        ++k;
    }
    while (k < list.GetCount() && StartOf(*At(list, k)) <= e) {
        auto *run = At(list, k);
        if (EndOf(*run) > e) {
            if (int32_t rc = InsertCopy(list, k, *run, StartOf(*run), e))
                return rc;
            SetRange(*run, c, EndOf(*run));
            return indexes.Add(k) != 0 ? ZTErr::ALLOCERR : 0;
        }
        if (indexes.Add(k) != 0)
            return ZTErr::ALLOCERR;
        ++k;
    }
    return 0;
}

// Removes every coverage of [s, e] from a sorted, non-overlapping list: a run reaching in from
// before keeps its head, runs inside go, a run reaching out behind keeps its tail. The index
// where runs for the range belong; 0x70019 when a head copy cannot be made.
template <class L> int32_t CutRange(L &list, int32_t s, int32_t e, int32_t &k) {
    auto *r = FindAt(list, s, &k);
    if (r && StartOf(*r) < s) {
        if (int32_t rc = InsertCopy(list, k, *r, StartOf(*r), s - 1))
            return rc;
        ++k;
        SetRange(*r, s, EndOf(*r));
    }
    while (k < list.GetCount() && StartOf(*At(list, k)) <= e) {
        auto *run = At(list, k);
        if (EndOf(*run) <= e) {
            DeleteAt(list, k);
        } else {
            SetRange(*run, e + 1, EndOf(*run));
            break;
        }
    }
    return 0;
}

} // namespace xp_story_runs
