// The lock test and the open of a database document's variant file.
#include "modules/documents/ModDoku.h"

#include <string>

#include "app/contracts/BatchProp.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ConfirmDocumentConversion.h"
#include "app/core/ModBatchPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModExportPtr.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModVgbPtr.h"
#include "app/contracts/IModVgb.h"
#include "app/core/SlugMarkInventory.h"
#include "app/core/StoredFileVersion.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/aquData.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/documents/DokuResults.h"
#include "platform/sys/FileSystem.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/VeskVfsHttpAccess.h"

using namespace doku;

namespace mod_doku_open {

// The text page of the progress texts and of the texts bound for the INI.
constexpr int32_t kTextCodePage = 1000;
// The open's progress texts; step n shows text n - 1 at n * 100 / 6 percent.
constexpr int32_t kProgressTexts[] = {0x50109, 0x5010D, 0x5010A, 0x60017, 0x5010F};
constexpr int32_t kProgressSteps = 6;
// The longest explanation an error keeps.
constexpr int32_t kMaxDetail = 1000;

// The document of a variant file: the variant's document under the file's catalogue variant.
int32_t DocumentOfFile(DataModelFactory *factory, const dvfKeyObj &file, dokKeyObj &document, dvfData *fileRow) {
    dvfData row;
    int32_t rc = ClientDvfMgr(factory).LoadByKey(file, row, 0);
    dvaData variant;
    if (rc == 0)
        rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(row.dvfdvakeyi), variant);
    if (rc == 0) {
        document = dokKeyObj(variant.dvadokkeyi, row.dvfkavkeyi);
        if (fileRow)
            *fileRow = row;
    }
    return rc;
}

// A save stopped before its file reached the file server leaves the new version's local copy
// beside the stored one, the row still naming the stored version: it is stored now, before the
// lock kept for it goes. stored says whether there was one; a failed store keeps the lock.
int32_t StoreWaitingLocalCopy(DataModelFactory *factory, const dvfKeyObj &file, int16_t &stored) {
    stored = 0;
    dvfData row;
    dokKeyObj document;
    int32_t rc = DocumentOfFile(factory, file, document, &row);
    if (rc != 0)
        return rc;
    const int16_t next = static_cast<int16_t>(row.dvfvnrs + 1);
    DocumentFileMgr files(factory);
    const ZTWPath waiting = files.GetPath(file.dvfkeyi, 0, next, document.dokkeyi, row.dvfkavkeyi);
    if (waiting.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).IsEmpty() || !waiting.Exists())
        return 0;
    if (!DocumentRightsMgr(factory).MaySaveDvaDocToServer(file))
        return 0;
    rc = files.Put(file.dvfkeyi, 0, waiting, next, 1, 1, 0, document.dokkeyi, row.dvfkavkeyi);
    if (rc == 0)
        rc = WriteStoredFileVersion(factory, file, next);
    if (rc == 0)
        stored = next;
    return rc;
}

// Shows the open's next step while the application has a progress notifier.
class OpenProgress {
public:
    OpenProgress(IModuleApp *app) : m_app(app), m_notifier(app ? app->GetProgressNotifier() : nullptr) {}
    void Begin() {
        if (m_notifier)
            m_notifier->Begin(1);
    }
    void End() {
        if (m_notifier)
            m_notifier->End();
    }
    // Step 1 to 5.
    void Show(int32_t step) {
        if (!m_notifier || step < 1 || step > 5)
            return;
        ZTWString text;
        ZTDiscard(m_app->GetText(kProgressTexts[step - 1], text), "a missing text shows an empty line");
        ZTDiscard(m_notifier->Update(ZTWideToString(text, kTextCodePage).GetText(),
                                     static_cast<int16_t>(step * 100 / kProgressSteps)),
                  "the open cannot be cancelled");
    }
    ZTNotify *Get() const { return m_notifier; }

private:
    IModuleApp *m_app;
    ZTNotify *m_notifier;
};

// Every automaton logs in as the one automation user, so a lock in that name is not by itself
// this automaton's leftover of a crash: it is another live automaton's while that one holds a
// waiting job of the file's document variant (the automation marks a dead one's jobs crashed
// before it reads the queue). `worker` then names it and `job` its job; an error of the reads is
// returned.
int32_t HeldByOtherAutomaton(DataModelFactory *factory, const dvfKeyObj &file, const ZTWString &self, ZTWString &worker,
                             int32_t &job) {
    worker = ZTWString();
    job = 0;
    dvfData row;
    int32_t rc = ClientDvfMgr(factory).LoadByKey(file, row, 0);
    if (rc != 0)
        return rc;
    ZTObjArr rows;
    rc = ClientAquMgr(factory).LoadHeldByOthers(row.dvfdvakeyi, self, rows);
    if (const auto *first = rc == 0 && rows.GetCount() > 0 ? dynamic_cast<const aquData *>(rows.GetAt(0)) : nullptr) {
        worker = first->aquwrkc;
        job = first->aqukeyi;
    }
    return rc;
}

// The refusal of a locked file names the file, its document and who holds it: an unattended
// job's row is all a print shop reads of it.
void NameLockHolder(const dvfKeyObj &file, const ZTWString &holder, const ZTWString &automaton, int32_t job) {
    std::string text = "(variant file " + std::to_string(file.dvfkeyi);
    text += std::string(", locked by ") + ZTWideToString(holder, kTextCodePage).GetText();
    if (automaton.GetLength() > 0)
        text += std::string(" for the Automat ") + ZTWideToString(automaton, kTextCodePage).GetText() +
                " at work on job " + std::to_string(job);
    text += ")";
    if (text.size() > size_t(kMaxDetail))
        text.resize(size_t(kMaxDetail));
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(ZTString(text.c_str()), kErrLocked);
}

// The variant file's row and its document variant's.
int32_t LoadFileAndVariant(DataModelFactory *factory, const dvfKeyObj &file, dvfData &row, dvaData &variant) {
    const int32_t rc = ClientDvfMgr(factory).LoadByKey(file, row, 0);
    return rc != 0 ? rc : ClientDvaMgr(factory).LoadByKey(dvaKeyObj(row.dvfdvakeyi), variant);
}

} // namespace mod_doku_open

using namespace mod_doku_open;

int32_t ModDoku::LockDocumentVariant(const dvfKeyObj &file, int32_t &noLock, int32_t &alreadyLoaded, int32_t readOnly) {
    noLock = 0;
    alreadyLoaded = 0;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    if (DocumentMgr(factory).FindDocument(file)) {
        alreadyLoaded = 1;
        return 0;
    }
    ZTWString holder;
    int32_t rc = ClientDvfMgr(factory).LockHolder(file, holder);
    if (rc != 0)
        return rc;
    const int32_t automation = IsAutomation();
    if (holder.GetLength() > 0) {
        ZTWString user;
        DataBaseMgr(factory).GetUserName(user);
        int32_t own = holder.Compare(user) == 0 || readOnly ? 1 : 0;
        ZTWString automaton;
        int32_t automatonJob = 0;
        if (own && automation && !readOnly) {
            ModAutomatOldPtr automat;
            const aquData *job = automat ? automat->GetCurrentJobRow() : nullptr;
            rc = HeldByOtherAutomaton(factory, file, job ? job->aquwrkc : ZTWString(), automaton, automatonJob);
            if (rc != 0)
                return rc;
            own = automaton.GetLength() > 0 ? 0 : 1;
        }
        if (own) {
            int32_t answer = IxAlertYes;
            if (!automation)
                answer = Alert(kTextOwnLock, IxAlertYes | IxAlertNo, kKindQuestion, IxAlertYes);
            if (answer != IxAlertYes) {
                noLock = 1;
            } else if (readOnly && automation) {
                noLock = 1;
            } else {
                int16_t stored = 0;
                const int32_t kept = StoreWaitingLocalCopy(factory, file, stored);
                ModAutomatOldPtr automat;
                if (automation && automat && (kept != 0 || stored != 0)) {
                    ZTWString line(kept != 0 ? u"Local copy from previous crash not stored, document stays locked"
                                             : u"Local copy from previous crash stored as version ");
                    if (kept == 0)
                        line += ZTWStringFromInt(stored);
                    ZTDiscard(automat->AutomatLogText(line, 2, 1), "a log line");
                }
                if (kept != 0) {
                    noLock = 1;
                } else {
                    int32_t changed = 0;
                    const int32_t released = ClientDvfMgr(factory).SetLock(file, 0, changed);
                    if (automation && automat)
                        ZTDiscard(automat->AutomatLogText(ZTWString(u"Document from previous crash unlocked"), 2, 1),
                                  "a log line");
                    if (released != 0 || !changed)
                        noLock = 1;
                }
            }
        } else {
            noLock = 1;
            if (!automation)
                ZTDiscard(Alert(kTextOtherLock, IxAlertOk, kKindError, IxAlertOk, &holder), "a note");
        }
        if (automation && noLock && !readOnly) {
            NameLockHolder(file, holder, automaton, automatonJob);
            return kErrLocked;
        }
        if (noLock && !readOnly) {
            // A user who could change the layout may not open a locked file; one without either
            // right opens it without the lock.
            dokKeyObj document;
            rc = DocumentOfFile(factory, file, document, nullptr);
            if (rc != 0)
                return rc;
            if (ComponentRightsMgr(factory).MayModifyCompLayout(document, nullptr) ||
                ElementRightsMgr(factory).MayApplyEleLayout(file, nullptr))
                return kErrLocked;
        }
    }
    if (noLock == 0 && !m_allowConcurrentOpen)
        rc = CheckConcurrentOpen(file, noLock);
    return rc;
}

int32_t ModDoku::CheckConcurrentOpen(const dvfKeyObj &file, int32_t &noLock) {
    DataModelFactory *factory = GetFactory();
    dokKeyObj document;
    dvfData row;
    int32_t rc = DocumentOfFile(factory, file, document, &row);
    if (rc != 0)
        return rc;
    int32_t global = 0;
    ZTDiscard(ComponentRightsMgr(factory).MayModifyCompLayout(document, &global), "only the global answer counts");
    if (!global)
        return 0;
    ZTObjArr files;
    rc = ClientDvfMgr(factory).LoadByDocVariant(dvaKeyObj(row.dvfdvakeyi), 0, files);
    if (rc != 0)
        return rc;
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    for (int32_t i = 0; i < files.GetCount(); ++i) {
        const auto *other = static_cast<const dvfData *>(files.GetAt(i));
        if (other->dvfkeyi == file.dvfkeyi || other->dvfbenc.GetLength() == 0 || other->dvfbenc.Compare(user) == 0)
            continue;
        kavData variant;
        rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(other->dvfkavkeyi), variant);
        if (rc != 0)
            return rc;
        noLock = 1;
        ZTWString variantLabel, userLabel;
        if (IModuleApp *app = GetApp()) {
            ZTDiscard(app->GetText(kTextVariant, variantLabel), "an empty label");
            ZTDiscard(app->GetText(kTextUser, userLabel), "an empty label");
        }
        ZTWString detail(u"(");
        detail += variantLabel;
        detail += u": ";
        detail += variant.kavbezc;
        detail += u", ";
        detail += userLabel;
        detail += u": ";
        detail += other->dvfbenc;
        detail += u")";
        if (detail.GetLength() > kMaxDetail)
            detail = detail.Mid(0, kMaxDetail);
        if (SubErrHand *errors = SubErrHand::GetInstance())
            errors->SetErrorText(ZTWideToString(detail, kTextCodePage), kErrVariantInUse);
        return kErrVariantInUse;
    }
    return 0;
}

int32_t ModDoku::OpenDocument(DocParam &param, IxUIDRef &document, ZTWPath *localPath, int32_t readOnly) {
    IModuleApp *app = GetApp();
    if (!app)
        return ZTErr::SQL_NOSRV;
    const int32_t wasBusy = app->SetBusy(1);
    app->SetOpeningDocument(1);
    OpenProgress progress(app);
    progress.Begin();
    if (localPath)
        localPath->Clear();
    Document *loaded = nullptr;
    int32_t loadDocument = param._nLoadDocument;
    bool fetched = false;
    int32_t step = 0;
    IxUIDRef opened;
    const int32_t rc = RunOpen(param, opened, localPath, readOnly, loaded, loadDocument, fetched, step);
    if (rc != 0 && loadDocument) {
        progress.Show(step + 1);
        // A load that failed half-way may have left its Document in the cache: it goes too.
        DataModelFactory *factory = GetFactory();
        const dvfKeyObj file(param._nDvfKey);
        if (factory && (loaded || DocumentMgr(factory).FindDocument(file)))
            DocumentMgr(factory).ReleaseDocument(file, 1);
    }
    if (rc == 0)
        document = opened;
    progress.End();
    ZTDiscard(app->SetBusy(wasBusy), "the previous value is put back");
    if (rc != 0 || !fetched) {
        app->SetOpeningDocument(0);
        app->SetSuppressSaveEvents(0);
    }
    return rc;
}

int32_t ModDoku::RunOpen(DocParam &param, IxUIDRef &document, ZTWPath *localPath, int32_t readOnly, Document *&loaded,
                         int32_t &loadDocument, bool &fetched, int32_t &step) {
    IModuleApp *app = GetApp();
    OpenProgress progress(app);
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    const dvfKeyObj file(param._nDvfKey);
    int32_t fetch = 1;
    int32_t rc = 0;

    if (m_singleVariantOpen) {
        dvfData row;
        dvaData variant;
        if ((rc = LoadFileAndVariant(factory, file, row, variant)) != 0)
            return rc;
        const int32_t count = IxDocUtils::GetDocCount();
        for (int32_t i = 0; i < count; ++i) {
            IxUIDRef open;
            DokSlug slug;
            if (IxDocUtils::GetDocAt(i, open) && IxSlugUtils::GetSlugUnchecked(open, slug) == 1 &&
                slug.dokkey == variant.dvadokkeyi && slug.kavkey != row.dvfkavkeyi)
                return kErrOtherVariantOpen;
        }
    }
    if (IsAutomation() && param._nLockVariant) {
        int32_t noLock = 0, alreadyLoaded = 0;
        rc = LockDocumentVariant(file, noLock, alreadyLoaded, readOnly);
        if (rc == kErrLocked && readOnly)
            rc = 0;
        if (rc != 0)
            return rc;
    }
    progress.Show(step = 1);
    if (NoBatchWorkRunning(0) && IxDocUtils::GetDocCount() == 0)
        if (FileManager *files = app->GetFileManager())
            ZTDiscard(files->TrimCache(), "a cache that stays large is no failure");
    DocumentMgr documents(factory);
    if (param._nLoadDocument && documents.GetLoadedDocumentCount() == 0 && NoBatchWorkRunning(0)) {
        ZTWString user;
        DataBaseMgr(factory).GetUserName(user);
        rc = ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(user));
        if (rc != 0)
            return rc;
    }
    if (Document *found = documents.FindDocument(file)) {
        fetch = 0;
        loaded = found;
        if (!found->IsReadOnly())
            loadDocument = 0;
        ZTDiscard(SlugMarkInventory::FindOpenDocumentByDvfKey(file, document), "none open: the null handle");
        if (param._nContentKavKey && param._nContentKavKey != found->GetKavKey().kavkeyi) {
            rc = documents.ChangeDocumentVariant(*found, kavKeyObj(param._nContentKavKey));
            if (rc != 0)
                return rc;
            // The palettes show the variant the document now holds.
            if (ModContextPtr context; context)
                context->SetDocument(file, kavKeyObj(param._nContentKavKey));
        }
    }
    if (!fetch && !loadDocument)
        return 0;

    progress.Show(step = 2);
    dvfData row;
    dokKeyObj dok;
    int32_t templateKey = 0;
    if (loadDocument && !loaded) {
        rc = documents.LoadDocument(file, kavKeyObj(param._nContentKavKey), kavKeyObj(param._nAquKavKey),
                                    pavKeyObj(param._nPavKey), progress.Get(), &loaded, !readOnly, param._nLockVariant);
        if (rc == VESKNGERR_DVF_LOCKED) {
            // The lock write changed no row: someone else took the file between the test and
            // the write. Whoever holds it now is named with the refusal.
            ZTWString holder;
            if (ClientDvfMgr(factory).LockHolder(file, holder) == 0 && holder.GetLength() > 0)
                if (SubErrHand *errors = SubErrHand::GetInstance())
                    errors->SetErrorText(ZTWideToString(holder, kTextCodePage), kErrLocked);
            rc = kErrLocked;
        }
        if (rc != 0)
            return rc;
    }
    if (fetch) {
        if (loaded) {
            int32_t first = 0, last = 0;
            loaded->GetPageRange(first, last);
            if (first > IxDocUtils::GetMaxPageCount())
                return kErrPageBeyondHost;
            loaded->SetMarked(4, param._nUseVersion ? 1 : 0);
            loaded->SetMarked(11, param._nSinglePages ? 1 : 0);
            if (loaded->GetVariantFileRow(file, row) != 0)
                return VESKNGERR_DVF_NOTFOUND;
            dok = loaded->GetDokKey();
            templateKey = loaded->GetVgbKey().vgbkeyi;
        } else {
            dvaData variant;
            if ((rc = LoadFileAndVariant(factory, file, row, variant)) != 0)
                return rc;
            dok = dokKeyObj(variant.dvadokkeyi, row.dvfkavkeyi);
            templateKey = variant.dvavgbkeyi;
        }
    }
    progress.Show(step = 3);
    if (!fetch)
        return 0;

    int32_t version = row.dvfvnrs;
    if (param._nUseVersion) {
        version = param._nVersion;
        if (loaded)
            loaded->SetSavedVersion(static_cast<int16_t>(param._nVersion));
    }
    // A template open as a template document keeps its cached file: the document made from it
    // takes that copy instead of fetching it anew over it.
    ZTKeyArr openTemplates;
    if (ModVgbPtr templates;
        templates && templateKey != 0 && templates->FindOpenTemplateDocument(vgbKeyObj(templateKey), nullptr) == 1)
        if (const int32_t added = openTemplates.Add(templateKey); added != 0)
            return added;
    DocumentFileMgr fileStore(factory);
    ZTWPath path(ZTWPath::PLATFORM_PATH_TYPE);
    int32_t madeNew = 0;
    rc = fileStore.Get(file.dvfkeyi, param._nFileKind, path, madeNew, version, 0, 0, 0,
                       openTemplates.GetCount() > 0 ? &openTemplates : nullptr);
    if (rc == ZTErr::FILE_EXISTS)
        rc = 0;
    if (rc != 0)
        return rc;
    if (madeNew && !param._nNewDocument && version >= 1 && IsAutomation())
        return RefuseLostLayoutFile(row, dok, param._nFileKind, version, path);
    // The cache offers a local copy newer than the stored version, which a save left before its
    // file reached the file server: the document takes it as the version its close stores.
    if (loaded && !loaded->IsReadOnly() && !param._nUseVersion && param._nFileKind == 0) {
        const int32_t local = FileManager::VersionFromFileName(file.dvfkeyi, 0, path.GetName());
        DocVarFile *variantFile = loaded->FindVariantFile(file);
        if (variantFile && local > row.dvfvnrs) {
            const int32_t stored = variantFile->GetLoadedVersion();
            row.dvfvnrs = static_cast<int16_t>(local);
            variantFile->SetData(row);
            variantFile->SetLoadedVersion(stored);
        }
    }
    if (param._nFileKind != param._nOpenFileKind) {
        ZTWPath target =
            fileStore.GetPath(file.dvfkeyi, param._nOpenFileKind, row.dvfvnrs, dok.dokkeyi, row.dvfkavkeyi);
        if (target.Exists())
            ZTDiscard(target.DeleteTree(), "the copy below overwrites what stays");
        rc = path.CopyFile(target, 1);
        if (rc != 0)
            return rc;
        path = target;
    }
    if (!madeNew)
        madeNew = param._nNewDocument;
    const int32_t format = IxDocUtils::GetFileFormatVersion(path);
    rc = ConfirmDocumentConversion(factory, format, param._nNoVersionQuestion);
    if (rc != 0)
        return rc;
    if (loaded) {
        if (format == 13)
            loaded->SetMarked(3, 1);
        loaded->SetMarked(1, madeNew ? 1 : 0);
        loaded->SetMarked(5, 1);
        // A document opened for a running batch print or export takes the job's output options.
        const BatchProp *batch = nullptr;
        ModBatchPtr printing;
        ModExportPtr exporting;
        if (printing && printing->GetJobCount() > 0)
            batch = printing->GetCurrentJobProperties();
        else if (exporting && exporting->IsRunning())
            batch = exporting->GetExportProperties();
        if (batch)
            loaded->SetOutputOptions(batch->_nHideNonComponents == 0
                                         ? (batch->_nVisibleBoxes | BatchProp::kNoComponents)
                                         : (batch->_nVisibleBoxes & ~BatchProp::kNoComponents));
    }

    progress.Show(step = 4);
    rc = IxDocUtils::OpenDocument(path, document, param._nSilentOpen);
    if (rc != 0) {
        NameStoredFileInDetail(rc, path, StoredFileText(row, dok, param._nFileKind, version));
        DropRefusedCopy(rc, param._nOpenFileKind, path);
        return rc;
    }
    fetched = true;
    if (localPath)
        *localPath = path;
    VgbSlug templateSlug;
    if (IxSlugUtils::GetSlugUnchecked(document, templateSlug) == 1) {
        VgbSlug none;
        rc = IxSlugUtils::SetSlug(document, none);
        if (rc != 0)
            return rc;
    }
    DokSlug slug(dok.dokkeyi, row.dvfdvakeyi, file.dvfkeyi, row.dvfkavkeyi, static_cast<int16_t>(row.dvfvnrs));
    rc = IxSlugUtils::SetSlug(document, slug);
    if (rc == 0)
        rc = IxDocUtils::ActivateLayout(document);
    // The current language context follows the document's catalogue type.
    ModContextPtr context;
    if (rc == 0 && context && loaded) {
        LanguageContext language;
        context->GetLanguage(language);
        language.m_catalogType.ktykeyi = loaded->GetKtyKey().ktykeyi;
        context->SetLanguage(language);
    }
    return rc;
}

// The stored file a job means, as its failures name it: the file of the version, the document
// and its project variant, and the variant file.
std::string ModDoku::StoredFileText(const dvfData &row, const dokKeyObj &dok, int32_t kind, int32_t version) {
    DataModelFactory *factory = GetFactory();
    IModuleApp *app = GetApp();
    FileManager *files = app ? app->GetFileManager() : nullptr;
    kavData variant;
    if (factory)
        ZTDiscard(ClientKavMgr(factory).LoadByKey(kavKeyObj(row.dvfkavkeyi), variant),
                  "without its row the variant goes unnamed");
    std::string text = files ? files->GetCacheFileName(row.dvfkeyi, kind, version).GetText() : "";
    text += " (version " + std::to_string(version) + ") of document " + std::to_string(dok.dokkeyi);
    if (!variant.kavbezc.IsEmpty())
        text += std::string(" (") + ZTWideToString(variant.kavbezc, kTextCodePage).GetText() + ")";
    text += ", variant file " + std::to_string(row.dvfkeyi);
    return text;
}

// The file server lacks the layout file of a version the row names: the template the file manager
// made in its place is no such version. An unattended job would publish it and store it back over
// the document, so the open stops, naming the document and the missing file, and the made copy
// leaves the cache, where the next open would take it for the stored file.
int32_t ModDoku::RefuseLostLayoutFile(const dvfData &row, const dokKeyObj &dok, int32_t kind, int32_t version,
                                      ZTWPath &made) {
    if (made.Exists())
        ZTDiscard(made.DeleteTree(), "a copy that stays is found again by its name only");
    std::string detail = StoredFileText(row, dok, kind, version);
    if (detail.size() > size_t(kMaxDetail))
        detail.resize(size_t(kMaxDetail));
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(ZTString(detail.c_str()), VfsErr::FILE_NOT_FOUND);
    return VfsErr::FILE_NOT_FOUND;
}

// The host names the local copy it could not open; what the job opened is the stored file, so the
// detail names that in the copy's place.
void ModDoku::NameStoredFileInDetail(int32_t rc, const ZTWPath &copy, const std::string &stored) {
    SubErrHand *errors = SubErrHand::GetInstance();
    ZTString detail;
    if (!errors || !errors->GetErrorText(rc, detail))
        return;
    const ZTWString windows = copy.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(windows.GetText(), size_t(windows.GetLength())), local) != 0)
        local.clear();
    std::string text = detail.GetText();
    bool named = false;
    for (const std::string &form : {local, std::string(ZTWideToString(windows, kTextCodePage).GetText())})
        for (size_t at = form.empty() ? std::string::npos : text.find(form); at != std::string::npos;
             at = text.find(form, at + stored.size())) {
            text.replace(at, form.size(), stored);
            named = true;
        }
    if (!named)
        text = stored + ": " + text;
    if (text.size() > size_t(kMaxDetail))
        text.resize(size_t(kMaxDetail));
    errors->SetErrorText(ZTString(text.c_str()), rc);
}

int32_t ModDoku::CheckAddedPagesOverlap(const IxUIDRef &document) {
    DataModelFactory *factory = GetFactory();
    DokSlug slug;
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1 || slug.dvfkey == 0)
        return 0;
    const dvfKeyObj file(slug.dvfkey);
    Document *loaded = DocumentMgr(factory).FindDocument(file);
    if (!loaded || !loaded->VariantMatchesTemplate())
        return 0;
    if (!DocumentRightsMgr(factory).MaySaveLocalDoc(file, nullptr))
        return 0;
    int32_t first = 0, last = 0;
    loaded->GetPageRange(first, last);
    last = first + IxPageUtils::GetPageCount(document) - 1;
    int32_t next = -1;
    const int32_t rc = ClientDokMgr(factory).PageBeforeNextDocument(loaded->GetDokKey(), next);
    if (rc == 0 && next != -1 && next < last)
        ZTDiscard(Alert(kTextPagesOverlap, IxAlertOk, kKindNote, 0), "a note");
    return rc;
}
