// The raster-component operations of SimpleRkpMgr that run the generic parent match.
#include "managers/sql/SimpleRkpMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/rkpData.h"
#include "managers/sql/SqlIdioms.h"

// Loads, lists and deletes rkp rows by the rafkeyi they refer to: a pattern row with just
// rkprafkeyi set drives LoadMatching and DeleteMatching, and the key list is built on the row
// load.
int32_t SimpleRkpMgr::LoadKeysByElementLayout(const rafKeyObj &layout, ZTObjArr &keys) {
    return SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) { return LoadByElementLayout(layout, rows); });
}

int32_t SimpleRkpMgr::LoadByElementLayout(const rafKeyObj &layout, ZTObjArr &rows) {
    rows.Reset(0);
    rkpData pattern;
    pattern.rkprafkeyi = layout.rafkeyi;
    const int32_t rc = LoadMatching(pattern, rows);
    // Rows gathered before a failure are dropped, so an error code comes with an empty list.
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleRkpMgr::DeleteByElementLayout(const rafKeyObj &layout) {
    rkpData pattern;
    pattern.rkprafkeyi = layout.rafkeyi;
    return DeleteMatching(pattern);
}
