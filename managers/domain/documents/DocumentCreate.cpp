// Creating documents and document variants. A document has one row per catalogue variant of its
// catalogue (one document number), a workflow object per catalogue variant, a document variant
// and one variant file per catalogue variant; a further document variant brings its own variant
// files. Everything of one creation is written in one transaction: a creation that cannot hand
// back the variant file the caller asked for rolls back instead of leaving rows nobody opens.
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/abpData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/pagData.h"
#include "datamodel/pavData.h"
#include "datamodel/staData.h"
#include "datamodel/vgbData.h"
#include "datamodel/wobData.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientPagMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/sql/VeskNGErrors.h"


namespace document_create {

// The name of a new document's first variant ("Standard").
constexpr int32_t kStandardVariantName = 0x50006;

// True when a key object of the list names the catalogue variant.
bool ListsVariant(const ZTObjArr &variants, int32_t kavkeyi) {
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        if (static_cast<const kavKeyObj *>(variants.GetAt(i))->kavkeyi == kavkeyi)
            return true;
    return false;
}

// The status a new document starts in: the plan's status with the smallest number, the first
// in the plan's order among equals; 0 when the plan has none.
int32_t InitialStatus(ZTUnknown *context, const abpKeyObj &plan, int16_t &status) {
    status = 0;
    ClientStaMgr statuses(context);
    ZTObjArr keys;
    int32_t rc = statuses.LoadKeysByAbp(plan, keys);
    bool found = false;
    int16_t lowest = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        staData row;
        rc = statuses.LoadByKey(*static_cast<const staKeyObj *>(keys.GetAt(i)), row);
        if (rc == 0 && (!found || row.stanums < lowest)) {
            found = true;
            lowest = row.stanums;
            status = row.stakeys;
        }
    }
    return rc;
}

// One variant file per catalogue variant of the new document variant, stamped with the server's
// time; the key of the one in catalogVariant goes to file.
int32_t InsertVariantFiles(ZTUnknown *context, int32_t variant, const ZTObjArr &catalogVariants,
                           const kavKeyObj &catalogVariant, dvfKeyObj &file) {
    dvfData row;
    row.dvfdvakeyi = variant;
    int32_t rc = DataBaseMgr(context).GetServerDateTime(row.dvfdlad);
    ClientDvfMgr files(context);
    ZTObjArr keys;
    if (rc == 0)
        rc = files.InsertForVariants(row, catalogVariants, keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto &key = *static_cast<const dvfKeyObj *>(keys.GetAt(i));
        dvfData inserted;
        rc = files.LoadByKey(key, inserted, 0);
        if (rc == 0 && inserted.dvfkavkeyi == catalogVariant.kavkeyi)
            file.dvfkeyi = key.dvfkeyi;
    }
    return rc;
}

// The rows of one creation run in one transaction (joining the caller's); after a failure the
// written tables' rows leave the session's row cache.
template <class Work> int32_t InTransaction(ZTUnknown *context, Work work) {
    return RunInSessionTransaction(context, {"dok", "wob", "dva", "dvf", "dpg", "pag"}, work);
}

} // namespace document_create

using namespace document_create;

int32_t DocumentMgrImpl::CreateDocument(const dokData &documentRow, const abpKeyObj &planKey,
                                        const pavKeyObj &paginationKey, const kavKeyObj &catalogVariantKey,
                                        dvfKeyObj &variantFileKey) {
    variantFileKey.dvfkeyi = 0;
    // Without pages, template or plan there is nothing to create.
    if (documentRow.doksnei == 0 || documentRow.doksnli == 0 || documentRow.dokvgbkeyi == 0 || planKey.abpkeyi == 0)
        return 0;
    ZTUnknown *context = Registry();
    dvfKeyObj created;
    const int32_t rc = document_create::InTransaction(context, [&]() -> int32_t {
        vgbData templateRow;
        int32_t rc = ClientVgbMgr(context).LoadByKey(vgbKeyObj(documentRow.dokvgbkeyi), templateRow);
        int16_t status = 0;
        if (rc == 0)
            rc = InitialStatus(context, planKey, status);
        katData catalog;
        // A zero project key reads as a cleared row; a document needs a stored project.
        if (rc == 0)
            rc = documentRow.dokkatkeyi == 0
                     ? VESKNGERR_KAT_NOT_IN_DB
                     : ClientKatMgr(context).LoadByKey(katKeyObj(documentRow.dokkatkeyi), catalog, 0);
        ZTObjArr catalogVariants;
        if (rc == 0)
            rc = ClientKavMgr(context).LoadKeysByKat(katKeyObj(catalog.katkeyi), catalogVariants);
        if (rc)
            return rc;
        // A catalogue without variants gets no document at all.
        if (catalogVariants.GetCount() == 0)
            return 0;
        // Only the variant file of the asked variant can be handed back: another variant would
        // commit a document that the caller is told is not there.
        if (!ListsVariant(catalogVariants, catalogVariantKey.kavkeyi))
            return VESKNGERR_KAV_NOT_IN_DB;

        dokData row;
        row.dokkatkeyi = catalog.katkeyi;
        row.dokvgbkeyi = documentRow.dokvgbkeyi;
        row.dokstrkeyi = documentRow.dokstrkeyi;
        row.doksnei = documentRow.doksnei;
        row.doksnli = documentRow.doksnli;
        row.dokpods = documentRow.dokpods;
        row.dokpwii = templateRow.vgbpwii;
        row.dokphei = templateRow.vgbphei;
        DataBaseMgr(context).GetUserName(row.dokownc);
        row.dokvf1c = documentRow.dokvf1c;
        row.dokvf2c = documentRow.dokvf2c;
        row.dokvf3c = documentRow.dokvf3c;
        row.dokvf4c = documentRow.dokvf4c;
        row.dokvf5c = documentRow.dokvf5c;
        row.dokvf6c = documentRow.dokvf6c;
        row.dokvf7c = documentRow.dokvf7c;
        row.dokvf8c = documentRow.dokvf8c;
        row.dokvf9c = documentRow.dokvf9c;
        row.dokvf10c = documentRow.dokvf10c;
        row.dokinfc = documentRow.dokinfc;
        ClientDokMgr documents(context);
        ZTObjArr documentKeys;
        if ((rc = documents.InsertForVariants(row, catalogVariants, documentKeys)) != 0)
            return rc;
        if (documentKeys.GetCount() == 0)
            return VESKNGERR_DOK_NOT_IN_DB;
        row.dokkeyi = static_cast<const dokKeyObj *>(documentKeys.GetAt(0))->dokkeyi;

        wobData workflow;
        workflow.wobtyps = kDocumentObjectType;
        workflow.wobobjkeyi = row.dokkeyi;
        workflow.wobabpkeyi = planKey.abpkeyi;
        workflow.wobstakeys = status;
        ZTObjArr workflowKeys;
        if ((rc = ClientWobMgr(context).InsertForVariants(workflow, catalogVariants, workflowKeys)) != 0)
            return rc;

        dvaData variant;
        variant.dvadokkeyi = row.dokkeyi;
        variant.dvavgbkeyi = documentRow.dokvgbkeyi;
        variant.dvabezc = GetTextById(kStandardVariantName);
        ZTObjArr variantKeys;
        if ((rc = ClientDvaMgr(context).InsertAndKey(variant, variantKeys)) != 0)
            return rc;
        if (variantKeys.GetCount() == 0)
            return VESKNGERR_DVA_NOT_IN_DB;
        variant.dvakeyi = static_cast<const dvaKeyObj *>(variantKeys.GetAt(0))->dvakeyi;

        row.dokdvakeyi = variant.dvakeyi;
        for (int32_t i = 0; rc == 0 && i < catalogVariants.GetCount(); ++i) {
            row.dokkavkeyi = static_cast<const kavKeyObj *>(catalogVariants.GetAt(i))->kavkeyi;
            rc = documents.Update(0, row);
        }
        if (rc == 0)
            rc = InsertVariantFiles(context, variant.dvakeyi, catalogVariants, catalogVariantKey, created);

        // Pages are counted from 0 at the document's first page, in every catalogue variant.
        ClientDpgMgr pages(context);
        for (int32_t i = 0; rc == 0 && i < documentKeys.GetCount(); ++i) {
            const auto &key = *static_cast<const dokKeyObj *>(documentKeys.GetAt(i));
            for (int32_t page = documentRow.doksnei; rc == 0 && page <= documentRow.doksnli; ++page) {
                dpgData pageRow;
                pageRow.dpgdokkeyi = key.dokkeyi;
                pageRow.dpgkavkeyi = key.dokkavkeyi;
                pageRow.dpgsnrs = static_cast<int16_t>(page - documentRow.doksnei);
                rc = pages.Insert(pageRow);
            }
        }
        if (rc == 0 && paginationKey.pavkeyi != 0) {
            pagData pagination;
            pagination.pagdokkeyi = row.dokkeyi;
            pagination.pagpavkeyi = paginationKey.pavkeyi;
            pagination.pagkavkeyi = 0;
            rc = ClientPagMgr(context).Insert(pagination);
        }
        return rc;
    });
    if (rc == 0)
        variantFileKey.dvfkeyi = created.dvfkeyi;
    return rc;
}

int32_t DocumentMgrImpl::CreateDocumentVariant(const dokKeyObj &documentKey, const vgbKeyObj &templateKey,
                                               const ZTWString &name, const kavKeyObj &catalogVariantKey,
                                               dvfKeyObj &variantFileKey) {
    variantFileKey.dvfkeyi = 0;
    if (documentKey.dokkeyi == 0 || documentKey.dokkavkeyi == 0 || templateKey.vgbkeyi == 0)
        return 0;
    ZTUnknown *context = Registry();
    dvfKeyObj created;
    const int32_t rc = document_create::InTransaction(context, [&]() -> int32_t {
        ClientDokMgr documents(context);
        dokData document;
        int32_t rc = documents.LoadByKey(documentKey, document, 0);
        vgbData templateRow;
        if (rc == 0)
            rc = ClientVgbMgr(context).LoadByKey(templateKey, templateRow);
        ZTObjArr rows;
        if (rc == 0)
            rc = documents.LoadByDocumentKey(documentKey.dokkeyi, rows);
        ZTObjArr catalogVariants;
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
            rc = catalogVariants.Add(kavKeyObj(static_cast<const dokData *>(rows.GetAt(i))->dokkavkeyi));
        if (rc)
            return rc;
        // As for a new document: a variant file that cannot be handed back is not created.
        if (!ListsVariant(catalogVariants, catalogVariantKey.kavkeyi))
            return VESKNGERR_KAV_NOT_IN_DB;

        dvaData variant;
        variant.dvadokkeyi = documentKey.dokkeyi;
        variant.dvavgbkeyi = templateKey.vgbkeyi;
        variant.dvabezc = name;
        ZTObjArr variantKeys;
        if ((rc = ClientDvaMgr(context).InsertAndKey(variant, variantKeys)) != 0)
            return rc;
        if (variantKeys.GetCount() == 0)
            return VESKNGERR_DVA_NOT_IN_DB;
        return InsertVariantFiles(context, static_cast<const dvaKeyObj *>(variantKeys.GetAt(0))->dvakeyi,
                                  catalogVariants, catalogVariantKey, created);
    });
    if (rc == 0)
        variantFileKey.dvfkeyi = created.dvfkeyi;
    return rc;
}

int32_t DocumentMgrImpl::CreateDocumentAndLoad(const dokData &documentRow, const abpKeyObj &planKey,
                                               const pavKeyObj &paginationKey, const kavKeyObj &catalogVariantKey,
                                               ZTNotify *loadArgument, Document **document) {
    dvfKeyObj file;
    Document *loaded = nullptr;
    int32_t rc = CreateDocument(documentRow, planKey, paginationKey, catalogVariantKey, file);
    if (rc == 0 && file.dvfkeyi == 0)
        rc = VESKNGERR_DOK_NOTFOUND;
    else if (rc == 0)
        rc = LoadDocumentDefaultPagination(file, catalogVariantKey, catalogVariantKey, loadArgument, &loaded, 1, 1);
    // Whatever the load left, null when it never ran.
    if (document)
        *document = loaded;
    return rc;
}

int32_t DocumentMgrImpl::CreateDocumentVariantAndLoad(const dokKeyObj &documentKey, const vgbKeyObj &templateKey,
                                                      const ZTWString &name, const kavKeyObj &catalogVariantKey,
                                                      ZTNotify *loadArgument, Document **document) {
    if (document)
        *document = nullptr;
    dvfKeyObj file;
    int32_t rc = CreateDocumentVariant(documentKey, templateKey, name, catalogVariantKey, file);
    if (rc)
        return rc;
    if (file.dvfkeyi == 0)
        return VESKNGERR_DOK_NOTFOUND;
    Document *loaded = nullptr;
    rc = LoadDocumentDefaultPagination(file, catalogVariantKey, catalogVariantKey, loadArgument, &loaded, 1, 1);
    if (rc == 0 && document)
        *document = loaded;
    return rc;
}
