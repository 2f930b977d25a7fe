/*
 * Repairs the command's document with the static helpers of IxRemoveObjectsCmdImpl, first the
 * storage registry and then the stray marks.
 */
#include "host/document/commands/IxRepareObjectsCmdImpl.h"

#include "base/core/object/ZTErrors.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/commands/IxRemoveObjectsCmdImpl.h"
#include "ix/core/IxRepareObjectsCmd.h"
#include "platform/hostsim/sdk/IDataBase.h"

int32_t IxRepareObjectsCmdImpl::Do() {
    const UIDRef target = m_command ? IxUIDRefToUIDRef(m_command->GetTarget()) : UIDRef();
    IDataBase *db = target.GetDataBase();
    if (!db)
        return ZTErr::ALLOCERR;
    const int32_t first = IxRemoveObjectsCmdImpl::RepairRegistry(db);
    // This step runs even after a registry error; true makes it unlink surviving partners before
    // their marks are deleted.
    if (int32_t rc = IxRemoveObjectsCmdImpl::DeleteOrphanedMarks(db, true))
        return rc;
    return first;
}
