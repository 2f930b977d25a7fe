/*
 * Creates automation jobs as aquData rows, by two routes. Proof, certified, component area, single
 * document and status jobs go through AddJob into pendingJobs and reach the queue when SubmitJobs
 * runs. Element jobs, shop exports, workflow jobs and the output jobs from the document chooser
 * are written straight to the queue through AutomatMgr. Most methods return 0 both for success and
 * for nothing to do, such as a cancelled dialog or a document without a database record; other
 * values are error codes. The numeric fields aqulf1i to aqulf6i change their meaning with the job
 * type, so each creator fills them in its own way.
 */
#include "modules/automationui/ModAutomatJobs.h"

#include "app/core/ModAutomatOldPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/DocParamArr.h"
#include "app/contracts/IModuleApp.h"
#include "ix/objects/IxUIDRef.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/aquData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxUtils.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "datamodel/staData.h"
#include "managers/proxies/ClientCertifiedDocMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/Document.h"
#include "managers/objects/StatusNumComparator.h"
#include "managers/proxies/DocumentMgr.h"
#include "datamodel/abpData.h"
#include "app/ui/DocDbContext.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModAutomatOld.h"
#include "modules/automation/AutoSettings.h"
#include "modules/automationui/DlgCertifiedDoc.h"
#include "modules/automationui/DlgElementJobs.h"
#include "modules/automationui/DlgPdfJobDoc.h"
#include "modules/automationui/DlgSelectShop.h"
#include "datamodel/shoData.h"
#include "modules/automationui/PalEditAutomatJobs.h"

#include <new>

namespace mod_automat_jobs {

// "Select e-proof job settings" and its list heading "Job settings".
constexpr int32_t kTextSelectProofSettings = (6 << 16) | 1949;
constexpr int32_t kTextJobSettings = (6 << 16) | 587;
// "Select PDF job settings", "Select Postscript job settings".
constexpr int32_t kTextSelectPdfSettings = (6 << 16) | 585;
constexpr int32_t kTextSelectPsSettings = (6 << 16) | 586;
// "Select QUZ document export job settings"; the customer edition whose status export has settings.
constexpr int32_t kTextSelectStatusSettings = (6 << 16) | 1761;
constexpr int32_t kStatusExportEdition = 15;
// Control (0x20) or Alt in its other code (0x04) held: the dialog of chosen documents instead of
// the front document. The host reports Alt as 0x40 and Control also as 0x08; each counts.
constexpr int16_t kDialogModifiers = 0x24 | 0x40 | 0x08;
// The proof formats' PDF bit.
constexpr int32_t kProofFormatPdf = 0x1;

// Two entries count as the same job when type, setting, flags and all six numeric fields agree.
// The temporary key and the text fields are not compared, so entries that differ only in user or
// comment are duplicates here.
bool SamePending(const aquData &a, const aquData &b) {
    return a.aqujobs == b.aqujobs && a.aqulf1i == b.aqulf1i && a.aqulf2i == b.aqulf2i && a.aqulf3i == b.aqulf3i &&
           a.aqulf4i == b.aqulf4i && a.aqulf5i == b.aqulf5i && a.aqulf6i == b.aqulf6i && a.aqujsekeyi == b.aqujsekeyi &&
           a.aquflgi == b.aquflgi;
}

// The pending types the save sends; the others wait for their own callers.
bool IsSubmitted(int16_t type) {
    // A type missing from this list can be added to pendingJobs, but SubmitJobs passes over it and
    // leaves it there.
    switch (type) {
    case 1:
    case 10:
    case 11:
    case 15:
    case 16:
    case 17:
    case 30:
    case 32:
        return true;
    default:
        return false;
    }
}

} // namespace mod_automat_jobs

using namespace mod_automat_jobs;

ModAutomatJobs::ModAutomatJobs() : ModVeskLayoutBase(kModuleId) {}

ModAutomatJobs::~ModAutomatJobs() = default;

// Null when there is no application. Callers take that as nothing to do and return 0 instead of an
// error.
DataModelFactory *ModAutomatJobs::Factory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

IModAutomatOld *ModAutomatJobs::Engine() {
    ModAutomatOldPtr engine;
    return engine ? engine.Get() : nullptr;
}

// Stays empty without a factory; jobs are then created with an empty user field.
ZTWString ModAutomatJobs::UserName() const {
    ZTWString user;
    if (DataModelFactory *factory = Factory())
        DataBaseMgr(factory).GetUserName(user);
    return user;
}

int32_t ModAutomatJobs::CreatePalettes() {
    IModuleApp *app = GetApp();
    // Also in automation mode: the operator keeps the queue from the automation's own menu.
    return app ? CreateEditAutomatJobsPalette(*app) : 0;
}

// Returns 0 when the palette does not exist or is of another class, so callers may refresh without
// checking whether it is there.
int32_t ModAutomatJobs::RefreshQueuePalette(int32_t reload) const {
    PalEditAutomatJobsPtr handle;
    auto *palette = dynamic_cast<PalEditAutomatJobs *>(handle.Get());
    return palette ? palette->Refresh(reload) : 0;
}

// Errors are shown here and not passed on: the return value is 0 in every case. The palette is
// refreshed only after the settings were read without an error.
int32_t ModAutomatJobs::ReadConfig() {
    int32_t rc = ReadCentralSettings();
    if (rc == 0)
        rc = RefreshQueuePalette(1);
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}

void ModAutomatJobs::Logout() {
    if (const int32_t rc = RefreshQueuePalette(0); rc != 0)
        IxErrorAlert(rc);
}

// Without a factory or the section, Installed and ForceJob keep the values they had; the defaults
// 1 and 0 apply to entries missing from an existing section.
int32_t ModAutomatJobs::ReadCentralSettings() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    if (!central)
        return 0;
    // Selects the part of the configuration that the two reads below refer to, so it has to come
    // first.
    central->SetSectionA("Automat", 0);
    central->GetBool("Installed", Installed, 1);
    central->GetBool("ForceJob", ForceJob, 0);
    return 0;
}

// Returns the names and keys of the settings for one job type. The list is emptied first, and an
// empty list with return code 0 can mean that there is no engine, that PDF generation is off or
// that no settings exist; callers treat these cases alike.
int32_t ModAutomatJobs::GetJobSettings(int16_t jobType, LBArray2 &settings) const {
    settings.Clear();
    IModAutomatOld *engine = Engine();
    DataModelFactory *factory = Factory();
    const AutoSettings *automatSettings = engine ? engine->GetJobSettings() : nullptr;
    if (!automatSettings || !factory)
        return 0;
    const AutoSettings &auto_ = *automatSettings;
    // Proofs as PDF need the PDF generation like the output types; other proofs never do.
    const bool needsPdf = jobType == kJobPdf || jobType == kJobPostScript || jobType == kJobCertified ||
                          (jobType == kJobProof && (auto_.CorrectionDocFormats & kProofFormatPdf) != 0);
    if (needsPdf && !auto_.PdfGenerationEnabled)
        return 0;
    return AutomatMgr(factory).GetJobSettingNamesOfType(jobType, settings);
}

// Stores a clone of the entry, so the caller's object may be temporary. An equal pending job makes
// this a successful no-op, which lets a creator run again for the same document without doubling
// its jobs.
int32_t ModAutomatJobs::AddJob(const aquData &entry) {
    for (int32_t i = 0; i < pendingJobs.GetCount(); ++i)
        if (SamePending(*static_cast<const aquData *>(pendingJobs.GetAt(i)), entry))
            return 0;
    auto *copy = entry.Clone();
    if (!copy)
        return ZTErr::ALLOCERR;
    // The temporary key only tells pending entries apart. SubmitJobs sends the row with key 0
    // instead.
    copy->aqukeyi = ++nextTempKey;
    return pendingJobs.AddOwned(copy);
}

// Sends the pending entries of the submitted types and removes each one as soon as it is queued.
// At the first error the loop ends, and the failed entry and those after it stay pending for the
// next call.
int32_t ModAutomatJobs::SubmitJobs() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    AutomatMgr jobs(factory);
    int32_t rc = 0;
    int32_t sent = 0;
    // The index advances only past entries that stay. With types 11, 2, 30 the first is sent and
    // deleted at index 0, type 2 then moves to 0 and is passed over, and 30 is sent from index 1,
    // leaving just type 2.
    for (int32_t i = 0; i < pendingJobs.GetCount();) {
        const auto *entry = static_cast<const aquData *>(pendingJobs.GetAt(i));
        if (!IsSubmitted(entry->aqujobs)) {
            ++i;
            continue;
        }
        // The key is cleared on a copy, so the pending entry keeps its own if the insert fails.
        aquData row;
        row = *entry;
        row.aqukeyi = 0;
        if (rc = jobs.AddJob(row, nullptr); rc != 0)
            break;
        // Sent: a second submit must not insert it again, whatever comes after it.
        pendingJobs.DeleteAt(i);
        ++sent;
    }
    // The palette is refreshed once at the end, and only if at least one job was queued and none
    // failed.
    if (sent > 0 && rc == 0)
        rc = RefreshQueuePalette(0);
    return rc;
}

// Separates two answers: the return value says whether the document has a file record to load, and
// rc says whether loading it failed. The contents of file count only when the result is 1 and rc
// is 0. A result of 1 also proves that a factory exists.
int32_t ModAutomatJobs::ReadDocumentFile(const IxUIDRef &document, dvfData &file, int32_t &rc) const {
    rc = 0;
    DokSlug slug;
    if (IxSlugUtils::GetSlugUnchecked(document, slug) != 1 || slug.dvfkey == 0)
        return 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    rc = ClientDvfMgr(factory).LoadByKey(dvfKeyObj(slug.dvfkey), file, 0);
    return 1;
}

// Finds the page variant in two steps: from the document if it is loaded, else from the project
// variant in the file record. A failed load gives 0 rather than an error, so the job is still
// created, with no page variant.
int32_t ModAutomatJobs::PageVariantOf(const dvfData &file) const {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    // The loaded document's own pagination: it was opened in it.
    if (const Document *document = DocumentMgr(factory).FindDocument(dvfKeyObj(file.dvfkeyi)))
        return document->GetPaginationKey().pavkeyi;
    kavData variant;
    if (file.dvfkavkeyi == 0 || ClientKavMgr(factory).LoadByKey(kavKeyObj(file.dvfkavkeyi), variant) != 0)
        return 0;
    return variant.kavpavkeyi;
}

// Queues one proof job per setting. Settings passed by the caller are used without asking; with a
// null pointer the user chooses, provided there are settings to offer.
int32_t ModAutomatJobs::CreateProofJobs(const IxUIDRef &document, int32_t dvaKey, const ZTKeyArr *jobSettings) {
    dvfData file;
    int32_t rc = 0;
    if (!ReadDocumentFile(document, file, rc) || rc != 0)
        return rc;
    ZTKeyArr keys;
    if (jobSettings) {
        if (rc = keys.CopyFrom(*jobSettings); rc != 0)
            return rc;
    } else {
        LBArray2 settings;
        if (rc = GetJobSettings(kJobProof, settings); rc != 0)
            return rc;
        if (settings.GetCount() > 0) {
            DlgSelect dialog(kTextSelectProofSettings);
            ZTKeyArr chosen;
            if (rc = dialog.Init(settings, &chosen, kTextJobSettings, 1, ZTWString()); rc != 0)
                return rc;
            // Cancelling does not stop the proof. It leaves keys empty, and the step after this
            // block then supplies the key 0.
            if (dialog.DoModal() == 0 && dialog.GetResult() == dialog.GetOkButtonId())
                if (rc = keys.CopyFrom(chosen); rc != 0)
                    return rc;
        }
    }
    // Key 0 stands for no setting. It ensures that the loop below runs at least once and creates
    // one plain proof job.
    if (keys.GetCount() == 0 && (rc = keys.Add(0)) != 0)
        return rc;
    const ZTWString user = UserName();
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        aquData entry;
        entry.aqujobs = kJobProof;
        entry.aqujsekeyi = keys.GetAt(i);
        // A document variant given by the caller takes precedence over the one in the file record.
        entry.aqulf1i = dvaKey ? dvaKey : file.dvfdvakeyi;
        entry.aqulf2i = file.dvfkavkeyi;
        entry.aqutf1c = user;
        if (rc = AddJob(entry); rc != 0)
            return rc;
    }
    return 0;
}

// Queues certification jobs for a document. With ask set, the dialog supplies the setting and the
// comment; otherwise the caller's settings are used with an empty comment, and without those no
// job is created.
int32_t ModAutomatJobs::CreateCertifiedDocJob(const IxUIDRef &document, int32_t ask, const ZTKeyArr *jobSettings) {
    dvfData file;
    int32_t rc = 0;
    if (!ReadDocumentFile(document, file, rc) || rc != 0)
        return rc;
    // Not tested for null, because ReadDocumentFile has already needed the same factory to return
    // 1.
    DataModelFactory *factory = Factory();
    DlgCertifiedDoc dialog;
    dialog.info.author = UserName();
    if (rc = DataBaseMgr(factory).GetServerDateTime(dialog.info.date); rc != 0)
        return rc;
    dvaData variant;
    if (rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(file.dvfdvakeyi), variant); rc != 0)
        return rc;
    int16_t last = 0;
    if (rc = ClientCertifiedDocMgr(factory).GetMaxCertificationNumber(dokKeyObj(variant.dvadokkeyi, file.dvfkavkeyi),
                                                                      dvaKeyObj(file.dvfdvakeyi), last);
        rc != 0)
        return rc;
    // The number shown is one above the highest existing one for this document in this project
    // variant: after 3 comes 4.
    dialog.info.version = last + 1;
    ZTKeyArr keys;
    ZTWString comment;
    if (ask) {
        if (rc = GetJobSettings(kJobCertified, dialog.settings); rc != 0)
            return rc;
        if (rc = dialog.DoModal(); rc != 0)
            return rc;
        // Unlike in CreateProofJobs, cancelling here creates no job at all.
        if (dialog.GetResult() != dialog.GetOkButtonId())
            return 0;
        comment = dialog.info.comment;
        if (dialog.info.setting != 0 && (rc = keys.Add(dialog.info.setting)) != 0)
            return rc;
    } else if (jobSettings) {
        if (rc = keys.CopyFrom(*jobSettings); rc != 0)
            return rc;
    } else {
        // Neither the user nor the caller decided.
        return 0;
    }
    // OK without a setting, or an empty list from the caller, still gives one job, with setting 0.
    if (keys.GetCount() == 0 && (rc = keys.Add(0)) != 0)
        return rc;
    const Document *held = GetDocDbContextByDokSlug(factory, document);
    const ZTWString user = UserName();
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        aquData entry;
        entry.aqujobs = kJobCertified;
        entry.aqujsekeyi = keys.GetAt(i);
        entry.aqulf1i = file.dvfdvakeyi;
        entry.aqulf2i = file.dvfkavkeyi;
        // The status comes from the open document; 0 is stored if the document is not held.
        entry.aqulf3i = held ? held->GetStatus() : 0;
        entry.aqutf1c = user;
        entry.aqutf3c = comment;
        if (rc = AddJob(entry); rc != 0)
            return rc;
    }
    return 0;
}

// This job type takes no setting; the document, project and page variants identify the work
// completely. An existing pending job for the same three is not added again.
int32_t ModAutomatJobs::CreateComponentAreaJob(const IxUIDRef &document) {
    dvfData file;
    int32_t rc = 0;
    if (!ReadDocumentFile(document, file, rc) || rc != 0)
        return rc;
    aquData entry;
    entry.aqujobs = kJobComponentAreas;
    entry.aqulf1i = file.dvfdvakeyi;
    entry.aqulf2i = file.dvfkavkeyi;
    entry.aqulf3i = PageVariantOf(file);
    entry.aqutf1c = UserName();
    return AddJob(entry);
}

// Queues one output job for the document. Setting 0 means no job here, whereas proofs and
// certifications are also queued without a setting.
int32_t ModAutomatJobs::CreateDocumentJob(const IxUIDRef &document, int32_t jobSetting, int16_t jobType) {
    if (jobSetting == 0)
        return 0;
    dvfData file;
    int32_t rc = 0;
    if (!ReadDocumentFile(document, file, rc) || rc != 0)
        return rc;
    aquData entry;
    entry.aqujobs = jobType;
    entry.aqujsekeyi = jobSetting;
    entry.aqulf1i = file.dvfdvakeyi;
    entry.aqulf2i = file.dvfkavkeyi;
    entry.aqulf3i = PageVariantOf(file);
    entry.aqutf1c = UserName();
    return AddJob(entry);
}

// Works from the keys in the document's slug and needs no file record. The job refers to the
// document itself through dokkey, not to one of its variants as the other creators do.
int32_t ModAutomatJobs::CreateStatusJob(const IxUIDRef &document) {
    DokSlug slug;
    DataModelFactory *factory = Factory();
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1 || slug.dokkey == 0)
        return 0;
    aquData entry;
    entry.aqujobs = kJobStatusExport;
    entry.aqulf1i = slug.dokkey;
    entry.aqulf2i = slug.kavkey;
    entry.aqutf1c = UserName();
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central) {
        // The status name is added only if the document is held. Without it the job is still
        // created, with both text fields empty.
        if (const Document *held = GetDocDbContextByDokSlug(factory, document)) {
            staData status;
            if (const int32_t rc = ClientStaMgr(factory).LoadByKey(held->GetStatusKey(), status); rc != 0)
                return rc;
            entry.aqutf2c = status.stabezc;
            entry.aqutf3c = status.stabezc;
        }
    }
    // In this edition the export needs a setting: none available means no job, a single one is
    // taken without asking, and several bring up the dialog.
    if (CentralConfig(factory).IsCustomer(kStatusExportEdition)) {
        LBArray2 settings;
        if (const int32_t rc = GetJobSettings(kJobStatusExport, settings); rc != 0)
            return rc;
        if (settings.GetCount() == 0)
            return 0;
        if (settings.GetCount() == 1) {
            // The setting of a status job is kept in aqulf3i, not in aqujsekeyi. SamePending
            // compares that field too, so jobs with different settings remain separate.
            entry.aqulf3i = settings.GetKeyAt(0);
        } else {
            DlgSelect dialog(kTextSelectStatusSettings);
            ZTKeyArr chosen;
            if (const int32_t rc = dialog.Init(settings, &chosen, kTextJobSettings, 1, ZTWString()); rc != 0)
                return rc;
            // Exactly one setting, or no entry.
            if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId() || chosen.GetCount() != 1)
                return 0;
            entry.aqulf3i = chosen.GetAt(0);
        }
    }
    return AddJob(entry);
}

// The dialog builds complete rows, and they go straight to the queue without passing through
// pendingJobs. The first failing insert ends the loop; rows inserted before it stay queued.
int32_t ModAutomatJobs::CreateElementJobs() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = Factory();
    if (!app || !factory)
        return 0;
    DlgElementJobs dialog(app);
    if (const int32_t rc = dialog.DoModal(); rc != 0)
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    AutomatMgr queue(factory);
    for (int32_t i = 0; i < dialog.jobs.GetCount(); ++i)
        if (const int32_t rc = queue.AddJob(*static_cast<const aquData *>(dialog.jobs.GetAt(i)), nullptr); rc != 0)
            return rc;
    return dialog.jobs.GetCount() > 0 ? RefreshQueuePalette(0) : 0;
}

int32_t ModAutomatJobs::CreateShopJobs() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = Factory();
    if (!app || !factory)
        return 0;
    DlgSelectShop dialog(app);
    if (const int32_t rc = dialog.DoModal(); rc != 0)
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    ZTObjArr shops;
    int32_t setting = 0;
    // This overload fetches the chosen shops and the setting; the one without arguments above
    // tells which button closed the dialog.
    if (const int32_t rc = dialog.GetResult(shops, setting); rc != 0)
        return rc;
    const ZTWString user = UserName();
    AutomatMgr jobs(factory);
    for (int32_t i = 0; i < shops.GetCount(); ++i) {
        const auto *shop = static_cast<const shoKeyObj *>(shops.GetAt(i));
        aquData entry;
        entry.aqujobs = kJobShopExport;
        entry.aqujsekeyi = setting;
        entry.aqulf1i = shop->shokeyi;
        // Holds the shop's variant key, which is 0 for a shop that is not limited to a variant.
        entry.aqulf2i = shop->shovarkeyi;
        entry.aqutf1c = user;
        if (const int32_t rc = jobs.AddJob(entry, nullptr); rc != 0)
            return rc;
    }
    return shops.GetCount() > 0 ? RefreshQueuePalette(0) : 0;
}

// Queues the jobs of the statuses a document has passed since it was opened. It compares the
// status at opening with the current one and walks the sorted workflow between them; without a
// loaded document, an opening status or a change there is nothing to do.
int32_t ModAutomatJobs::CreateWorkflowJobs(int32_t dvfKey, int32_t preview) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    Document *document = DocumentMgr(factory).FindDocument(dvfKeyObj(dvfKey));
    CatalogDocument *variant = document ? document->GetCatalogDocument() : nullptr;
    if (!variant)
        return 0;
    const int16_t opening = variant->GetLoadedStatus();
    const int16_t current = variant->GetStatus();
    if (opening == 0 || opening == current)
        return 0;
    ZTObjArr statuses;
    if (const int32_t rc = ClientStaMgr(factory).LoadByAbp(abpKeyObj(variant->GetWorkflowValue()), statuses); rc != 0)
        return rc;
    const StatusNumComparator byNumber;
    // The range below is made of positions in this list, so the statuses must be in number order
    // before the two positions are looked up.
    statuses.Sort(&byNumber);
    int32_t now = -1, from = -1;
    for (int32_t i = 0; i < statuses.GetCount(); ++i) {
        const int16_t key = static_cast<const staData *>(statuses.GetAt(i))->stakeys;
        if (key == current)
            now = i;
        if (key == opening)
            from = i;
    }
    // An opening status outside the workflow: every status before the current one.
    if (from < 0)
        from = 0;
    ZTKeyArr leftOut;
    // Without a preview, the preview job type goes on the list of types that AddJobsForStatus is
    // to leave out.
    if (!preview)
        if (const int32_t rc = leftOut.Add(kJobPreview); rc != 0)
            return rc;
    AutomatMgr jobs(factory);
    const dvaKeyObj documentVariant = document->GetDvaKey();
    const kavKeyObj projectVariant(variant->GetKavKeyValue());
    const pavKeyObj pageVariant = document->GetPaginationKey();
    // Runs from the status before the current one back to the opening one. With statuses 10, 20,
    // 30, 40, opening 10 and current 40, it handles 30, 20 and 10. A move back from 40 to 20 gives
    // positions 1 and 3, so the loop does not run, and neither does it if the current status is
    // not in the workflow.
    for (int32_t i = now - 1; now >= 0 && i >= from; --i) {
        const staKeyObj status(static_cast<const staData *>(statuses.GetAt(i))->stakeys);
        if (const int32_t rc = jobs.AddJobsForStatus(documentVariant, projectVariant, pageVariant, status, &leftOut);
            rc != 0)
            return rc;
    }
    return 0;
}

// Creates PDF or PostScript jobs for the front document, or passes on to the document chooser.
// Jobs for the front document become pending entries through CreateDocumentJob, while the
// chooser's jobs are queued at once.
int32_t ModAutomatJobs::CreateOutputJobs(int16_t jobType) {
    LBArray2 settings;
    if (const int32_t rc = GetJobSettings(jobType, settings); rc != 0)
        return rc;
    IModuleApp *app = GetApp();
    IxUIDRef front;
    ZTDiscard(IxDocUtils::GetFrontDocument(front), "without a front document its handle stays empty");
    dvfData file;
    int32_t rc = 0;
    // Without a database document or settings, or with the modifier keys held, the dialog of
    // chosen documents is the way.
    const int32_t onDocument = ReadDocumentFile(front, file, rc);
    if (rc != 0)
        return rc;
    if (settings.GetCount() == 0 || !onDocument || (IxUtils::GetModifierKeys() & kDialogModifiers) != 0)
        return CreateOutputJobsInDialog(jobType);
    const char *key = jobType == kJobPdf ? "JobSettingsPDF" : "JobSettingsPS";
    ConfigW *ini = app ? app->GetConfig() : nullptr;
    ZTKeyArr chosen;
    // The settings chosen last time are read back as a key list and preselected. PDF and
    // PostScript remember their choices under separate names.
    if (ini) {
        ZTString last;
        ini->m_section = "ModAutomatJobs";
        ini->GetString(key, last, "");
        if (rc = ParseKeyList(ZTStringToWide(last, 0), chosen); rc != 0)
            return rc;
    }
    DlgSelect dialog(jobType == kJobPdf ? kTextSelectPdfSettings : kTextSelectPsSettings);
    if (rc = dialog.Init(settings, &chosen, kTextJobSettings, 1, ZTWString()); rc != 0)
        return rc;
    if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId() || chosen.GetCount() == 0)
        return 0;
    // The choice is stored only after OK with at least one setting, so cancelling keeps the
    // previous one.
    if (ini) {
        ini->m_section = "ModAutomatJobs";
        ZTDiscard(ini->SetString(key, ZTWideToString(KeyListText(chosen), 0).GetText()),
                  "the choice is queued all the same");
    }
    for (int32_t i = 0; i < chosen.GetCount(); ++i)
        if (rc = CreateDocumentJob(front, chosen.GetAt(i), jobType); rc != 0)
            return rc;
    return 0;
}

// Runs the document chooser and queues the result. The mode passed in selects which job settings
// its settings page lists, 0 for PDF and 1 for PostScript.
int32_t ModAutomatJobs::CreateOutputJobsInDialog(int16_t jobType) {
    IModuleApp *app = GetApp();
    if (!app)
        return 0;
    DlgPdfJobDoc dialog(app, jobType == kJobPdf ? DlgPdfJobDoc::kTitlePdf : DlgPdfJobDoc::kTitlePostScript);
    PdfJobParams params;
    params.mode = jobType == kJobPdf ? 0 : 1;
    dialog.SetParams(params);
    if (const int32_t rc = dialog.DoModal(); rc != 0)
        return rc;
    if (!dialog.IsConfirmed())
        return 0;
    dialog.GetParams(params);
    if (params.jobSetting == 0)
        return 0;
    DocParamArr documents;
    int32_t rc = dialog.GetResults(documents);
    if (rc == 0)
        rc = InsertOutputJobs(jobType, params.jobSetting, params.intoOnePdf, documents);
    // The records in the array belong to this method. They are deleted on every path from here,
    // including after an error in GetResults or InsertOutputJobs.
    for (int32_t i = 0; i < documents.GetCount(); ++i)
        delete documents.At(i);
    return rc;
}

// Reads keys from a comma-separated text and drops zeros and repeats: "12,0,12,7" gives 12 and 7.
// Characters other than digits and commas are ignored without ending a number, so "1 2" is read as
// 12.
int32_t ModAutomatJobs::ParseKeyList(const ZTWString &text, ZTKeyArr &keys) {
    keys.FreeBlock();
    int64_t value = 0;
    bool digits = false;
    // Runs one step past the end, where a comma is assumed, so that the last number is stored by
    // the same branch as the others.
    for (int32_t i = 0; i <= text.GetLength(); ++i) {
        const char16_t c = i < text.GetLength() ? text.GetAt(i) : u',';
        if (c >= u'0' && c <= u'9') {
            value = value * 10 + (c - u'0');
            // A number above 0x7FFFFFFF is dropped, not cut off: "2147483648,5" gives only 5.
            // Holding value at the limit keeps further digits above it and stops the 64-bit value
            // from overflowing.
            digits = value <= 0x7FFFFFFF;
            if (!digits)
                value = 0x7FFFFFFF;
        } else if (c == u',') {
            if (digits && value != 0 && keys.Find(static_cast<int32_t>(value)) < 0)
                if (const int32_t rc = keys.Add(static_cast<int32_t>(value)); rc != 0)
                    return rc;
            value = 0;
            digits = false;
        }
    }
    return 0;
}

// Writes the form that ParseKeyList reads: keys 12 and 7 become "12,7", and no keys give an empty
// text.
ZTWString ModAutomatJobs::KeyListText(const ZTKeyArr &keys) {
    ZTWString text;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        ZTWString one;
        one.Format(i == 0 ? u"%ld" : u",%ld", static_cast<long>(keys.GetAt(i)));
        text += one;
    }
    return text;
}

// Inserts the job that collects the single PDFs and returns its key and the name of its command
// file. Both outputs are cleared first and set only after the last step succeeded, so after an
// error they stay empty and 0.
int32_t ModAutomatJobs::CreateIntoOnePdfJob(int32_t jobSetting, const DocParamArr &documents, ZTWString &commandFile,
                                            int32_t &key) {
    commandFile = ZTWString();
    key = 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    aquData entry;
    entry.aqujobs = kJobIntoOnePdf;
    entry.aqujsekeyi = jobSetting;
    entry.aqulf4i = documents.GetCount();
    for (int32_t i = 0; i < documents.GetCount(); ++i) {
        const DocParam &doc = *documents.At(i);
        // Common: the value all documents share, else 0.
        const auto common = [i](int32_t &into, int32_t value) { into = i == 0 || into == value ? value : 0; };
        common(entry.aqulf1i, doc._nKatKey);
        common(entry.aqulf2i, doc._nKavKey);
        common(entry.aqulf3i, doc._nSaiKey);
        // The page range covers all documents: pages 3 to 6 and 9 to 12 give 3 and 12. The first
        // document sets both ends, so the initial field values play no part.
        if (i == 0 || doc._nFirstPage < entry.aqulf5i)
            entry.aqulf5i = doc._nFirstPage;
        if (i == 0 || doc._nLastPage > entry.aqulf6i)
            entry.aqulf6i = doc._nLastPage;
    }
    aquKeyObj inserted;
    // The file name contains the key, which is known only after the insert. The row is therefore
    // inserted, loaded again and updated with the name; key 42 gives IntoOnePDF_Cmd_42.txt.
    if (const int32_t rc = AutomatMgr(factory).AddJob(entry, &inserted); rc != 0)
        return rc;
    ClientAquMgr queue(factory);
    aquData row;
    if (const int32_t rc = queue.LoadByKey(inserted, row); rc != 0)
        return rc;
    ZTWString name;
    name.Format(u"IntoOnePDF_Cmd_%ld.txt", static_cast<long>(inserted.aqukeyi));
    row.aqutf2c = name;
    if (const int32_t rc = queue.Update(0, row); rc != 0)
        return rc;
    commandFile = name;
    key = inserted.aqukeyi;
    return 0;
}

// Queues one output job per document, all with the same setting. Without a factory, a setting or
// documents it does nothing and returns 0.
int32_t ModAutomatJobs::InsertOutputJobs(int16_t jobType, int32_t jobSetting, int32_t intoOnePdf,
                                         const DocParamArr &documents) {
    DataModelFactory *factory = Factory();
    if (!factory || jobSetting == 0 || documents.GetCount() == 0)
        return 0;
    ZTWString commandFile;
    int32_t collectKey = 0;
    // The collecting job has to come first, because every document row below stores its key and
    // command file. If it fails, no document job is inserted.
    if (intoOnePdf)
        if (const int32_t rc = CreateIntoOnePdfJob(jobSetting, documents, commandFile, collectKey); rc != 0)
            return rc;
    const ZTWString user = UserName();
    AutomatMgr jobs(factory);
    for (int32_t i = 0; i < documents.GetCount(); ++i) {
        const DocParam &doc = *documents.At(i);
        aquData entry;
        entry.aqujobs = jobType;
        entry.aqujsekeyi = jobSetting;
        entry.aqulf1i = doc._nDvaKey;
        // The variant that supplies the content takes precedence; if its key is 0, the document's
        // own project variant is used.
        entry.aqulf2i = doc._nContentKavKey ? doc._nContentKavKey : doc._nKavKey;
        entry.aqulf3i = doc._nSaiKey;
        entry.aqutf1c = user;
        if (intoOnePdf) {
            // In a document job this field holds the key of the collecting job, whereas in the
            // collecting job itself it holds the number of documents.
            entry.aqulf4i = collectKey;
            entry.aqutf2c = commandFile;
            entry.aquflgi |= kFlagCollected;
        }
        if (const int32_t rc = jobs.AddJob(entry, nullptr); rc != 0)
            return rc;
    }
    return RefreshQueuePalette(0);
}

// Returns null if the allocation fails, since the nothrow form of new does not throw bad_alloc.
// The caller receives the object as a plain pointer.
ModVeskLayoutBase *MakeModAutomatJobs() {
    return new (std::nothrow) ModAutomatJobs;
}
