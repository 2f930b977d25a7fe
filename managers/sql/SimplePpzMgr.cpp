// The sub-element assignment operations of SimplePpzMgr that do not fit one idiom: the parent
// match by element, the element list with its optional variant, and the checked insert.
#include "managers/sql/SimplePpzMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/ppzData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_ppz_mgr {

constexpr char kByElements[] = "SELECT %A FROM %T WHERE ppzprokeyi IN ";

} // namespace simple_ppz_mgr

using namespace simple_ppz_mgr;

int32_t SimplePpzMgr::LoadByElement(const proKeyObj &element, ZTObjArr &rows) {
    ppzData pattern;
    pattern.ppzprokeyi = element.prokeyi;
    pattern.ppzkavkeyi = element.prokavkeyi;
    return LoadMatching(pattern, rows);
}

int32_t SimplePpzMgr::LoadByElementKeys(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    ppzData row;
    const uint32_t flags = SqlFlag::KeepPartial;
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, kByElements, elements, " AND ppzkavkeyi = :1", {SqlBind::Int(1, variant)},
                                 rows, flags);
    return SqlLoadRowsByList(*this, row, kByElements, elements, "", {}, rows, flags);
}

int32_t SimplePpzMgr::Insert(const ppzData &row) {
    if (row.ppzprokeyi == 0 || row.ppzsubkeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    return SqlInsert(*this, row, SqlKey::Given);
}

int32_t SimplePpzMgr::DeleteByElement(const proKeyObj &element) {
    ppzData pattern;
    pattern.ppzprokeyi = element.prokeyi;
    pattern.ppzkavkeyi = element.prokavkeyi;
    return DeleteMatching(pattern);
}
