// Creating documents and layout variants from their templates, remaking a layout variant's
// file from its template, and deleting documents and layout variants with their stored files.
#include "modules/documents/ModDoku.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModJob.h"
#include "app/core/ModJobPtr.h"
#include "app/core/ModVgbPtr.h"
#include "app/contracts/IModVgb.h"
#include "app/core/ConfirmDocumentConversion.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/abpData.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/dvsData.h"
#include "datamodel/kavData.h"
#include "datamodel/pavData.h"
#include "datamodel/staData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientDvsMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/documents/DokuResults.h"
#include "services/vfs/FileManager.h"

#include <initializer_list>
#include <vector>

namespace mod_doku_documents {

constexpr int32_t kTextCodePage = 1000;
constexpr int32_t kLayoutKind = 0, kTemplateKind = 1, kPreviewKind = 10;
constexpr int32_t kProgressSteps = 7;
// Step n shows text n - 1; a failure shows the next one, at most the last.
constexpr int32_t kCreateTexts[] = {0x50109, 0x50111, 0x5010B, 0x5010C, 0x60017, 0x5010F};
constexpr int32_t kRecoverTexts[] = {0x50109, 0x5010D, 0x5010B, 0x5010C, 0x60017, 0x5010F};

// A made document's variant file taken and marked as every made one is (and as imported when
// importing), and its row read.
int32_t MarkMade(Document &loaded, bool importing, dvfKeyObj &file, dvfData &fileRow) {
    file = loaded.GetDvfKey();
    if (importing)
        loaded.SetMarked(6, 1);
    loaded.SetMarked(1, 1);
    loaded.SetMarked(5, 1);
    return loaded.GetVariantFileRow(file, fileRow);
}

// The making operations' frame: the busy flag and the progress from start to end, and at the
// end, after a failure, the made or loaded Document released with its lock and the error shown.
class MakingRun {
public:
    MakingRun(IModuleApp *app, const int32_t (&texts)[6])
        : m_app(app), m_texts(texts), m_notifier(app ? app->GetProgressNotifier() : nullptr) {
        if (m_app)
            m_wasBusy = m_app->SetBusy(1);
        if (m_notifier)
            m_notifier->Begin(1);
    }
    ~MakingRun() {
        if (m_notifier)
            m_notifier->End();
        if (m_app)
            ZTDiscard(m_app->SetBusy(m_wasBusy), "the previous value is put back");
    }
    void Show(int32_t step) {
        m_step = step;
        if (!m_notifier || step < 1 || step > 6)
            return;
        ZTWString text;
        ZTDiscard(m_app->GetText(m_texts[step - 1], text), "a missing text shows an empty line");
        ZTDiscard(m_notifier->Update(ZTWideToString(text, kTextCodePage).GetText(),
                                     static_cast<int16_t>(step * 100 / kProgressSteps)),
                  "the making cannot be cancelled");
    }
    // rc 0: nothing to do. Otherwise the next step is shown, the file's Document goes with its
    // lock and the user sees the error.
    void Fail(int32_t rc, DataModelFactory *factory, const dvfKeyObj &file) {
        if (rc == 0)
            return;
        Show(m_step + 1 > 6 ? 6 : m_step + 1);
        if (factory && file.dvfkeyi != 0 && DocumentMgr(factory).FindDocument(file))
            DocumentMgr(factory).ReleaseDocument(file, 1);
        IxErrorAlert(rc);
    }
    ZTNotify *Notifier() const { return m_notifier; }

private:
    IModuleApp *m_app;
    const int32_t (&m_texts)[6];
    ZTNotify *m_notifier;
    int32_t m_wasBusy = 0;
    int32_t m_step = 0;
};

// The common start after the login test: the cache trimmed when nothing is open, the rights
// loaded when no Document is, then step 2.
int32_t StartMaking(IModuleApp *app, DataModelFactory *factory, MakingRun &run) {
    run.Show(1);
    if (NoBatchWorkRunning(0) && IxDocUtils::GetDocCount() == 0)
        if (FileManager *files = app->GetFileManager())
            ZTDiscard(files->TrimCache(), "a cache that stays large is no failure");
    if (DocumentMgr(factory).GetLoadedDocumentCount() == 0 && NoBatchWorkRunning(0)) {
        ZTWString user;
        DataBaseMgr(factory).GetUserName(user);
        if (const int32_t rc = ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(user)))
            return rc;
    }
    run.Show(2);
    return 0;
}

// The template's file from the file store; one already in the cache counts as fetched.
int32_t FetchTemplate(DataModelFactory *factory, const Document &loaded, ZTWPath &path) {
    const DocTemplate *docTemplate = loaded.GetTemplate();
    const int32_t key = loaded.GetVgbKey().vgbkeyi;
    if (!docTemplate || key == 0)
        return VESKNGERR_VGB_NOT_IN_DB;
    int32_t madeFromOther = 0;
    const int32_t rc = DocumentFileMgr(factory).Get(key, kTemplateKind, path, madeFromOther,
                                                    docTemplate->GetLoadedVersion(), 0, 0, 0, nullptr);
    return rc == ZTErr::FILE_EXISTS ? 0 : rc;
}

} // namespace mod_doku_documents

namespace mdd = mod_doku_documents;

int32_t ModDoku::CopyToLocalFile(const ZTWPath &source, int32_t document, const dvfData &file, ZTWPath &target) {
    target = DocumentFileMgr(GetFactory()).GetPath(file.dvfkeyi, mdd::kLayoutKind, file.dvfvnrs, document, file.dvfkavkeyi);
    if (target.GetPartCount() == 0)
        return ZTErr::FILE_NOTFOUND;
    // Only a file goes: a path that names a folder is never emptied.
    if (target.GetKind() == 2)
        if (const int32_t rc = target.Remove())
            return rc;
    return source.CopyFile(target, 1);
}

int32_t ModDoku::OpenWithSlug(const ZTWPath &path, int32_t document, const dvfData &file) {
    IxUIDRef opened;
    int32_t rc = IxDocUtils::OpenDocument(path, opened, 0);
    if (rc != 0)
        return rc;
    VgbSlug templateSlug;
    if (IxSlugUtils::GetSlugUnchecked(opened, templateSlug) == 1) {
        VgbSlug none;
        if ((rc = IxSlugUtils::SetSlug(opened, none)) != 0)
            return rc;
    }
    DokSlug slug(document, file.dvfdvakeyi, file.dvfkeyi, file.dvfkavkeyi, static_cast<int16_t>(file.dvfvnrs));
    if ((rc = IxSlugUtils::SetSlug(opened, slug)) != 0)
        return rc;
    return IxDocUtils::ActivateLayout(opened);
}

template <class Show>
int32_t ModDoku::FetchCopyAndOpen(Document &loaded, const dvfData &file, const ZTWPath *import, Show show) {
    ZTWPath source(ZTWPath::PLATFORM_PATH_TYPE);
    show(3);
    int32_t rc = 0;
    if (import)
        source = *import;
    else
        rc = mdd::FetchTemplate(GetFactory(), loaded, source);
    ZTWPath local(ZTWPath::PLATFORM_PATH_TYPE);
    if (rc == 0) {
        show(4);
        rc = CopyToLocalFile(source, loaded.GetDokKey().dokkeyi, file, local);
    }
    if (rc == 0) {
        show(5);
        rc = OpenWithSlug(local, loaded.GetDokKey().dokkeyi, file);
    }
    return rc;
}

template <class Run>
int32_t ModDoku::EndMaking(int32_t rc, Document *loaded, const dvfData &fileRow, const ZTWPath *import,
                           const dvfKeyObj &file, DocParam &param, Run &run) {
    if (rc == 0)
        rc = FetchCopyAndOpen(*loaded, fileRow, import, [&](int32_t step) { run.Show(step); });
    if (rc == 0)
        param._nDvfKey = file.dvfkeyi;
    run.Fail(rc, GetFactory(), file);
    return 0;
}

int32_t ModDoku::CreateDocument(DocParam &param) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = GetFactory();
    mdd::MakingRun run(app, mdd::kCreateTexts);
    if (!app || !factory)
        return 0;
    dvfKeyObj file;
    int32_t rc = mdd::StartMaking(app, factory, run);
    dokData row;
    row.Clear();
    row.dokkatkeyi = param._nKatKey;
    row.dokstrkeyi = param._nStrKey;
    row.dokvgbkeyi = param._nVgbKey;
    row.doksnei = param._nFirstPage;
    row.doksnli = param._nLastPage;
    row.dokpods = param._nPosNrContext;
    row.dokinfc = param._aDocInfo;
    ZTWString *fields[] = {&row.dokvf1c, &row.dokvf2c, &row.dokvf3c, &row.dokvf4c, &row.dokvf5c,
                           &row.dokvf6c, &row.dokvf7c, &row.dokvf8c, &row.dokvf9c, &row.dokvf10c};
    for (int32_t i = 0; i < 10 && i < param._aFieldValues.GetCount(); ++i)
        *fields[i] = param._aFieldValues.GetAt(i);
    if (rc == 0 &&
        (param._nFirstPage == 0 || param._nLastPage == 0 || param._nVgbKey == 0 || param._nAbpKey == 0))
        return 0;
    Document *loaded = nullptr;
    if (rc == 0)
        rc = DocumentMgr(factory).CreateDocumentAndLoad(row, abpKeyObj(param._nAbpKey), pavKeyObj(param._nPavKey),
                                                        kavKeyObj(param._nKavKey), run.Notifier(), &loaded);
    if (rc == 0 && !loaded)
        rc = VESKNGERR_DOK_NOTFOUND;
    ZTWPath import(param._aPath);
    const bool importing = rc == 0 && import.GetPartCount() > 0 && import.GetKind() == 2;
    dvfData fileRow;
    if (rc == 0)
        rc = mdd::MarkMade(*loaded, importing, file, fileRow);
    // The jobs module starts the new document's workflow in each of its project variants.
    if (ModJobPtr jobs; rc == 0 && jobs) {
        ZTObjArr variants;
        rc = loaded->GetKavKeys(variants);
        if (rc == 0)
            rc = jobs->StartDocumentWorkflow(loaded->GetDokKey(), variants, loaded->GetStatusKey(), 1);
    }
    return EndMaking(rc, loaded, fileRow, importing ? &import : nullptr, file, param, run);
}

int32_t ModDoku::CreateDocumentVariant(DocParam &param) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = GetFactory();
    mdd::MakingRun run(app, mdd::kCreateTexts);
    if (!app || !factory)
        return 0;
    dvfKeyObj file;
    int32_t rc = mdd::StartMaking(app, factory, run);
    if (rc == 0 && param._nVgbKey == 0)
        return 0;
    Document *loaded = nullptr;
    if (rc == 0)
        rc = DocumentMgr(factory).CreateDocumentVariantAndLoad(dokKeyObj(param._nDokKey, param._nKavKey),
                                                               vgbKeyObj(param._nVgbKey), param._aName,
                                                               kavKeyObj(param._nKavKey), run.Notifier(), &loaded);
    if (rc == 0 && !loaded)
        rc = VESKNGERR_DOK_NOTFOUND;
    dvfData fileRow;
    if (rc == 0)
        rc = mdd::MarkMade(*loaded, false, file, fileRow);
    return EndMaking(rc, loaded, fileRow, nullptr, file, param, run);
}

int32_t ModDoku::RecoverDocumentVariant(DocParam &param) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = GetFactory();
    mdd::MakingRun run(app, mdd::kRecoverTexts);
    if (!app || !factory)
        return 0;
    const dvfKeyObj file(param._nDvfKey);
    // A user without layout rights is given another user's file without its lock; remaking it
    // from the template would overwrite that user's work at his next close.
    int32_t noLock = 0, alreadyLoaded = 0;
    int32_t rc = LockDocumentVariant(file, noLock, alreadyLoaded, 0);
    if (rc == 0 && noLock)
        return 0;
    if (rc == 0)
        rc = mdd::StartMaking(app, factory, run);
    Document *loaded = nullptr;
    if (rc == 0) {
        DocumentMgr documents(factory);
        rc = param._nPavKey
                 ? documents.LoadDocument(file, kavKeyObj(param._nContentKavKey), kavKeyObj(param._nAquKavKey),
                                          pavKeyObj(param._nPavKey), run.Notifier(), &loaded, 1, 1)
                 : documents.LoadDocumentDefaultPagination(file, kavKeyObj(param._nContentKavKey),
                                                           kavKeyObj(param._nAquKavKey), run.Notifier(), &loaded, 1,
                                                           1);
        if (rc == VESKNGERR_DVF_LOCKED)
            rc = doku::kErrLocked;
    }
    if (rc == 0 && !loaded)
        rc = VESKNGERR_DVF_NOTFOUND;
    dvfData fileRow;
    if (rc == 0)
        rc = loaded->GetVariantFileRow(file, fileRow);
    // A template open as a template document is taken as its local copy holds it, unsaved
    // changes of the template's editor aside; the stored template would be older.
    ZTWPath source(ZTWPath::PLATFORM_PATH_TYPE);
    if (rc == 0) {
        run.Show(3);
        const vgbKeyObj templateKey = loaded->GetVgbKey();
        if (ModVgbPtr templates;
            templates && templateKey.vgbkeyi != 0 && templates->FindOpenTemplateDocument(templateKey, nullptr) == 1) {
            const DocTemplate *open = DocTemplateMgr(factory).FindTemplate(templateKey, 1);
            if (open)
                source = DocumentFileMgr(factory).GetPath(templateKey.vgbkeyi, mdd::kTemplateKind,
                                                          open->GetLoadedVersion(), 0, 0);
            if (!open || source.GetPartCount() == 0 || source.GetKind() != ZTWPath::KIND_FILE)
                rc = ZTErr::FILE_NOTFOUND;
        } else {
            rc = mdd::FetchTemplate(factory, *loaded, source);
        }
    }
    if (rc == 0) {
        const int32_t format = IxDocUtils::GetFileFormatVersion(source);
        if (ConfirmDocumentConversion(factory, format, 0) != 0) {
            // Declined: the user knows why nothing was made.
            DocumentMgr(factory).ReleaseDocument(file, 1);
            return 0;
        }
        if (format == 13)
            loaded->SetMarked(3, 1);
        loaded->SetMarked(1, 1);
        loaded->SetMarked(5, 1);
    }
    ZTWPath local(ZTWPath::PLATFORM_PATH_TYPE);
    if (rc == 0) {
        run.Show(4);
        rc = CopyToLocalFile(source, param._nDokKey, fileRow, local);
    }
    if (rc == 0) {
        run.Show(5);
        fileRow.dvfdvakeyi = param._nDvaKey;
        rc = OpenWithSlug(local, param._nDokKey, fileRow);
    }
    run.Fail(rc, factory, file);
    return 0;
}

int32_t ModDoku::CheckMayDelete(const dokKeyObj &document) {
    DataModelFactory *factory = GetFactory();
    if (!DocumentRightsMgr(factory).MayDeleteDocument(document, nullptr))
        return VESKNGERR_NO_PERMISSION;
    ZTObjArr documents;
    if (const int32_t rc = documents.Add(document))
        return rc;
    int32_t error = 0;
    // Whoever holds a file, this user too, has it open: its stored versions stay.
    if (AnyVariantFileLocked(documents, &error))
        return doku::kErrLocked;
    return error;
}

int32_t ModDoku::CollectFileVariants(const dvaKeyObj &variant, ZTKeyArr &kavs) {
    ZTObjArr files;
    int32_t rc = ClientDvfMgr(GetFactory()).LoadByDocVariant(variant, 0, files);
    for (int32_t f = 0; rc == 0 && f < files.GetCount(); ++f) {
        const int32_t kav = static_cast<const dvfData *>(files.GetAt(f))->dvfkavkeyi;
        if (kavs.Find(kav) < 0)
            rc = kavs.Add(kav);
    }
    return rc;
}

int32_t ModDoku::DeleteVariantFilesAndRows(const dvaKeyObj &variant) {
    DataModelFactory *factory = GetFactory();
    ZTObjArr files;
    int32_t rc = ClientDvfMgr(factory).LoadByDocVariant(variant, 0, files);
    for (int32_t f = 0; rc == 0 && f < files.GetCount(); ++f) {
        const auto *row = static_cast<const dvfData *>(files.GetAt(f));
        // A stored file that cannot be deleted is left behind; the rows go all the same.
        ZTDiscard(DocumentFileMgr(factory).Del(row->dvfkeyi, mdd::kLayoutKind, row->dvfvnrs, 1),
                  "a stored file left behind keeps no row alive");
    }
    if (rc == 0)
        rc = DeletePreviewFiles(variant);
    if (rc == 0)
        rc = DocumentMgr(factory).DeleteDocumentVariant(variant);
    return rc;
}

namespace moddoku_delete {

// A file the file server keeps for a variant: a variant file's layout or a stored preview.
struct StoredFile {
    int32_t key;
    int32_t version;
    bool preview;
    // A layout file: whether the user may delete its stored versions (a content-only user or one
    // without the layout right may not), told while the rows still say whose it is.
    bool allowed;
};

// What the rows of the deleted document touch: their cached rows go after a rollback.
constexpr std::initializer_list<const char *> kDeletedTables = {"dok", "dva", "dvf", "dvs", "dpc", "dpg", "dve",
                                                                "kor", "pag", "wob", "wfs", "kom", "pro", "boz",
                                                                "aez", "gko", "bvw"};

} // namespace moddoku_delete

int32_t ModDoku::DeleteDocument(const DocParam &param) {
    using moddoku_delete::StoredFile;
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    const dokKeyObj document(param._nDokKey, param._nKavKey);
    int32_t rc = CheckMayDelete(document);
    dvaData pattern;
    pattern.Clear();
    pattern.dvadokkeyi = param._nDokKey;
    pattern.dvakavkeyi = param._nKavKey;
    ZTObjArr variants;
    if (rc == 0)
        rc = ClientDvaMgr(factory).LoadMatching(pattern, variants);
    // Read before anything goes: the project variants of the files (the document's jobs are
    // found in them), the files the file server keeps for each variant, and the jobs, which are
    // reached through the workflow objects that go with the rows.
    ZTKeyArr kavs;
    std::vector<StoredFile> stored;
    IModuleApp *app = GetApp();
    FileManager *stores = app ? app->GetFileManager() : nullptr;
    DocumentRightsMgr rights(factory);
    for (int32_t v = 0; rc == 0 && v < variants.GetCount(); ++v) {
        const dvaKeyObj variant(static_cast<const dvaData *>(variants.GetAt(v))->dvakeyi);
        ZTObjArr files;
        rc = ClientDvfMgr(factory).LoadByDocVariant(variant, 0, files);
        for (int32_t f = 0; rc == 0 && f < files.GetCount(); ++f) {
            const auto *row = static_cast<const dvfData *>(files.GetAt(f));
            const dokKeyObj owner(param._nDokKey, row->dvfkavkeyi);
            const bool allowed = rights.MayUserModifyCompContentOnly(owner, nullptr) == 0 &&
                                 rights.MayModifyCompLayout(owner, nullptr) != 0;
            stored.push_back({row->dvfkeyi, row->dvfvnrs, false, allowed});
            if (kavs.Find(row->dvfkavkeyi) < 0)
                rc = kavs.Add(row->dvfkavkeyi);
        }
        ZTObjArr shown;
        if (rc == 0 && stores)
            rc = ClientDvsMgr(factory).LoadByDocVariant(variant, shown);
        for (int32_t i = 0; rc == 0 && i < shown.GetCount(); ++i) {
            const auto *row = static_cast<const dvsData *>(shown.GetAt(i));
            stored.push_back({row->dvskeyi, row->dvsvnrs, true, true});
        }
    }
    ModJobPtr jobs;
    ZTObjArr documentJobs;
    if (rc == 0 && jobs) {
        ZTObjArr projects;
        for (int32_t i = 0; rc == 0 && i < kavs.GetCount(); ++i)
            rc = projects.Add(kavKeyObj(kavs.GetAt(i)));
        if (rc == 0)
            rc = jobs->CollectDocumentJobs(document, projects, documentJobs);
    }
    if (rc)
        return rc;
    // The rows and the jobs go together or not at all: the job server deletes the jobs while the
    // deletion of the rows is still open, and its failure rolls the rows back.
    rc = RunInSessionTransaction(factory, moddoku_delete::kDeletedTables, [&] {
        int32_t work = 0;
        for (int32_t v = 0; work == 0 && v < variants.GetCount(); ++v)
            work = DocumentMgr(factory).DeleteDocumentVariant(
                dvaKeyObj(static_cast<const dvaData *>(variants.GetAt(v))->dvakeyi));
        if (work == 0)
            work = ClientPagMgr(factory).DeleteByDok(dokKeyObj(param._nDokKey, 0));
        if (work == 0 && jobs && documentJobs.GetCount() > 0)
            work = jobs->DeleteJobs(documentJobs, 1);
        return work;
    });
    if (rc)
        return rc;
    // The stored files once no row names them any more, through the file manager the document
    // files use. A layout file that cannot be deleted is left behind; the first preview that
    // cannot ends it.
    for (const StoredFile &file : stored) {
        if (!stores)
            break;
        if (!file.preview) {
            if (file.allowed)
                ZTDiscard(stores->Del(file.key, mdd::kLayoutKind, file.version, 1),
                          "a stored file left behind keeps no row alive");
        } else if ((rc = stores->Del(file.key, mdd::kPreviewKind, file.version, 1)) != 0) {
            return rc;
        }
    }
    return 0;
}

int32_t ModDoku::DeleteDocumentVariant(const DocParam &param) {
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    if (const int32_t rc = CheckMayDelete(dokKeyObj(param._nDokKey, param._nKavKey)))
        return rc;
    return DeleteVariantFilesAndRows(dvaKeyObj(param._nDvaKey));
}

int32_t ModDoku::DeletePreviewFiles(const dvaKeyObj &variant) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = GetFactory();
    FileManager *files = app ? app->GetFileManager() : nullptr;
    if (!files || !factory)
        return 0;
    ZTObjArr rows;
    int32_t rc = ClientDvsMgr(factory).LoadByDocVariant(variant, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const dvsData *>(rows.GetAt(i));
        rc = files->Del(row->dvskeyi, mdd::kPreviewKind, row->dvsvnrs, 1);
    }
    return rc;
}
