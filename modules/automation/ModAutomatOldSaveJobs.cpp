// The job types that need little beyond the document cycle: update and save (21), document
// previews (12) and missing-asset jobs (32), whose media jobs the document update has made.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTPausePoint.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/abpData.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/automation/AutomatJobCodes.h"

int32_t ModAutomatOld::UpdateAndSaveDocument() {
    IxUIDRef document;
    if (!HasDocument(document))
        return 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // Only a database document is saved: a plain file has nowhere to go.
    Document *dbDocument = factory ? GetDocDbContextByDokSlug(factory, document) : nullptr;
    if (!dbDocument || dbDocument->GetDvfKey().dvfkeyi == 0)
        return 0;
    // The saved file reaches the file server only at the close, with the right to store it there.
    // Without it the job could not do what it is for: it fails before the database takes a save
    // whose file would stay in the automaton's cache.
    if (!DocumentRightsMgr(factory).MaySaveDvaDocToServer(dbDocument->GetDvfKey()))
        return VESKNGERR_NO_PERMISSION;
    // The layout is saved as the local copy of the version the save gives it, beside the stored
    // version's copy, which stays as the file server has it. Marked changed, the layout always
    // takes that next version (each run stores the layout it brought up to date), so the name
    // holds; a stop before the store leaves the copy for the next open to store. Without a
    // cache the document is saved in place.
    IxDocUtils::SetModified(document, 1);
    ZTWPath file = DocumentFileMgr(factory).GetPath(dbDocument->GetDvfKey().dvfkeyi, 0,
                                                    static_cast<int16_t>(dbDocument->GetVariantFileVersion() + 1),
                                                    dbDocument->GetDokKeyValue(), dbDocument->GetKavKeyValue());
    int32_t rc = 0;
    if (file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).IsEmpty())
        rc = IxDocUtils::GetListedDocFile(document, file);
    if (rc == 0)
        rc = IxDocUtils::SaveDocumentToPath(document, file);
    if (rc == 0)
        ZTPausePoint::Reach("document-file-saved");
    // The saved file goes to the file server at the close, under the rights of the status the
    // document has then: moved before, the new status could take the right to store the file
    // away, and the job would save again and again. So the status follows the documents
    // module's report of the file (1105/1106), unless the file server already has this version.
    if (rc == 0 && dbDocument->GetSavedVersion() == dbDocument->GetVariantFileVersion())
        rc = SetSavedDocumentStatus();
    if (rc == 0)
        _aCurrJob.aquflgi &= ~AutomatJobCodes::kRepeatFlag;
    return rc;
}

int32_t ModAutomatOld::SetSavedDocumentStatus() {
    const int32_t status = _aCurrDocParam._nDocStatusToSet;
    _aCurrDocParam._nDocStatusToSet = 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    Document *dbDocument =
        status != 0 && factory ? DocumentMgr(factory).FindDocument(dvfKeyObj(_aCurrDocParam._nDvfKey)) : nullptr;
    // A missing right to change the status is no error: the document keeps its status.
    if (!dbDocument || !JobRightsMgr(factory).MayChangeDocStatus(abpKeyObj(dbDocument->GetWorkflowValue())))
        return 0;
    return DocumentMgr(factory).SetWorkflowStatus(dvfKeyObj(_aCurrDocParam._nDvfKey), static_cast<int16_t>(status));
}

int32_t ModAutomatOld::CreateDocumentPreviews() {
    IxUIDRef document;
    return HasDocument(document) ? WriteDocumentPreviews(document) : 0;
}

int32_t ModAutomatOld::CreateMissingAssetJobs() {
    // The document update made the media jobs. The close completes the job (after the last
    // document variant), as for every other type: completing it here as well deleted and counted
    // it twice and, for the last key, left its document open.
    return 0;
}
