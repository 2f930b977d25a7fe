// The close of a database document and the upload of its local copy to the file server.
#include "app/core/MessageIds.h"
#include "modules/documents/ModDoku.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/IModAutomatOld.h"
#include "app/core/FileMessage.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/LogSelector.h"
#include "app/core/StoredFileVersion.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTPausePoint.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/documents/DokuHandlerScope.h"
#include "modules/documents/DokuResults.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/FileManagerParam.h"

using namespace doku;

namespace mod_doku_close {

// The page of the path text an error explanation carries.
constexpr int32_t kPathCodePage = 1000;

void ExplainMissingFile(const ZTWPath &path) {
    if (SubErrHand *errors = SubErrHand::GetInstance())
        errors->SetErrorText(ZTWideToString(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), kPathCodePage),
                             ZTErr::FILE_NOTFOUND);
}

// An automation job that updates and saves a document and keeps the lock it opened it with.
bool KeepsLockAfterJob() {
    ModAutomatOldPtr automat;
    const DocParam *job = automat ? automat->GetCurrentDocParam() : nullptr;
    return job && job->_nJobType == kJobUpdateAndSave && job->_nLockVariant == 1 && job->_nKeepLock == 1;
}

} // namespace mod_doku_close

using mod_doku_close::ExplainMissingFile;
using mod_doku_close::KeepsLockAfterJob;

int32_t ModDoku::OnDocClosing(const IxUIDRef &document, ZTKeyArr &recent) {
    IModuleApp *app = GetApp();
    DokuHandlerScope busy(app);
    DataModelFactory *factory = GetFactory();
    DokSlug slug;
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return 0;
    RemoveOpenDocument(document);
    const dvfKeyObj file(slug.dvfkey);
    DocumentMgr documents(factory);
    Document *loaded = documents.FindDocument(file);
    if (!loaded)
        return 0;
    const int32_t current = loaded->GetVariantFileVersion();
    DocumentFileMgr fileStore(factory);
    ZTWPath path = fileStore.GetPath(file.dvfkeyi, 0, loaded->GetSavedVersion(), slug.dokkey, slug.kavkey);
    // A layout saved since the open goes up from the file it was saved to: the stored version's
    // copy, or the new version's own one the save job or an open of a waiting copy left.
    if (current != loaded->GetSavedVersion()) {
        ZTWPath listed;
        const ZTWPath newer = fileStore.GetPath(file.dvfkeyi, 0, current, slug.dokkey, slug.kavkey);
        if (IxDocUtils::GetListedDocFile(document, listed) == 0 &&
            !listed.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).IsEmpty() && listed.Exists())
            path = listed;
        else if (newer.Exists())
            path = newer;
    }
    const ZTWString pathText = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    int32_t unlock = 1;
    int32_t rc = 0;
    if (NoBatchWorkRunning(1)) {
        const bool stored = loaded->GetSavedVersion() == current && !IsUploadPending(file.dvfkeyi);
        if (stored) {
            FileMessage done(MessageIds::kDocumentFileStored, file.dvfkeyi, pathText, current);
            rc = IxMsgUtils::PostDataMessage(MessageIds::kDocumentFileStored, done, ZTWString());
        } else if (DocumentRightsMgr(factory).MaySaveDvaDocToServer(file)) {
            if (!path.Exists()) {
                // Nothing is left to upload later: the lock goes, as a kept one would never clear.
                rc = ZTErr::FILE_NOTFOUND;
                ExplainMissingFile(path);
            } else {
                // The upload handler clears the lock once the file server has the version; a
                // refused upload keeps it for the retry at the next close.
                unlock = 0;
                // The upload handler clears the mark once the file server has the version.
                ZTDiscard(m_pendingUploads.AddUnique(file.dvfkeyi), "a full array only loses the retry");
                FileMessage upload(MessageIds::kUploadDocumentFile, file.dvfkeyi, pathText, current);
                rc = IxMsgUtils::SendDataMessage(MessageIds::kUploadDocumentFile, upload, nullptr, ZTWString());
                if (rc == 0 && !IsUploadPending(file.dvfkeyi))
                    loaded->SetSavedVersion(static_cast<int16_t>(current));
            }
        }
    }
    if (loaded->IsMarked(10))
        unlock = 0;
    ZTDiscard(LogMgr(factory).RemoveLogEntries(LogSelector(file, ZTWString())),
              "entries left over are dropped with the session");
    documents.ReleaseDocument(file, unlock);
    ZTDiscard(recent.RemoveKey(file.dvfkeyi), "answers -1");
    return DokuHandlerScope::Shown(rc);
}

void ModDoku::NameFailedUpload(int32_t rc, int32_t file, int32_t version) {
    SubErrHand *errors = SubErrHand::GetInstance();
    if (!errors)
        return;
    DataModelFactory *factory = GetFactory();
    IModuleApp *app = GetApp();
    std::string server = "(none set)";
    if (FileManager *files = app ? app->GetFileManager() : nullptr) {
        FileManagerParam param;
        files->GetParam(param);
        server = param.hostUrl.GetText();
    }
    std::string stored = "variant file " + std::to_string(file);
    dvfData row;
    dvaData variant;
    if (factory && ClientDvfMgr(factory).LoadByKey(dvfKeyObj(file), row, 0) == 0 &&
        ClientDvaMgr(factory).LoadByKey(dvaKeyObj(row.dvfdvakeyi), variant) == 0)
        stored = StoredFileText(row, dokKeyObj(variant.dvadokkeyi, row.dvfkavkeyi), 0, version);
    ZTString reason;
    errors->GetErrorText(rc, reason);
    std::string text = "(file server " + server + ", " + stored;
    if (!reason.IsEmpty())
        text += std::string(": ") + reason.GetText();
    text += ")";
    constexpr size_t kLongest = 1000;
    if (text.size() > kLongest)
        text.resize(kLongest);
    errors->SetErrorText(ZTString(text.c_str()), rc);
}

int32_t ModDoku::OnUploadDocumentFile(int32_t file, const ZTWPath &path, int32_t version) {
    IModuleApp *app = GetApp();
    DokuHandlerScope busy(app);
    DataModelFactory *factory = GetFactory();
    if (!factory)
        return 0;
    int32_t rc = 0;
    if (file != 0) {
        if (!path.Exists()) {
            rc = ZTErr::FILE_NOTFOUND;
            ExplainMissingFile(path);
        } else {
            rc = DocumentFileMgr(factory).Put(file, 0, path, version, 1, 0, 1, 0, 0);
            if (rc != 0)
                NameFailedUpload(rc, file, version);
            // The row names the version only now that the file server holds it.
            if (rc == 0) {
                ZTPausePoint::Reach("document-file-stored");
                rc = WriteStoredFileVersion(factory, dvfKeyObj(file), static_cast<int16_t>(version));
            }
            if (rc == 0) {
                ZTDiscard(m_pendingUploads.RemoveKey(file), "answers -1");
                FileMessage done(MessageIds::kDocumentFileStored, file, path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE),
                                 version);
                rc = IxMsgUtils::PostDataMessage(MessageIds::kDocumentFileStored, done, ZTWString());
            }
        }
        if (rc != 0)
            ZTDiscard(m_pendingUploads.AddUnique(file), "a full array only loses the retry");
    }
    // A file the server did not take keeps its lock: the database names a version only this
    // local copy holds. The next close of the document uploads it again.
    int32_t unlock = rc == 0 && !IsUploadPending(file);
    if (unlock && KeepsLockAfterJob())
        unlock = 0;
    if (unlock && file != 0) {
        int32_t changed = 0;
        const int32_t cleared = ClientDvfMgr(factory).SetLock(dvfKeyObj(file), 0, changed);
        if (rc == 0)
            rc = cleared;
    }
    return DokuHandlerScope::Shown(rc);
}
