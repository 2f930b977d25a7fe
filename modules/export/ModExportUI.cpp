#include "modules/export/ModExportUI.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/DocParamArr.h"
#include "app/core/AppDocEventReceiver.h"
#include "app/core/ModExportPtr.h"
#include "app/core/StoredFileVersion.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/PictureConnectorModeScope.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dvfData.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/export/DlgExportDoc.h"

#include <memory>
#include <new>
#include <vector>

namespace mod_export_ui {

// The display title's flags and length limit.
constexpr int16_t kTitleFlags = 1;
constexpr int16_t kTitleWidth = 255;
// The question's text before and after the document's names.
constexpr int32_t kTextDirtyBefore = (6 << 16) | 2681, kTextDirtyAfter = (6 << 16) | 2682;

} // namespace mod_export_ui

ModExportUI::ModExportUI() : ModVeskLayoutBase(kModuleId) {}

ModVeskLayoutBase *MakeModExportUI() {
    return new (std::nothrow) ModExportUI;
}

int32_t ModExportUI::AskSaveModifiedDocument(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    DokSlug slug;
    if (!factory || !document.IsValid() || IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return kAnswerGoOn;
    const dvfKeyObj file(slug.dvfkey);
    Document *loaded = DocumentMgr(factory).FindDocument(file);
    if (!loaded || !IxDocUtils::IsModified(document))
        return kAnswerGoOn;
    // A document the user may not save is exported as it is stored.
    DocumentRightsMgr rights(factory);
    if (!rights.MaySaveLocalDoc(file, nullptr) || !rights.MaySaveDvaDocToServer(file) ||
        !rights.MayChangeDocuments(loaded->GetDokKey(), nullptr))
        return kAnswerGoOn;
    ZTWString name, second;
    loaded->BuildVariantFileDisplayTexts(file, name, second, mod_export_ui::kTitleFlags, mod_export_ui::kTitleWidth);
    ZTWString question = GetTextById(mod_export_ui::kTextDirtyBefore);
    question += name;
    if (second.GetLength() > 0) {
        question += u" ";
        question += second;
    }
    question += GetTextById(mod_export_ui::kTextDirtyAfter);
    const int32_t answer = IxModalAlert(question, IxAlertYes | IxAlertNo | IxAlertCancel, 0, IxAlertYes);
    return answer == IxAlertYes ? kAnswerSave : answer == IxAlertCancel ? kAnswerCancel : kAnswerGoOn;
}

int32_t ModExportUI::StoreNewerVersion(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    DokSlug slug;
    if (!factory || !document.IsValid() || IxSlugUtils::GetSlugUnchecked(document, slug) != 1 || !slug.dvfkey)
        return 0;
    const dvfKeyObj file(slug.dvfkey);
    Document *loaded = DocumentMgr(factory).FindDocument(file);
    if (!loaded)
        return 0;
    const int16_t target = loaded->GetVariantFileVersion();
    int16_t opened = loaded->GetSavedVersion();
    if (target == opened)
        return 0;
    slug.version = target;
    if (const int32_t rc = IxSlugUtils::SetSlug(document, slug))
        return rc;
    if (!DocumentRightsMgr(factory).MaySaveDvaDocToServer(file))
        return 0;
    DocumentFileMgr files(factory);
    // The document takes the stored version as its own only once the run starts.
    const int32_t rc =
        AppDocEventReceiver::StoreTargetVersion(files, slug.dvfkey, slug.dokkey, slug.kavkey, target, opened);
    // The row names the version only now that the file server holds it.
    return rc == 0 ? WriteStoredFileVersion(factory, file, target) : rc;
}

int32_t ModExportUI::ExportDocuments(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    if (!app)
        return ZTErr::ALLOCERR;
    const PictureConnectorModeScope connectorMode(app, 1);
    DokSlug slug;
    const bool database = document.IsValid() && IxSlugUtils::GetSlugUnchecked(document, slug) == 1 && slug.dvfkey;
    DataModelFactory *factory = app->GetDataModelFactory();
    Document *loaded = database && factory ? DocumentMgr(factory).FindDocument(dvfKeyObj(slug.dvfkey)) : nullptr;
    int32_t rc = 0;
    // The run reads the stored documents: a newer version of the open one is stored first.
    bool newVersion = false;
    if (database) {
        const int32_t answer = AskSaveModifiedDocument(document);
        if (answer == kAnswerCancel)
            return 0;
        if (answer == kAnswerSave) {
            rc = IxDocUtils::SaveDocument(document);
            newVersion = rc == 0;
        } else {
            newVersion = loaded && loaded->GetSavedVersion() != loaded->GetVariantFileVersion();
        }
        if (rc == 0 && newVersion)
            rc = StoreNewerVersion(document);
    }
    ModExportPtr exporter;
    if (rc == 0 && !exporter)
        rc = ZTErr::ALLOCERR;
    std::unique_ptr<DlgExportDoc> dialog;
    if (rc == 0) {
        dialog.reset(new (std::nothrow)
                         DlgExportDoc(app, database ? DlgExportDoc::kTitleExportCurrent : DlgExportDoc::kTitleExport));
        if (!dialog)
            rc = ZTErr::ALLOCERR;
    }
    if (rc == 0) {
        if (database)
            dialog->GetInitialSettings().currentDocument = slug.dvfkey;
        rc = dialog->DoModal();
    }
    if (rc == 0 && dialog->IsConfirmed()) {
        ExportSettings settings;
        dialog->GetExportSettings(settings);
        const BatchProp boxes = dialog->GetBoxSettings();
        DocParamArr results;
        rc = dialog->GetResults(results);
        std::vector<DocParam> queue;
        for (int32_t i = 0; i < results.GetCount(); ++i) {
            if (rc == 0)
                queue.push_back(*results.At(i));
            delete results.At(i);
        }
        if (rc == 0 && !queue.empty()) {
            if (newVersion && loaded)
                loaded->SetSavedVersion(loaded->GetVariantFileVersion());
            if (settings.mode == ExportSettings::kModeTranslation)
                rc = exporter->StartTranslationExport(queue, settings);
            else if (settings.folder.Exists())
                rc = exporter->StartExport(queue, settings, boxes);
        }
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}
