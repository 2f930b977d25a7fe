/*
 * Groups keys by the sets they occur in. Add collects copies of key sets, Partition then replaces
 * those sets by the classes, and FindSet looks up the class of a key afterwards. Before Partition,
 * FindSet searches the collected sets instead.
 */
#include "base/core/container/ZTEquList2.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

namespace {

// A copy of the keys on the library's allocator; null when memory is short.
ZTKeyArr *CopySet(const ZTKeyArr &keys) {
    ZTKeyArr *copy = psys::New<ZTKeyArr>();
    if (copy && copy->AssignKeys(keys) != 0) {
        psys::Delete(copy);
        copy = nullptr;
    }
    return copy;
}

// Takes over the set in either case: it ends up in the list or is deleted, so the caller must not
// use it after an error.
int32_t AppendOwned(ZTKeyArrPtrArr &sets, ZTKeyArr *set) {
    const int32_t rc = sets.Add(set);
    if (rc != 0)
        psys::Delete(set);
    return rc;
}

} // namespace

ZTEquList2::~ZTEquList2() = default;

int32_t ZTEquList2::Add(const ZTKeyArr &keys) {
    if (keys.GetCount() == 0)
        return 0;
    ZTKeyArr *copy = CopySet(keys);
    if (!copy)
        return ZTErr::ALLOCERR;
    return AppendOwned(m_sets, copy);
}

// Two keys are separated as soon as one set holds exactly one of them.
bool ZTEquList2::Separated(int32_t p, int32_t q) const {
    for (int32_t s = 0; s < m_sets.GetCount(); ++s) {
        const ZTKeyArr *set = m_sets.GetSet(s);
        if ((set->Find(p) >= 0) != (set->Find(q) >= 0))
            return true;
    }
    return false;
}

// Sets {1,2,3} and {2,3,4} become {1}, {2,3} and {4}: key 1 is only in the first, 2 and 3 are in
// both, 4 is only in the second.
int32_t ZTEquList2::Partition() {
    ZTKeyArr all;
    int32_t rc = 0;
    for (int32_t s = 0; s < m_sets.GetCount() && rc == 0; ++s)
        rc = ZTKeyArrAddAll(all, *m_sets.GetSet(s));
    ZTKeyArr placed;
    placed.SetSorted(1);
    ZTKeyArrPtrArr classes;
    for (int32_t x = 0; x < all.GetCount() && rc == 0; ++x) {
        const int32_t p = all.GetAt(x);
        if (placed.Find(p) >= 0)
            continue;
        ZTKeyArr *cls = psys::New<ZTKeyArr>();
        if (!cls) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        // Starting at x is enough, because the keys before it have been placed already; p itself
        // always joins its class.
        for (int32_t y = x; y < all.GetCount() && rc == 0; ++y) {
            const int32_t q = all.GetAt(y);
            if (placed.Find(q) >= 0 || Separated(p, q))
                continue;
            rc = cls->Add(q);
            if (rc == 0)
                rc = placed.Add(q);
        }
        // The class is not in the list yet, so it has to be deleted here.
        if (rc != 0) {
            psys::Delete(cls);
            break;
        }
        cls->Sort();
        bool known = false;
        for (int32_t c = 0; c < classes.GetCount() && !known; ++c)
            known = classes.GetSet(c)->IsEqual(*cls) != 0;
        if (known)
            psys::Delete(cls);
        else
            rc = AppendOwned(classes, cls);
    }
    // The old sets can go only now, since Separated reads them while the classes are built.
    m_sets.SetSize(0);
    if (rc != 0)
        return rc;
    // The classes move over without copying.
    while (classes.GetCount() > 0) {
        rc = m_sets.Add(classes.GetSet(0));
        if (rc != 0) {
            m_sets.SetSize(0);
            return rc;
        }
        // The set now belongs to m_sets, so this relies on RemoveAt dropping the pointer without
        // deleting the set.
        classes.RemoveAt(0);
    }
    return 0;
}

const ZTKeyArr *ZTEquList2::FindSet(int32_t key) const {
    for (int32_t s = 0; s < m_sets.GetCount(); ++s)
        if (m_sets.GetSet(s)->Find(key) >= 0)
            return m_sets.GetSet(s);
    return nullptr;
}

void ZTEquList2::Clear() {
    m_sets.SetSize(0);
}

int32_t ZTKeyArrAddAll(ZTKeyArr &target, const ZTKeyArr &source) {
    for (int32_t i = 0; i < source.GetCount(); ++i)
        if (int32_t rc = target.AddUnique(source.GetAt(i)))
            return rc;
    return 0;
}
