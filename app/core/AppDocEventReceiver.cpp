/*
 * Answers the host's questions about saving, closing, copying and reverting a document, and passes
 * the document events on as messages. The slugs stored in a document decide which save and close
 * rules hold: a DokSlug leads to the page limit, the rights and the check findings, while a
 * document without a known slug is let through. Created and opened events are posted to the
 * document, those around saving and before closing are sent, and the one after closing is posted
 * without a target. Save As is the longest path: confirm, save in place, then bring the file
 * server up to the variant's file version.
 */
#include "app/core/AppDocEventReceiver.h"

#include "app/core/DocumentCheck.h"
#include "app/core/DocumentPageLimit.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/LogSelector.h"
#include "app/core/MessageIds.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/StoredFileVersion.h"
#include "app/core/UIDMessage.h"
#include "app/core/UnattendedWork.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/ktyData.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxStorageType.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "services/vfs/FileManager.h"

// Without a passed source m_pageLimits points into this very object, at m_documentLimits, so a
// copied receiver would still point at the first one's member. A passed source must outlive the
// receiver.
AppDocEventReceiver::AppDocEventReceiver(VeskLayoutAppImpl *application, DocumentPageLimit *pageLimits)
    : IxDocEventReceiver(0), m_application(application), m_documentLimits(application),
      m_pageLimits(pageLimits ? pageLimits : &m_documentLimits) {}

void AppDocEventReceiver::Post(int32_t id, const IxUIDRef &doc) {
    UIDMessage message(id, doc);
    ZTDiscard(IxMsgUtils::PostTargetMessage(id, message, doc, ZTWString()),
              "a document event has no one to report a lost message to");
}

// The document travels only inside the message here, while Post names it as the target as well.
void AppDocEventReceiver::Send(int32_t id, const IxUIDRef &doc) {
    UIDMessage message(id, doc);
    ZTDiscard(IxMsgUtils::SendDataMessage(id, message, nullptr, ZTWString()),
              "the receivers' answers do not stop the host's document action");
}

void AppDocEventReceiver::OnNewDoc(const IxUIDRef &doc) {
    Post(MessageIds::kDocumentCreated, doc);
}

void AppDocEventReceiver::OnOpenDoc(const IxUIDRef &doc) {
    Post(MessageIds::kDocumentOpened, doc);
}

// Any result other than 0 counts as found, whereas UploadTargetVersion insists on exactly 1 before
// it rewrites a slug.
int32_t AppDocEventReceiver::HasSlugOfType(const IxUIDRef &doc, int32_t storageType) {
    IxStorageData slug(storageType);
    return IxSlugUtils::GetSlugUnchecked(doc, slug) != 0 ? 1 : 0;
}

int32_t AppDocEventReceiver::IsShowingMasterPage(const IxUIDRef &doc) {
    return IxDocUtils::IsOnMasterPage(doc) ? 1 : 0;
}

int32_t AppDocEventReceiver::PageCountAllowed(int32_t first, int32_t last, int32_t pageCount,
                                              DocumentPageLimit *pageLimits, const dokKeyObj &document,
                                              int32_t &error) {
    error = 0;
    // An unchanged count passes before the limit is asked, so a document already beyond its limit
    // can still be saved. Pages 10 to 13 with 4 pages: 13 - 10 + 1 = 4, allowed at once.
    if (pageCount == last - first + 1 || !pageLimits)
        return 1;
    int32_t limit = -1;
    // A limit that cannot be read does not block the save.
    if (const int32_t code = pageLimits->GetPageLimit(document, limit)) {
        error = code;
        return 1;
    }
    // Widened to 64 bits so that a large first page plus the count cannot overflow. First page 10
    // with 6 pages gives 10 + 6 - 1 = 15: a limit of 14 refuses, 15 allows.
    const int64_t newLast = static_cast<int64_t>(first) + pageCount - 1;
    return limit == -1 || newLast <= limit ? 1 : 0;
}

int32_t AppDocEventReceiver::MaySaveDatabaseDocument(const IxUIDRef &doc) {
    if (IsShowingMasterPage(doc))
        return 0;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *document = routines.getDocDbContext ? routines.getDocDbContext(factory, doc) : nullptr;
    // The page limit concerns only a document with a file key whose variant matches its template.
    // Without a context, or with an empty routine slot, the check is skipped and the rights below
    // decide alone.
    if (document && document->GetDvfKey().dvfkeyi != 0 && document->VariantMatchesTemplate()) {
        int32_t first = 0;
        int32_t last = 0;
        document->GetPageRange(first, last);
        int32_t error = 0;
        if (!PageCountAllowed(first, last, IxPageUtils::GetPageCount(doc), m_pageLimits, document->GetDokKey(), error))
            return 0;
    }
    // Without a readable file key there is nothing to ask a right for, and the save is allowed.
    dvfKeyObj file;
    if (!routines.readDvfKeyFromDokSlug || !routines.readDvfKeyFromDokSlug(doc, file))
        return 1;
    // A right answers 1 when granted; it is the answer, not an error to show.
    return DocumentRightsMgr(factory).MaySaveLocalDoc(file, nullptr) ? 1 : 0;
}

// The database slug is tested first, so a document that carries it gets the full checks even if it
// has one of the other slugs too. With none of the three, the document may be saved even while it
// shows a master page.
int32_t AppDocEventReceiver::MaySaveDoc(const IxUIDRef &doc) {
    if (HasSlugOfType(doc, IxStorageType::DokSlug))
        return MaySaveDatabaseDocument(doc);
    if (HasSlugOfType(doc, IxStorageType::VgbSlug) || HasSlugOfType(doc, IxStorageType::TempDocSlug))
        return IsShowingMasterPage(doc) ? 0 : 1;
    return 1;
}

// Saves made while the application opens a document stay unannounced. OnSaveDoc tests the same
// flag, so the two messages come in pairs as long as the flag does not change in between.
void AppDocEventReceiver::OnBeforeSaveDoc(const IxUIDRef &doc) {
    if (m_application && m_application->IsOpeningDocument())
        return;
    Send(MessageIds::kDocumentBeforeSave, doc);
}

void AppDocEventReceiver::OnSaveDoc(const IxUIDRef &doc) {
    if (!m_application || !m_application->IsOpeningDocument())
        Send(MessageIds::kDocumentAfterSave, doc);
}

int32_t AppDocEventReceiver::ConfirmSaveDocAs(const IxUIDRef &doc) {
    int32_t saveFirst = 0;
    const int32_t answer =
        AskSaveAsStandardDocument(m_application ? m_application->GetDataModelFactory() : nullptr, doc, saveFirst);
    if (!m_application)
        return answer;
    // Busy covers the in-place save and the upload, but not the question before them. MayCloseDoc
    // refuses while it is set, so the document cannot be closed under the upload. The old value is
    // kept because a caller may have set it already.
    const int32_t wasBusy = m_application->SetBusy(1);
    int32_t code = 0;
    // The document is saved in place before it leaves the system; a failed save uploads nothing.
    if (answer == 1 && saveFirst) {
        ZTWPath path;
        ZTDiscard(IxDocUtils::GetDocFilePath(doc, path), "a document without a file has nothing to save in place");
        if (path.Exists())
            code = IxDocUtils::SaveDocumentToPath(doc, path);
    }
    // Runs also when no save in place was asked for or the document has no file yet; only a failed
    // save skips it.
    if (answer == 1 && code == 0)
        code = UploadTargetVersion(doc);
    ZTDiscard(m_application->SetBusy(wasBusy), "the previous busy state is put back as it was");
    // The document leaves the system either way; the user learns what did not reach the server.
    if (code)
        ReportErrorOrLog(code, 0);
    return answer;
}

// saved is input and output: it selects the local file to take and becomes target only after Put
// succeeded. With saved 3 and target 5, the local file of version 3 is stored as version 5; on an
// error saved stays 3.
int32_t AppDocEventReceiver::StoreTargetVersion(IDocumentFileMgr &files, int32_t dvfkeyi, int32_t dokkeyi,
                                                int32_t kavkeyi, int16_t target, int16_t &saved) {
    const ZTWPath path = files.GetPath(dvfkeyi, 0, saved, dokkeyi, kavkeyi);
    if (!path.Exists())
        return ZTErr::FILE_NOTFOUND;
    if (const int32_t rc = files.Put(dvfkeyi, 0, path, target, 1, 1, 0, dokkeyi, kavkeyi))
        return rc;
    saved = target;
    return 0;
}

int32_t AppDocEventReceiver::UploadTargetVersion(const IxUIDRef &doc) {
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *document = routines.getDocDbContext ? routines.getDocDbContext(factory, doc) : nullptr;
    if (!document)
        return 0;
    const int16_t target = document->GetVariantFileVersion();
    int16_t saved = document->GetSavedVersion();
    DokSlug slug;
    // These cases end quietly with 0, which ConfirmSaveDocAs takes as no error, so the user sees
    // no message. The same holds below for a slug that cannot be written and for a missing right.
    if (saved == target || IxSlugUtils::GetSlugUnchecked(doc, slug) != 1)
        return 0;
    // Only the version changes; the other fields go back as they were read and serve as the keys
    // for the upload below.
    slug.version = target;
    if (IxSlugUtils::SetSlug(doc, slug) != 0)
        return 0;
    const dvfKeyObj file(slug.dvfkey);
    if (!DocumentRightsMgr(factory).MaySaveDvaDocToServer(file))
        return 0;
    DocumentFileMgr files(factory);
    int32_t rc = StoreTargetVersion(files, slug.dvfkey, slug.dokkey, slug.kavkey, target, saved);
    // The row names the version only now that the file server holds it.
    if (rc == 0)
        rc = WriteStoredFileVersion(factory, file, target);
    // After a failed store saved is still the old version, so the two versions keep differing and
    // a later Save As tries again.
    document->SetSavedVersion(saved);
    return rc;
}

void AppDocEventReceiver::OnBeforeSaveDocAs(const IxUIDRef &doc) {
    Send(MessageIds::kDocumentBeforeSaveAs, doc);
}

void AppDocEventReceiver::OnSaveDocAs(const IxUIDRef &doc) {
    Send(MessageIds::kDocumentAfterSaveAs, doc);
}

// A busy application refuses without a word, ahead of the tests that can open a dialog.
int32_t AppDocEventReceiver::MayCloseDoc(const IxUIDRef &doc) {
    if (m_application && m_application->IsBusy())
        return 0;
    // MaySaveDoc refuses these documents while a master page shows, so unsaved changes could not
    // be saved on closing; the user has to leave the master page first.
    if (IsOwnDocOnClose(doc) && IsShowingMasterPage(doc) && IxDocUtils::IsModified(doc)) {
        ZTDiscard(IxModalAlert(GetTextById(AppTextMasterPageUnsavedClose), IxAlertOk, 0, IxAlertOk),
                  "the alert only tells why the document stays open");
        return 0;
    }
    return ConfirmCloseWithFindings(doc);
}

// Each gap on the way, from a missing factory or module to a log that cannot be read, lets the
// document close. Only the answer No to the final question keeps it open.
int32_t AppDocEventReceiver::ConfirmCloseWithFindings(const IxUIDRef &doc) {
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    if (!factory || !HasSlugOfType(doc, IxStorageType::DokSlug))
        return 1;
    ModDokuUIPtr documents;
    if (!documents || !documents->GetCheckBeforeClose())
        return 1;
    ZTDiscard(m_application->CheckDocument(doc, DocumentCheck::kBeforeSave), "the check shows its own findings");
    dvfKeyObj file;
    const auto readFile = FrontDocumentRoutinesSlot.Get().readDvfKeyFromDokSlug;
    if (!readFile || !readFile(doc, file))
        return 1;
    ZTObjArr entries;
    if (LogMgr(factory).SelectLogEntries(LogSelector(file, ZTWString()), entries) != 0 || entries.GetCount() == 0)
        return 1;
    ZTWString name;
    ZTDiscard(IxDocUtils::GetDocName(doc, name), "a document without a name is asked about without one");
    ZTWString question = GetTextById(AppTextCheckMessagesClose);
    question.Replace(u"<DOCTITLE>", name.GetText(), 1);
    return IxModalAlert(question, IxAlertYes | IxAlertNo, 0, IxAlertNo) == IxAlertNo ? 0 : 1;
}

void AppDocEventReceiver::OnBeforeCloseDoc(const IxUIDRef &doc) {
    Send(MessageIds::kDocumentBeforeClose, doc);
}

void AppDocEventReceiver::OnCloseDoc(const IxUIDRef &doc) {
    // Without target, as the document is gone; the handle still tells the receivers which one.
    UIDMessage message(MessageIds::kDocumentAfterClose, doc);
    ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kDocumentAfterClose, message, ZTWString()),
              "a closed document has no one to report a lost message to");
    // The cache is trimmed only once no document is open any more, and not in an automation mode.
    if (!m_application || m_application->GetAutomationMode() != 0 || IxDocUtils::GetDocCount() != 0)
        return;
    if (FileManager *files = m_application->GetFileManager())
        ZTDiscard(files->TrimCache(), "a cache left untrimmed is trimmed after the next close");
}

int32_t AppDocEventReceiver::MaySaveDocCopy(const IxUIDRef &doc) {
    return IsOwnDoc(doc) ? 0 : 1;
}

int32_t AppDocEventReceiver::MayRevertDoc(const IxUIDRef &doc) {
    return IsOwnDoc(doc) ? 0 : 1;
}

// Without a factory or the routine no document counts as own, so MaySaveDocCopy and MayRevertDoc
// then allow their action.
int32_t AppDocEventReceiver::IsOwnDoc(const IxUIDRef &doc) {
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    if (!factory || !routines.getDocKtyKey)
        return 0;
    ktyKeyObj type;
    return routines.getDocKtyKey(factory, doc, type) ? 1 : 0;
}

// Goes by the slugs alone, so unlike IsOwnDoc it needs neither a factory nor a filled routine
// slot.
int32_t AppDocEventReceiver::IsOwnDocOnClose(const IxUIDRef &doc) {
    return HasSlugOfType(doc, IxStorageType::DokSlug) || HasSlugOfType(doc, IxStorageType::VgbSlug) ||
                   HasSlugOfType(doc, IxStorageType::TempDocSlug)
               ? 1
               : 0;
}
