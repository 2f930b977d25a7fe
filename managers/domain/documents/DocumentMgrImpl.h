// The document manager: everything the data layer does with whole documents. An open document
// lives as business objects in the object model's stores (documents, pages, variant files,
// document variants, catalogue documents, workflow objects and statuses, corrections); the
// manager finds, selects, creates, loads, saves, changes, releases and deletes them. It keeps no
// state beyond the data-model context it is made with, so any clone behaves alike; the registry
// makes it at login and deletes it at logout.
#pragma once

#include "base/core/object/ZTSelector2.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/impl/IDocumentMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class Element;
struct SaveKeyIndexes;
class ZTDatum;
class ZTWStrArr;
class katKeyObj;
class korKeyObj;
class vgbKeyObj;

class DocumentMgrImpl : public MgrImplBase<IDocumentMgr> {
public:
    // The stores of the object model that hold an open document's objects.
    static constexpr int32_t kDocumentStore = documentstores::kOpenDocuments;
    static constexpr int32_t kPageStore = 4637;
    static constexpr int32_t kWorkflowStatusStore = 4638;
    static constexpr int32_t kWorkflowObjectStore = 4639;
    static constexpr int32_t kVariantFileStore = 4640;
    static constexpr int32_t kVariantStore = 4641;
    static constexpr int32_t kCatalogDocumentStore = 4642;
    static constexpr int32_t kCorrectionStore = 4653;
    // The workflow object of a document has this object type.
    static constexpr int16_t kDocumentObjectType = 150;
    // More cached catalogue variants than this load a document in its own variant only.
    static constexpr int32_t kMaxVariantsLoadedTogether = 20;

    // context: the data-model context (the object-model factory), never changed.
    explicit DocumentMgrImpl(ZTUnknown *context);
    ~DocumentMgrImpl() override = default;

    // Null when memory runs out.
    ZTObject *Clone() const override { return new DocumentMgrImpl(Registry()); }

    // --- lookups and selections of the cached objects ---------------------------------------------
    Document *FindDocument(const dvfKeyObj &key) override;
    DocumentPage *FindDocumentPage(const dpgKeyObj &key) override;
    DocumentPage *AddDocumentPage(const dpgData &row) override;
    [[nodiscard]] int32_t MarkDocumentPageDeleted(const dpgKeyObj &key) override;
    WorkflowObjectStatus *GetDocumentWorkflowStatus(const dvfKeyObj &key) override;
    CatalogDocument *FindCatalogDocument(const dokKeyObj &key) override;
    CatalogDocument *FindCatalogDocumentOfVariantFile(const dvfKeyObj &key) override;
    DocVarFile *FindVariantFile(const dvfKeyObj &key) override;
    int32_t GetLoadedDocumentCount() override;
    [[nodiscard]] int32_t SelectDocuments(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) override;
    [[nodiscard]] int32_t GetLoadedDocumentsOfDocument(int32_t dokkeyi, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetLoadedDocumentsOfVariant(const dvaKeyObj &variant, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetAllLoadedDocuments(ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectCatalogDocuments(const ZTSelector2 &selector, ZTObjArr &keys, int32_t sort) override;
    [[nodiscard]] int32_t SelectPagesByPageKey(const dpgKeyObj &page, ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectPagesOfGrid(int32_t grid, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetDocumentPages(const dokKeyObj &document, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetSpreadPages(const dokKeyObj &document, int32_t spread, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetSiblingVariantKeys(const dvaKeyObj &variant, ZTObjArr &variants) override;
    [[nodiscard]] int32_t GetDocumentPageRows(const dokKeyObj &document, ZTObjArr &rows) override;
    Document *GetLoadedDocument(const dvfKeyObj &key) override;
    // The element document (or temporary document) opened for the element: the store holds it
    // under the element key.
    Document *FindElementDocument(const proKeyObj &element) override;

    // 1 when a document of the catalogue is loaded in its own catalogue variant only: the central
    // switch "Document"/"LoadAllProjectVar" is off and more than 20 variants of the catalogue are
    // cached; else 0.
    int32_t IsProjectVariantLoadRestricted(const katKeyObj &catalog);

    // --- releasing (DocumentRelease.cpp) ------------------------------------------------------------
    // One reference of the loaded document off; the last one evicts it with its objects, gives
    // the catalogue and the read-only template back and, with unlock, the login user's edit lock.
    void ReleaseDocument(const dvfKeyObj &file, int32_t unlock) override;
    // One reference off each cached object the document holds (elements of its pages, pages,
    // corrections, workflow, variant files, variant and catalogue documents); an object at zero
    // leaves its store. The Document itself stays. 0xE0040 when its variant file is not cached.
    [[nodiscard]] int32_t ReleaseDocumentObjects(Document &document);
    // One reference off each cached element of the keys (deleted ones too); the element manager
    // unloads those at zero. Always 0.
    [[nodiscard]] int32_t ReleaseElements(const ZTObjArr &elementKeys);

    // --- further operations: each block below is added in a file of its own ----------------------

    // --- another catalogue variant (DocumentVariantChange.cpp) ---------------------------------------
    // Nothing for key 0 or the document's own variant (0); else the document takes the variant
    // and its placeholder texts are loaded anew: their code.
    [[nodiscard]] int32_t ChangeDocumentVariant(Document &document, const kavKeyObj &catalogVariant) override;

    // --- loading a document into the object model (DocumentLoad.cpp) --------------------------------
    // The variant file with its catalogue, read-only template and every row of the document as
    // business objects, brought up to date; one reference per successful load (a loaded file is
    // returned again). Its writes (pages, status entry, page elements, the edit lock) commit
    // with it or roll back with it. With edit and lock, another user's lock fails the load.
    [[nodiscard]] int32_t LoadDocument(const dvfKeyObj &file, const kavKeyObj &catalogVariant,
                                       const kavKeyObj &secondVariant, const pavKeyObj &pagination, ZTNotify *notifier,
                                       Document **loaded, int32_t edit, int32_t lock) override;
    // LoadDocument with the pagination of the catalogue variant, else of its catalogue.
    [[nodiscard]] int32_t LoadDocumentDefaultPagination(const dvfKeyObj &file, const kavKeyObj &catalogVariant,
                                                        const kavKeyObj &secondVariant, ZTNotify *notifier,
                                                        Document **loaded, int32_t edit, int32_t lock) override;
    // The document model alone: no template, progress or lock. A file already loaded is left as
    // it is (0).
    [[nodiscard]] int32_t LoadDocumentModel(const dvfKeyObj &file) override;

    // --- saving a document (DocumentSave.cpp) --------------------------------------------------------
    // Sends the new rows, changed rows and deleted keys of a document's change set to the
    // documents web service, which saves them, and replaces the three lists with its answer.
    // Until the answer is read whole the lists keep their contents. 0xF0068 without a service URL.
    [[nodiscard]] int32_t SaveDocumentThroughWebService(const dokKeyObj &document, ZTObjArr &newRows,
                                                        ZTObjArr &changedRows, ZTObjArr &deletedKeys);
    // The document row of the variant file's catalogue variant, its workflow object and
    // statuses, written through the object-save manager and taken into the caches.
    [[nodiscard]] int32_t SaveDocumentRecord(const dvfKeyObj &file, IMergeObjectHelper *merge) override;
    // Everything the user changed in the loaded document: the component z-order checked and
    // repaired, the change set collected and written (object-save manager, or the documents
    // web service when "Document"/"SaveUsingWebService" is on), the caches brought in line.
    // 0xE003D when no document is loaded under the key (the notifier is not touched then).
    [[nodiscard]] int32_t SaveDocument(const dvfKeyObj &file, ZTNotify *notifier, IMergeObjectHelper *merge) override;
    // The changed document row and the new or changed workflow object and statuses of the
    // loaded document; base rows and deleted keys stay empty. 0xE003D without the document or
    // its catalogue document.
    [[nodiscard]] int32_t CollectDocumentRecordChanges(const dvfKeyObj &file, ZTObjArr &newRows, ZTObjArr &changedRows,
                                                       ZTObjArr &baseRows, ZTObjArr &deletedKeys);
    // Writes a collected change set of the loaded document and brings the caches in line, with
    // the progress stages from "Save document model to database" on (stage counts them). Nothing
    // to write is 0. The new last page goes into the database together with the rows: in the
    // save's transaction, or after the web service saved them.
    [[nodiscard]] int32_t WriteDocumentChanges(Document &document, ZTObjArr &newRows, ZTObjArr &changedRows,
                                               ZTObjArr &baseRows, ZTObjArr &deletedKeys, IMergeObjectHelper *merge,
                                               int32_t useWebService, ZTNotify *notifier, int32_t &stage);
    // One progress stage of a document save: its text and counter x 100 / 6. Nothing without
    // a notifier.
    static void ShowSaveStage(ZTNotify *notifier, int32_t &stage, int32_t textId);
    // --- the change set of a document save (DocumentChanges.cpp) ------------------------------------
    // Copies every new, modified or deleted object of the loaded document (its rows, pages,
    // thumbnail, workflow, elements with their components, corrections) into the four lists.
    // With useWebService the rows carry the saver and the server time. The variant-file row is
    // always collected; a cached edit lock of another user refuses the save (0xE00F4).
    [[nodiscard]] int32_t CollectDocumentChanges(const dvfKeyObj &file, ZTObjArr &newRows, ZTObjArr &changedRows,
                                                 ZTObjArr &baseRows, ZTObjArr &deletedKeys, int32_t useWebService);
    // One element with its blob, links, assignments and property values; components and image
    // assignments only with firstOccurrence (the first key of an element number in one save).
    [[nodiscard]] int32_t CollectElementChanges(Document &document, const proKeyObj &element, ZTObjArr &newRows,
                                                ZTObjArr &changedRows, ZTObjArr &baseRows, ZTObjArr &deletedKeys,
                                                int32_t firstOccurrence, const ZTWString &userName,
                                                const ZTDatum &date);
    // As above with the lookups the save made over its lists, kept for all its elements.
    [[nodiscard]] int32_t CollectElementChanges(Document &document, const proKeyObj &element, ZTObjArr &newRows,
                                                ZTObjArr &changedRows, ZTObjArr &baseRows, ZTObjArr &deletedKeys,
                                                int32_t firstOccurrence, const ZTWString &userName,
                                                const ZTDatum &date, SaveKeyIndexes &indexes);
    [[nodiscard]] int32_t CollectComponentChanges(Document &document, const komKeyObj &component, ZTObjArr &newRows,
                                                  ZTObjArr &changedRows, ZTObjArr &baseRows, ZTObjArr &deletedKeys,
                                                  int32_t firstOccurrence, const ZTWString &userName,
                                                  const ZTDatum &date);
    // New corrections are written when made: newRows stays untouched.
    [[nodiscard]] int32_t CollectCorrectionChanges(const korKeyObj &correction, ZTObjArr &newRows,
                                                   ZTObjArr &changedRows, ZTObjArr &deletedKeys);

    // --- changing a loaded document's settings (DocumentSettings.cpp) ------------------------------
    // The row takes the place of the cached catalogue document's and marks it modified when a
    // column differs (line breaks alone are no change); the changed columns the catalogue type
    // keeps alike in all variants go into the cached catalogue documents of the other variants.
    // 0 when the catalogue document is not cached.
    // New settings of the loaded document of the variant file, taken into its cached objects:
    // another template (loaded read-only with the notifier, the old one released) or another
    // document variant clears the raster fields of the elements on the new page range, another
    // variant re-homes their components; then grid, name and the row (UpdateCatalogDocument).
    // 0 when the document is not loaded; a failing step ends it with its code.
    [[nodiscard]] int32_t ChangeDocumentSettings(const dvfKeyObj &file, const dokData &row, int32_t templateKey,
                                                 int32_t gridKey, const ZTWString &variantName,
                                                 ZTNotify *notifier) override;
    [[nodiscard]] int32_t UpdateCatalogDocument(const dokData &row) override;

private:
    // A new document whose load failed leaves the store with what its load took (catalogue and
    // template when given, the created objects' references when they were made).
    void GiveBackFailedLoad(Document &document, const katKeyObj *catalog, const vgbKeyObj *docTemplate,
                            int32_t objectsCreated);

    // --- deleting documents and document variants (DocumentDelete.cpp) ------------------------------
public:
    // Whole documents in every catalogue variant, with their variants, variant files, pages,
    // elements of the document with their components and assignments, in one transaction; then
    // every loaded Document of a deleted variant file leaves the store with its cached objects.
    [[nodiscard]] int32_t DeleteDocuments(const ZTObjArr &documents) override;
    // One variant with its files, corrections, image usages and settings; the only variant of a
    // document takes the whole document with it.
    [[nodiscard]] int32_t DeleteDocumentVariant(const dvaKeyObj &variant) override;
    // The database part of the two: variantFiles receives the dvfKeyObj of the deleted variant
    // files on success only; a failure rolls everything back.
    [[nodiscard]] int32_t DeleteDocumentsWorker(const ZTObjArr &documents, ZTObjArr &variantFiles);
    [[nodiscard]] int32_t DeleteDocumentVariantWorker(const dvaKeyObj &variant, ZTObjArr &variantFiles);

private:
    // Each loaded Document of the files released with its cached objects and removed.
    void EvictDeletedDocuments(const ZTObjArr &variantFiles);
    // EvictDeletedDocuments once the session's transaction commits (at once outside one).
    void EvictAfterCommit(ZTObjArr &variantFiles);

    // --- creating documents and document variants (DocumentCreate.cpp) ---------------------------
public:
    // A document on the row's pages in every catalogue variant of its catalogue, with workflow
    // objects in the plan's first status, a "Standard" document variant, variant files, page
    // rows and the pagination entry, in one transaction; file receives the variant file of
    // catalogVariant. Pages, template or plan 0, or a catalogue without variants: nothing, 0 and
    // an empty key. A catalogue variant not among the catalogue's: 0xE0017, nothing written.
    [[nodiscard]] int32_t CreateDocument(const dokData &documentRow, const abpKeyObj &planKey,
                                         const pavKeyObj &paginationKey, const kavKeyObj &catalogVariantKey,
                                         dvfKeyObj &variantFileKey) override;
    // A further document variant of the document with the template and name, and a variant file
    // per catalogue variant of the document; file as above, 0xE0017 likewise.
    [[nodiscard]] int32_t CreateDocumentVariant(const dokKeyObj &documentKey, const vgbKeyObj &templateKey,
                                                const ZTWString &name, const kavKeyObj &catalogVariantKey,
                                                dvfKeyObj &variantFileKey) override;
    // The creations above, then the new variant file loaded for editing with its lock
    // (LoadDocumentDefaultPagination); a creation without a file gives 0xE003D.
    [[nodiscard]] int32_t CreateDocumentAndLoad(const dokData &documentRow, const abpKeyObj &planKey,
                                                const pavKeyObj &paginationKey, const kavKeyObj &catalogVariantKey,
                                                ZTNotify *loadArgument, Document **document) override;
    [[nodiscard]] int32_t CreateDocumentVariantAndLoad(const dokKeyObj &documentKey, const vgbKeyObj &templateKey,
                                                       const ZTWString &name, const kavKeyObj &catalogVariantKey,
                                                       ZTNotify *loadArgument, Document **document) override;

    // --- saving an element document (ElementSave.cpp) ---------------------------------------------
    // The pending changes of the loaded element document: the element, its sub-elements when it
    // is a group, and the document's corrections, written through the object-save manager and
    // taken into the caches. 0xE0051 when no element document is loaded under the key; nothing
    // to write calls no save manager.
    [[nodiscard]] int32_t SaveElementWithSubElements(const proKeyObj &elementKey, IMergeObjectHelper *merge) override;
    // --- elements and element documents (ElementLoad.cpp) -------------------------------------------
public:
    // The element's rows put into the loaded document of the file (its own catalogue variant
    // when it is loaded restricted, else all) and turned into objects, with the element's
    // change information when the change history is on. 0xE003D when the file is not loaded.
    [[nodiscard]] int32_t LoadElementIntoDocument(const proKeyObj &element, const dvfKeyObj &file) override;
    // The element with its sub-elements and chosen components under the template, held as a
    // Document under the element's key record: the one component given, else those of the
    // element's variant that the kind mask keeps (selection mode 2 with mask 63: all of every
    // variant). A second load of the same element document takes one more reference (another
    // template: 0xE00ED, the loaded one untouched); a failing load gives back what it took.
    [[nodiscard]] int32_t LoadElementDocument(const vgbKeyObj &docTemplate, const proKeyObj &element,
                                              const komKeyObj *component, Document **loaded, int32_t selectionMode,
                                              int32_t kindMask) override;
    // One reference off; the last one releases its corrections, sub-elements and element, and
    // gives the catalogue and the read-only template back. Not loaded: 0.
    [[nodiscard]] int32_t UnloadElementDocument(const proKeyObj &element) override;
    // One reference off the document LoadDocumentModel loaded; the last one releases its
    // objects and its catalogue (no template was taken). Always 0.
    [[nodiscard]] int32_t UnloadDocument(const dvfKeyObj &file) override;

private:
    // The element document (its count at zero) leaves the store with its cached objects when
    // objects is set, and gives back the catalogue and template given.
    [[nodiscard]] int32_t ReleaseElementDocument(Document &document, int32_t objects, const katKeyObj *catalog,
                                                 const vgbKeyObj *docTemplate);

    // --- best-fit texts of advertising circles (AdvertisingTexts.cpp) -------------------------------
public:
    // The advertising-circle service's texts for the documents (dokKeyObj records), each seen in
    // its catalogue variant with that variant's document equivalents; language 2 asks in German,
    // any other in English. texts holds the answer in its order, or nothing on any failure.
    // 0xF005D without a service URL; a record that is no document key: 0xE00E3.
    [[nodiscard]] int32_t GetBestFitTexts(const ZTObjArr &documents, int32_t language, ZTWStrArr &texts) override;

    // --- pages, linked catalogue variants and rasters of elements (ElementPages.cpp) ----------------
public:
    // Of a cached page: 1 when its spread position is 0 (resp. not 0), else 0; 0 for a page
    // that is not cached.
    int32_t IsPageWithoutSpreadPosition(const dpgKeyObj &key) override;
    int32_t HasPageSpreadPosition(const dpgKeyObj &key) override;
    // The catalogue variants (kavKeyObj) equivalent to the loaded document's own catalogue
    // document; empty when the document is not loaded (0).
    [[nodiscard]] int32_t GetLinkedVariantKeys(const dvfKeyObj &file, ZTObjArr &keys) override;
    // Per catalogue variant of the loaded document: its equivalents, then the variant itself,
    // each key once. Always 0.
    [[nodiscard]] int32_t GetAllLinkedVariantKeys(const dvfKeyObj &file, ZTObjArr &keys) override;
    // The raster of the element's page: a spread raster of the page before wins over the page's
    // own. 0 when the element, the catalogue document or the page is not cached.
    int32_t GetElementPageRaster(const dokKeyObj &document, const proKeyObj &element) override;
    // The raster-field position of the element's raster field on that raster; page texts of the
    // catalogue document for the page and field replace it (raster key -1). The row stays
    // cleared when nothing is found. Always 0.
    [[nodiscard]] int32_t GetElementRasterFieldPosition(const dokKeyObj &document, const proKeyObj &element,
                                                        rfpData &row) override;

private:
    // The element's page from the catalogue document's first page, kept within the document;
    // 0 when the document has a single page.
    [[nodiscard]] static int32_t ElementPageIndex(const CatalogDocument &catalogDocument, const Element &element);
    // --- editor, workflow status and compression (DocumentStatus.cpp, DocumentCompression.cpp) ----
public:
    // The editor named in the database for the first loaded document of the file's document
    // whose variant matches its template; found 1 when that name is not empty. 0xE003D when the
    // file is not loaded.
    [[nodiscard]] int32_t GetDocumentEditor(const dvfKeyObj &file, ZTWString &editor, int32_t &found) override;
    // A status other than the document's current one is set on the server through the
    // document's workflow object and then taken over by it; an equal status or no workflow
    // object calls nothing. 0xE003D when the file is not loaded.
    [[nodiscard]] int32_t SetWorkflowStatus(const dvfKeyObj &file, int16_t status) override;
    // changed 1 when the status stored for the document's workflow object differs from both the
    // current and the loaded status of its catalogue document, which then takes it over. A key
    // of 0 answers 0 at once; 0xE003D when the file is not loaded.
    [[nodiscard]] int32_t HasWorkflowStatusChanged(const dvfKeyObj &file, int32_t &changed) override;
    // The documents compressed one after the other by the stateful compression service (see
    // CompressDocumentsProcedure); an empty list sends nothing.
    [[nodiscard]] int32_t CompressDocuments(const ZTObjArr &documents) override;
};
