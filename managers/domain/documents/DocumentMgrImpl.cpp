/*
 * Answers questions about open documents from the object model's stores and hands out pointers or
 * key lists. A lookup names a store and a key and returns the cached object. A selection builds a
 * selector, runs it through SelectInto and returns keys, which the caller turns into objects with
 * the lookups. The sibling-variant query goes to the database instead, and the load restriction is
 * decided from the central configuration and the catalogue's variant list. Results are plain
 * pointers or int32_t codes where 0 means success, so a caller has to check for null or a nonzero
 * code before going on.
 */
#include "managers/domain/documents/DocumentMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/grdData.h"
#include "datamodel/katData.h"
#include "datamodel/proData.h"
#include "db/SQLAccess.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/selectors/DocumentSelector.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/WorkflowObjectStatus.h"
#include "managers/proxies/WorkflowObjectStatusMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/values/DocumentPageSelector.h"
#include "managers/values/ValueObject.h"

namespace document_mgr_impl {

// Selections start from an empty array and leave it empty when they fail.
int32_t SelectInto(ZTUnknown *context, int32_t store, const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) {
    keys.Reset(0);
    const int32_t rc = ObjectMgr(context, store).Select(selector, keys, sort);
    if (rc)
        keys.Reset(0);
    // The code of Select is passed on unchanged, so 0 with an empty array means that nothing
    // matched, while an empty array with another code means that the selection failed.
    return rc;
}

} // namespace document_mgr_impl

using namespace document_mgr_impl;

DocumentMgrImpl::DocumentMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}

// --- lookups ---------------------------------------------------------------------------------

Document *DocumentMgrImpl::FindDocument(const dvfKeyObj &key) {
    // The cast gives null both for a key that is not in the store and for an object of another
    // type.
    return dynamic_cast<Document *>(ObjectMgr(Registry(), kDocumentStore).Find(key));
}

Document *DocumentMgrImpl::GetLoadedDocument(const dvfKeyObj &key) {
    return FindDocument(key);
}

Document *DocumentMgrImpl::FindElementDocument(const proKeyObj &element) {
    if (element.prokeyi == 0)
        return nullptr;
    // Element documents share the store with the documents held under a dvfKeyObj. The search key
    // is built anew from these two numbers, so nothing else the passed key may carry takes part in
    // the lookup.
    return dynamic_cast<Document *>(
        ObjectMgr(Registry(), kDocumentStore).Find(proKeyObj(element.prokeyi, element.prokavkeyi)));
}

DocumentPage *DocumentMgrImpl::FindDocumentPage(const dpgKeyObj &key) {
    return dynamic_cast<DocumentPage *>(ObjectMgr(Registry(), kPageStore).Find(key));
}

CatalogDocument *DocumentMgrImpl::FindCatalogDocument(const dokKeyObj &key) {
    return dynamic_cast<CatalogDocument *>(ObjectMgr(Registry(), kCatalogDocumentStore).Find(key));
}

DocVarFile *DocumentMgrImpl::FindVariantFile(const dvfKeyObj &key) {
    return dynamic_cast<DocVarFile *>(ObjectMgr(Registry(), kVariantFileStore).Find(key));
}

// Goes from the variant file to its document variant and on to the catalogue document; null as
// soon as one of the three is not found.
CatalogDocument *DocumentMgrImpl::FindCatalogDocumentOfVariantFile(const dvfKeyObj &key) {
    const DocVarFile *file = FindVariantFile(key);
    if (!file)
        return nullptr;
    const auto *variant = dynamic_cast<const DocumentVariant *>(
        ObjectMgr(Registry(), kVariantStore).Find(dvaKeyObj(file->GetData().dvfdvakeyi)));
    if (!variant)
        return nullptr;
    // The key joins two rows: the document number comes from the variant, the catalogue variant
    // from the file. A file with dvfdvakeyi 7 and dvfkavkeyi 3, whose variant 7 has dvadokkeyi 40,
    // leads to the catalogue document (40, 3).
    return FindCatalogDocument(dokKeyObj(variant->GetData().dvadokkeyi, file->GetData().dvfkavkeyi));
}

WorkflowObjectStatus *DocumentMgrImpl::GetDocumentWorkflowStatus(const dvfKeyObj &key) {
    const Document *document = FindDocument(key);
    if (!document)
        return nullptr;
    // The document's status at the time of the call is part of the request, so a pointer fetched
    // before a status change belongs to the earlier status.
    return WorkflowObjectStatusMgr(Registry())
        .GetWorkflowObjectStatus(document->GetDokKeyValue(), document->GetVariantKavKeyValue(), document->GetStatus(),
                                 kDocumentObjectType);
}

int32_t DocumentMgrImpl::GetLoadedDocumentCount() {
    // Element documents are held in this store too, so they count as well.
    return ObjectMgr(Registry(), kDocumentStore).GetCount();
}

// --- pages -----------------------------------------------------------------------------------

DocumentPage *DocumentMgrImpl::AddDocumentPage(const dpgData &row) {
    auto *page = new DocumentPage(Registry(), row);
    if (!page)
        return nullptr;
    // The key is taken from the row itself, so these three columns must be filled before the call.
    const dpgKeyObj key(row.dpgdokkeyi, row.dpgkavkeyi, row.dpgsnrs);
    ObjectMgr pages(Registry(), kPageStore);
    // A page cached under the key gives way: the caller's row is the one the next save writes.
    if (pages.Find(key))
        pages.Remove(key);
    // A page that could not be added is still owned here and is deleted; after a successful add
    // the store holds it and the caller gets a pointer it must not delete.
    if (pages.Add(key, page) != 0) {
        delete page;
        return nullptr;
    }
    page->State().Change(3);
    return page;
}

// The page is only marked and not taken out of the store here. A key that is not cached also gives
// 0, so the result does not tell whether a page was marked.
int32_t DocumentMgrImpl::MarkDocumentPageDeleted(const dpgKeyObj &key) {
    // Through unchanged to deleted, so that a page added since the load is deleted too instead of
    // being forgotten; the state before is kept for an undo.
    if (DocumentPage *page = FindDocumentPage(key))
        page->SetDeleted(1);
    return 0;
}

// --- selections ------------------------------------------------------------------------------

int32_t DocumentMgrImpl::SelectDocuments(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) {
    return SelectInto(Registry(), kDocumentStore, selector, keys, sort);
}

int32_t DocumentMgrImpl::GetLoadedDocumentsOfDocument(int32_t dokkeyi, ZTObjArr &keys) {
    // A dokkeyi of 0 builds the same selector as GetAllLoadedDocuments and so selects every loaded
    // document instead of none.
    return SelectDocuments(DocumentSelector(dokkeyi, 0, 0, 0, 0, 0), keys, 0);
}

int32_t DocumentMgrImpl::GetLoadedDocumentsOfVariant(const dvaKeyObj &variant, ZTObjArr &keys) {
    return SelectDocuments(DocumentSelector(0, variant.dvakeyi, 0, 0, 0, 0), keys, 0);
}

int32_t DocumentMgrImpl::GetAllLoadedDocuments(ZTObjArr &keys) {
    return SelectDocuments(DocumentSelector(0, 0, 0, 0, 0, 0), keys, 0);
}

int32_t DocumentMgrImpl::SelectCatalogDocuments(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) {
    return SelectInto(Registry(), kCatalogDocumentStore, selector, keys, sort);
}

int32_t DocumentMgrImpl::SelectPagesByPageKey(const dpgKeyObj &page, ZTObjArr &keys) {
    // The last argument is the spread; the selections that are not bound to one pass -1.
    return SelectInto(Registry(), kPageStore, DocumentPageSelector(page, -1), keys, 0);
}

int32_t DocumentMgrImpl::SelectPagesOfGrid(int32_t grid, ZTObjArr &keys) {
    return SelectInto(Registry(), kPageStore, DocumentPageSelector(dokKeyObj(0, 0), grdKeyObj(grid), -1), keys, 0);
}

int32_t DocumentMgrImpl::GetDocumentPages(const dokKeyObj &document, ZTObjArr &keys) {
    // This is the one page selection here that asks for sorting (1); a caller that relies on the
    // order of the pages cannot swap it for the others.
    return SelectInto(Registry(), kPageStore, DocumentPageSelector(document, grdKeyObj(0), -1), keys, 1);
}

int32_t DocumentMgrImpl::GetSpreadPages(const dokKeyObj &document, int32_t spread, ZTObjArr &keys) {
    // The spread is narrowed to 16 bits and has to fit: 65538 would arrive as 2. A spread of -1
    // selects like GetDocumentPages, but without its sorting.
    return SelectInto(Registry(), kPageStore,
                      DocumentPageSelector(document, grdKeyObj(0), static_cast<int16_t>(spread)), keys, 0);
}

int32_t DocumentMgrImpl::GetDocumentPageRows(const dokKeyObj &document, ZTObjArr &rows) {
    rows.Reset(0);
    ZTObjArr keys;
    int32_t rc = SelectInto(Registry(), kPageStore, DocumentPageSelector(document, grdKeyObj(0), -1), keys, 0);
    // A failed selection skips the loop, and a failed Add ends it, because both leave rc nonzero.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        // A key whose page is not found is passed over without an error, so rows may hold fewer
        // entries than there were keys and positions in the two need not match.
        const DocumentPage *page = FindDocumentPage(*static_cast<const dpgKeyObj *>(keys.GetAt(i)));
        if (page && rows.Add(page->GetData()) != 0)
            rc = ZTErr::ALLOCERR;
    }
    // The result is all or nothing: rows gathered before a failure are dropped.
    if (rc)
        rows.Reset(0);
    return rc;
}

// --- the database ------------------------------------------------------------------------------

int32_t DocumentMgrImpl::GetSiblingVariantKeys(const dvaKeyObj &variant, ZTObjArr &variants) {
    variants.Reset(0);
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;
    // d2 picks the row of the given variant and d1 all rows of the same document, so the given key
    // is among the results. If variants 5, 6 and 9 share a document, asking for 6 yields all
    // three, in no promised order.
    const int32_t rc = SqlFetchAll(
        cursor, dvaKeyObj(),
        ZTString(
            "SELECT DISTINCT d1.dvakeyi FROM dva d1, dva d2 WHERE d1.dvadokkeyi = d2.dvadokkeyi AND d2.dvakeyi = :1"),
        {SqlBind::Int(1, variant.dvakeyi)}, variants);
    if (rc)
        variants.Reset(0);
    return rc;
}

int32_t DocumentMgrImpl::IsProjectVariantLoadRestricted(const katKeyObj &catalog) {
    // Stays 0 when the section is not found, so that the number of variants decides.
    int32_t loadAll = 0;
    ZTWConfig *config = nullptr;
    ClientCentralConfigMgr(Registry()).GetSection("VESK", config, 0);
    if (config) {
        config->SetSectionA("Document", 0);
        config->GetBool("LoadAllProjectVar", loadAll, 0);
    }
    // The switch is checked first because it lifts the restriction whatever the number of
    // variants.
    if (loadAll)
        return 0;
    ZTObjArr variants;
    // If the variant keys cannot be obtained, the load counts as unrestricted; the error code is
    // not passed on.
    if (ClientCatalogMgr(Registry()).GetCatalogVariantKeys(catalog, variants) != 0)
        return 0;
    // The limit itself is still allowed: 20 variants give 0, 21 give 1.
    return variants.GetCount() > kMaxVariantsLoadedTogether ? 1 : 0;
}
