// Copies of the configuration sets of one type.
#include "managers/sql/SimpleUicMgr.h"

#include "base/core/container/ZTObjArr.h"

int32_t SimpleUicMgr::LoadCopiesByType(int16_t type, ZTObjArr &rows) {
    rows.Reset(0);
    ZTObjArr found;
    int32_t rc = LoadByType(type, found);
    if (rc == 0)
        rc = rows.AddCopies(found);
    if (rc)
        rows.Reset(0);
    return rc;
}
