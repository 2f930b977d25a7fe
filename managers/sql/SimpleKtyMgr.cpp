// The project-type operation that is more than one statement: the general document template is
// set once and never replaced.
#include "managers/sql/SimpleKtyMgr.h"

#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

int32_t SimpleKtyMgr::SetGeneralVgb(const ktyKeyObj &key, const vgbKeyObj &vgb) {
    ktyData row;
    int32_t rc = LoadByKey(key, row);
    if (rc)
        return rc;
    if (row.ktyvgbkeyi != 0)
        return VESKNGERR_KTY_HASALREADYGENVGB;
    row.ktyvgbkeyi = vgb.vgbkeyi;
    return SqlUpdate(*this, row);
}
