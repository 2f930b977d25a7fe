// A layout file's local copy that the host refused at the open.
#include "modules/documents/ModDoku.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTString.h"
#include "base/io/file/ZTWPath.h"
#include "modules/documents/DokuResults.h"
#include "services/vfs/FileManager.h"

// A copy left in the cache would be taken by every later open, also once the file server's file
// is mended; so it goes, and the failure says which copy was damaged.
void ModDoku::DropRefusedCopy(int32_t rc, int32_t kind, const ZTWPath &copy) {
    constexpr int32_t maxDetail = 1000;
    IModuleApp *app = GetApp();
    FileManager *files = app ? app->GetFileManager() : nullptr;
    int32_t fromServer = 0;
    if (!files || !copy.Exists() || files->RemoveDamagedCopy(kind, copy, fromServer) != 0 || copy.Exists())
        return;
    SubErrHand *errors = SubErrHand::GetInstance();
    if (!errors)
        return;
    ZTString text;
    GetTextByIdA(text, fromServer ? doku::kTextServerFileDamaged : doku::kTextCachedCopyDamaged);
    ZTString detail;
    if (errors->GetErrorText(rc, detail)) {
        text += ": ";
        text += detail;
    }
    if (text.GetLength() > maxDetail)
        text = text.Mid(0, maxDetail);
    errors->SetErrorText(text, rc);
}
