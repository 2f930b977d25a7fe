/*
 * Runs the dialog in which documents and export settings are chosen, and turns each chosen
 * document into a job record. CreateControls copies the stored settings into the settings page and
 * wires the page's callbacks to the dialog. While the page exists it holds the current values,
 * which the OK check reads; OnOk copies them back into the members. FillDocParam then follows the
 * keys of a list row through four database reads.
 */
#include "modules/fields/export/DlgExportDoc.h"

#include "app/modules/PalSelectDocList.h"
#include "app/modules/SelDocData.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/export/PalExportParams.h"

DlgExportDoc::DlgExportDoc(VeskLayoutApp *app, int32_t titleTextId) : DlgSelectDoc(app, kModeExport, titleTextId) {}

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
    // Without both pages nothing is wired; GetExportSettings then answers from the stored
    // settings.
    if (!CreatePages(documents, settings))
        return;
    documents->SetBatchMode(1);
    settings->GetSettings().Assign(m_settings);
    settings->SetFolders(m_settings.folder, m_settings.folder);
    settings->GetBoxSettings() = m_boxSettings;
    // The OK button depends on the mode and folder of this page, so each reported change has to
    // test it again. Both callbacks capture this and may be called only while the dialog lives.
    settings->SetChangeHandler([this] { UpdateOkButton(kCommandOk); });
    auto *app = dynamic_cast<VeskLayoutAppImpl *>(App());
    settings->SetDataModelFactory(app ? app->GetDataModelFactory() : nullptr);
    settings->SetTreeReader([this](int32_t &catalogType, int32_t &catalog) {
        catalogType = GetTreeCatalogType();
        catalog = GetTreeCatalog();
    });
    ShowPages(*documents, *settings);
}

// The page's values are saved before the base class handles OK, so that they are in the members
// whatever becomes of the pages afterwards.
void DlgExportDoc::OnOk() {
    if (PalExportParams *settings = GetSettingsPage()) {
        settings->CopyBoxSettings(m_boxSettings);
        m_settings.Assign(settings->GetSettings());
    }
    DlgSelectDoc::OnOk();
}

void DlgExportDoc::GetExportSettings(ExportSettings &out) const {
    if (PalExportParams *settings = GetSettingsPage())
        out.Assign(settings->GetSettings());
    else
        out.Assign(m_settings);
}

// Commands other than OK are refused here. The settings are read anew on each call, so the answer
// follows what the page shows; translation mode passes without any folder test.
bool DlgExportDoc::IsActionAllowed(int32_t command) {
    if (command != kCommandOk || GetSelectedCount() == 0)
        return false;
    ExportSettings settings;
    GetExportSettings(settings);
    return settings.mode == ExportSettings::kModeTranslation ||
           (settings.folder.GetPartCount() > 0 && settings.folder.Exists());
}

int32_t DlgExportDoc::GetSelectedCount() {
    return CountChosen<PalSelectDocList>();
}

// Keys come from two starting points: the row's dvfkeyi leads to the dvf row, then the dva row and
// its document key; the row's kavkeyi leads to the kav row, then the kat row and its type key. A
// failing read returns at once and leaves param filled up to that point, so callers must not use
// it after a nonzero code.
int32_t DlgExportDoc::FillDocParam(int32_t index, DocParam &param, int32_t command) {
    (void)command;
    const PalSelectDocList *documents = GetDocumentList();
    const SelDocData *item = documents ? documents->GetItemAtRow(index) : nullptr;
    auto *app = dynamic_cast<VeskLayoutAppImpl *>(App());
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
    param._nDvaKey = file.dvfdvakeyi;
    // This key comes from the file's row, while the content key above and the catalogue lookup
    // below use the list row's kavkeyi; the two need not be equal.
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
