// What business objects share: interface queries (QueryValueInterface), translated columns,
// row reloads, owned inserts into hash tables and the deletion rule of change-tracked objects.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "managers/values/InterfaceQuery.h"

#include <cstdint>
#include <functional>

class ZTDataSet2;

// The text of a row's column in a language, as the language manager translates it (without
// the alternative text); empty without a language manager.
ZTWString TranslatedColumn(ZTUnknown *context, const ZTDataSet2 &row, int32_t column, int32_t language);

// Reading a business object's row again: with reload the stored row is read by the key through
// the table proxy and, on success, replaces the held row; unless the read failed the caller's
// row gets the held one. A proxy without implementation reads nothing, so the held row stays
// rather than being replaced by an empty one.
template <class Proxy, class Key, class Row>
[[nodiscard]] int32_t ReloadRow(ZTUnknown *context, const Key &key, Row &held, Row &out, int32_t reload) {
    if (reload) {
        Proxy rows(context);
        if (rows.IsAttached()) {
            Row fresh;
            if (int32_t rc = rows.LoadByKey(key, fresh))
                return rc;
            held = fresh;
        }
    }
    out = held;
    return 0;
}

// Hands a newly made object to the table that is to own it: 0x70019 when it could not be made;
// when the table refuses it the object is deleted and the table's code returned.
template <class Object> [[nodiscard]] int32_t InsertOwned(ZTHashTable &table, Object *object) {
    if (!object)
        return ZTErr::ALLOCERR;
    const int32_t rc = table.Insert(object);
    if (rc != 0)
        delete object;
    return rc;
}

// Hands an object an operation made for an object store to the store under its key: 0x70019
// when it could not be made; when the store refuses it, or there is no store to own it, the
// object is deleted and the store's code (VESKNGERR_MGR_NOT_AVAILABLE without a store) given
// back, so that no caller goes on with the deleted object. A stored object takes
// the creator's reference count and, with newState, is marked new.
[[nodiscard]] int32_t AddToStore(ZTUnknown *context, int32_t storeId, const ZTObject &key, ZTUnknown *object,
                                 int32_t references, ZTState *newState = nullptr);

// The object stored under the key counts `uses` more uses; when none is stored, the one make
// builds goes to the store as AddToStore hands it, with `uses` references. make runs only then.
[[nodiscard]] int32_t FindOrAddToStore(ZTUnknown *context, int32_t storeId, const ZTObject &key, int32_t uses,
                                       const std::function<ZTUnknown *()> &make);

// The deletion rule of change-tracked objects: true keeps the state value and marks the object
// deleted (even a new one ends in 4); false brings the kept value back. Marking an object that
// is already deleted keeps the value of the first mark, so that undoing it restores the state
// from before the deletion, not 4.
inline void ApplyDeletion(ZTState &state, ZTState &saved, int32_t flag) {
    if (flag) {
        if (state.GetState() == 4)
            return;
        saved.SetState(state.GetState());
        state.Change(1);
        state.Change(4);
    } else if (state.GetState() == 4) {
        state.SetState(saved.GetState());
    }
}
