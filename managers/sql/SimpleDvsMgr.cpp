// The spread of a document variant by number, and the spread insert that hands out its key.
#include "managers/sql/SimpleDvsMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvsData.h"
#include "managers/sql/SqlIdioms.h"

// The caller's row is overwritten only by a found spread; a failed read looks like no spread.
int32_t SimpleDvsMgr::FindBySpread(const dvaKeyObj &docVariant, const kavKeyObj &variant, int32_t spread,
                                   dvsData &row) {
    dvsData scratch;
    ZTObjArr rows;
    const int32_t rc =
        SqlLoadRows(*this, scratch, "SELECT %A FROM %T WHERE dvsdvakeyi = :1 AND dvskavkeyi = :2 AND dvsspns = :3",
                    {SqlBind::Int(1, docVariant.dvakeyi), SqlBind::Int(2, variant.kavkeyi), SqlBind::Int(3, spread)},
                    rows, SqlFlag::NoCache);
    if (rc != 0 || rows.GetCount() == 0)
        return 0;
    row = *static_cast<const dvsData *>(rows.GetAt(0));
    return 1;
}

int32_t SimpleDvsMgr::InsertReturningKey(const dvsData &row, dvsKeyObj &key) {
    key.Clear();
    ZTObjArr keys;
    const int32_t rc = SqlInsertReturningKey(*this, row, SqlKey::Generate, keys);
    if (rc == 0 && keys.GetCount() > 0)
        key = *static_cast<const dvsKeyObj *>(keys.GetAt(0));
    return rc;
}
