// The category operations of SimpleRakMgr over the generic parent match, and the insert that
// requires a catalogue type.
#include "managers/sql/SimpleRakMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/rakData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

// Loads, inserts and deletes categories by catalogue type. Loading and deleting both match a
// pattern row with only rakktykeyi set, and the key load reuses the row load, which empties its
// array on error.
int32_t SimpleRakMgr::LoadKeysByCatalogType(const ktyKeyObj &kty, ZTObjArr &keys) {
    return SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) { return LoadByCatalogType(kty, rows); });
}

int32_t SimpleRakMgr::LoadByCatalogType(const ktyKeyObj &kty, ZTObjArr &rows) {
    rakData pattern;
    pattern.rakktykeyi = kty.ktykeyi;
    const int32_t rc = LoadMatching(pattern, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleRakMgr::Insert(const rakData &row, ZTObjArr &keys) {
    // Checked before any database call, so a category without a catalogue type gets its own error
    // code and keys stays untouched.
    if (row.rakktykeyi == 0)
        return VESKNGERR_KTY_NOT_IN_DB;
    return SqlInsertReturningKey(*this, row, SqlKey::Generate, keys);
}

int32_t SimpleRakMgr::DeleteByCatalogType(const ktyKeyObj &kty) {
    rakData pattern;
    pattern.rakktykeyi = kty.ktykeyi;
    return DeleteMatching(pattern);
}
