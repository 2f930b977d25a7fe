/*
 * Copies the position-font rows from the database manager into one object cache and answers
 * lookups from it. A lookup reads that cache alone, so the load has to come first.
 */
#include "managers/domain/raster/PosFontMapMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/pfmData.h"
#include "managers/proxies/ClientPfmMgr.h"
#include "managers/proxies/ObjectMgr.h"

int32_t PosFontMapMgrImpl::LoadPositionFontMap() {
    ZTObjArr rows;
    int32_t rc = ClientPfmMgr(Registry()).LoadAll(rows);
    ObjectMgr cache(Registry(), kCache);
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        const auto *row = dynamic_cast<const pfmData *>(rows.GetAt(i));
        if (!row)
            continue;
        auto *copy = new pfmData(*row);
        // Each row is copied because the array that owns the originals ends with this method.
        if (!copy)
            return ZTErr::ALLOCERR;
        // A key already held (a second load) ends the load.
        rc = cache.Add(pfmKeyObj(row->pfmfntc, row->pfmposs, row->pfmafls), copy);
        // A refused copy still belongs to this method.
        if (rc)
            delete copy;
    }
    return rc;
}

pfmData *PosFontMapMgrImpl::GetPositionFontEntry(const pfmKeyObj &key) {
    // The entry stays in the cache; callers get a pointer they must not delete.
    return dynamic_cast<pfmData *>(ObjectMgr(Registry(), kCache).Find(key));
}
