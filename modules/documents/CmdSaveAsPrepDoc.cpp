/*
 * Hides the overflow frames, loads the images if asked, then removes slugs and marks in one
 * command whose keep lists decide what stays. The first failure ends the run, and what earlier
 * steps changed is not taken back here.
 */
#include "modules/documents/CmdSaveAsPrepDoc.h"

#include "app/contracts/IModPict.h"
#include "app/core/ModPictPtr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxRemoveObjectsCmd.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxStorageType.h"
#include "modules/checks/OversetCommands.h"

#include <new>

CmdSaveAsPrepDoc::CmdSaveAsPrepDoc() : IxCommand(GetTextById(kTextId), kNumber) {}

int32_t CmdSaveAsPrepDoc::Do() {
    const IxUIDRef &document = GetTarget();
    // The overflow frames only show overset text while the user works: they are not stored.
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, new (std::nothrow) CmdHideOverflow, 1))
        return rc;
    if (m_loadImages) {
        ModPictPtr pictures;
        if (pictures) {
            // Only the returned code stops the preparation; the list itself is not read here.
            LBArray2 failed;
            if (const int32_t rc = pictures->LoadImages(document, failed, 2, 1, m_renameAssets, 0))
                return rc;
        }
    }
    auto *remove = new (std::nothrow) IxRemoveObjectsCmd;
    if (!remove)
        return ZTErr::ALLOCERR;
    // The lists name what is kept, so the flags work in reverse: by default StrikeMark is listed
    // and slugs stays empty.
    ZTKeyArr marks(1, 0), slugs(1, 0);
    int32_t rc = 0;
    if (!m_removeStrikes)
        rc = marks.Add(IxMarkType::StrikeMark);
    if (rc == 0 && !m_removeImageSlugs)
        rc = slugs.Add(IxStorageType::BldSlug);
    if (rc == 0)
        rc = remove->SetKeptMarkTypes(marks);
    if (rc == 0)
        rc = remove->SetKeptRecordTypes(slugs);
    // The command is still owned here, as ProcessCommand has not received it yet.
    if (rc != 0) {
        delete remove;
        return rc;
    }
    return IxCmdUtils::ProcessCommand(document, remove, 1);
}
