#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "managers/domain/common/RowSetAttachment.h"
#include "managers/domain/documents/_DocZOrderCheck.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/SaveObjectMgr.h"
#include "managers/proxies/UpdateObjectMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/objects/WorkflowObjectStatus.h"
#include "managers/session/DBTransaction.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/WorkflowObjectStatusSelector.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

namespace {

constexpr int32_t kDocumentService = 34;

// The stages of a document save show their number x 100 / 6.
constexpr int32_t kSaveStageDivisor = 6;
constexpr int32_t kTextStartSave = 0x50113;
constexpr int32_t kTextCollect = 0x50112;
constexpr int32_t kTextSaveModel = 0x50115;
constexpr int32_t kTextLoadModel = 0x5010D;
constexpr int32_t kTextSaveComplete = 0x50114;

} // namespace

int32_t DocumentMgrImpl::SaveDocumentThroughWebService(const dokKeyObj &document, ZTObjArr &newRows,
                                                       ZTObjArr &changedRows, ZTObjArr &deletedKeys) {
    const ZTString url = WebServiceMgr(Registry()).GetServiceURL(kDocumentService);
    if (url.IsEmpty())
        return VESKNGERR_WEBSEVICE_DOCUMENTSNG_CONFIG;
    VeskNGDataSet2Factory factory;
    rowsetattachment::AddDocumentRowClasses(factory);
    ZTDataSet2ArrStruct rows(&factory);
    // The system proxy and the connect limit every web-service call uses.
    ZTSoapClient client(url, WebServiceMgrImpl::GetServiceNamespace(ZTString("DocumentServiceNG")), 1, 15);
    int32_t rc = client.AddString("attachmentId", ZTString(rowsetattachment::kAttachmentId));
    if (rc == 0)
        rc = client.AddInt("documentKey", document.dokkeyi);
    if (rc == 0)
        rc = client.AddInt("variantKey", document.dokkavkeyi);
    if (rc == 0)
        rc = rows.list1.CopyFrom(newRows);
    if (rc == 0)
        rc = rows.list2.CopyFrom(changedRows);
    if (rc == 0)
        rc = rows.list3.CopyFrom(deletedKeys);
    ZTBinary request;
    if (rc == 0)
        rc = WriteObjectToBlob(rows, request);
    if (rc)
        return rc;
    if (request.GetLength() > 0)
        client.SetAttachment(ZTString(rowsetattachment::kAttachmentContentId), request);

    // The answer's text is not looked at: the attachment is the answer.
    rc = client.Call("saveDocument");
    if (rc)
        return rc;

    // The answer replaces the lists only when it was read whole.
    rows.Clear();
    ZTString name;
    ZTBinary answer;
    client.GetAttachment(name, answer);
    rc = ReadObjectFromBlob(answer, rows);
    if (rc)
        return rc;
    ZTObjArr saved[3];
    rc = saved[0].CopyFrom(rows.list1);
    if (rc == 0)
        rc = saved[1].CopyFrom(rows.list2);
    if (rc == 0)
        rc = saved[2].CopyFrom(rows.list3);
    if (rc == 0)
        rc = newRows.CopyFrom(saved[0]);
    if (rc == 0)
        rc = changedRows.CopyFrom(saved[1]);
    if (rc == 0)
        rc = deletedKeys.CopyFrom(saved[2]);
    return rc;
}

void DocumentMgrImpl::ShowSaveStage(ZTNotify *notifier, int32_t &stage, int32_t textId) {
    if (!notifier)
        return;
    ZTString text;
    GetTextByIdA(text, textId);
    ++stage;
    notifier->Update(text.GetText(), static_cast<int16_t>(stage * 100 / kSaveStageDivisor));
}

int32_t DocumentMgrImpl::WriteDocumentChanges(Document &document, ZTObjArr &newRows, ZTObjArr &changedRows,
                                              ZTObjArr &baseRows, ZTObjArr &deletedKeys, IMergeObjectHelper *merge,
                                              int32_t useWebService, ZTNotify *notifier, int32_t &stage) {
    if (newRows.GetCount() == 0 && changedRows.GetCount() == 0 && deletedKeys.GetCount() == 0)
        return 0;
    ShowSaveStage(notifier, stage, kTextSaveModel);

    // Only a moved last page is written; a first page alone keeps the stored range.
    int32_t savedFirst = 0, savedLast = 0, first = 0, last = 0;
    document.GetSavedPageRange(savedFirst, savedLast);
    document.GetPageRange(first, last);
    const bool pagesMoved = savedLast != last;
    auto writePages = [&]() {
        return pagesMoved ? ClientDokMgr(Registry()).SetPageRange(document.GetDokKeyValue(), first, last) : 0;
    };

    std::unique_ptr<DBTransaction> guard(DataBaseMgr(Registry()).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    if (useWebService) {
        // The server saves in a transaction of its own, which ours must not hold up with the
        // document rows locked; the page range follows only a save that happened.
        rc = SaveDocumentThroughWebService(document.GetDokKey(), newRows, changedRows, deletedKeys);
        if (rc == 0 && (rc = guard->Begin()) == 0)
            rc = writePages();
    } else {
        rc = guard->Begin();
        if (rc == 0)
            rc = writePages();
        if (rc == 0)
            rc = SaveObjectMgr(Registry(), objectlifecycle::kSaveObjects)
                     .SaveObjectsChecked(newRows, changedRows, baseRows, merge, deletedKeys);
    }
    const int32_t ended = guard->End(rc != 0);
    if (rc == 0)
        rc = ended;
    if (rc)
        return rc;

    ShowSaveStage(notifier, stage, kTextLoadModel);
    rc = UpdateObjectMgr(Registry(), objectlifecycle::kUpdateObjects)
             .SaveObjectsChecked(newRows, changedRows, baseRows, merge, deletedKeys);
    if (rc)
        return rc;
    ShowSaveStage(notifier, stage, kTextSaveComplete);
    return 0;
}

namespace {

// A row of a cached object by its change state: modified to the changed rows, new (where new
// objects are collected) to the new rows.
template <class Object>
int32_t AddByState(Object &object, ZTObjArr &newRows, ZTObjArr &changedRows, bool takeNew) {
    const int32_t state = object.GetState().GetState();
    if (state == 2)
        return changedRows.Add(object.GetRow());
    if (state == 3 && takeNew)
        return newRows.Add(object.GetRow());
    return 0;
}

} // namespace

int32_t DocumentMgrImpl::CollectDocumentRecordChanges(const dvfKeyObj &file, ZTObjArr &newRows,
                                                      ZTObjArr &changedRows, ZTObjArr &, ZTObjArr &) {
    Document *document = FindDocument(file);
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    CatalogDocument *catalog = FindCatalogDocumentOfVariantFile(document->GetDvfKey());
    if (!catalog)
        return VESKNGERR_DOK_NOTFOUND;
    const dokData row = catalog->GetData();
    int32_t rc = catalog->GetState().GetState() == 2 ? changedRows.Add(row) : 0;
    if (rc)
        return rc;
    WorkflowObject *workflow =
        WorkflowObjectMgr(Registry()).FindWorkflowObject(row.dokkeyi, row.dokkavkeyi, kDocumentObjectType);
    if (!workflow)
        return 0;
    if ((rc = AddByState(*workflow, newRows, changedRows, true)) != 0)
        return rc;
    ObjectMgr statuses(Registry(), kWorkflowStatusStore);
    ZTObjArr keys;
    if ((rc = statuses.Select(WorkflowObjectStatusSelector(workflow->GetKey()), keys, 0)) != 0)
        return rc;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (auto *status = dynamic_cast<WorkflowObjectStatus *>(statuses.Find(*keys.GetAt(i))))
            rc = AddByState(*status, newRows, changedRows, true);
    return rc;
}

int32_t DocumentMgrImpl::SaveDocumentRecord(const dvfKeyObj &file, IMergeObjectHelper *merge) {
    ZTObjArr newRows, changedRows, baseRows, deletedKeys;
    int32_t rc = CollectDocumentRecordChanges(file, newRows, changedRows, baseRows, deletedKeys);
    if (rc)
        return rc;
    if (newRows.GetCount() == 0 && changedRows.GetCount() == 0 && deletedKeys.GetCount() == 0)
        return 0;
    rc = SaveObjectMgr(Registry(), objectlifecycle::kSaveObjects)
             .SaveObjectsChecked(newRows, changedRows, baseRows, merge, deletedKeys);
    if (rc)
        return rc;
    return UpdateObjectMgr(Registry(), objectlifecycle::kUpdateObjects)
        .SaveObjectsChecked(newRows, changedRows, baseRows, merge, deletedKeys);
}

namespace {

bool IsOnlyUnchangedFileRow(DocumentMgrImpl &manager, Document &document, const ZTObjArr &newRows,
                            const ZTObjArr &changedRows, const ZTObjArr &deletedKeys) {
    if (newRows.GetCount() != 0 || deletedKeys.GetCount() != 0 || changedRows.GetCount() != 1 ||
        !dynamic_cast<const dvfData *>(changedRows.GetAt(0)))
        return false;
    // Pages added or taken away at the end are written with the rows.
    int32_t savedFirst = 0, savedLast = 0, first = 0, last = 0;
    document.GetSavedPageRange(savedFirst, savedLast);
    document.GetPageRange(first, last);
    if (savedLast != last)
        return false;
    DocVarFile *file = manager.FindVariantFile(document.GetDvfKey());
    return !file || file->GetState().GetState() != 2;
}

} // namespace

int32_t DocumentMgrImpl::SaveDocument(const dvfKeyObj &file, ZTNotify *notifier, IMergeObjectHelper *merge) {
    ZTObjArr newRows, changedRows, baseRows, deletedKeys;
    Document *document = FindDocument(file);
    if (!document)
        return VESKNGERR_DOK_NOTFOUND;
    CentralConfig config(document->GetFactory());
    const int32_t inherit = config.GetComponentInheritance();
    const int32_t useWebService = config.GetSaveUsingWebService();
    _DocZOrderCheck zorder(Registry(), inherit);
    if (notifier) {
        notifier->Begin(0);
        notifier->SetHostBarFlag(0);
    }
    int32_t stage = 0;
    ShowSaveStage(notifier, stage, kTextStartSave);
    // The repaired z-orders are changes of loaded components, which the collection picks up.
    int32_t rc = zorder.Check(file);
    if (rc == 0)
        rc = zorder.WriteBack(nullptr);
    if (rc == 0) {
        ShowSaveStage(notifier, stage, kTextCollect);
        rc = CollectDocumentChanges(file, newRows, changedRows, baseRows, deletedKeys, useWebService);
    }
    // The variant-file row rides along with every save; alone and unchanged it is no change, and
    // writing it would only move the file's version on.
    if (rc == 0 && IsOnlyUnchangedFileRow(*this, *document, newRows, changedRows, deletedKeys))
        changedRows.DeleteAt(0);
    if (rc == 0)
        rc = WriteDocumentChanges(*document, newRows, changedRows, baseRows, deletedKeys, merge, useWebService,
                                  notifier, stage);
    if (notifier)
        notifier->End();
    return rc;
}
