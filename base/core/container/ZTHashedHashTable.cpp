#include "base/core/container/ZTHashedHashTable.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/container/_HashedHash.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/object/ZTSelector2.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <tuple>

namespace {

// The outer table deletes its groups with delete; routing this class's allocation through
// the library allocator lets a failed group allocation be reported like any other.
class GroupNode : public _HashedHash {
public:
    explicit GroupNode(int32_t key) : _HashedHash(key) {}

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return psys::Alloc(size); }
    static void operator delete(void *p) noexcept { psys::Free(p); }
    static void operator delete(void *p, const std::nothrow_t &) noexcept { psys::Free(p); }
};

// Adds the placed objects the selector takes, in their order (kept sorted by the selector's
// order while adding when sorted is set).
template <class Placed, class View>
int32_t AddMatching(const std::vector<Placed> &placed, View asObject, const ZTSelector2 &selector, ZTPtrArr &out,
                    int32_t sorted) {
    if (sorted)
        out.SetSorted(1, &selector);
    int32_t rc = 0;
    for (size_t i = 0; i < placed.size() && rc == 0; ++i) {
        const ZTObject *o = asObject(placed[i].obj);
        if (o && selector.Match(o))
            rc = out.Add(const_cast<ZTObject *>(o));
    }
    if (sorted)
        out.SetSorted(0, nullptr);
    return rc;
}

} // namespace

ZTHashedHashTable::ZTHashedHashTable() : ZTHashTable(0) {}

ZTHashedHashTable::~ZTHashedHashTable() = default;

_HashedHash *ZTHashedHashTable::FirstGroup() {
    return static_cast<_HashedHash *>(ZTHashTable::First());
}

_HashedHash *ZTHashedHashTable::NextGroup() {
    return static_cast<_HashedHash *>(ZTHashTable::Next());
}

void ZTHashedHashTable::Clear() {
    m_cursor = nullptr;
    ZTHashTable::Clear(0);
}

int32_t ZTHashedHashTable::GetTotalCount() {
    int32_t total = 0;
    for (_HashedHash *g = FirstGroup(); g; g = NextGroup())
        total += g->GetTable().GetCount();
    return total;
}

ZTHashTable *ZTHashedHashTable::FindGroup(int32_t groupKey) const {
    auto *g = static_cast<_HashedHash *>(ZTHashTable::Find(groupKey));
    return g ? &g->GetTable() : nullptr;
}

ZTHashObj *ZTHashedHashTable::Find(int32_t itemKey, int32_t groupKey) const {
    const ZTHashTable *group = FindGroup(groupKey);
    return group ? group->Find(itemKey) : nullptr;
}

int32_t ZTHashedHashTable::CountGroupsWith(int32_t itemKey) {
    int32_t n = 0;
    for (_HashedHash *g = FirstGroup(); g; g = NextGroup())
        if (g->GetTable().Find(itemKey))
            ++n;
    return n;
}

int32_t ZTHashedHashTable::ContainsItem(int32_t itemKey) {
    for (_HashedHash *g = FirstGroup(); g; g = NextGroup())
        if (g->GetTable().Find(itemKey))
            return 1;
    return 0;
}

int32_t ZTHashedHashTable::CollectItems(int32_t itemKey, ZTPtrArr &out, const ZTKeyArr *groupKeys) {
    for (_HashedHash *g = FirstGroup(); g; g = NextGroup()) {
        if (groupKeys && groupKeys->Find(g->Hash()) < 0)
            continue;
        if (ZTHashObj *obj = g->GetTable().Find(itemKey)) {
            const int32_t rc = out.Add(obj);
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}

int32_t ZTHashedHashTable::CollectGroupKeys(int32_t itemKey, ZTKeyArr &out) {
    out.FreeBlock();
    for (_HashedHash *g = FirstGroup(); g; g = NextGroup()) {
        if (g->GetTable().Find(itemKey)) {
            const int32_t rc = out.Add(g->Hash());
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}

ZTHashObj *ZTHashedHashTable::First() {
    m_cursor = nullptr;
    for (_HashedHash *g = FirstGroup(); g; g = NextGroup()) {
        if (ZTHashObj *obj = g->GetTable().First()) {
            m_cursor = g;
            return obj;
        }
    }
    return nullptr;
}

ZTHashObj *ZTHashedHashTable::Next() {
    if (!m_cursor)
        return nullptr;
    if (ZTHashObj *obj = m_cursor->GetTable().Next())
        return obj;
    // The outer cursor already stands behind the current group.
    for (_HashedHash *g = NextGroup(); g; g = NextGroup()) {
        if (ZTHashObj *obj = g->GetTable().First()) {
            m_cursor = g;
            return obj;
        }
    }
    m_cursor = nullptr;
    return nullptr;
}

int32_t ZTHashedHashTable::SelectAll(const ZTSelector2 &selector, ZTPtrArr &out, int32_t sorted) {
    if (sorted)
        out.SetSorted(1, &selector);
    int32_t rc = 0;
    for (_HashedHash *g = FirstGroup(); g && rc == 0; g = NextGroup())
        rc = g->GetTable().SelectInto(selector, out, 0);
    if (sorted)
        out.SetSorted(0, nullptr);
    return rc;
}

int32_t ZTHashedHashTable::SelectAmong(const std::vector<ZTHashObj *> &candidates, const ZTSelector2 &selector,
                                       ZTPtrArr &out, int32_t sorted) {
    struct Placed {
        int32_t group, bucket, place;
        ZTHashObj *obj;
    };
    std::vector<ZTHashTable *> groups;
    for (_HashedHash *g = FirstGroup(); g; g = NextGroup())
        groups.push_back(&g->GetTable());
    // Each candidate's place in the walk of SelectAll: group, bucket, place in the chain.
    std::vector<Placed> placed;
    placed.reserve(candidates.size());
    for (ZTHashObj *obj : candidates) {
        for (size_t g = 0; g < groups.size(); ++g) {
            int32_t bucket = 0, place = 0;
            if (groups[g]->Locate(obj, bucket, place)) {
                placed.push_back({int32_t(g), bucket, place, obj});
                break;
            }
        }
    }
    std::sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return std::tie(a.group, a.bucket, a.place) < std::tie(b.group, b.bucket, b.place);
    });
    return AddMatching(
        placed, [](const ZTHashObj *obj) { return AsObject(obj); }, selector, out, sorted);
}

int32_t ZTHashedHashTable::SelectInGroup(int32_t groupKey, const ZTSelector2 &selector, ZTPtrArr &out, int32_t sorted) {
    ZTHashTable *group = FindGroup(groupKey);
    return group ? group->SelectInto(selector, out, sorted) : 0;
}

int32_t ZTHashedHashTable::SelectAmongInGroup(int32_t groupKey, const std::vector<ZTHashObj *> &candidates,
                                              const ZTSelector2 &selector, ZTPtrArr &out, int32_t sorted) {
    const ZTHashTable *group = FindGroup(groupKey);
    if (!group)
        return 0;
    struct Placed {
        int32_t bucket, place;
        ZTHashObj *obj;
    };
    // Each candidate's place in the group's walk: bucket, place in the chain.
    std::vector<Placed> placed;
    placed.reserve(candidates.size());
    for (ZTHashObj *obj : candidates) {
        int32_t bucket = 0, place = 0;
        if (group->Locate(obj, bucket, place))
            placed.push_back({bucket, place, obj});
    }
    const auto before = [](const Placed &a, const Placed &b) {
        return std::tie(a.bucket, a.place) < std::tie(b.bucket, b.place);
    };
    std::sort(placed.begin(), placed.end(), before);
    placed.erase(
        std::unique(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) { return a.obj == b.obj; }),
        placed.end());
    return AddMatching(
        placed, [](const ZTHashObj *obj) { return AsObject(obj); }, selector, out, sorted);
}

int32_t ZTHashedHashTable::Insert(ZTHashObj *obj, int32_t groupKey) {
    ZTHashTable *group = FindGroup(groupKey);
    if (!group) {
        _HashedHash *node = new (std::nothrow) GroupNode(groupKey);
        if (!node)
            return ZTErr::ALLOCERR;
        const int32_t rc = ZTHashTable::Insert(node);
        if (rc != 0) {
            delete node;
            return rc;
        }
        group = &node->GetTable();
    }
    return group->Insert(obj);
}

void ZTHashedHashTable::Remove(int32_t itemKey, int32_t groupKey) {
    m_cursor = nullptr;
    if (ZTHashTable *group = FindGroup(groupKey))
        group->Remove(itemKey);
}

void ZTHashedHashTable::RemoveEverywhere(int32_t itemKey) {
    m_cursor = nullptr;
    for (_HashedHash *g = FirstGroup(); g; g = NextGroup())
        g->GetTable().Remove(itemKey);
}
