// The page-layout operations of SimpleRasMgr over the generic parent match, the insert that hands
// out its key and the update that requires one.
#include "managers/sql/SimpleRasMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/rasData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleRasMgr::LoadKeysByTemplate(const vgbKeyObj &vgb, ZTObjArr &keys) {
    return SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) { return LoadByTemplate(vgb, rows); });
}

int32_t SimpleRasMgr::LoadByTemplate(const vgbKeyObj &vgb, ZTObjArr &rows) {
    rasData pattern;
    pattern.rasvgbkeyi = vgb.vgbkeyi;
    return LoadMatching(pattern, rows);
}

int32_t SimpleRasMgr::InsertReturningKey(const rasData &row, rasKeyObj &key) {
    key = rasKeyObj();
    rasData copy = row;
    const int32_t rc = SqlInsertInPlace(*this, copy, SqlKey::Generate);
    if (rc == 0)
        key.raskeyi = copy.raskeyi;
    return rc;
}

int32_t SimpleRasMgr::Update(int32_t, const rasData &row) {
    if (row.raskeyi == 0)
        return VESKNGERR_RAS_NOT_IN_DB;
    return SqlUpdate(*this, row);
}

int32_t SimpleRasMgr::DeleteByTemplate(const vgbKeyObj &vgb) {
    rasData pattern;
    pattern.rasvgbkeyi = vgb.vgbkeyi;
    return DeleteMatching(pattern);
}
