/*
 * Checks that the front document can serve as the base of a new variant, settles its unsaved
 * changes with the user, fills the variant dialog from the document's keys and passes the dialog's
 * parameters to the documents module. The save question comes before the dialog, so a save made
 * there stands even if the dialog is then cancelled.
 */
#include "modules/docpalette/dialogs/SaveVariantAsAction.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModDokuUI.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/Document.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/docpalette/dialogs/DlgNewDocVar.h"

namespace save_variant_as_action {

// "The current status has not been saved yet. Do you want to save it before creating a new variant?"
constexpr int32_t kTextSaveFirst = 0x602E5;

} // namespace save_variant_as_action

int32_t RunSaveVariantAs(IModuleApp &app, const IxUIDRef &document) {
    using namespace save_variant_as_action;
    DataModelFactory *factory = app.GetDataModelFactory();
    Document *context = GetFrontDocDbContext(factory);
    const Catalog *catalog = context ? context->GetCatalog() : nullptr;
    ModDokuUIPtr documents;
    // New layout variants are made only from a document of its catalogue's own project variant.
    if (!context || !catalog || document.IsNull() ||
        context->GetVariantKavKey().kavkeyi != catalog->GetData().katkavkeyi || !documents)
        return 0;
    // Stays 0 for an unmodified document and after a successful save; an answer other than Yes
    // makes it 1 for CreateVariantFromOpenDoc.
    int32_t keepUnsaved = 0;
    if (IxDocUtils::IsModified(document)) {
        if (IxModalAlert(GetTextById(kTextSaveFirst), IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertYes) {
            ZTWPath own;
            // An empty path ends the action just as an error code does, since there is no file to
            // save to.
            if (IxDocUtils::GetDocFilePath(document, own) != 0 || own.GetPartCount() == 0 ||
                IxDocUtils::SaveDocumentToPath(document, own) != 0)
                return 0;
        } else {
            keepUnsaved = 1;
        }
    }
    DlgNewDocVar dialog(&app);
    dialog.SetOption(DlgNewDocVar::kOptionFixedTemplate, 1);
    DocParam &param = dialog.GetParams();
    // Reset has to come before the keys are assigned; afterwards it could wipe them again.
    param.Reset();
    param._nDokKey = context->GetDokKeyValue();
    param._nKavKey = context->GetVariantKavKeyValue();
    param._nKtyKey = context->GetKtyKey().ktykeyi;
    param._nKatKey = context->GetKatKeyValue();
    param._nVgbKey = context->GetVgbKey().vgbkeyi;
    if (const int32_t rc = dialog.DoModal(); rc != 0)
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    return documents->CreateVariantFromOpenDoc(document, dialog.GetParams(), keepUnsaved);
}
