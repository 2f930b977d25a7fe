/*
 * Copies the originals of the given images into one folder, key after key, and passes the copies
 * the opener rule admits to the opener. The folder is settled once before the loop, so a whole run
 * lands in the same place. User, database and rights are reached through Source. The first error
 * ends the run, and copies made before it stay in the folder.
 */
#include "modules/picturesui/ImageOpen.h"

#include "modules/pictures/AssetFileName.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/picturesui/PictUIRules.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"

#include <climits>
#include <memory>

int32_t ImageOpen::Run(Source &source, const ZTKeyArr &keys, ZTWPath &openFolder) {
    constexpr int32_t kKindHighRes = 2;
    ZTWPath folder(openFolder);
    // Work goes on with a copy of the path, so a cancelled choice leaves the remembered folder as
    // it was.
    if (folder.GetPartCount() == 0 || folder.GetKind() != ZTWPath::KIND_FOLDER || source.ControlKeyHeld()) {
        if (const int32_t rc = source.ChooseFolder(folder))
            return rc;
        if (folder.GetPartCount() == 0)
            return ZTErr::FILE_INVALID;
        openFolder = folder;
    }
    bool lockTold = false;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t key = keys.GetAt(i);
        ZTPict2 *opened = nullptr;
        const int32_t open = source.OpenImage(key, opened);
        // Ownership is taken before the code is checked, so an image delivered together with an
        // error is freed too.
        std::unique_ptr<ZTPict2> image(opened);
        if (open != 0)
            return open;
        if (!image)
            return ZTErr::ALLOCERR;
        if (source.IsLockedByWorkflow(key)) {
            if (!lockTold)
                source.Alert(source.Text(kTextLocked));
            lockTold = true;
            continue;
        }
        // The original leaves the database as an export does.
        if (const int32_t refused = source.MayExportImage(key))
            return refused;
        ZTWString fileName, name;
        if (const int32_t rc = image->GetFileName(fileName))
            return rc;
        if (!AssetFileName::ToLocalName(fileName, name))
            return PictErr::NO_FILE_NAME;
        ZTWPath target(folder);
        target.InsertPart(name, INT_MAX);
        // The name comes from the asset, so the joined path is checked before Transfer writes to
        // it.
        if (!pict_ui::LiesInFolder(folder, target))
            return PictErr::NO_FILE_NAME;
        if (const int32_t rc = image->Transfer(kKindHighRes, target, 0))
            return rc;
        // A copied script or launcher stays a file in the folder; only image files are opened.
        if (!pict_ui::MayOpenWithOpener(target))
            continue;
        if (const int32_t rc = source.Open(target))
            return rc;
    }
    return 0;
}
