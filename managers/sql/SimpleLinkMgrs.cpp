// The link operations that do not fit one idiom: the typed link loads with their two forms for
// a given or an absent variant, the insert that skips self-links, and the element-list loads of
// overlay and multimedia links with an optional variant condition.
#include "managers/sql/SimpleLnkMgr.h"
#include "managers/sql/SimpleLovMgr.h"
#include "managers/sql/SimpleMlkMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/lnkData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_link_mgrs {

// The int32 first column of a key object; 0 when it has none.
int32_t FirstKey(const ZTDataSet2 &key) {
    if (key.ColumnCount() < 1 || key.ColumnType(0) != SQL_BIND_INT || !key.ColumnAddress(0))
        return 0;
    return *static_cast<const int32_t *>(key.ColumnAddress(0));
}

} // namespace simple_link_mgrs

using namespace simple_link_mgrs;

int32_t SimpleLnkMgr::LoadLinks(int16_t masterType, int32_t master, int32_t source, int32_t variant, int16_t type,
                                ZTObjArr &rows) {
    lnkData row;
    if (variant != 0)
        return SqlLoadRows(*this, row,
                           "SELECT %A FROM %T WHERE lnkmtys = :1 AND lnkmaskeyi = :2 AND lnksobkeyi = :3 AND "
                           "lnkkavkeyi = :4 AND lnktyps = :5 ORDER BY lnknums",
                           {SqlBind::Short(1, masterType), SqlBind::Int(2, master), SqlBind::Int(3, source),
                            SqlBind::Int(4, variant), SqlBind::Short(5, type)},
                           rows, SqlFlag::NoCache);
    return SqlLoadRows(*this, row,
                       "SELECT %A FROM %T WHERE lnkmtys = :1 AND lnkmaskeyi = :2 AND lnksobkeyi = :3 AND ( "
                       "lnkkavkeyi = 0 OR lnkkavkeyi IS NULL ) AND lnktyps = :4 ORDER BY lnknums",
                       {SqlBind::Short(1, masterType), SqlBind::Int(2, master), SqlBind::Int(3, source),
                        SqlBind::Short(4, type)},
                       rows, SqlFlag::NoCache);
}

int32_t SimpleLnkMgr::LoadLinksOfTypeZero(const ZTDataSet2 &master, const ZTDataSet2 &source, ZTObjArr &rows) {
    return LoadLinks(0, FirstKey(master), FirstKey(source), 0, 0, rows);
}

int32_t SimpleLnkMgr::LoadLinksOfTypeOne(const ZTDataSet2 &master, const ZTDataSet2 &source, ZTObjArr &rows) {
    return LoadLinks(0, FirstKey(master), FirstKey(source), 0, 1, rows);
}

int32_t SimpleLnkMgr::Insert(lnkData &row) {
    if (row.lnksobkeyi == row.lnkdobkeyi)
        return 0;
    return SqlInsertInPlace(*this, row, SqlKey::Generate);
}

int32_t SimpleLovMgr::LoadForElements(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    lovData row;
    constexpr char head[] = "SELECT /*+ INDEX(lov lovprokeyi_FK) */ %I FROM %T WHERE lovprokeyi IN ";
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, head, elements,
                                 " AND ( lovkavkeyi IS NULL OR lovkavkeyi = 0 OR lovkavkeyi = :1 )",
                                 {SqlBind::Int(1, variant)}, rows);
    return SqlLoadRowsByList(*this, row, head, elements, "", {}, rows);
}

int32_t SimpleMlkMgr::LoadForElements(const ZTKeyArr &elements, int32_t variant, ZTObjArr &rows) {
    mlkData row;
    constexpr char head[] = "SELECT /*+ INDEX(mlk PK_MLK) */ %I FROM %T WHERE mlkprokeyi IN ";
    if (variant != 0)
        return SqlLoadRowsByList(*this, row, head, elements, " AND ( mlkkavkeyi = :1 OR mlkkavkeyi = 0 )",
                                 {SqlBind::Int(1, variant)}, rows);
    return SqlLoadRowsByList(*this, row, head, elements, "", {}, rows);
}

int32_t SimpleLovMgr::Insert(lovData &row) {
    if (row.lovprokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    return SqlInsertInPlace(*this, row, SqlKey::Generate);
}

int32_t SimpleMlkMgr::Insert(mlkData &row) {
    if (row.mlkprokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    return SqlInsertInPlace(*this, row, SqlKey::Given);
}
