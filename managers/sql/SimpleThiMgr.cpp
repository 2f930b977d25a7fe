// Component template folders: the folders of a template (all or the top level), added to what
// the caller's array holds, and the insert that hands back the drawn key.
#include "managers/sql/SimpleThiMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleThiMgr::LoadKeysByTemplate(const vgbKeyObj &tpl, ZTObjArr &keys, int32_t all) {
    return SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) { return LoadByTemplate(tpl, rows, all); });
}

int32_t SimpleThiMgr::LoadByTemplate(const vgbKeyObj &tpl, ZTObjArr &rows, int32_t all) {
    thiData row;
    // A top-level folder's parent 0 is stored as NULL (a nullable reference), so both count.
    const char *sql = all != 0 ? "SELECT %A FROM %T WHERE thivgbkeyi = :1 "
                               : "SELECT %A FROM %T WHERE thivgbkeyi = :1 AND ( thithikeyi = 0 OR thithikeyi IS NULL ) ";
    return SqlLoadRows(*this, row, sql, {SqlBind::Int(1, tpl.vgbkeyi)}, rows, SqlFlag::Append | SqlFlag::KeepPartial);
}

int32_t SimpleThiMgr::InsertReturningKey(const thiData &row, thiKeyObj &key) {
    key = thiKeyObj();
    thiData copy(row);
    const int32_t rc = SqlInsertInPlace(*this, copy, SqlKey::Generate);
    if (rc == 0)
        key.thikeyi = copy.thikeyi;
    return rc;
}
