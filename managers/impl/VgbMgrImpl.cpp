// The template read answers key 0 without the database; the template lock is taken and given
// back in the name of the session's user.
#include "managers/impl/VgbMgrImpl.h"

#include "base/core/string/ZTWString.h"
#include "datamodel/vgbData.h"
#include "managers/impl/IDataBaseMgr.h"
#include "managers/sql/SimpleVgbMgr.h"

int32_t VgbMgrImpl::LoadByKey(const vgbKeyObj &key, vgbData &row) {
    if (key.vgbkeyi == 0) {
        row.Clear();
        return 0;
    }
    SimpleVgbMgr sql(GetSessionSQLAccess(), Cache());
    return sql.LoadByKey(key, row);
}

int32_t VgbMgrImpl::SetLock(const vgbKeyObj &key, int32_t lock, int32_t &changed) {
    changed = 0;
    ZTWString user;
    if (ZTUnknown *found = Registry() ? Registry()->QueryInterface(IDataBaseMgr::kInterfaceId) : nullptr) {
        static_cast<IDataBaseMgr *>(found)->GetUserName(user);
        found->Release();
    }
    // Nobody can hold a lock without a name: an empty holder would read as a free template.
    if (user.GetLength() == 0)
        return 0;
    SimpleVgbMgr sql(GetSessionSQLAccess(), Cache());
    return sql.SetLockUser(key, user, lock, changed);
}
