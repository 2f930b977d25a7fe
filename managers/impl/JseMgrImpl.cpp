// The job-setting keys in a chosen order replace what the caller's array held.
#include "managers/impl/JseMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/sql/SimpleJseMgr.h"

int32_t JseMgrImpl::SelectJobSettingKeys(ZTObjArr &keys, int32_t order) {
    keys.Reset(0);
    SimpleJseMgr sql(GetSessionSQLAccess(), Cache());
    const int32_t rc = sql.LoadKeysOrdered(keys, order);
    if (rc)
        keys.Reset(0);
    return rc;
}
