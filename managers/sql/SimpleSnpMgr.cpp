// Snapshots of objects, found by object, type and number.
#include "managers/sql/SimpleSnpMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

// Answers the first snp row that matches object, type and number, read by statement and copied
// into row. The query is skipped without access or with a zero object or type.
int32_t SimpleSnpMgr::LoadByObject(int32_t objectKey, int16_t type, int32_t number, snpData &row) {
    row = snpData();
    int32_t rc = 0;
    if (access && objectKey && type) {
        snpData model;
        ZTObjArr found;
        rc = SqlLoadRows(*this, model, "SELECT %A FROM %T WHERE snpobjkeyi = :1 AND snptyps = :2 AND snpnumi = :3",
                         {SqlBind::Int(1, objectKey), SqlBind::Short(2, type), SqlBind::Int(3, number)}, found,
                         SqlFlag::NoCache);
        if (rc == 0 && found.GetCount() > 0)
            row = *static_cast<const snpData *>(found.GetAt(0));
    }
    // This covers the skipped query as well as an empty result: either way snpkeyi stayed 0.
    if (rc == 0 && row.snpkeyi == 0)
        rc = VESKNGERR_SNP_NOT_IN_DB;
    return rc;
}
