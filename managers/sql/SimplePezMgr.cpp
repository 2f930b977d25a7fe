// Price assignments of elements over element lists, optionally of one catalogue variant.
#include "managers/sql/SimplePezMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "managers/sql/SqlIdioms.h"

// Reads price assignments for a list of elements and inserts one from its key. A variant of 0
// means no restriction, so the rows of all variants are returned. LoadByElement is the same load
// with a list of one.
int32_t SimplePezMgr::LoadByElements(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || elements.GetCount() == 0)
        return 0;
    pezData row;
    const char *head = "SELECT /*+ INDEX(pez PK_PEZ) */ %I FROM %T WHERE pezprokeyi IN ";
    if (variant == 0)
        return SqlLoadRowsByList(*this, row, head, elements, "", {}, rows);
    return SqlLoadRowsByList(*this, row, head, elements, " AND pezkavkeyi = :1", {SqlBind::Int(1, variant)}, rows);
}

// The variant comes from the element's own key, so an element with prokavkeyi 0 gets its prices in
// all variants.
int32_t SimplePezMgr::LoadByElement(const proKeyObj &element, ZTObjArr &rows) {
    ZTKeyArr one;
    const int32_t rc = one.Add(element.prokeyi);
    if (rc) {
        rows.Reset(0);
        return rc;
    }
    return LoadByElements(one, element.prokavkeyi, rows);
}

// Only the key columns are filled; the others keep what a new pezData holds.
int32_t SimplePezMgr::InsertFromKey(const pezKeyObj &key) {
    pezData row;
    row.pezprokeyi = key.pezprokeyi;
    row.pezkavkeyi = key.pezkavkeyi;
    row.pezartkeyi = key.pezartkeyi;
    row.pezprsnums = key.pezprsnums;
    return Insert(row, 0, 1);
}
