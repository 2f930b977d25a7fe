// The element manager's field-name search hands its names on as a text list.
#include "managers/impl/ProMgrImpl.h"

#include "managers/sql/SimpleProMgr.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"

// The element class takes the field names as a plain text list.
int32_t ProMgrImpl::LoadByTestFields(int32_t catalog, const LBArray2 &fields, ZTObjArr &rows) {
    ZTWStrArr names;
    for (int32_t i = 0; i < fields.GetCount(); ++i) {
        const ZTWString *text = fields.GetTextAt(i);
        if (int32_t rc = names.Add(text ? *text : ZTWString())) {
            rows.Reset(0);
            return rc;
        }
    }
    SimpleProMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadWithAnyField(catalog, names, rows);
}
