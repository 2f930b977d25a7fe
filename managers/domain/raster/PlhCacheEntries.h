// What the placeholder template and format managers do alike on their pair of object caches:
// a lookup that passes over deleted objects, and a new object filed in the editing cache.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/proxies/ObjectMgr.h"

#include <cstdint>

namespace plhcache {

constexpr int32_t kDeleted = 4;
constexpr int32_t kNew = 3;

template <class Object> [[nodiscard]] int32_t CacheOf(int32_t edit) {
    return edit ? Object::kEditingCache : Object::kReadOnlyCache;
}

// The object filed under the key in the cache of the set, null when absent or deleted.
template <class Object> Object *FindLive(ZTUnknown *context, const ZTObject &key, int32_t edit) {
    auto *found = dynamic_cast<Object *>(ObjectMgr(context, CacheOf<Object>(edit)).Find(key));
    return found && found->GetState() != kDeleted ? found : nullptr;
}

// A new object of the editing set made from the row, filed under the key in the editing cache in
// the change state new; when the cache refuses it, it is deleted and the cache's code returned.
template <class Object, class Row>
[[nodiscard]] int32_t AddNew(ZTUnknown *context, const ZTObject &key, const Row &row) {
    auto *made = new Object(context, row, 1);
    if (!made)
        return ZTErr::ALLOCERR;
    made->State().Change(kNew);
    const int32_t rc = ObjectMgr(context, Object::kEditingCache).Add(key, made);
    if (rc)
        delete made;
    return rc;
}

} // namespace plhcache
