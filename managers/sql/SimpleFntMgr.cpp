// The font list of the text-limit functions: two parallel name lists of the listed fonts.
#include "managers/sql/SimpleFntMgr.h"

#include "base/core/container/ZTWStrArr.h"
#include "datamodel/fntData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"

int32_t SimpleFntMgr::LoadFontNames(ZTWStrArr &windows, ZTWStrArr &postscript) {
    windows.SetSize(0);
    postscript.SetSize(0);
    if (!access)
        return 0;
    fntData row;
    const int32_t rc = SqlEachRowInto(
        access, row, ZTString("SELECT %A FROM %T WHERE fntsons <> 0 AND fntsons Is NOT NULL"), {}, [&](SQLAccess *) {
            const int32_t rc = windows.Add(row.fntwfnc);
            return rc ? rc : postscript.Add(row.fntpsnc);
        });
    if (rc == 0)
        return 0;
    windows.SetSize(0);
    postscript.SetSize(0);
    return rc;
}
