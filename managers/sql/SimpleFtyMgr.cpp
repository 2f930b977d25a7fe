// Field types by project type: a project type names its own, none (0) every field type.
#include "managers/sql/SimpleFtyMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/ftyData.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleFtyMgr::LoadByKty(const ktyKeyObj &kty, ZTObjArr &rows) {
    if (kty.ktykeyi != 0) {
        ftyData pattern;
        pattern.ftyktykeyi = kty.ktykeyi;
        return LoadMatching(pattern, rows);
    }
    ftyData row;
    return SqlLoadRows(*this, row, "SELECT %A FROM %T", {}, rows);
}
