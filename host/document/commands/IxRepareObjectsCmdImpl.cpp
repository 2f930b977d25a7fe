#include "host/document/commands/IxRepareObjectsCmdImpl.h"

#include "base/core/object/ZTErrors.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/IInMultyStorageList.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/commands/IxRemoveObjectsCmdImpl.h"
#include "ix/core/IxRepareObjectsCmd.h"
#include "platform/hostsim/sdk/IDataBase.h"

int32_t IxRepareObjectsCmdImpl::Do() {
    const UIDRef target = m_command ? IxUIDRefToUIDRef(m_command->GetTarget()) : UIDRef();
    IDataBase *db = target.GetDataBase();
    if (!db)
        return ZTErr::ALLOCERR;
    int32_t first = IxRemoveObjectsCmdImpl::DeleteOrphanedStorage(db);
    // Registry entries naming objects that are gone.
    HostInterfacePtr<IInMultyStorageList> list(db, db->GetRootUID());
    for (int32_t n = list ? list->GetCount() - 1 : -1; n >= 0; --n) {
        const UID uid = list->GetAt(n);
        if (uid == kInvalidUID || !db->IsValidUID(uid))
            list->Remove(uid);
    }
    if (int32_t rc = IxRemoveObjectsCmdImpl::DeleteOrphanedMarks(db, true))
        return rc;
    return first;
}
