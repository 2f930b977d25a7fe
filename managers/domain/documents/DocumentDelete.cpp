// Deleting documents and document variants. The keys are collected before the transaction, the
// rows go inside it in a fixed order (dependants before the rows they are reached through), and
// only after the commit do the loaded Documents of the deleted variant files leave the stores.
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "datamodel/wobData.h"
#include "db/SQLAccess.h"
#include "managers/domain/CachedRows.h"
#include "managers/objects/DataBaseMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/ObjectMgr.h"
#include "managers/registry/DBTransaction.h"
#include "managers/registry/ValueSelectors.h"
#include "managers/sql/SqlIdioms.h"

#include <memory>

namespace document_delete {

// The keys of one statement's rows (columns in the prototype's order) appended to out, each
// once: two keys are equal when their key columns are.
int32_t CollectKeys(SQLAccess *cursor, const ZTDataSet2 &prototype, const char *sql, SqlBinds binds, ZTObjArr &out) {
    ZTObjArr found;
    int32_t rc = SqlFetchAll(cursor, prototype, ZTString(sql), binds, found);
    for (int32_t i = 0; i < found.GetCount() && rc == 0; ++i)
        rc = out.AddIfMissing(*found.GetAt(i), nullptr);
    return rc;
}

// Statements bound with one number as :1, run in order until one fails.
int32_t RunEach(SQLAccess *cursor, std::initializer_list<const char *> statements, int32_t key) {
    int32_t rc = 0;
    for (const char *sql : statements)
        if ((rc = SqlRunStatement(cursor, sql, {SqlBind::Int(1, key)})) != 0)
            break;
    return rc;
}

// The settings rows of a variant: its dvs rows and its dpc rows of every catalogue variant.
int32_t DeleteVariantSettings(SQLAccess *cursor, int32_t variant) {
    return RunEach(cursor, {"DELETE FROM dvs WHERE dvsdvakeyi = :1", "DELETE FROM dpc WHERE dpcdvakeyi = :1"},
                   variant);
}

// The image usages of type 4 of a variant file.
int32_t DeleteFileImageUsages(SQLAccess *cursor, int32_t file) {
    return SqlRunStatement(cursor, "DELETE FROM bvw WHERE bvwobjkeyi = :1 AND bvwtyps = 4 AND bvwkavkeyi = 0",
                           {SqlBind::Int(1, file)});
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
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;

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
            rc = CollectKeys(cursor, dvaKeyObj(), "SELECT dvakeyi FROM dva WHERE dvadokkeyi = :1",
                             {SqlBind::Int(1, document.dokkeyi)}, ofDocument);
        for (int32_t v = 0; v < ofDocument.GetCount() && rc == 0; ++v) {
            const int32_t variant = static_cast<const dvaKeyObj &>(*ofDocument.GetAt(v)).dvakeyi;
            if (variants.FindWith(*ofDocument.GetAt(v), nullptr) >= 0)
                continue;
            rc = variants.Add(*ofDocument.GetAt(v));
            // The document's rows in every catalogue variant that still exists.
            if (rc == 0)
                rc = CollectKeys(cursor, dokKeyObj(),
                                 "SELECT dokkeyi, dokkavkeyi FROM dok, dva WHERE dvakeyi = :1 AND dokkeyi = dvadokkeyi "
                                 "AND dokkavkeyi IN (SELECT kavkeyi FROM kav)",
                                 {SqlBind::Int(1, variant)}, working);
            if (rc == 0)
                rc = CollectKeys(cursor, dvfKeyObj(), "SELECT dvfkeyi FROM dvf WHERE dvfdvakeyi = :1",
                                 {SqlBind::Int(1, variant)}, files);
        }
    }
    if (rc)
        return rc;

    std::unique_ptr<DBTransaction> guard(DataBaseMgr(Registry()).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    if ((rc = guard->Begin()) != 0)
        return rc;

    // The elements of type 2 of the documents with their components and assignments; the
    // element rows go last, since the others are found through them.
    for (int32_t i = 0; i < numbers.GetCount() && rc == 0; ++i)
        rc = RunEach(cursor,
                     {"DELETE FROM boz WHERE boztyps = 1 AND bozobjkeyi IN "
                      "(SELECT prokeyi FROM pro WHERE protyps = 2 AND promaskeyi = :1)",
                      "DELETE FROM aez WHERE aezprokeyi IN (SELECT prokeyi FROM pro WHERE protyps = 2 AND promaskeyi = :1)",
                      "DELETE FROM gko WHERE gkokomkeyi IN (SELECT komkeyi FROM kom, pro WHERE komprokeyi = prokeyi "
                      "AND protyps = 2 AND promaskeyi = :1)",
                      "DELETE FROM kom WHERE komprokeyi IN (SELECT prokeyi FROM pro WHERE protyps = 2 AND promaskeyi = :1)",
                      "DELETE FROM pro WHERE protyps = 2 AND promaskeyi = :1"},
                     static_cast<const dokKeyObj &>(*numbers.GetAt(i)).dokkeyi);
    for (int32_t i = 0; i < files.GetCount() && rc == 0; ++i)
        rc = DeleteFileImageUsages(cursor, static_cast<const dvfKeyObj &>(*files.GetAt(i)).dvfkeyi);
    for (int32_t i = 0; i < working.GetCount() && rc == 0; ++i) {
        const auto &document = static_cast<const dokKeyObj &>(*working.GetAt(i));
        rc = SqlRunStatement(cursor, "DELETE FROM dve WHERE dvedokkeyi = :1 AND dvekavkeyi = :2",
                             {SqlBind::Int(1, document.dokkeyi), SqlBind::Int(2, document.dokkavkeyi)});
    }
    for (int32_t i = 0; i < working.GetCount() && rc == 0; ++i) {
        const auto &document = static_cast<const dokKeyObj &>(*working.GetAt(i));
        rc = SqlRunStatement(cursor, "DELETE FROM dok WHERE dokkeyi = :1 AND dokkavkeyi = :2",
                             {SqlBind::Int(1, document.dokkeyi), SqlBind::Int(2, document.dokkavkeyi)});
    }
    for (int32_t i = 0; i < variants.GetCount() && rc == 0; ++i)
        rc = SqlRunStatement(cursor, "DELETE FROM dva WHERE dvakeyi = :1",
                             {SqlBind::Int(1, static_cast<const dvaKeyObj &>(*variants.GetAt(i)).dvakeyi)});
    for (int32_t i = 0; i < files.GetCount() && rc == 0; ++i)
        rc = SqlRunStatement(cursor, "DELETE FROM dvf WHERE dvfkeyi = :1",
                             {SqlBind::Int(1, static_cast<const dvfKeyObj &>(*files.GetAt(i)).dvfkeyi)});
    for (int32_t i = 0; i < variants.GetCount() && rc == 0; ++i)
        rc = DeleteVariantSettings(cursor, static_cast<const dvaKeyObj &>(*variants.GetAt(i)).dvakeyi);

    ObjectMgr workflowObjects(Registry(), kWorkflowObjectStore);
    for (int32_t i = 0; i < working.GetCount() && rc == 0; ++i) {
        const auto &document = static_cast<const dokKeyObj &>(*working.GetAt(i));
        const SqlBinds key = {SqlBind::Int(1, document.dokkeyi), SqlBind::Int(2, document.dokkavkeyi)};
        // The document row is gone already: its components are taken off it in every variant.
        rc = SqlRunStatement(cursor,
                             "UPDATE kom SET komplas = 2, komdokkeyi = 0 WHERE komdokkeyi = :1 AND ( komkavkeyi = :2 "
                             "OR NOT EXISTS ( SELECT 1 FROM dok WHERE dokkeyi = :1 ) )",
                             key);
        // Statuses go with a workflow object only when it is loaded.
        ZTObjArr loaded;
        if (rc == 0)
            rc = workflowObjects.Select(
                WorkflowObjectSelector(document.dokkeyi, document.dokkavkeyi, kDocumentObjectType), loaded, 0);
        for (int32_t w = 0; w < loaded.GetCount() && rc == 0; ++w)
            rc = SqlRunStatement(cursor, "DELETE FROM wfs WHERE wfswobkeyi = :1",
                                 {SqlBind::Int(1, static_cast<const wobKeyObj &>(*loaded.GetAt(w)).wobkeyi)});
        if (rc == 0)
            rc = SqlRunStatement(cursor, "DELETE FROM dpg WHERE dpgdokkeyi = :1 AND dpgkavkeyi = :2", key);
    }
    rc = Finish(*guard, rc);
    if (rc == 0) {
        DropCachedTables(Registry(), {"boz", "aez", "gko", "kom", "pro", "bvw", "dve", "dok", "dva", "dvf", "dvs",
                                      "dpc", "wfs", "dpg"});
        variantFiles.TakeAll(files);
    }
    return rc;
}

int32_t DocumentMgrImpl::DeleteDocumentVariantWorker(const dvaKeyObj &variant, ZTObjArr &variantFiles) {
    variantFiles.Reset(0);
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;
    ZTObjArr files;
    int32_t rc = CollectKeys(cursor, dvfKeyObj(), "SELECT dvfkeyi FROM dvf WHERE dvfdvakeyi = :1",
                             {SqlBind::Int(1, variant.dvakeyi)}, files);
    if (rc)
        return rc;

    std::unique_ptr<DBTransaction> guard(DataBaseMgr(Registry()).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    if ((rc = guard->Begin()) != 0)
        return rc;
    rc = RunEach(cursor, {"DELETE FROM dva WHERE dvakeyi = :1", "DELETE FROM dvf WHERE dvfdvakeyi = :1"},
                 variant.dvakeyi);
    // The corrections of type 160 hang off the files' document variant.
    if (rc == 0 && files.GetCount() > 0)
        rc = SqlRunStatement(cursor, "DELETE FROM kor WHERE kortyps = 160 AND korobjkeyi = :1",
                             {SqlBind::Int(1, variant.dvakeyi)});
    for (int32_t i = 0; i < files.GetCount() && rc == 0; ++i)
        rc = DeleteFileImageUsages(cursor, static_cast<const dvfKeyObj &>(*files.GetAt(i)).dvfkeyi);
    if (rc == 0)
        rc = DeleteVariantSettings(cursor, variant.dvakeyi);
    rc = Finish(*guard, rc);
    if (rc == 0) {
        DropCachedTables(Registry(), {"dva", "dvf", "kor", "bvw", "dvs", "dpc"});
        variantFiles.TakeAll(files);
    }
    return rc;
}

void DocumentMgrImpl::EvictDeletedDocuments(const ZTObjArr &variantFiles) {
    ObjectMgr documents(Registry(), kDocumentStore);
    for (int32_t i = 0; i < variantFiles.GetCount(); ++i) {
        const auto &file = static_cast<const dvfKeyObj &>(*variantFiles.GetAt(i));
        // Whatever its reference count: the file it shows is gone.
        if (Document *document = FindDocument(file))
            ReleaseDocumentObjects(*document);
        documents.Remove(file);
    }
}

int32_t DocumentMgrImpl::DeleteDocuments(const ZTObjArr &documents) {
    ZTObjArr files;
    const int32_t rc = DeleteDocumentsWorker(documents, files);
    if (rc == 0)
        EvictDeletedDocuments(files);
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
            EvictDeletedDocuments(files);
        return rc;
    }
    // The only variant: the document goes as a whole.
    ZTObjArr rows;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;
    rc = CollectKeys(cursor, dokKeyObj(),
                     "SELECT dokkeyi, dokkavkeyi FROM dok, dva WHERE dvakeyi = :1 AND dokkeyi = dvadokkeyi "
                     "AND dokkavkeyi IN (SELECT kavkeyi FROM kav)",
                     {SqlBind::Int(1, variant.dvakeyi)}, rows);
    return rc ? rc : DeleteDocuments(rows);
}
