// The sections of a project as a key-and-name list for list boxes, in section order.
#include "managers/impl/StrMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/strData.h"
#include "managers/sql/SimpleStrMgr.h"

int32_t StrMgrImpl::LoadKeyNameListByKat(const katKeyObj &catalog, LBArray2 &list) {
    list.Reset(0);
    ZTObjArr rows;
    SimpleStrMgr sql(GetSessionSQLAccess(), Cache());
    int32_t rc = sql.LoadByCatalog(catalog, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const strData *>(rows.GetAt(i));
        rc = list.Add(row->strbezc, row->strkeyi);
    }
    if (rc != 0)
        list.Reset(0);
    return rc;
}
