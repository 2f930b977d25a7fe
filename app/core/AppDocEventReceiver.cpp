#include "app/core/AppDocEventReceiver.h"

#include "app/core/DocumentPageLimit.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/UIDMessage.h"
#include "app/core/UnattendedWork.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/ktyData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxStorageType.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "services/vfs/FileManager.h"

AppDocEventReceiver::AppDocEventReceiver(VeskLayoutAppImpl *application, DocumentPageLimit *pageLimits)
    : IxDocEventReceiver(0), m_application(application), m_pageLimits(pageLimits) {}

void AppDocEventReceiver::Post(int32_t id, const IxUIDRef &doc) {
    UIDMessage message(id, doc);
    ZTDiscard(IxMsgUtils::PostTargetMessage(id, message, doc, ZTWString()),
              "a document event has no one to report a lost message to");
}

void AppDocEventReceiver::Send(int32_t id, const IxUIDRef &doc) {
    UIDMessage message(id, doc);
    ZTDiscard(IxMsgUtils::SendDataMessage(id, message, nullptr, ZTWString()),
              "the receivers' answers do not stop the host's document action");
}

void AppDocEventReceiver::OnNewDoc(const IxUIDRef &doc) {
    Post(DocMsgCreated, doc);
}

void AppDocEventReceiver::OnOpenDoc(const IxUIDRef &doc) {
    Post(DocMsgOpened, doc);
}

int32_t AppDocEventReceiver::HasSlugOfType(const IxUIDRef &doc, int32_t storageType) {
    IxStorageData slug(storageType);
    return IxSlugUtils::GetSlugUnchecked(doc, slug) != 0 ? 1 : 0;
}

int32_t AppDocEventReceiver::IsShowingMasterPage(const IxUIDRef &) {
    return 0;
}

int32_t AppDocEventReceiver::PageCountAllowed(int32_t first, int32_t last, int32_t pageCount,
                                              DocumentPageLimit *pageLimits, const dokKeyObj &document,
                                              int32_t &error) {
    error = 0;
    if (pageCount == last - first + 1 || !pageLimits)
        return 1;
    int32_t limit = -1;
    if (const int32_t code = pageLimits->GetPageLimit(document, limit)) {
        error = code;
        return 0;
    }
    const int64_t newLast = static_cast<int64_t>(first) + pageCount - 1;
    return limit == -1 || newLast <= limit ? 1 : 0;
}

int32_t AppDocEventReceiver::MaySaveDatabaseDocument(const IxUIDRef &doc) {
    if (IsShowingMasterPage(doc))
        return 0;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *document = routines.getDocDbContext ? routines.getDocDbContext(factory, doc) : nullptr;
    if (document && document->GetDvfKey().dvfkeyi != 0 && document->VariantMatchesTemplate()) {
        int32_t first = 0;
        int32_t last = 0;
        document->GetPageRange(first, last);
        int32_t error = 0;
        if (!PageCountAllowed(first, last, IxPageUtils::GetPageCount(doc), m_pageLimits, document->GetDokKey(),
                              error)) {
            if (error)
                ReportErrorOrLog(error, 0);
            return 0;
        }
    }
    dvfKeyObj file;
    if (!routines.readDvfKeyFromDokSlug || !routines.readDvfKeyFromDokSlug(doc, file))
        return 1;
    if (const int32_t code = DocumentRightsMgr(factory).MaySaveLocalDoc(file, nullptr)) {
        ReportErrorOrLog(code, 0);
        return 0;
    }
    return 1;
}

int32_t AppDocEventReceiver::MaySaveDoc(const IxUIDRef &doc) {
    if (HasSlugOfType(doc, IxStorageType::DokSlug))
        return MaySaveDatabaseDocument(doc);
    if (HasSlugOfType(doc, IxStorageType::VgbSlug) || HasSlugOfType(doc, IxStorageType::TempDocSlug))
        return IsShowingMasterPage(doc) ? 0 : 1;
    return 1;
}

void AppDocEventReceiver::OnBeforeSaveDoc(const IxUIDRef &doc) {
    if (!m_application || !m_application->IsOpeningDocument())
        Send(DocMsgBeforeSave, doc);
}

void AppDocEventReceiver::OnSaveDoc(const IxUIDRef &doc) {
    if (!m_application || !m_application->IsOpeningDocument())
        Send(DocMsgAfterSave, doc);
}

int32_t AppDocEventReceiver::ConfirmSaveDocAs(const IxUIDRef &doc) {
    int32_t saveFirst = 0;
    const int32_t answer =
        AskSaveAsStandardDocument(m_application ? m_application->GetDataModelFactory() : nullptr, doc, saveFirst);
    if (!m_application)
        return answer;
    const int32_t wasBusy = m_application->SetBusy(1);
    int32_t code = 0;
    // The document is saved in place before it leaves the system; a failed save stops the save-as.
    if (answer == 1 && saveFirst) {
        ZTWPath path;
        ZTDiscard(IxDocUtils::GetDocFilePath(doc, path), "a document without a file has nothing to save in place");
        if (path.Exists())
            code = IxDocUtils::SaveDocumentAs(doc, path);
    }
    ZTDiscard(m_application->SetBusy(wasBusy), "the previous busy state is put back as it was");
    if (code) {
        ReportErrorOrLog(code, 0);
        return 0;
    }
    return answer;
}

void AppDocEventReceiver::OnBeforeSaveDocAs(const IxUIDRef &doc) {
    Send(DocMsgBeforeSaveAs, doc);
}

void AppDocEventReceiver::OnSaveDocAs(const IxUIDRef &doc) {
    Send(DocMsgAfterSaveAs, doc);
}

int32_t AppDocEventReceiver::MayCloseDoc(const IxUIDRef &doc) {
    if (m_application && m_application->IsBusy())
        return 0;
    if (IsOwnDocOnClose(doc) && IsShowingMasterPage(doc) && IxDocUtils::IsModified(doc)) {
        ZTDiscard(IxModalAlert(GetTextById(AppTextMasterPageUnsavedClose), IxAlertOk, 0, IxAlertOk),
                  "the alert only tells why the document stays open");
        return 0;
    }
    return 1;
}

void AppDocEventReceiver::OnBeforeCloseDoc(const IxUIDRef &doc) {
    Send(DocMsgBeforeClose, doc);
}

void AppDocEventReceiver::OnCloseDoc(const IxUIDRef &) {
    UIDMessage message(DocMsgAfterClose);
    ZTDiscard(IxMsgUtils::PostDataMessage(DocMsgAfterClose, message, ZTWString()),
              "a closed document has no one to report a lost message to");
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

int32_t AppDocEventReceiver::IsOwnDoc(const IxUIDRef &doc) {
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    if (!factory || !routines.getDocKtyKey)
        return 0;
    ktyKeyObj type;
    return routines.getDocKtyKey(factory, doc, type) ? 1 : 0;
}

int32_t AppDocEventReceiver::IsOwnDocOnClose(const IxUIDRef &doc) {
    return HasSlugOfType(doc, IxStorageType::DokSlug) || HasSlugOfType(doc, IxStorageType::VgbSlug) ||
                   HasSlugOfType(doc, IxStorageType::TempDocSlug)
               ? 1
               : 0;
}
