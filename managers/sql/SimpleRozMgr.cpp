// The placement-rule assignment operations of SimpleRozMgr that do not fit one idiom: the checked
// insert and the deletion of a template's assignments.
#include "managers/sql/SimpleRozMgr.h"

#include "datamodel/rozData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_roz_mgr {

constexpr int16_t kMasterOfComponent = 410;
constexpr int16_t kMasterWithoutObject = 412;

constexpr char kDeleteOfComponents[] = "DELETE FROM %T WHERE rozmtys = :2 AND rozmaskeyi IN ( SELECT /*+ INDEX(kyp "
                                       "kyp_i2) */ rkpkeyi FROM rkp, kyp WHERE rkpkypkeyi = kypkeyi AND kypvgbkeyi = :1 )";
constexpr char kDeleteOfObjects[] = "DELETE FROM %T WHERE rozobjkeyi IN ( SELECT /*+ INDEX(kyp kyp_i2) */ kypkeyi FROM "
                                    "kyp WHERE kypvgbkeyi = :1 )";

} // namespace simple_roz_mgr

using namespace simple_roz_mgr;

int32_t SimpleRozMgr::Insert(const rozData &row) {
    if (row.rozmaskeyi == 0)
        return VESKNGERR_RKP_NOT_IN_DB;
    if (row.rozprukeyi == 0)
        return VESKNGERR_PRU_NOT_IN_DB;
    if (row.rozobjkeyi == 0 && row.rozmtys != kMasterWithoutObject)
        return VESKNGERR_KYP_NOT_IN_DB;
    return SqlInsert(*this, row, SqlKey::Given);
}

int32_t SimpleRozMgr::DeleteByTemplate(const vgbKeyObj &vgb) {
    if (!access)
        return 0;
    // Together or not at all: half of a template's assignments must not outlive the other half.
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    rozData row;
    if (rc == 0)
        rc = SqlExecute(*this, row, kDeleteOfComponents,
                        {SqlBind::Int(1, vgb.vgbkeyi), SqlBind::Short(2, kMasterOfComponent)}, nullptr, "roz");
    if (rc == 0)
        rc = SqlExecute(*this, row, kDeleteOfObjects, {SqlBind::Int(1, vgb.vgbkeyi)}, nullptr, "roz");
    return transaction.End(rc);
}
