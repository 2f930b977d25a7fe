// Field definitions by object kind: the statement depends on the kind the menu type names.
#include "managers/sql/SimpleFdfMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/fdfData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_fdf_mgr {

// The table of the objects that a menu type's definitions belong to, by menu type.
const char *KindCondition(int16_t type) {
    switch (type) {
    case 0: return " AND fdfobjkeyi IN ( SELECT ktykeyi FROM kty )";
    case 1: return " AND fdfobjkeyi IN ( SELECT atykeyi FROM aty )";
    case 2: return " AND fdfobjkeyi IN ( SELECT etykeyi FROM ety )";
    case 3: return " AND fdfobjkeyi IN ( SELECT btykeyi FROM bty )";
    case 4: return " AND fdfobjkeyi IN ( SELECT ftykeyi FROM fty )";
    default: return "";
    }
}

// The definitions of one menu type over a project type: the project type's own (0) or those of
// its article, element or field types.
const char *ProjectTypeForm(int16_t type) {
    switch (type) {
    case 0: return "SELECT %A FROM %T WHERE fdfobjkeyi = :1 AND fdfmtys = :2";
    case 1: return "SELECT %A FROM %T WHERE fdfmtys = :2 AND fdfobjkeyi IN ( SELECT atykeyi FROM aty WHERE atyktykeyi = :1 )";
    case 2: return "SELECT %A FROM %T WHERE fdfmtys = :2 AND fdfobjkeyi IN ( SELECT etykeyi FROM ety WHERE etyktykeyi = :1 )";
    case 4: return "SELECT %A FROM %T WHERE fdfmtys = :2 AND fdfobjkeyi IN ( SELECT ftykeyi FROM fty WHERE ftyktykeyi = :1 )";
    default: return nullptr;
    }
}

} // namespace simple_fdf_mgr

int32_t SimpleFdfMgr::LoadByType(int16_t type, ZTObjArr &rows) {
    ZTString sql("SELECT %A FROM %T WHERE fdfmtys = :1");
    sql += simple_fdf_mgr::KindCondition(type);
    fdfData row;
    return SqlLoadRows(*this, row, sql.GetText(), {SqlBind::Short(1, type)}, rows, SqlFlag::NoCache);
}

int32_t SimpleFdfMgr::LoadByKtyAndType(const ktyKeyObj &projectType, int16_t type, ZTObjArr &rows) {
    const char *sql = simple_fdf_mgr::ProjectTypeForm(type);
    if (!sql)
        return 0;
    fdfData row;
    return SqlLoadRows(*this, row, sql, {SqlBind::Int(1, projectType.ktykeyi), SqlBind::Short(2, type)}, rows,
                       SqlFlag::NoCache | SqlFlag::Append | SqlFlag::KeepPartial);
}
