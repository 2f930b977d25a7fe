#include "managers/domain/lifecycle/LoadCatalogMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientPavMgr.h"

int32_t LoadCatalogMgrImpl::LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) {
    rows.Reset(0);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (keys.GetAt(i)->GetClassId() == katKeyObj::kClassId)
            rc = LoadCatalogRows(*static_cast<const katKeyObj *>(keys.GetAt(i)), rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t LoadCatalogMgrImpl::LoadCatalogRows(const katKeyObj &key, ZTObjArr &rows) {
    katData catalog;
    int32_t rc = ClientKatMgr(Registry()).LoadByKey(key, catalog, 0);
    if (rc == 0)
        rc = rows.Add(catalog);
    // The table managers' lists are moved over without copies, last row first.
    ZTObjArr scratch;
    if (rc == 0)
        rc = ClientKavMgr(Registry()).LoadByKat(key, scratch);
    if (rc == 0)
        rc = rows.TakeAll(scratch);
    if (rc == 0)
        rc = ClientPavMgr(Registry()).LoadByKat(key, scratch);
    if (rc == 0)
        rc = rows.TakeAll(scratch);
    return rc;
}
