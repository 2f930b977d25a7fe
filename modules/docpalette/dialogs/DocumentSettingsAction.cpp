#include "modules/docpalette/dialogs/DocumentSettingsAction.h"

#include "app/contracts/IModDokuUI.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/vgbData.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/docpalette/dialogs/DlgDocEdit.h"

int32_t RunDocumentSettings(IModuleApp &app, const IxUIDRef &document) {
    DataModelFactory *factory = app.GetDataModelFactory();
    ModDokuUIPtr documents;
    // The dialog edits the front document's database document; without one there is nothing to edit.
    Document *context = GetFrontDocDbContext(factory);
    if (!documents || !context || document.IsNull())
        return 0;
    ZTWConfig *central = nullptr;
    // The section or the dialog failing ends the action without a word.
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0)
        return 0;
    int32_t merge = 0;
    if (central) {
        central->SetSectionA("Components", 0);
        ZTDiscard(central->GetLong("SupportComponentMerge", merge, 0), "a missing key reads as 0");
    }
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    DlgDocEdit dialog(&app);
    dialog.SetCallerInfo(user, merge);
    if (dialog.DoModal() != 0)
        return 0;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    DlgDocEdit::Results results;
    dialog.GetResults(results);
    // The transfer mode: none for the main variant left as it is; a variant made current
    // without a chosen mode still takes its components over.
    int32_t &mode = results.transfer[8];
    const bool mainVariant = context->IsMainVariant() != 0;
    if (mainVariant && !results.makeCurrent)
        mode = 0;
    else if (!mainVariant && results.makeCurrent && mode == 0)
        mode = 1;
    // The documents module shows none of its failures itself: the menu item does.
    return documents->ApplyDocumentSettings(document, results.document, vgbKeyObj(results.templateKey),
                                            results.visibleComponents, results.makeCurrent, results.rasterKey,
                                            results.variantName, results.transfer);
}
