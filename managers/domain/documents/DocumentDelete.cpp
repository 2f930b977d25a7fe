// Deleting documents and document variants. The keys are collected before the transaction, the
// rows go inside it in a fixed order (dependants before the rows they are reached through), each
// through its table's manager, and only after the commit do the loaded Documents of the deleted
// variant files leave the stores.
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/dvsData.h"
#include "datamodel/proData.h"
#include "datamodel/wobData.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientBozMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDpcMgr.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientDvsMgr.h"
#include "managers/proxies/ClientGkoMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientWfsMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/values/WorkflowObjectSelector.h"

#include <memory>

namespace document_delete {

// The keys read appended to out, each once: two keys are equal when their key columns are.
int32_t AddMissing(const ZTObjArr &found, ZTObjArr &out) {
    int32_t rc = 0;
    for (int32_t i = 0; i < found.GetCount() && rc == 0; ++i)
        rc = out.AddIfMissing(*found.GetAt(i), nullptr);
    return rc;
}

// The document rows (of catalogue variants that still exist) and the variant files of a variant.
int32_t CollectVariantKeys(ZTUnknown *context, const dvaKeyObj &variant, ZTObjArr &documents, ZTObjArr &files) {
    ZTObjArr found;
    int32_t rc = ClientDokMgr(context).KeysByDocVariant(variant, found);
    if (rc == 0)
        rc = AddMissing(found, documents);
    found.Reset(0);
    if (rc == 0)
        rc = ClientDvfMgr(context).KeysByDocVariant(variant, 0, found);
    if (rc == 0)
        rc = AddMissing(found, files);
    return rc;
}

// The settings rows of a variant: its dvs rows and its dpc rows of every catalogue variant.
int32_t DeleteVariantSettings(ZTUnknown *context, const dvaKeyObj &variant) {
    const int32_t rc = ClientDvsMgr(context).DeleteOfVariant(variant);
    return rc ? rc : ClientDpcMgr(context).DeleteByVariants(variant, kavKeyObj(0));
}

// The image usages of type 4 of each variant file.
int32_t DeleteFileImageUsages(ZTUnknown *context, const ZTObjArr &files) {
    ClientBvwMgr usages(context);
    int32_t rc = 0;
    for (int32_t i = 0; i < files.GetCount() && rc == 0; ++i)
        rc = usages.DeleteType4ByObject(static_cast<const dvfKeyObj &>(*files.GetAt(i)));
    return rc;
}

// A non-empty key list deleted by key; an empty one runs nothing.
template <class Manager> int32_t DeleteKeys(ZTUnknown *context, const ZTObjArr &keys) {
    return keys.GetCount() > 0 ? Manager(context).DeleteMany(keys) : 0;
}

// The page elements (type 2) of a document row, each deleted with everything that hangs off it.
int32_t DeletePageElements(ZTUnknown *context, const dokKeyObj &document) {
    ClientProMgr elements(context);
    ZTObjArr rows;
    int32_t rc = elements.LoadPageElement(document, rows);
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        const auto &row = static_cast<const proData &>(*rows.GetAt(i));
        rc = elements.DeleteElement(proKeyObj(row.prokeyi, row.prokavkeyi));
    }
    return rc;
}

// Ends the guard with the result: commit on 0, rollback otherwise; the first code stays.
int32_t Finish(DBTransaction &guard, int32_t rc) {
    const int32_t ended = guard.End(rc != 0);
    return rc ? rc : ended;
}

} // namespace document_delete

using namespace document_delete;

int32_t DocumentMgrImpl::DeleteDocumentsWorker(const ZTObjArr &documents, ZTObjArr &variantFiles) {
    variantFiles.Reset(0);
    // Collected before anything is deleted; the first failure ends the operation.
    ZTObjArr working;
    int32_t rc = working.AddCopies(documents);
    ZTObjArr variants;
    ZTObjArr numbers; // the document numbers of the input, as dok keys of variant 0
    ZTObjArr files;
    for (int32_t i = 0; i < documents.GetCount() && rc == 0; ++i) {
        const auto &document = static_cast<const dokKeyObj &>(*documents.GetAt(i));
        rc = numbers.AddIfMissing(dokKeyObj(document.dokkeyi, 0), nullptr);
        ZTObjArr ofDocument;
        if (rc == 0)
            rc = ClientDvaMgr(Registry()).LoadKeysOfDocument(document.dokkeyi, ofDocument);
        for (int32_t v = 0; v < ofDocument.GetCount() && rc == 0; ++v) {
            if (variants.FindWith(*ofDocument.GetAt(v), nullptr) >= 0)
                continue;
            rc = variants.Add(*ofDocument.GetAt(v));
            // The document's rows in every catalogue variant that still exists.
            if (rc == 0)
                rc = CollectVariantKeys(Registry(), static_cast<const dvaKeyObj &>(*ofDocument.GetAt(v)), working,
                                        files);
        }
    }
    if (rc)
        return rc;

    std::unique_ptr<DBTransaction> guard(DataBaseMgr(Registry()).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    if ((rc = guard->Begin()) != 0)
        return rc;

    // The page elements of every document row go with all that hangs off them (their components'
    // areas, blobs, assignments and links too), as an element delete takes them.
    for (int32_t i = 0; i < working.GetCount() && rc == 0; ++i)
        rc = DeletePageElements(Registry(), static_cast<const dokKeyObj &>(*working.GetAt(i)));
    // The elements of type 2 of the documents with their components and assignments; the
    // element rows go last, since the others are found through them.
    for (int32_t i = 0; i < numbers.GetCount() && rc == 0; ++i) {
        const int32_t number = static_cast<const dokKeyObj &>(*numbers.GetAt(i)).dokkeyi;
        rc = ClientBozMgr(Registry()).DeleteOfDocumentElements(number);
        if (rc == 0)
            rc = ClientAezMgr(Registry()).DeleteOfDocumentElements(number);
        if (rc == 0)
            rc = ClientGkoMgr(Registry()).DeleteOfDocumentElements(number);
        if (rc == 0)
            rc = ClientKomMgr(Registry()).DeleteOfDocumentElements(number);
        if (rc == 0)
            rc = ClientProMgr(Registry()).DeleteDocumentElements(number);
    }
    if (rc == 0)
        rc = DeleteFileImageUsages(Registry(), files);
    for (int32_t i = 0; i < working.GetCount() && rc == 0; ++i)
        rc = ClientDveMgr(Registry()).DeleteOfDocument(static_cast<const dokKeyObj &>(*working.GetAt(i)));
    if (rc == 0)
        rc = DeleteKeys<ClientDokMgr>(Registry(), working);
    if (rc == 0)
        rc = DeleteKeys<ClientDvaMgr>(Registry(), variants);
    if (rc == 0)
        rc = DeleteKeys<ClientDvfMgr>(Registry(), files);
    for (int32_t i = 0; i < variants.GetCount() && rc == 0; ++i)
        rc = DeleteVariantSettings(Registry(), static_cast<const dvaKeyObj &>(*variants.GetAt(i)));

    ObjectMgr workflowObjects(Registry(), kWorkflowObjectStore);
    for (int32_t i = 0; i < working.GetCount() && rc == 0; ++i) {
        const auto &document = static_cast<const dokKeyObj &>(*working.GetAt(i));
        // The document row is gone already: its components are taken off it in every variant.
        rc = ClientKomMgr(Registry()).UnplaceByDok(document);
        // Statuses go with a workflow object only when it is loaded.
        ZTObjArr loaded;
        if (rc == 0)
            rc = workflowObjects.Select(
                WorkflowObjectSelector(document.dokkeyi, document.dokkavkeyi, kDocumentObjectType), loaded, 0);
        for (int32_t w = 0; w < loaded.GetCount() && rc == 0; ++w)
            rc = ClientWfsMgr(Registry()).DeleteByWob(static_cast<const wobKeyObj &>(*loaded.GetAt(w)));
        // The workflow object of the document row, loaded or not, with its statuses: job lists
        // would still reach it through its jobs.
        if (rc == 0)
            rc = ClientWobMgr(Registry()).DeleteByObject(document);
        if (rc == 0)
            rc = ClientDpgMgr(Registry()).DeleteOfDocument(document);
    }
    rc = Finish(*guard, rc);
    if (rc == 0)
        variantFiles.TakeAll(files);
    return rc;
}

int32_t DocumentMgrImpl::DeleteDocumentVariantWorker(const dvaKeyObj &variant, ZTObjArr &variantFiles) {
    variantFiles.Reset(0);
    ZTObjArr files;
    int32_t rc = ClientDvfMgr(Registry()).KeysByDocVariant(variant, 0, files);
    if (rc)
        return rc;

    std::unique_ptr<DBTransaction> guard(DataBaseMgr(Registry()).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    if ((rc = guard->Begin()) != 0)
        return rc;
    ZTObjArr variants;
    rc = variants.Add(variant);
    if (rc == 0)
        rc = DeleteKeys<ClientDvaMgr>(Registry(), variants);
    if (rc == 0)
        rc = DeleteKeys<ClientDvfMgr>(Registry(), files);
    // The corrections of type 160 hang off the files' document variant: found by the variant,
    // since the files' rows are gone by now.
    if (rc == 0 && files.GetCount() > 0)
        rc = ClientKorMgr(Registry()).DeleteByDva(variant);
    if (rc == 0)
        rc = DeleteFileImageUsages(Registry(), files);
    if (rc == 0)
        rc = DeleteVariantSettings(Registry(), variant);
    rc = Finish(*guard, rc);
    if (rc == 0)
        variantFiles.TakeAll(files);
    return rc;
}

void DocumentMgrImpl::EvictAfterCommit(ZTObjArr &variantFiles) {
    // Deleted inside a caller's transaction the rows may come back with its rollback: the cached
    // documents go only with the commit.
    auto files = std::make_shared<ZTObjArr>();
    files->TakeAll(variantFiles);
    DBTransaction::AfterEnd(DataBaseMgr(Registry()).GetSessionSQLAccess(), [this, files](bool committed) {
        if (committed)
            EvictDeletedDocuments(*files);
    });
}

void DocumentMgrImpl::EvictDeletedDocuments(const ZTObjArr &variantFiles) {
    ObjectMgr documents(Registry(), kDocumentStore);
    for (int32_t i = 0; i < variantFiles.GetCount(); ++i) {
        const auto &file = static_cast<const dvfKeyObj &>(*variantFiles.GetAt(i));
        // Whatever its reference count: the file it shows is gone.
        if (Document *document = FindDocument(file))
            ZTDiscard(ReleaseDocumentObjects(*document), "the file is gone whatever its objects leave behind");
        documents.Remove(file);
    }
}

int32_t DocumentMgrImpl::DeleteDocuments(const ZTObjArr &documents) {
    ZTObjArr files;
    const int32_t rc = DeleteDocumentsWorker(documents, files);
    if (rc == 0)
        EvictAfterCommit(files);
    return rc;
}

int32_t DocumentMgrImpl::DeleteDocumentVariant(const dvaKeyObj &variant) {
    ZTObjArr siblings;
    int32_t rc = GetSiblingVariantKeys(variant, siblings);
    if (rc)
        return rc;
    if (siblings.GetCount() > 1) {
        ZTObjArr files;
        rc = DeleteDocumentVariantWorker(variant, files);
        if (rc == 0)
            EvictAfterCommit(files);
        return rc;
    }
    // The only variant: the document goes as a whole.
    ZTObjArr rows;
    rc = ClientDokMgr(Registry()).KeysByDocVariant(variant, rows);
    return rc ? rc : DeleteDocuments(rows);
}
