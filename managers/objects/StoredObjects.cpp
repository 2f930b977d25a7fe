/*
 * Settles ownership before it returns: a non-null object ends up either held by the store or
 * deleted.
 */
#include "managers/objects/StoredObjects.h"

#include "base/core/object/ZTErrors.h"
#include "managers/objects/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"

int32_t AddToStore(ZTUnknown *context, int32_t storeId, const ZTObject &key, ZTUnknown *object, int32_t references) {
    if (!object)
        return ZTErr::ALLOCERR;
    ObjectMgr store(context, storeId);
    const int32_t rc = store.IsAttached() ? store.Add(key, object) : VESKNGERR_MGR_NOT_AVAILABLE;
    if (rc != 0) {
        delete object;
        return rc;
    }
    // References are added last, so a refused object never carries them; 0 adds none.
    for (int32_t i = 0; i < references; ++i)
        object->AddRef();
    return 0;
}
