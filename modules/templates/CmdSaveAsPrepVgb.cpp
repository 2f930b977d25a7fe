/*
 * Clears objects from the target document by running IxRemoveObjectsCmd with a list of mark types
 * to keep.
 */
#include "modules/templates/CmdSaveAsPrepVgb.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxRemoveObjectsCmd.h"
#include "ix/storage/IxMarkType.h"

#include <new>

CmdSaveAsPrepVgb::CmdSaveAsPrepVgb() : IxCommand(GetTextById(kTextId), kNumber) {}

int32_t CmdSaveAsPrepVgb::Do() {
    auto *remove = new (std::nothrow) IxRemoveObjectsCmd;
    if (!remove)
        return ZTErr::ALLOCERR;
    // With m_removeAll the list stays empty; otherwise StrikeMark is its one entry.
    ZTKeyArr marks(1, 0);
    int32_t rc = m_removeAll ? 0 : marks.Add(IxMarkType::StrikeMark);
    if (rc == 0)
        rc = remove->SetKeptMarkTypes(marks);
    // The command has not reached ProcessCommand yet, so it must be freed here.
    if (rc != 0) {
        delete remove;
        return rc;
    }
    return IxCmdUtils::ProcessCommand(GetTarget(), remove, 1);
}
