/*
 * Runs the user's side of the jobs: it makes the two job list palettes, logs them in and out,
 * opens what is attached to a job and leads through the recipients and new job dialogs.
 * ReadConfiguration stores the edition, the accept question and the refresh interval in members
 * that later steps consult, and it can log in a palette only after CreatePalettes has made it.
 * OpenSingleAttachment goes on to OpenJobDocument or OpenJobImages, and both can end in
 * AskAcceptJob, which hands the changed jobs back through the caller's array.
 */
#include "modules/jobs/ModJobUI.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModJob.h"
#include "app/contracts/IModPictUI.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/ModJobPtr.h"
#include "app/contracts/IModPict.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aufData.h"
#include "datamodel/bldData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/pavData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Job.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientJobMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientPavMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/jobs/DlgJob.h"
#include "modules/jobs/DlgJobReceiver.h"
#include "modules/jobs/ModJobReceivers.h"
#include "modules/jobs/PalJobList.h"
#include "modules/jobs/PalJobListDunka.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <new>

namespace mod_job_ui {

constexpr int16_t kQuestion = 0;
constexpr int16_t kWarning = 3;

} // namespace mod_job_ui

using namespace mod_job_ui;

ModJobUI::ModJobUI() : ModVeskLayoutBase(kModuleId) {}

ModJobUI::~ModJobUI() = default;

DataModelFactory *ModJobUI::Factory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModJobUI::Init() {
    // Outside automation mode only; the managers own the receivers once made.
    return CreateListedReceivers();
}

int32_t ModJobUI::CreatePalettes() {
    IModuleApp *app = GetApp();
    // Automation mode gets no palettes, and a repeated call leaves the existing ones alone. Code
    // that uses a palette must therefore cope with null.
    if (!app || app->GetAutomationMode() || m_palette)
        return 0;
    m_palette = new (std::nothrow) PalJobList(*app, this);
    if (!m_palette)
        return ZTErr::ALLOCERR;
    // A palette without an implementation object is owned by this module through m_ownPalette.
    // Otherwise m_palette is a plain pointer, and GetPalette relies on this difference.
    if (!m_palette->GetImpl())
        m_ownPalette.reset(m_palette);
    // Both lists always exist; the edition decides which one is logged in and shown.
    m_dunkaPalette = new (std::nothrow) PalJobListDunka(*app);
    if (!m_dunkaPalette)
        return ZTErr::ALLOCERR;
    if (!m_dunkaPalette->GetImpl())
        m_ownDunkaPalette.reset(m_dunkaPalette);
    return 0;
}

PalJobListDunka *ModJobUI::GetDunkaPalette() const {
    if (!m_dunkaPalette || m_ownDunkaPalette)
        return m_dunkaPalette;
    return IxWindowManager::Lists(m_dunkaPalette) ? m_dunkaPalette : nullptr;
}

// An owned palette is returned directly. One that is not owned is returned only while the window
// manager still lists it, so callers should ask anew each time instead of keeping the pointer.
PalJobList *ModJobUI::GetPalette() const {
    if (!m_palette || m_ownPalette)
        return m_palette;
    return IxWindowManager::Lists(m_palette) ? m_palette : nullptr;
}

void ModJobUI::ReadInterval() {
    ModConfigPtr config;
    const ConfigData *data = config ? config->GetConfigData() : nullptr;
    // Without configuration data the interval read before stays in force.
    if (!data)
        return;
    const int16_t value = data->JobAutoRefresh;
    // Short intervals are raised to 60: 15 becomes 60, while 90 stays 90. Zero and negative values
    // pass unchanged, and the idle receiver takes them as no automatic reload.
    m_interval = value >= 1 && value <= 59 ? 60 : value;
}

int32_t ModJobUI::ReadConfiguration() {
    DataModelFactory *factory = Factory();
    // Without a factory the edition and the accept question keep their former values, and the
    // steps below still run with them.
    if (factory) {
        CentralConfig central(factory);
        m_dunka = central.IsCustomer(kDunkaEdition) ? 1 : 0;
        m_askAccept = central.GetAskAcceptJob() ? 1 : 0;
    }
    ReadInterval();
    // The edition must be read before this point, since m_dunka decides which of the two palettes
    // is logged in.
    if (PalJobList *palette = GetPalette(); palette && !m_dunka)
        palette->SetLoggedIn(1);
    if (PalJobListDunka *palette = GetDunkaPalette(); palette && m_dunka)
        palette->SetLoggedIn(1);
    return 0;
}

void ModJobUI::Logout() {
    // Both palettes are logged out whatever the edition, so this does not depend on m_dunka.
    if (PalJobList *palette = GetPalette())
        palette->SetLoggedIn(0);
    if (PalJobListDunka *palette = GetDunkaPalette())
        palette->SetLoggedIn(0);
}

// Opens the attachment of a job that has exactly one, and tells by its result whether it took the
// job on. Errors are shown here and not returned; a return of 0 without an alert means there was
// no single, unambiguous attachment.
int32_t ModJobUI::OpenSingleAttachment(const aufKeyObj &key, ZTObjArr &changed) {
    DataModelFactory *factory = Factory();
    ClientJobMgr jobs(factory);
    int32_t opened = 0;
    int32_t rc = 0;
    Job *job = jobs.GetJob(key);
    if (!job) {
        rc = kInvalidJobKey;
    } else if (JobAttachments *attachments = jobs.GetJobAttachments(key)) {
        ZTObjArr documents, assets;
        rc = attachments->GetDocumentKeys(documents);
        if (rc == 0)
            rc = attachments->GetImageKeys(assets);
        // Documents and images count together: one document and no image goes on, one of each
        // makes 2 and opens nothing.
        if (rc == 0 && documents.GetCount() + assets.GetCount() == 1) {
            if (documents.GetCount() == 1) {
                const auto &document = *static_cast<const dokKeyObj *>(documents.GetAt(0));
                ZTObjArr files, paginations;
                rc = ClientDvfMgr(factory).LoadByDocuments(documents, 1, files);
                if (rc == 0)
                    rc = ClientPavMgr(factory).LoadKeysByDok(document, paginations);
                // The document is opened only if there is no choice to make: with two files or two
                // paginations, opened stays 0 and the decision is left to the caller.
                if (rc == 0 && files.GetCount() == 1 && paginations.GetCount() == 1) {
                    const auto &file = *static_cast<const dvfData *>(files.GetAt(0));
                    DocParam params;
                    params._nDokKey = document.dokkeyi;
                    params._nKavKey = file.dvfkavkeyi;
                    params._nDvaKey = file.dvfdvakeyi;
                    params._nDvfKey = file.dvfkeyi;
                    params._nPavKey = static_cast<const pavKeyObj *>(paginations.GetAt(0))->pavkeyi;
                    // Set before the attempt, so an opening that fails still counts as taken on;
                    // its error is shown below.
                    opened = 1;
                    rc = OpenJobDocument(*job, params, changed);
                }
            } else {
                opened = 1;
                rc = OpenJobImages(*job, assets, changed);
            }
        }
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return opened;
}

// Completes params from the database, tests the lock and only then opens the document. The caller
// must supply the document, variant and _nDvaKey keys; the catalogue keys and _nDvfKey are
// overwritten here.
int32_t ModJobUI::OpenJobDocument(const Job &job, DocParam &params, ZTObjArr &changed) {
    DataModelFactory *factory = Factory();
    dvfData file;
    if (const int32_t rc = ClientDvfMgr(factory).LoadOne(params._nDvaKey, params._nKavKey, file))
        return rc;
    dokData document;
    // The document leads to its catalogue, and the catalogue supplies the remaining keys, so the
    // three reads depend on this order.
    if (const int32_t rc = ClientDokMgr(factory).LoadByKey(dokKeyObj(params._nDokKey, params._nKavKey), document, 0))
        return rc;
    katData catalog;
    if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(document.dokkatkeyi), catalog, 0))
        return rc;
    params._nKatKey = catalog.katkeyi;
    params._nKtyKey = catalog.katktykeyi;
    // A pagination chosen by the caller wins; only a key of 0 or less is replaced by the
    // catalogue's own.
    if (params._nPavKey <= 0)
        params._nPavKey = catalog.katpavkeyi;
    params._nDvfKey = file.dvfkeyi;
    ModDokuPtr documents;
    if (!documents)
        return 0;
    int32_t noLock = 0, loaded = 0;
    // Has to come before OpenDocument, because noLock decides whether the document is opened at
    // all.
    if (const int32_t rc = documents->LockDocumentVariant(dvfKeyObj(file.dvfkeyi), noLock, loaded, 0))
        return rc;
    ModDokuUIPtr ui;
    // A file that must stay read-only is not opened here: the lock test has told the user.
    if (noLock == 1 || !ui)
        return 0;
    params._nAction = kOpenMode;
    params._nSilentOpen = 0;
    params._nLockVariant = DocumentRightsMgr(factory).MayEditDocumentFile(dvfKeyObj(file.dvfkeyi)) ? 1 : 0;
    if (const int32_t rc = ui->OpenDocument(params))
        return rc;
    ui->AddRecentDocument(params);
    // Reached only after a successful opening, so nobody is asked to accept a job whose document
    // did not open. The question also needs the central setting and a job with aufstas 1.
    if (m_askAccept && job.GetData().aufstas == 1)
        return AskAcceptJob(job.GetKey(), changed);
    return 0;
}

int32_t ModJobUI::OpenJobImages(const Job &job, const ZTObjArr &assets, ZTObjArr &changed) {
    if (assets.GetCount() == 0)
        return 0;
    ZTKeyArr keys;
    // The casts are unchecked: assets must hold bldKeyObj only. The bare keys are collected
    // because the filter and the light table both work on a ZTKeyArr.
    for (int32_t i = 0; i < assets.GetCount(); ++i)
        if (const int32_t rc = keys.Add(static_cast<const bldKeyObj *>(assets.GetAt(i))->bldkeyi))
            return rc;
    ModPictUIPtr pictures;
    // The user sees only the assets her image rights let her see; the Dunka connector shows
    // what it is given.
    if (!m_dunka && pictures) {
        ModPictPtr images;
        if (auto *connector = images ? dynamic_cast<ZentPictCon2 *>(images->GetPictCon()) : nullptr) {
            ZTKeyArr visible;
            if (const int32_t rc = connector->FilterVisiblePictures(keys, visible, keys.GetCount(), nullptr))
                return rc;
            // Only a completely hidden selection brings the message: of five assets with three
            // visible, those three are shown without a word. With none visible the method ends
            // here, so the accept question is not asked either.
            if (visible.GetCount() == 0) {
                ZTDiscard(IxModalAlert(GetTextById(kAssetsHidden), IxAlertOk, kWarning, IxAlertOk),
                          "the message has only OK");
                return 0;
            }
            if (const int32_t rc = keys.AssignKeys(visible))
                return rc;
        }
    }
    if (pictures)
        if (const int32_t rc = pictures->ShowAssetsOnLightTable(keys, 1))
            return rc;
    if (m_askAccept && job.GetData().aufstas == 1)
        return AskAcceptJob(job.GetKey(), changed);
    return 0;
}

void ModJobUI::SetLanguageContext(const LanguageContext &language) {
    if (m_palette)
        m_palette->SetLanguageContext(language);
}

// Offers the job to the logged-in user and accepts it on Yes. A user who is not found among the
// recipients is not asked, and this counts as success.
int32_t ModJobUI::AskAcceptJob(const aufKeyObj &key, ZTObjArr &changed) {
    // Emptied first, so that after each early return the caller finds no changed jobs.
    changed.Reset(0);
    DataModelFactory *factory = Factory();
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    ClientJobMgr jobs(factory);
    JobRecipients *recipients = jobs.GetJobRecipients(key);
    if (!recipients)
        return 0;
    // FindUser needs a place for the position, but only its yes or no is used here.
    int32_t index = -1;
    if (!recipients->FindUser(user, index))
        return 0;
    // Yes is the default here, as the list's set-to-done questions have it.
    if (IxModalAlert(GetTextById(kAskAccept), IxAlertYes | IxAlertNo, kQuestion, IxAlertYes) != IxAlertYes)
        return 0;
    return jobs.AcceptJob(key, user, changed);
}

// The lists passed in are both the preselection and the result. A return of 0 with chosen 0 means
// the dialog was cancelled and the lists are untouched; chosen becomes 1 only after both have been
// replaced.
int32_t ModJobUI::ChooseRecipients(LBArray2 &users, LBArray2 &groups, int32_t &chosen) {
    chosen = 0;
    DlgJobReceiver dialog(GetApp());
    dialog.SetRecipients(users, groups);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    // Read into separate lists first, so a failure while reading cannot touch the caller's.
    LBArray2 newUsers, newGroups;
    if (const int32_t rc = dialog.GetRecipients(newUsers, newGroups))
        return rc;
    // Both lists or neither: a half-taken choice would assign other people than were chosen.
    LBArray2 oldUsers;
    // The old users must be saved before the next copy overwrites them, because the copy of the
    // groups can still fail after it.
    if (const int32_t rc = oldUsers.CopyFrom(users))
        return rc;
    if (const int32_t rc = users.CopyFrom(newUsers))
        return rc;
    if (const int32_t rc = groups.CopyFrom(newGroups)) {
        ZTDiscard(users.CopyFrom(oldUsers), "the lists it copied back were just read");
        return rc;
    }
    chosen = 1;
    return 0;
}

int32_t ModJobUI::CreateJobForImages(ZTObjArr assets) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = Factory();
    // Declared before the dialog that is given it, and so destroyed after it.
    Job empty(factory, aufKeyObj());
    DlgJob dialog(app);
    dialog.SetJob(app, empty, kModeNew);
    // The array was taken by value and can be moved into the dialog; it must not be read after
    // this line.
    dialog.SetAttachedAssets(std::move(assets));
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // Leaving the dialog by another way than OK is no error: the result is 0 and no job is
    // created.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    Job job(factory, aufKeyObj());
    JobRecipients recipients;
    JobAttachments attachments;
    if (const int32_t rc = dialog.GetJob(job, recipients, attachments))
        return rc;
    ModJobPtr module;
    // Notify is 0, so the jobs module posts no message for the new job and a shown list does not
    // reload because of it.
    return module ? module->CreateJob(job, recipients, attachments, 0) : 0;
}

ModVeskLayoutBase *MakeModJobUI() {
    return new (std::nothrow) ModJobUI();
}
