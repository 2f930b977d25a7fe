/*
 * Keeps the rights data in numbered object stores and reaches each one through a short-lived
 * ObjectMgr. ListOf makes a list on first use and AppendTo builds on it, while ListHolds only
 * looks and leaves the store as it is. CatalogStatus stands apart: it works on plain numbers and
 * touches no store.
 */
#include "managers/domain/rights/RightsStores.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ObjArrObject.h"
#include "managers/sql/VeskNGErrors.h"

namespace rights {

ZTObject *Find(ZTUnknown *context, int32_t store, const ZTObject &key) {
    return ObjectMgr(context, store).Find(key);
}

int32_t AddIfAbsent(ZTUnknown *context, int32_t store, const ZTObject &key, ZTObject *value) {
    if (!value)
        return ZTErr::ALLOCERR;
    ObjectMgr objects(context, store);
    if (objects.Find(key)) {
        delete value;
        return 0;
    }
    // A store that is not there would not take the value.
    const int32_t rc = objects.IsAttached() ? objects.Add(key, value) : VESKNGERR_MGR_NOT_AVAILABLE;
    if (rc)
        delete value;
    return rc;
}

ObjArrObject *ListOf(ZTUnknown *context, int32_t store, const ZTDataSet2 &key, int32_t kind, int32_t &rc) {
    rc = 0;
    ObjectMgr objects(context, store);
    if (!objects.IsAttached()) {
        rc = VESKNGERR_MGR_NOT_AVAILABLE;
        return nullptr;
    }
    // The cast also gives null when an object of another class lies under the key; a new list is
    // then made and Add decides the outcome.
    if (auto *found = dynamic_cast<ObjArrObject *>(objects.Find(key)))
        return found;
    auto *made = new ObjArrObject(context, kind, key);
    if (!made || !made->GetKey()) {
        delete made;
        rc = ZTErr::ALLOCERR;
        return nullptr;
    }
    rc = objects.Add(key, made);
    if (rc) {
        delete made;
        return nullptr;
    }
    return made;
}

int32_t AppendTo(ZTUnknown *context, int32_t store, const ZTDataSet2 &key, int32_t kind, const ZTObject &item) {
    int32_t rc = 0;
    ObjArrObject *list = ListOf(context, store, key, kind, rc);
    // A null list means rc already holds the reason.
    return list ? list->GetObjects()->Add(item) : rc;
}

bool ListHolds(ZTUnknown *context, int32_t store, const ZTDataSet2 &key, const ZTObject &item) {
    auto *list = dynamic_cast<ObjArrObject *>(Find(context, store, key));
    const ZTDataSetKeyComparator byKey;
    // FindWith gives an index, so 0 is a hit and a negative number is none.
    return list && list->GetObjects()->FindWith(item, &byKey) >= 0;
}

void Empty(ZTUnknown *context, int32_t store) {
    ObjectMgr(context, store).RemoveAll();
}

} // namespace rights

namespace rights {

int32_t CatalogStatus(int16_t katspes, int32_t katflgi) {
    const int32_t status = katspes;
    // With katflgi 0x9, katspes 3 gives 1000 and katspes 2 stays 2.
    return (katflgi & 0x8) && (status == 0 || status == 3) ? 1000 : status;
}

} // namespace rights
