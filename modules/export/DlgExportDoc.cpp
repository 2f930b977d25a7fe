/*
 * Fills the settings page from the dialog's members when the pages are created and reads it back
 * on OK; in between, the page holds the current values. A change of mode, a new tree selection and
 * OK itself can each lead to KeepDocumentsOfCatalogType, which these callers use only for a
 * translation run. The database is reached through the application object's factory, and page
 * lookups may yield null, so the methods that read rows check for both first. FillDocParam finally
 * turns one row of the chosen list into the keys of a job record.
 */
#include "modules/export/DlgExportDoc.h"

#include "app/modules/PalSelectDocList.h"
#include "app/modules/SelDocData.h"
#include "app/contracts/IModuleApp.h"
#include "app/modules/SelDocDataArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "base/core/misc/ZTTextHandler.h"
#include "app/contracts/DocParam.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/export/ExportCatalogTypes.h"
#include "modules/export/PalExportParams.h"
#include "app/core/ModExportPtr.h"

#include <new>
#include <vector>

DlgExportDoc::DlgExportDoc(IModuleApp *app, int32_t titleTextId) : DlgSelectDoc(app, kModeExport, titleTextId) {}

DlgExportDoc::~DlgExportDoc() = default;

PalSelectDocList *DlgExportDoc::GetDocumentList() const {
    return FindPage<PalSelectDocList>();
}

PalExportParams *DlgExportDoc::GetSettingsPage() const {
    return FindPage<PalExportParams>();
}

void DlgExportDoc::CreateControls() {
    DlgSelectDoc::CreateControls();
    PalSelectDocList *documents = nullptr;
    PalExportParams *settings = nullptr;
    // The wiring below dereferences both pages, so a failed creation has to end here.
    if (!CreatePages(documents, settings))
        return;
    // The values go in before the change handler is set, so these assignments cannot run it on a
    // page that still lacks its factory and tree reader.
    settings->GetSettings().Assign(m_settings);
    settings->SetFolders(m_settings.folder, m_settings.folder);
    settings->GetBoxSettings() = m_boxSettings;
    // The handler holds plain pointers to the dialog and the page and must not outlive either. The
    // OK button is refreshed on every change, even after an error, because its condition depends
    // on both mode and folder.
    settings->SetChangeHandler([this, settings] {
        if (settings->GetSettings().mode == ExportSettings::kModeTranslation)
            if (const int32_t rc = KeepDocumentsOfCatalogType(); rc != 0)
                IxErrorAlert(rc);
        UpdateOkButton(kCommandOk);
    });
    auto *app = dynamic_cast<IModuleApp *>(App());
    settings->SetDataModelFactory(app ? app->GetDataModelFactory() : nullptr);
    ZTWString vfsFolder;
    if (ModExportPtr exporter; exporter)
        settings->SetVfsExport(exporter->GetVfsExportFolder(vfsFolder));
    // Type and catalogue are taken from the tree at the moment of the call, so the page gets the
    // selection of that time and not the one from when the pages were created.
    settings->SetTreeReader([this](int32_t &catalogType, int32_t &catalog) {
        catalogType = GetTreeCatalogType();
        catalog = GetTreeCatalog();
    });
    ShowPages(*documents, *settings);
}

void DlgExportDoc::InitControls() {
    DlgSelectDoc::InitControls();
    SetOkButtonText(GetTextById(kOkExportText));
    const PalSelectDocList *documents = GetDocumentList();
    // GetAt(0) below needs a first row; without one the original-variant choice stays as the page
    // set it.
    if (!documents || documents->GetItemCount() == 0)
        return;
    if (const int32_t rc = SetCatalogOfVariant(documents->GetEntries().GetAt(0).kavkeyi); rc != 0)
        IxErrorAlert(rc);
}

// The variant row holds only its catalogue's key, and the type stands in the catalogue row, hence
// two reads. A variant with kavkatkeyi 3, whose catalogue has type 2, ends in SetCatalog(2, 3). A
// missing page or factory returns 0, so the callers show no alert; a failed read returns before
// the page is changed.
int32_t DlgExportDoc::SetCatalogOfVariant(int32_t catalogVariant) {
    PalExportParams *settings = GetSettingsPage();
    auto *app = dynamic_cast<IModuleApp *>(App());
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!settings || !factory)
        return 0;
    kavData variant;
    if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(catalogVariant), variant); rc != 0)
        return rc;
    katData catalog;
    if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(variant.kavkatkeyi), catalog, 0); rc != 0)
        return rc;
    return settings->SetCatalog(catalog.katktykeyi, variant.kavkatkeyi);
}

void DlgExportDoc::OnControlEvent(int32_t widgetId, int32_t event) {
    DlgSelectDoc::OnControlEvent(widgetId, event);
    if (widgetId == view_select_doc::kListId && event == kListDoubleClickEvent) {
        if (const int32_t rc = AddSelectedFilesTo(GetDocumentList()); rc != 0)
            IxErrorAlert(rc);
        UpdateOkButton(kCommandOk);
        return;
    }
    if (widgetId != view_select_doc::kTreeId || event != kSelectionChangedEvent)
        return;
    PalExportParams *settings = GetSettingsPage();
    // Outside translation the chosen documents may be of mixed catalogue types, so a tree
    // selection leaves them and the page alone.
    if (!settings || settings->GetSettings().mode != ExportSettings::kModeTranslation)
        return;
    // Documents are dropped only once the page has accepted the catalogue. The button is refreshed
    // in either case.
    int32_t rc = settings->SetCatalog(GetTreeCatalogType(), GetTreeCatalog());
    if (rc == 0)
        rc = KeepDocumentsOfCatalogType();
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateOkButton(kCommandOk);
}

// The page's values reach the members before the mode is tested, so the test sees the user's last
// choice; without a page the members stay as given. An error returns before the base's OnOk, which
// therefore runs only with a list that fits the mode.
void DlgExportDoc::OnOk() {
    if (PalExportParams *settings = GetSettingsPage()) {
        settings->CopyBoxSettings(m_boxSettings);
        m_settings.Assign(settings->GetSettings());
    }
    // A translation run holds the documents of the tree's catalogue type only.
    if (m_settings.mode == ExportSettings::kModeTranslation)
        if (const int32_t rc = KeepDocumentsOfCatalogType(); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    DlgSelectDoc::OnOk();
}

// Finds the positions to drop first and then removes them all in one call, so a failing read or
// add leaves the list unchanged. With catalogue types 2, 5, 2 in the list and 2 in the tree,
// others becomes {1} and only that document's keys are passed to RemoveDocuments.
int32_t DlgExportDoc::KeepDocumentsOfCatalogType() {
    PalSelectDocList *list = GetDocumentList();
    auto *app = dynamic_cast<IModuleApp *>(App());
    if (!list || !app)
        return ZTErr::ALLOCERR;
    std::vector<ExportChosenDocument> documents;
    const SelDocDataArr &entries = list->GetEntries();
    // No entry is skipped, so a position in this vector is also the position in entries; the loop
    // over others relies on that.
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        documents.push_back({entries.GetAt(i).dvfkeyi, entries.GetAt(i).kavkeyi});
    std::vector<size_t> others;
    if (const int32_t rc =
            ExportDocumentsOfOtherType(app->GetDataModelFactory(), documents, GetTreeCatalogType(), others))
        return rc;
    if (others.empty())
        return 0;
    // The three arrays are filled in step, one key each per document. Gathering them before the
    // removal keeps the positions in others valid while they are used.
    ZTKeyArr files, variants, paginations;
    for (size_t index : others) {
        const SelDocData &entry = entries.GetAt(static_cast<int32_t>(index));
        int32_t rc = files.Add(entry.dvfkeyi);
        if (rc == 0)
            rc = variants.Add(entry.kavkeyi);
        if (rc == 0)
            rc = paginations.Add(entry.pavkeyi);
        if (rc != 0)
            return rc;
    }
    return list->RemoveDocuments(files, variants, paginations);
}

void DlgExportDoc::GetExportSettings(ExportSettings &out) const {
    if (PalExportParams *settings = GetSettingsPage())
        out.Assign(settings->GetSettings());
    else
        out.Assign(m_settings);
}

bool DlgExportDoc::IsActionAllowed(int32_t command) {
    if (command != kCommandOk || GetSelectedCount() == 0)
        return false;
    // Read from the page, so a mode or folder just changed counts before OK stores it in
    // m_settings.
    ExportSettings settings;
    GetExportSettings(settings);
    // Translation passes without a look at the folder. Otherwise an empty path fails on its part
    // count, before the file system is asked.
    return settings.mode == ExportSettings::kModeTranslation ||
           (settings.folder.GetPartCount() > 0 && settings.folder.Exists());
}

int32_t DlgExportDoc::GetSelectedCount() {
    return CountChosen<PalSelectDocList>();
}

// Each row read supplies the key for the next: file to document variant to document, then
// catalogue variant to catalogue to type. The record is filled along the way, so after an error it
// holds only part of its keys and must not be used.
int32_t DlgExportDoc::FillDocParam(int32_t index, DocParam &param, int32_t command) {
    (void)command;
    const PalSelectDocList *documents = GetDocumentList();
    const SelDocData *item = documents ? documents->GetItemAtRow(index) : nullptr;
    auto *app = dynamic_cast<IModuleApp *>(App());
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!item || !factory)
        return ZTErr::ALLOCERR;
    param._nAction = kJobExport;
    param._nDvfKey = item->dvfkeyi;
    param._nContentKavKey = item->kavkeyi;
    param._nAquKavKey = item->kavkeyi;
    param._nPavKey = item->pavkeyi;
    dvfData file;
    if (const int32_t rc = ClientDvfMgr(factory).LoadByKey(dvfKeyObj(item->dvfkeyi), file, 0); rc != 0)
        return rc;
    // This catalogue variant comes from the file row and may differ from the chosen entry's, set
    // above as the content key. The catalogue and its type further down follow the chosen entry.
    param._nDvaKey = file.dvfdvakeyi;
    param._nKavKey = file.dvfkavkeyi;
    dvaData variant;
    if (const int32_t rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(file.dvfdvakeyi), variant); rc != 0)
        return rc;
    param._nDokKey = variant.dvadokkeyi;
    kavData catalogVariant;
    if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(item->kavkeyi), catalogVariant); rc != 0)
        return rc;
    param._nKatKey = catalogVariant.kavkatkeyi;
    katData catalog;
    if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(catalogVariant.kavkatkeyi), catalog, 0); rc != 0)
        return rc;
    param._nKtyKey = catalog.katktykeyi;
    return 0;
}
