// The article references of elements beyond the idioms: the list load whose variant condition is
// optional, the insert behind its reference checks, and the order number set in one variant or
// in all of them.
#include "managers/sql/SimpleAezMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleAezMgr::LoadByElements(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    aezData row;
    const char *head = "SELECT /*+ INDEX(aez PK_AEZ) */ %I FROM %T WHERE aezprokeyi IN ";
    if (variant == 0)
        return SqlLoadRowsByList(*this, row, head, elements, "", {}, rows);
    return SqlLoadRowsByList(*this, row, head, elements, " AND aezkavkeyi = :1", {SqlBind::Int(1, variant)}, rows);
}

int32_t SimpleAezMgr::InsertChecked(const aezData &row) {
    if (row.aezprokeyi == 0 || row.aezkavkeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    if (row.aezartkeyi == 0)
        return VESKNGERR_ART_NOT_IN_DB;
    return SqlInsert(*this, row, SqlKey::Given);
}

int32_t SimpleAezMgr::SetOrderNumber(int32_t element, int32_t article, int32_t variant, int16_t number) {
    if (!access)
        return 0;
    int32_t rc = access->Compile(variant != 0 ? "UPDATE aez SET aeznums = :3 WHERE aezprokeyi = :1 AND aezartkeyi = "
                                                ":2 AND aezkavkeyi = :4"
                                              : "UPDATE /*+ INDEX(aez PK_AEZ) */ aez SET aeznums = :3 WHERE "
                                                "aezprokeyi = :1 AND aezartkeyi = :2");
    if (rc == 0)
        rc = variant != 0
                 ? SqlBindAll(access, {SqlBind::Int(1, element), SqlBind::Int(2, article), SqlBind::Short(3, number),
                                       SqlBind::Int(4, variant)})
                 : SqlBindAll(access, {SqlBind::Int(1, element), SqlBind::Int(2, article), SqlBind::Short(3, number)});
    if (rc == 0)
        rc = access->Execute();
    return rc;
}
