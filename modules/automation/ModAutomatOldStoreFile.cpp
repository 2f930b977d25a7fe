// The image-document export: the document with its offline slug saved into the local cache as the
// file of its document file; the close names that file, and the store step puts it on the file
// server as the document file's next file.
#include "app/core/MessageIds.h"
#include "modules/automation/ModAutomatOld.h"

#include "app/core/FileMessage.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "host/values/records/OfflineSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxMsgUtils.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/vfs/FileManager.h"

namespace automat_store_file {

// The file type of an exported image document on the file server.
constexpr int32_t kImageDocumentFile = 13;

} // namespace automat_store_file

int32_t ModAutomatOld::PostStoreDocumentFile(int32_t dvfKey) {
    using namespace automat_store_file;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    FileManager *files = app ? app->GetFileManager() : nullptr;
    if (!factory || !files)
        return VESKNGERR_VFS_CACHE_CONFIG;
    dvfData row;
    int32_t rc = ClientDvfMgr(factory).LoadByKey(dvfKeyObj(dvfKey), row, 0);
    if (rc != 0)
        return rc;
    const ZTWPath path = files->GetCachePath(row.dvfkeyi, kImageDocumentFile, row.dvfvnrs);
    FileMessage message(MessageIds::kAutomationStoreFile, row.dvfkeyi, path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE),
                        row.dvfvnrs);
    return IxMsgUtils::PostDataMessage(MessageIds::kAutomationStoreFile, message, ZTWString());
}

void ModAutomatOld::StoreDocumentFile(const FileMessage &message) {
    using namespace automat_store_file;
    int32_t rc = 0;
    if (_aCurrJob.aqujobs == 29) {
        const ZTWPath path(message.m_path, ZTWPath::PLATFORM_PATH_TYPE);
        IModuleApp *app = GetApp();
        FileManager *files = app ? app->GetFileManager() : nullptr;
        if (!path.Exists()) {
            rc = ZTErr::FILE_NOTFOUND;
            SetErrorPath(rc, path);
        }
        else if (!files)
            rc = VESKNGERR_VFS_CACHE_CONFIG;
        else
            rc = files->Put(message.m_key, kImageDocumentFile, path, message.m_number, 1, 0, 1);
        if (rc == 0) {
            CompleteJob();
            return;
        }
    }
    FinishJob(rc);
}

int32_t ModAutomatOld::ExportImageDocument() {
    using namespace automat_store_file;
    IxUIDRef document;
    Document *context = JobDocumentContext(document);
    if (!context)
        return 0;
    IModuleApp *app = GetApp();
    FileManager *files = app->GetFileManager();
    // The context's own document file, as it holds it (0xE0040 when it does not).
    dvfData row;
    int32_t rc = context->GetVariantFileRow(context->GetDvfKey(), row);
    if (rc == 0 && !files)
        rc = VESKNGERR_VFS_CACHE_CONFIG;
    if (rc != 0)
        return rc;
    const ZTWPath path = files->GetCachePath(row.dvfkeyi, kImageDocumentFile, row.dvfvnrs);
    OfflineSlug slug;
    FillOfflineSlug(slug);
    rc = IxSlugUtils::SetSlug(document, slug);
    if (rc == 0)
        rc = IxDocUtils::SaveDocumentToPath(document, path);
    if (rc == 0)
        LogText(ZTWString(u"  Create file ") + path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 2, 1);
    return rc;
}
