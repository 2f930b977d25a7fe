// An asset's data shown in the asset dialog: edited when the user may, else only shown.
#include "modules/picturesui/ModPictUI.h"

#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/PictDialogHooks.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/VariantCounter.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

namespace mod_pict_ui_edit {

constexpr int32_t kModeEdit = 1, kModeView = 5;

} // namespace mod_pict_ui_edit

// Returns 0 when no ZentPictCon2 is behind the pictures module, just as after OK, so 0 alone does
// not prove that a dialog ran. An empty dialog slot gives ALLOCERR before any row is read, and a
// key without a record gives ASSET_KEY_INVALID.
int32_t ModPictUI::EditImageProperties(int32_t key) {
    ModPictPtr handle;
    auto *pictures = handle.Get();
    auto *standard = pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetPictCon()) : nullptr;
    if (!standard)
        return 0;
    const DlgZentImageHook &dialog = DlgZentImageSlot.Get();
    if (!dialog.edit)
        return ZTErr::ALLOCERR;
    ImageEditOptions options;
    options.key = key;
    if (!standard->GetRecordRow(key, options.row))
        return PictErr::ASSET_KEY_INVALID;
    // The module and the connector must both allow the edit. One refusal is enough for the view
    // mode, which still opens the dialog instead of ending with an error.
    const bool mayEdit = pictures->MayEditImage(key) != 0 && standard->MayEditPicture(bldKeyObj(key)) != 0;
    options.mode = mayEdit ? mod_pict_ui_edit::kModeEdit : mod_pict_ui_edit::kModeView;
    if (const int32_t rc = standard->GetPictureKeywords(bldKeyObj(key), options.keywords))
        return rc;
    options.userName = standard->GetLoginUser();
    DataModelFactory *factory = GetApp() ? GetApp()->GetDataModelFactory() : nullptr;
    // Without a factory the right cannot be asked, so the flag stays 0.
    options.mayEditLocked = factory && ImageRightsMgr(factory).MayEditImagePriv() != 0 ? 1 : 0;
    int32_t ended = 0;
    if (const int32_t rc = dialog.edit(options, ended))
        return rc;
    // Cancel becomes an error code for the caller. Another ending that is not OK returns 0 and
    // leaves the counter alone.
    if (ended == DlgZentImageHook::kCancel)
        return ZTErr::CMDCANC;
    if (ended != DlgZentImageHook::kOk)
        return 0;
    ZTDiscard(VariantCounter(factory, standard).ApplyToKey(key), "the counter shows its own errors");
    return 0;
}
