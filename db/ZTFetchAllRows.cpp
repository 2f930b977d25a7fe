/*
 * Drains an open select into an array: each pass fetches, makes a row from the prototype, fills it
 * and hands it over, until a non-zero code ends the loop.
 */
#include "db/ZTFetchAllRows.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"

int32_t ZTFetchAllRows(SQLAccess *cursor, const ZTDataSet2 &prototype, ZTObjArr &target) {
    int32_t rc = 0;
    while (rc == 0) {
        rc = cursor->Fetch(0);
        if (rc != 0)
            break;
        ZTDataSet2 *row = prototype.NewInstance();
        if (!row) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        rc = ReadAllColumns(*row, cursor);
        if (rc != 0) {
            delete row;
            break;
        }
        // The array deletes the row itself when it cannot take it.
        rc = target.AddOwned(row);
    }
    // Code 1 is the end of the rows, the normal way out.
    if (rc == 1)
        return 0;
    cursor->EndSelect();
    return rc;
}
