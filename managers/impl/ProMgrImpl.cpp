// The element manager's scope updates, whose SQL methods (the scope machinery of the session
// layer) are not part of this library yet: they refuse with "not implemented" instead of
// answering with an empty success. The field-name search hands its names on as a text list.
#include "managers/impl/ProMgrImpl.h"

#include "managers/sql/SimpleProMgr.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"

int32_t ProMgrImpl::UpdateChanged(const proData &, const ZTObjArr &, int32_t, int32_t &count) {
    count = 0;
    return ZTErr::SQL_NOTIMPL;
}

int32_t ProMgrImpl::UpdateReferenced(const proData &, const ZTObjArr &) {
    return ZTErr::SQL_NOTIMPL;
}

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
