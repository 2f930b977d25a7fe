// The logo links of SimpleLlzMgr below one folder, and their insert (llz rows have no key, so
// nothing of them is cached).
#include "managers/sql/SimpleLlzMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/llzData.h"
#include "managers/sql/SqlIdioms.h"

int32_t SimpleLlzMgr::LoadByParent(const lgoKeyObj &parent, ZTObjArr &rows) {
    llzData pattern;
    pattern.llzlgokeyi = parent.lgokeyi;
    const int32_t rc = LoadMatching(pattern, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleLlzMgr::Insert(const llzData &link) {
    llzData row;
    row.llzlgokeyi = link.llzlgokeyi;
    row.llzsubkeyi = link.llzsubkeyi;
    return GenericDBMgr::Insert(row, SqlKey::Given, 0);
}
