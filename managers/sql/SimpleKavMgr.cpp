// The project-variant operations with guards and checks before their statement.
#include "managers/sql/SimpleKavMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

// Guards the project-variant operations around one statement each: a zero key ends a load early
// with 0 and an empty result, while an insert with a zero parent key is refused with an error code
// before anything runs.
int32_t SimpleKavMgr::LoadByKat(const katKeyObj &kat, ZTObjArr &rows) {
    rows.Reset(0);
    if (kat.katkeyi == 0)
        return 0;
    kavData pattern;
    pattern.kavkatkeyi = kat.katkeyi;
    const int32_t rc = LoadMatching(pattern, rows);
    // A load can fail after rows were added; the caller then gets the code and an empty list.
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleKavMgr::LoadByKey(const kavKeyObj &key, kavData &row) {
    if (key.kavkeyi == 0) {
        row.Clear();
        return 0;
    }
    return SqlLoadOne(*this, key, row, VESKNGERR_KAV_NOT_IN_DB);
}

int32_t SimpleKavMgr::InsertChecked(const kavData &row) {
    if (row.kavkatkeyi == 0)
        return VESKNGERR_KAT_NOT_IN_DB;
    if (row.kavkvtkeyi == 0)
        return VESKNGERR_KVT_NOT_IN_DB;
    return SqlInsert(*this, row, SqlKey::Generate);
}
