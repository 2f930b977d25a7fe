// The component assignments (type 180) of many objects, with or without a variant condition.
#include "managers/sql/SimpleTczMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleTczMgr::LoadForObjects(const ZTKeyArr &objects, int32_t variant, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || objects.GetCount() == 0)
        return 0;
    tczData row;
    const char *head = "SELECT /*+ INDEX(tcz PK_TCZ) */ %A FROM %T WHERE tcztyps = 180 AND tczcobkeyi IN ";
    if (variant == 0)
        return SqlLoadRowsByList(*this, row, head, objects, "", {}, rows);
    return SqlLoadRowsByList(*this, row, head, objects, " AND ( tczvarkeyi = :1 OR tczvarkeyi = 0 )",
                             {SqlBind::Int(1, variant)}, rows);
}
