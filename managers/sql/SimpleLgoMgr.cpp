// The logo-folder loads of SimpleLgoMgr by catalogue type.
#include "managers/sql/SimpleLgoMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/lgoData.h"
#include "managers/sql/SqlIdioms.h"

// Finds logo folders by matching a pattern row in which just the catalogue type is set; the key
// load runs that row load inside SqlLoadKeys, and a failed row load empties its list.
int32_t SimpleLgoMgr::LoadKeysByCatalogType(const ktyKeyObj &kty, ZTObjArr &keys) {
    return SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) { return LoadByCatalogType(kty, rows); });
}

int32_t SimpleLgoMgr::LoadByCatalogType(const ktyKeyObj &kty, ZTObjArr &rows) {
    lgoData pattern;
    pattern.lgoktykeyi = kty.ktykeyi;
    const int32_t rc = LoadMatching(pattern, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}
