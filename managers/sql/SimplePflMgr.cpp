// The property-value loads of SimplePflMgr over variant and element lists.
#include "managers/sql/SimplePflMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/pflData.h"
#include "managers/sql/SqlIdioms.h"

#include <string>

namespace simple_pfl_mgr {

constexpr int16_t kElement = 170;
constexpr int16_t kArticle = 211;
constexpr char kValues[] = "SELECT /*+ INDEX(pfl pk_pfl) */ %A FROM %T WHERE pflobjkeyi = :1 AND pfltyps = :2 AND "
                           "pflosckeyi = :3 AND pflptykeyi = :4";
constexpr char kElementValues[] = "SELECT %I FROM %T WHERE pfltyps = :1 AND pflobjkeyi IN ";
constexpr char kArticleValues[] = "SELECT %I FROM %T WHERE pfltyps = :1 AND (pflobjkeyi, pflvarkeyi ) IN ( SELECT /*+ "
                                  "INDEX(aez pk_aez) */ aezartkeyi, aezkavkeyi FROM aez WHERE aezprokeyi IN ";
constexpr char kInVariant[] = " AND pflvarkeyi = :2";

} // namespace simple_pfl_mgr

using namespace simple_pfl_mgr;

int32_t SimplePflMgr::LoadValues(int32_t object, int16_t objectType, int32_t osc, int32_t propertyType,
                                 const ZTObjArr &variants, ZTObjArr &rows) {
    pflData row;
    const SqlBinds binds = {SqlBind::Int(1, object), SqlBind::Short(2, objectType), SqlBind::Int(3, osc),
                            SqlBind::Int(4, propertyType)};
    if (variants.GetCount() == 0)
        return SqlLoadRows(*this, row, kValues, binds, rows, SqlFlag::NoCache);
    const std::string head = std::string(kValues) + " AND pflvarkeyi IN ";
    return SqlLoadRowsByKeyList(*this, row, head.c_str(), variants, "", binds, rows);
}

int32_t SimplePflMgr::LoadElementValues(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    pflData row;
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, kElementValues, elements, kInVariant,
                                 {SqlBind::Short(1, kElement), SqlBind::Int(2, variant)}, rows);
    return SqlLoadRowsByList(*this, row, kElementValues, elements, "", {SqlBind::Short(1, kElement)}, rows);
}

int32_t SimplePflMgr::LoadArticleValuesOfElements(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    pflData row;
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, kArticleValues, elements, " AND pflvarkeyi = :2 )",
                                 {SqlBind::Short(1, kArticle), SqlBind::Int(2, variant)}, rows);
    return SqlLoadRowsByList(*this, row, kArticleValues, elements, " )", {SqlBind::Short(1, kArticle)}, rows);
}
