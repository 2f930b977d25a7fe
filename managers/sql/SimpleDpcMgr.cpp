// Configuration rows of a document variant: inserted one by one (a row present already counts
// as inserted), deleted for one or every project variant, and replaced as a whole.
#include "managers/sql/SimpleDpcMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dpcData.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleDpcMgr::InsertMany(const ZTObjArr &rows) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const dpcData *>(rows.GetAt(i));
        if (!row)
            continue;
        dpcData copy(*row);
        rc = GenericDBMgr::Insert(copy, 0, 0);
        if (rc == ZTErr::SQL_NOUNIQ)
            rc = 0;
    }
    return rc;
}

int32_t SimpleDpcMgr::ReplaceForDvaKav(const dvaKeyObj &docVariant, const kavKeyObj &variant, const ZTObjArr &rows) {
    const int32_t rc = DeleteByDvaKav(docVariant, variant);
    return rc ? rc : InsertMany(rows);
}

int32_t SimpleDpcMgr::DeleteByDvaKav(const dvaKeyObj &docVariant, const kavKeyObj &variant) {
    dpcData row;
    if (variant.kavkeyi != 0)
        return SqlExecute(*this, row, "DELETE FROM %T WHERE dpcdvakeyi = :1 AND dpckavkeyi = :2",
                          {SqlBind::Int(1, docVariant.dvakeyi), SqlBind::Int(2, variant.kavkeyi)});
    return SqlExecute(*this, row, "DELETE FROM %T WHERE dpcdvakeyi = :1", {SqlBind::Int(1, docVariant.dvakeyi)});
}
