// The element manager: every element row (pro) that open documents need, as an Element in its
// own cache, grouped by catalogue variant and keyed by the element key within a variant. Queries
// are answered from memory only; changes go to the cached elements, which the object-lifecycle
// managers write later.
#pragma once

#include "base/core/container/ZTHashedHashTable.h"
#include "managers/impl/IElementMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ElementMgrImpl : public MgrImplBase<IElementMgr> {
public:
    // context: the object-model factory (or the registry) the elements and managers are reached on.
    explicit ElementMgrImpl(ZTUnknown *context);
    ~ElementMgrImpl() override;

    // A second manager on the same context, with an empty cache.
    ZTObject *Clone() const override { return new ElementMgrImpl(Registry()); }

    Element *FindElement(const proKeyObj &key, int32_t includeDeleted) override;
    [[nodiscard]] int32_t SelectDocumentElementsInVariant(const dvfKeyObj &document, const kavKeyObj &variant,
                                                          ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectDocumentElements(const dvfKeyObj &document, ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectCatalogElements(const katKeyObj &catalog, int32_t firstPage, int32_t lastPage,
                                                ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectVariantElements(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage,
                                                ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectElements(const ElementSelector &selector, ZTObjArr &keys, int32_t ordered) override;
    [[nodiscard]] int32_t GetElementVariants(int32_t prokeyi, ZTObjArr &variants) override;
    int Reserved1() override { return 0; }
    [[nodiscard]] int32_t AddElementKey(const proKeyObj &element, int32_t key) override;
    [[nodiscard]] int32_t DeleteElements(const ZTObjArr &keys, int32_t physically) override;
    [[nodiscard]] int32_t DeleteElement(const proKeyObj &key, int32_t physically) override;
    [[nodiscard]] int32_t UndeleteElement(const proKeyObj &key) override;
    int Reserved2() override { return 0; }
    int Reserved3() override { return 0; }
    [[nodiscard]] int32_t ToggleElementMark(const ZTObjArr &keys) override;

    // Sub-element keys of a parent (in its variant, in position order), kept per parent; the
    // deleted ones only when asked.
    [[nodiscard]] int32_t GetSubElements(const proKeyObj &key, int32_t includeDeleted, ZTObjArr &keys) override;
    // The elements that hold the element as a sub-element, in its variant.
    [[nodiscard]] int32_t GetParentElements(const proKeyObj &element, ZTObjArr &parents) override;

    // Called directly by the managers that load and release the elements of documents.
    // Caches a new Element (reference count 1) for the row; a row already cached changes nothing.
    [[nodiscard]] int32_t RegisterElement(const proData &row);
    // Drops the cached element row of the key and everything cached for it: its article uses,
    // sub-element assignments, links, components and keyed lists; what all variants share
    // (image assignments, variant-free links and components) goes with the last variant.
    [[nodiscard]] int32_t UnloadElement(const proKeyObj &key);
    int32_t IsElementCached(int32_t prokeyi);
    int32_t CountElementVariants(int32_t prokeyi);
    // Cached elements of all variants, and their cached article assignments (statistics).
    int32_t CountElements();
    int32_t CountArticleAssignments();

private:
    // SelectElements restricted to one variant's group; an uncached variant gives no keys.
    [[nodiscard]] int32_t SelectVariantElementsInto(int32_t variant, const ElementSelector &selector, ZTObjArr &keys,
                                                    int32_t ordered);
    // The open document's elements in the variant (0: the document's own); the list stays
    // empty on an error.
    [[nodiscard]] int32_t SelectOpenDocumentElements(const dvfKeyObj &document, int32_t variant, ZTObjArr &keys);
    // The parent's kept sub-element list, made from its assignments when there is none; keys
    // whose element is not cached at all are dropped.
    [[nodiscard]] int32_t CollectSubElements(const proKeyObj &parent, int32_t includeDeleted, ZTObjArr &keys);
    // The cached articles of the element forget it.
    void ForgetArticleUses(const Element &element);
    // The assignments that name the element as parent or as sub-element leave the cache.
    void DropSubElementAssignments(const proKeyObj &key);
    // The element's components (deleted ones too) leave the component manager's caches.
    void UnloadComponentsOf(const proKeyObj &key, bool lastVariant);

    ZTHashedHashTable m_elements; // owns its Element objects

    // --- Changing cached elements (ElementChanges.cpp) ---
public:
    // Applies the changed row to its cached element (0xE0051 when none) and the columns its kind
    // shares to the element's other cached variants. With collect set, scopes receives the
    // changed columns as ScopeFields (code 2 shared, code 0 the others) and the table manager
    // writes the row's reference group.
    [[nodiscard]] int32_t UpdateElement(const proData &row, int32_t collect, ZTObjArr &scopes) override;
    // Stores an element property value (object type 170; others are ignored) on the live cached
    // element and, when its type holds one value for all variants, on the other cached variants.
    [[nodiscard]] int32_t SetElementProperty(const pflData &row) override;

private:
    // The changed columns that the element's other variants share, added to wide (empty on entry):
    // a fixed set for kind 2, otherwise those its element type's scope shares by catalogue.
    [[nodiscard]] int32_t VariantWideColumns(const proData &row, const ZTKeyArr &changed, ZTKeyArr &wide);

    // --- Element page span from the layout (ElementPageSpan.cpp) ---
    // Pages lie side by side: a component's page index counts from its element's first page and
    // its x runs over the page width. Cached elements and components change in memory; those not
    // cached are read and written through the table managers at once.
public:
    // Derives the first and last page of every element of the open document (the loaded
    // document of the catalogue document, in its variant when the key names one) from where its
    // placed components lie and moves the elements whose first page changed. width, height (0: no vertical test) and
    // the tolerance percentage are in layout units; out of range or a document not open: 0, nothing.
    [[nodiscard]] int32_t RecalculateElementPages(const dokKeyObj &document, double width, double height,
                                                  double tolerance) override;
    // The pages the element's counting components cover within the document's pages (0 and 0 for
    // none, and on an error); with allVariants widened by the element's other variants.
    [[nodiscard]] int32_t ComputeElementPageSpan(const Document &document, const proKeyObj &element, double width,
                                                 double height, int32_t allVariants, double tolerance, int32_t &first,
                                                 int32_t &last);
    // The page spans of the elements (kind 2 skipped) keyed by prokeyi; composite elements are
    // widened by their sub-elements, and sub-elements without a span take their parent's. Both
    // maps are emptied first and on an error.
    [[nodiscard]] int32_t ComputeDocumentPageSpans(const Document &document, const ZTObjArr &elements, double width,
                                                   double height, double tolerance, ZTKeyValueMap &firstPages,
                                                   ZTKeyValueMap &lastPages);
    // Gives the element (and with allVariants its other variants) the pages; a changed first page
    // moves its placed components' page indexes with it. moved (komKeyObj) lists the variant-free
    // components already moved, so that the variants sharing them move them once. changed is 1
    // when any row changed. An element not cached moves with its components in one transaction.
    [[nodiscard]] int32_t SetElementPages(const proKeyObj &element, int32_t first, int32_t last, int32_t allVariants,
                                          ZTObjArr &moved, int32_t &changed);

private:
    // The element's keys (proKeyObj) in its other cached variants.
    [[nodiscard]] int32_t OtherCachedVariants(const proKeyObj &element, ZTObjArr &keys);
    [[nodiscard]] int32_t ComputeOwnPageSpan(const Document &document, const proKeyObj &element, double width,
                                             double height, double tolerance, int32_t &first, int32_t &last);
    [[nodiscard]] int32_t SetUncachedElementPages(const proKeyObj &element, int32_t first, int32_t last,
                                                  int32_t allVariants, ZTObjArr &moved, ZTObjArr &variants,
                                                  int32_t &changed);

    // --- Copying an element into catalogue variants (ElementCopy.cpp) ---
    // The copy gets one new prokeyi in all its target variants, with the article assignments whose
    // article exists there, the components (blob, thumbnail, kept articles, group membership) and
    // the image assignments. Everything is written in one transaction: a failing step rolls the
    // rows back and takes what the copy cached out of the caches again; key is set on success only.
public:
    // Every target variant (kavKeyObj) is filled from the source element's own variant.
    [[nodiscard]] int32_t CopyElementToVariants(Document &document, int32_t unused1, const katKeyObj &catalog,
                                                int32_t firstPage, int32_t unused2, const proKeyObj &source,
                                                const ZTObjArr &variants, proKeyObj &key) override;
    // Each target variant is filled from the source variant that maps to it.
    [[nodiscard]] int32_t CopyElementMapped(Document &document, int32_t unused1, const katKeyObj &catalog,
                                            int32_t firstPage, int32_t unused2, const proKeyObj &source,
                                            const ZTKeyValueMap &variants, proKeyObj &key) override;

private:
    struct ElementCopy;
    [[nodiscard]] int32_t RunElementCopy(ElementCopy &copy, proKeyObj &key);
    [[nodiscard]] int32_t CopyElementRows(ElementCopy &copy);
    [[nodiscard]] int32_t CopyArticleAssignments(ElementCopy &copy);
    [[nodiscard]] int32_t CopyComponents(ElementCopy &copy);
    [[nodiscard]] int32_t CopyGroupMembership(ElementCopy &copy);
    [[nodiscard]] int32_t CopyImageAssignments(ElementCopy &copy);

    // --- Creating elements, the master flag, sub-elements and image assignments
    //     (ElementCreate.cpp, ElementSubElements.cpp, ElementImages.cpp; the master hand-off of
    //     UpdateElement in ElementChanges.cpp) ---
public:
    // Inserts the row into every listed variant under one element key, in one transaction, and
    // caches the new elements; keys receives their proKeyObj only on success.
    [[nodiscard]] int32_t CreateElement(const proData &row, const ZTObjArr &variants, ZTObjArr &keys) override;
    [[nodiscard]] int32_t CreateElementDocumentObjects(const proKeyObj &element, const dvfKeyObj &file) override;
    // 0xF0042 when the change would clear the master flag of an inheritance master.
    [[nodiscard]] int32_t CheckMasterFlag(const proData &row) override;

    [[nodiscard]] int32_t SetSubElements(const proKeyObj &parent, const ZTObjArr &subElements) override;
    // Writes the parent's ppz rows in every cached variant in one transaction; the caches follow
    // only after the commit.
    [[nodiscard]] int32_t StoreSubElements(const proKeyObj &parent, const ZTKeyArr &subElements) override;
    int IndexOfSubElement(const proKeyObj &key, int32_t includeDeleted, const proKeyObj &sub) override;
    [[nodiscard]] int32_t AddSubElementAssignment(const proKeyObj &parent, const ppzData &row) override;
    void RemoveSubElements(const proKeyObj &parent, const ZTObjArr &subElements) override;

    ImageAssignment *GetImageAssignment(const bozKeyObj &key) override;
    [[nodiscard]] int32_t GetImageAssignments(const proKeyObj &element, ZTObjArr &keys, int32_t ordered) override;
    [[nodiscard]] int32_t InsertImageAssignments(const proKeyObj &key, const bozKeyObj &before,
                                                 const ZTObjArr &images) override;
    [[nodiscard]] int32_t AppendImageAssignments(const proKeyObj &key, const ZTObjArr &images) override;
    [[nodiscard]] int32_t RenumberImageAssignments(const proKeyObj &key, int32_t clear) override;
    void RemoveImageAssignments(const ZTObjArr &keys, int32_t drop) override;

private:
    // AddSubElementAssignment with the state a new assignment gets (3 new, 1 read from the
    // database).
    [[nodiscard]] int32_t CacheSubElementAssignment(const proKeyObj &parent, const ppzData &row, int32_t state);
    // The open documents (dvfKeyObj) whose catalogue and pages show the element row.
    [[nodiscard]] int32_t SelectShowingDocuments(const proData &row, ZTObjArr &documents);
    // With component inheritance on, a changed master element stays master in the variant of
    // the row among all its cached variants.
    [[nodiscard]] int32_t HandOverMaster(const proData &row);
    // --- Element work carried out by the server (ElementWebServices.cpp) ---
public:
    // The server's alignment of the document's element references; its rows replace rows (kept
    // as they were on a failure).
    [[nodiscard]] int32_t SyncElementReferences(const dokKeyObj &document, ZTObjArr &rows) override;
    // Split or merge of the element in the catalogue variants (rows whose first key is a variant
    // key); the three lists are empty unless the server answered.
    [[nodiscard]] int32_t SplitElement(const proKeyObj &element, const ZTObjArr &variants, ZTObjArr &created,
                                       ZTObjArr &changed, ZTObjArr &deleted) override;
    [[nodiscard]] int32_t MergeElements(const proKeyObj &element, const ZTObjArr &variants, ZTObjArr &created,
                                        ZTObjArr &changed, ZTObjArr &deleted) override;
    // The catalogue variants (kavKeyObj) the server suggests splitting the element into.
    [[nodiscard]] int32_t SuggestSplitVariants(const dokKeyObj &document, const proKeyObj &element,
                                               ZTObjArr &variants) override;
    // The element keys of the document that the server suggests splitting.
    [[nodiscard]] int32_t SuggestSplitElements(const dokKeyObj &document, ZTKeyArr &elements) override;
    // The server's copy (or move) of the element into the target variants; its rows replace rows
    // (kept as they were on a failure).
    [[nodiscard]] int32_t CopyElementRemote(int32_t prokeyi, int32_t kavkeyi, const ZTKeyArr &variants,
                                            const int32_t *flags, int32_t mode, int32_t resetWorkflow, int32_t move,
                                            int32_t document, ZTObjArr &rows, const ZTKeyArr &clearFields) override;
    // The document's switch-outs against the base variant.
    [[nodiscard]] int32_t GetSwitchout(const dokKeyObj &document, const kavKeyObj &baseVariant,
                                       ZTObjArr &rows) override;

private:
    // The split suggestions' groups of the document (element key, then its variant keys).
    [[nodiscard]] int32_t FetchSplitSuggestions(const dokKeyObj &document, ZTObjArr &groups);
    [[nodiscard]] int32_t RunSplitMerge(const proKeyObj &element, const ZTObjArr &variants, int32_t split,
                                        ZTObjArr &created, ZTObjArr &changed, ZTObjArr &deleted);
    // --- Article assignments of elements (ElementArticleOrder.cpp) ---
public:
    // The article keys (artKeyObj) of the live cached element; 0xE0051 when it is not cached.
    [[nodiscard]] int32_t GetElementArticleKeys(const proKeyObj &element, ZTObjArr &articles) override;
    // The assignment held by the cached element (any state), or null.
    ArticleAssignment *FindArticleAssignment(const aezKeyObj &key) override;
    // The cached element drops the assignment and its article forgets the element; for the
    // cache update after a save.
    void RemoveArticleAssignment(const aezKeyObj &key);
    // Writes the order numbers (aeznums) in the wanted order, then the element's own articles,
    // in one transaction; the cached assignments take them only when all were written.
    [[nodiscard]] int32_t RenumberArticleAssignments(const proKeyObj &element, const ZTObjArr &articles,
                                                     int32_t allVariants, int32_t perVariant) override;
    // The same order in the cached assignments only (all variants counted as one); nothing is
    // written, so the database keeps its numbers.
    [[nodiscard]] int32_t RenumberLoadedArticleAssignments(const proKeyObj &element, const ZTObjArr &articles,
                                                           int32_t allVariants) override;
    // The components edited with the element keep their own rows: nothing to write.
    [[nodiscard]] int32_t UpdateElementComponents(const proKeyObj &, const ZTObjArr &) override { return 0; }
    // Gives the element's articles the same numbers in every cached variant, led by the given one.
    [[nodiscard]] int32_t HarmoniseArticleOrder(const proKeyObj &element) override;
    // Pairs the two elements' articles that hold the same value in a column of table art (empty:
    // artanrc); a name that is no such column gives 0xE00FE and no pairs.
    [[nodiscard]] int32_t MatchArticlesByField(const proKeyObj &first, const proKeyObj &second, const ZTWString &column,
                                               ZTKeyValueMap &pairs) override;

    // --- Element order, position numbers and documents (ElementNumbering.cpp, ElementDocuments.cpp) ---
    // A document is named by its catalogue document's key; one that is not open changes nothing.
public:
    // Numbers the elements from 1 in the given order (kind 2: 0), in every variant that shares
    // the catalogue document when there are several.
    [[nodiscard]] int32_t SetElementNumbers(const dokKeyObj &document, const ZTObjArr &elements) override;
    // The leading keys first, the trailing ones next, then the rest; renumbered per variant.
    [[nodiscard]] int32_t SortDocumentElements(const dokKeyObj &document, const ZTKeyArr &leading,
                                               const ZTKeyArr &trailing) override;
    // texts: position-number text per element key; pageRanges: PageRange objects, each numbered
    // afresh; presets (element key to numbering class) may be null.
    [[nodiscard]] int32_t GetPositionNumberTexts(const dokKeyObj &document, const kavKeyObj &variant,
                                                 const ZTObjArr &pageRanges, LBArray2 &texts,
                                                 const ZTKeyValueMap *presets) override;
    // Sets propnrs by the numbering classes and pronums from 0 per range and variant.
    [[nodiscard]] int32_t AssignPositionNumbers(const dokKeyObj &document, const ZTObjArr &variants,
                                                const ZTObjArr &pageRanges) override;
    [[nodiscard]] int32_t AssignDocumentPositionNumbers(const dokKeyObj &document, const ZTObjArr &pageRanges) override;
    // The page-position order of the elements of each range (ElementPositionSort.cpp): by page,
    // then from the top, then from the left; a file whose document is not open changes nothing.
    [[nodiscard]] int32_t UpdatePositionSort(const dvfKeyObj &file, const ZTObjArr &pageRanges) override;
    // The documents (dokKeyObj) whose pages overlap the element's; read once, then kept.
    [[nodiscard]] int32_t GetElementDocuments(const proKeyObj &key, ZTObjArr &documents) override;
    // The numbers under which the destinations of the source element's links stand in the
    // pagination variant and the source's catalogue variant: page numbers in pages, the others
    // in others, each sorted and without duplicates.
    [[nodiscard]] int32_t GetElementLinks(int32_t pagination, const proKeyObj &source, ZTKeyArr &pages,
                                          ZTKeyArr &others) override;
    // The pagination variants (pavkeyi, never 0) of the open documents that show the element.
    [[nodiscard]] int32_t GetDocumentsOfElement(int32_t prokeyi, ZTKeyArr &paginations) override;

private:
    // The renumbering with or without the database (store 0: the cached assignments only).
    [[nodiscard]] int32_t RenumberArticles(const proKeyObj &element, const ZTObjArr &articles, int32_t allVariants,
                                           int32_t perVariant, int32_t store);
    // The cached elements of the open document's catalogue on the pages in one variant, in
    // selector order.
    [[nodiscard]] int32_t SelectDocumentRange(const Document &open, int32_t variant, int32_t first, int32_t last,
                                              ZTObjArr &keys);
    // The sorted page numbers behind GetElementLinks.
    [[nodiscard]] int32_t CollectLinkPages(int32_t pagination, int32_t prokeyi, int32_t kavkeyi, ZTKeyArr &pages,
                                           ZTKeyArr &others);

    // --- Reference roles, text export, pinboard and split marks (ElementReferenceRoles.cpp,
    //     ElementTextExport.cpp, ElementPinboard.cpp); each does nothing while its feature is off ---
public:
    // Gives the element the role (0, 3 or 4) within its reference group; the former holder and,
    // for role 4, the subgroup roles lose theirs. Only cached elements change.
    [[nodiscard]] int32_t SetReferenceRole(const proKeyObj &element, int16_t role, int32_t allVariants) override;
    // Asks the document text service to export the texts of the elements (proKeyObj).
    [[nodiscard]] int32_t ExportTexts(const ZTObjArr &elements) override;
    // Asks the document service to synchronise the documents linked with the document
    // (ElementLinkedOfferSync.cpp).
    [[nodiscard]] int32_t SyncLinkedOffers(const dokKeyObj &document, ZTKeyArr &documents) override;
    int IsPinboardElement(const proData &row) override;
    // The elements (proKeyObj) on the pinboard of a shop entry, or of a catalogue outside any
    // entry, in the variants (kavKeyObj); unsaved changes of cached elements count.
    [[nodiscard]] int32_t SelectShopPinboardElements(int32_t shokeyi, const ZTObjArr &variants,
                                                     ZTObjArr &elements) override;
    [[nodiscard]] int32_t SelectPinboardElements(const katKeyObj &catalog, const ZTObjArr &variants,
                                                 ZTObjArr &elements) override;
    // Sets or clears the split mark of the cached elements of the catalogue's page range.
    [[nodiscard]] int32_t MarkSplitElements(const katKeyObj &catalog, int32_t firstPage, int32_t lastPage,
                                            const ZTObjArr &variants) override;

private:
    // The pinboard keys read from the database, corrected by the cached elements the selector
    // accepts.
    [[nodiscard]] int32_t CorrectPinboardByCache(const ElementSelector &selector, int32_t column, ZTObjArr &elements);
};
