// The lowest shared catalogue variant of a document: the minimum over the variants of the
// variant's numbering group (equal vdzkdrkeyi) that share the document's rows at a level.
#include "managers/sql/SimpleVdzMgr.h"

#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleVdzMgr::GetLowestSharedVariant(const dokKeyObj &document, int16_t level, kavKeyObj &result) {
    ZTKeyArr found;
    const vdzData row;
    const int32_t rc = SqlLoadIntColumn(
        *this, row,
        "SELECT min( varkey ) FROM ( SELECT /*+ Ordered */ d2.dvekvekeyi varkey FROM dve d1, vdz v1, vdz v3, vdz v2, "
        "dve d2 WHERE d2.dvedokkeyi = :1 AND d1.dvekvekeyi = :2 AND d1.dvelvls = :3 AND v1.vdzkavkeyi = d1.dvekvekeyi "
        "AND v3.vdzkavkeyi = d1.dvekavkeyi AND v3.vdzkdrkeyi <> v1.vdzkdrkeyi AND v2.vdzkdrkeyi = v1.vdzkdrkeyi AND "
        "d2.dvedokkeyi = d1.dvedokkeyi AND d2.dvekavkeyi = d1.dvekavkeyi AND d2.dvelvls = d1.dvelvls AND d2.dvekvekeyi "
        "= v2.vdzkavkeyi UNION SELECT /*+ Ordered */ dvekavkeyi varkey FROM dve, vdz v1, vdz v2 WHERE dvedokkeyi = :1 "
        "AND dvekvekeyi = :2 AND dvelvls = :3 AND v1.vdzkavkeyi = dvekvekeyi AND v2.vdzkavkeyi = dvekavkeyi AND "
        "v2.vdzkdrkeyi = v1.vdzkdrkeyi )",
        {SqlBind::Int(1, document.dokkeyi), SqlBind::Int(2, document.dokkavkeyi), SqlBind::Short(3, level)}, found);
    // min() over no rows is NULL, read as 0: no shared variant, the result stays.
    if (rc == 0 && found.GetCount() > 0 && found.GetAt(0) != 0)
        result.kavkeyi = found.GetAt(0);
    return rc;
}
