// The configuration rows of a document variant are replaced as a whole: delete, then insert.
// Both steps and the inserts of many rows run in one transaction unless the caller holds one,
// so that a failure never leaves a variant with half its configuration.
#include "managers/sql/SimpleDpcMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dpcData.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleDpcMgr::InsertMany(const ZTObjArr &rows) {
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const ZTObject *object = rows.GetAt(i);
        if (!object)
            continue;
        if (object->GetClassId() != dpcData::kClassId) {
            rc = ZTErr::SQL_TYPMIS;
            break;
        }
        rc = InsertPlain(*static_cast<const dpcData *>(object));
        if (rc == ZTErr::SQL_NOUNIQ)
            rc = 0;
    }
    return transaction.End(rc);
}

int32_t SimpleDpcMgr::ReplaceForDvaKav(const dvaKeyObj &docVariant, const kavKeyObj &variant, const ZTObjArr &rows) {
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    if (rc == 0)
        rc = DeleteByDvaKav(docVariant, variant);
    if (rc == 0)
        rc = InsertMany(rows);
    return transaction.End(rc);
}

int32_t SimpleDpcMgr::DeleteByDvaKav(const dvaKeyObj &docVariant, const kavKeyObj &variant) {
    dpcData row;
    if (variant.kavkeyi == 0)
        return SqlExecute(*this, row, "DELETE FROM %T WHERE dpcdvakeyi = :1", {SqlBind::Int(1, docVariant.dvakeyi)});
    return SqlExecute(*this, row, "DELETE FROM %T WHERE dpcdvakeyi = :1 AND dpckavkeyi = :2",
                      {SqlBind::Int(1, docVariant.dvakeyi), SqlBind::Int(2, variant.kavkeyi)});
}
