// The raster manager's stores: one per kind of object, a read-only and an editing one for most
// kinds; an edit flag that is not 0 picks the editing store. Lookups here see deleted objects
// too; the manager's own Get... lookups leave them out.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/ohzData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/proxies/ObjectMgr.h"

#include <cstdint>

namespace rasterstores {

constexpr int32_t kNothing = 0;
constexpr int32_t kUnchanged = 1;
constexpr int32_t kModified = 2;
constexpr int32_t kNew = 3;
constexpr int32_t kDeleted = 4;

constexpr int32_t kEditingBlobs = 4655;
constexpr int32_t kEditingThumbnails = 4657;

template <class T> [[nodiscard]] int32_t StoreOf(int32_t edit) {
    return edit ? T::kEditingStore : T::kReadOnlyStore;
}

// The object stored under the key, whatever its state; null when none.
template <class T> T *Held(ZTUnknown *context, int32_t store, const ZTObject &key) {
    return dynamic_cast<T *>(ObjectMgr(context, store).Find(key));
}

// Copies of the keys of the accepted objects; emptied first and again on failure.
[[nodiscard]] inline int32_t SelectKeys(ZTUnknown *context, int32_t store, const ZTSelector2 &selector, ZTObjArr &keys,
                                        int32_t sort) {
    keys.Reset(0);
    const int32_t rc = ObjectMgr(context, store).Select(selector, keys, sort);
    if (rc)
        keys.Reset(0);
    return rc;
}

// A made object into the store under its key, marked new (3) once it is there.
[[nodiscard]] inline int32_t AddNew(ZTUnknown *context, int32_t store, const ZTObject &key, ZTUnknown *object,
                                    ZTState &state) {
    return AddToStore(context, store, key, object, 0, &state);
}

// A name list sorted without regard to case; emptied when rc is a failure.
[[nodiscard]] inline int32_t FinishNames(int32_t rc, LBArray2 &names) {
    if (rc == 0)
        rc = names.SortByText(1);
    if (rc)
        names.Clear();
    return rc;
}

// Of the hierarchy assignments, the one with the greatest node key above 0 (the first of equal
// ones); null when none has such a key.
inline const ohzKeyObj *LastFiling(const ZTObjArr &filings) {
    const ohzKeyObj *last = nullptr;
    for (int32_t i = 0; i < filings.GetCount(); ++i) {
        const auto *filing = static_cast<const ohzKeyObj *>(filings.GetAt(i));
        if (filing->ohzhirkeyi > 0 && (!last || filing->ohzhirkeyi > last->ohzhirkeyi))
            last = filing;
    }
    return last;
}

} // namespace rasterstores
