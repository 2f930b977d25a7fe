// The job types that need little beyond the document cycle: update and save (21), document
// previews (12) and missing-asset jobs (32), whose media jobs the document update has made.
#include "modules/automation/ModAutomatOld.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/DocDbContext.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/abpData.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutomatJobCodes.h"

int32_t ModAutomatOld::UpdateAndSaveDocument() {
    IxUIDRef document;
    if (!HasDocument(document))
        return 0;
    VeskLayoutAppImpl *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // Only a database document is saved: a plain file has nowhere to go.
    Document *dbDocument = factory ? GetDocDbContextByDokSlug(factory, document) : nullptr;
    if (!dbDocument || dbDocument->GetDvfKey().dvfkeyi == 0)
        return 0;
    ZTWPath file;
    int32_t rc = IxDocUtils::GetListedDocFile(document, file);
    if (rc == 0)
        rc = IxDocUtils::SaveDocumentToPath(document, file);
    // A missing right to change the status is no error: the document keeps its status.
    if (rc == 0 && _aCurrDocParam._nDocStatusToSet != 0 &&
        JobRightsMgr(factory).MayChangeDocStatus(abpKeyObj(dbDocument->GetWorkflowValue())))
        rc = DocumentMgr(factory).SetWorkflowStatus(dvfKeyObj(_aCurrDocParam._nDvfKey),
                                                    static_cast<int16_t>(_aCurrDocParam._nDocStatusToSet));
    if (rc == 0)
        _aCurrJob.aquflgi &= ~AutomatJobCodes::kRepeatFlag;
    return rc;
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
