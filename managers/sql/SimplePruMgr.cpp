// The placement-rule loads of SimplePruMgr by catalogue type, as rows or as a sorted name list.
#include "managers/sql/SimplePruMgr.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/pruData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_pru_mgr {

// Loads placement rules by matching a pattern row that carries the catalogue type's key, and turns
// them into a list pairing each prubezc with its prukeyi.
constexpr int32_t kTextIgnoringCase = 4;

} // namespace simple_pru_mgr

int32_t SimplePruMgr::LoadByCatalogType(const ktyKeyObj &kty, ZTObjArr &rows) {
    if (!access)
        return 0;
    pruData pattern;
    pattern.pruktykeyi = kty.ktykeyi;
    return LoadMatching(pattern, rows);
}

int32_t SimplePruMgr::LoadNameListByCatalogType(const ktyKeyObj &kty, LBArray2 &names) {
    names.Reset(0);
    ZTObjArr rows;
    int32_t rc = LoadByCatalogType(kty, rows);
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        // The cast holds because LoadByCatalogType matches with a pruData pattern.
        const auto *rule = static_cast<const pruData *>(rows.GetAt(i));
        rc = names.Add(rule->prubezc, rule->prukeyi);
    }
    // Set once all names are in; an error here empties the list too.
    if (rc == 0)
        rc = names.SetSortKind(simple_pru_mgr::kTextIgnoringCase);
    if (rc)
        names.Reset(0);
    return rc;
}
