// The raster-size operations of SimpleRszMgr over the generic parent match and the insert that
// requires a catalogue type.
#include "managers/sql/SimpleRszMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/rszData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

// Finds, lists and deletes rsz rows by catalogue type through a pattern row with just rszktykeyi
// set, and inserts new rows after checking that they name a catalogue type.
int32_t SimpleRszMgr::LoadKeysByCatalogType(const ktyKeyObj &kty, ZTObjArr &keys) {
    return SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) { return LoadByCatalogType(kty, rows); });
}

int32_t SimpleRszMgr::LoadByCatalogType(const ktyKeyObj &kty, ZTObjArr &rows) {
    rows.Reset(0);
    rszData pattern;
    pattern.rszktykeyi = kty.ktykeyi;
    const int32_t rc = LoadMatching(pattern, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

// The check comes before any database work: a row with rszktykeyi 0 is answered with
// VESKNGERR_KTY_NOT_IN_DB, and keys is left as the caller passed it.
int32_t SimpleRszMgr::InsertReturningKey(const rszData &row, ZTObjArr &keys) {
    if (row.rszktykeyi == 0)
        return VESKNGERR_KTY_NOT_IN_DB;
    return SqlInsertReturningKey(*this, row, SqlKey::Generate, keys);
}

int32_t SimpleRszMgr::DeleteByCatalogType(const ktyKeyObj &kty) {
    rszData pattern;
    pattern.rszktykeyi = kty.ktykeyi;
    return DeleteMatching(pattern);
}
