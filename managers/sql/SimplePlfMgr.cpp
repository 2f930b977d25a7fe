// The layout-format loads of SimplePlfMgr by document or component template.
#include "managers/sql/SimplePlfMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/plfData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_plf_mgr {

constexpr int16_t kDocumentTemplate = 1;
constexpr int16_t kComponentTemplate = 3;
// plfmaskeyi holds the key of either kind of template and plfmtys tells which: 1 goes with a
// vgbkeyi, 3 with a kypkeyi. Both columns must be tested, or equal numbers of the two kinds would
// mix.
constexpr char kOfComponentTemplates[] = "SELECT %A FROM %T WHERE plfmtys = :1 AND plfmaskeyi IN (SELECT /*+ INDEX(kyp "
                                         "kyp_i2) */ kypkeyi FROM kyp WHERE kypvgbkeyi = :2)";

} // namespace simple_plf_mgr

using namespace simple_plf_mgr;

int32_t SimplePlfMgr::LoadByTemplate(const vgbKeyObj &vgb, ZTObjArr &rows, int32_t withComponentTemplates) {
    if (withComponentTemplates) {
        plfData row;
        // The component templates' rows are loaded before the document template's own, and an
        // error here returns before those are read.
        if (int32_t rc = SqlLoadRows(*this, row, kOfComponentTemplates,
                                     {SqlBind::Short(1, kComponentTemplate), SqlBind::Int(2, vgb.vgbkeyi)}, rows,
                                     SqlFlag::Append | SqlFlag::KeepPartial))
            return rc;
    }
    return LoadByMaster(kDocumentTemplate, vgb.vgbkeyi, rows);
}

int32_t SimplePlfMgr::LoadByComponentTemplate(const kypKeyObj &kyp, ZTObjArr &rows) {
    return LoadByMaster(kComponentTemplate, kyp.kypkeyi, rows);
}
