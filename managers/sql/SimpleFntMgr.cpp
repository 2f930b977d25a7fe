// The font list of the text-limit functions: two parallel name lists of the listed fonts.
#include "managers/sql/SimpleFntMgr.h"

#include "base/core/container/ZTWStrArr.h"
#include "datamodel/fntData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"

int32_t SimpleFntMgr::LoadFontNames(ZTWStrArr &windows, ZTWStrArr &postscript) {
    constexpr int32_t kEndOfData = 1;
    windows.SetSize(0);
    postscript.SetSize(0);
    if (!access)
        return 0;
    fntData row;
    int32_t rc =
        CompileForDataSet(row, access, ZTString("SELECT %A FROM %T WHERE fntsons <> 0 AND fntsons Is NOT NULL"));
    if (rc == 0)
        rc = access->Execute(0);
    while (rc == 0) {
        rc = FetchIntoDataSet(row, access);
        if (rc == 0)
            rc = windows.Add(row.fntwfnc);
        if (rc == 0)
            rc = postscript.Add(row.fntpsnc);
    }
    access->EndSelect();
    if (rc == kEndOfData)
        return 0;
    windows.SetSize(0);
    postscript.SetSize(0);
    return rc;
}
