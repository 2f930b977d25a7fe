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
    int32_t SelectDocumentElementsInVariant(const ZTObject &document, const kavKeyObj &variant,
                                            ZTObjArr &keys) override;
    int32_t SelectDocumentElements(const ZTObject &document, ZTObjArr &keys) override;
    int32_t SelectCatalogElements(const katKeyObj &catalog, int32_t firstPage, int32_t lastPage,
                                  ZTObjArr &keys) override;
    int32_t SelectVariantElements(const kavKeyObj &variant, int32_t firstPage, int32_t lastPage,
                                  ZTObjArr &keys) override;
    int32_t SelectElements(const ElementSelector &selector, ZTObjArr &keys, int32_t ordered) override;
    int32_t GetElementVariants(int32_t prokeyi, ZTObjArr &variants) override;
    int Reserved1() override { return 0; }
    int32_t AddElementKey(const proKeyObj &element, int32_t key) override;
    int32_t DeleteElements(const ZTObjArr &keys, int32_t physically) override;
    int32_t DeleteElement(const proKeyObj &key, int32_t physically) override;
    int32_t UndeleteElement(const proKeyObj &key) override;
    int Reserved2() override { return 0; }
    int Reserved3() override { return 0; }
    int32_t ToggleElementMark(const ZTObjArr &keys) override;

    // Sub-element keys of a parent (in its variant, in position order), kept per parent; the
    // deleted ones only when asked.
    int32_t GetSubElements(const proKeyObj &key, int32_t includeDeleted, ZTObjArr &keys) override;
    // The elements that hold the element as a sub-element, in its variant.
    int32_t GetParentElements(const proKeyObj &element, ZTObjArr &parents) override;

    // Called directly by the managers that load and release the elements of documents.
    // Caches a new Element (reference count 1) for the row; a row already cached changes nothing.
    int32_t RegisterElement(const proData &row);
    // Drops the cached element row of the key and everything cached for it: its article uses,
    // sub-element assignments, links, components and keyed lists; what all variants share
    // (image assignments, variant-free links and components) goes with the last variant.
    int32_t UnloadElement(const proKeyObj &key);
    int32_t IsElementCached(int32_t prokeyi);
    int32_t CountElementVariants(int32_t prokeyi);
    // Cached elements of all variants, and their cached article assignments (statistics).
    int32_t CountElements();
    int32_t CountArticleAssignments();

private:
    // SelectElements restricted to one variant's group; an uncached variant gives no keys.
    int32_t SelectVariantElementsInto(int32_t variant, const ElementSelector &selector, ZTObjArr &keys,
                                      int32_t ordered);
    // The open document's elements in the variant (0: the document's own); the list stays
    // empty on an error.
    int32_t SelectOpenDocumentElements(const ZTObject &document, int32_t variant, ZTObjArr &keys);
    // The parent's kept sub-element list, made from its assignments when there is none; keys
    // whose element is not cached at all are dropped.
    int32_t CollectSubElements(const proKeyObj &parent, int32_t includeDeleted, ZTObjArr &keys);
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
    // shares to the element's other cached variants. context: null, or a ZTObjArr that receives
    // the changed columns as ScopeFields (code 2 shared, code 0 the others).
    int32_t UpdateElement(const proData &row, void *context) override;
    // Stores an element property value (object type 170; others are ignored) on the live cached
    // element and, when its type holds one value for all variants, on the other cached variants.
    int32_t SetElementProperty(const pflData &row) override;

private:
    // The changed columns that the element's other variants share, added to wide (empty on entry).
    static int32_t VariantWideColumns(const proData &row, const ZTKeyArr &changed, ZTKeyArr &wide);

    // --- Creating elements, the master flag, sub-elements and image assignments
    //     (ElementCreate.cpp, ElementSubElements.cpp, ElementImages.cpp; the master hand-off of
    //     UpdateElement in ElementChanges.cpp) ---
public:
    // Inserts the row into every listed variant under one element key, in one transaction, and
    // caches the new elements; keys receives their proKeyObj only on success.
    int32_t CreateElement(const proData &row, const ZTObjArr &variants, ZTObjArr &keys) override;
    int32_t CreateElementDocumentObjects(const proKeyObj &element, const dvfKeyObj &file) override;
    // 0xF0042 when the change would clear the master flag of an inheritance master.
    int32_t CheckMasterFlag(const proData &row) override;

    int32_t SetSubElements(const proKeyObj &parent, const ZTObjArr &subElements) override;
    // Writes the parent's ppz rows in every cached variant in one transaction; the caches follow
    // only after the commit.
    int32_t StoreSubElements(const proKeyObj &parent, const ZTKeyArr &subElements) override;
    int IndexOfSubElement(const proKeyObj &key, int32_t includeDeleted, const proKeyObj &sub) override;
    int32_t AddSubElementAssignment(const proKeyObj &parent, const ppzData &row) override;
    void RemoveSubElements(const proKeyObj &parent, const ZTObjArr &subElements) override;

    ImageAssignment *GetImageAssignment(const bozKeyObj &key) override;
    int32_t GetImageAssignments(const proKeyObj &element, ZTObjArr &keys, int32_t ordered) override;
    int32_t InsertImageAssignments(const proKeyObj &key, const bozKeyObj &before, const ZTObjArr &images) override;
    int32_t AppendImageAssignments(const proKeyObj &key, const ZTObjArr &images) override;
    int32_t RenumberImageAssignments(const proKeyObj &key, int32_t clear) override;
    void RemoveImageAssignments(const ZTObjArr &keys, int32_t drop) override;

private:
    // AddSubElementAssignment with the state a new assignment gets (3 new, 1 read from the
    // database).
    int32_t CacheSubElementAssignment(const proKeyObj &parent, const ppzData &row, int32_t state);
    // The open documents (dvfKeyObj) whose catalogue and pages show the element row.
    int32_t SelectShowingDocuments(const proData &row, ZTObjArr &documents);
    // With component inheritance on, a changed master element stays master in the variant of
    // the row among all its cached variants.
    int32_t HandOverMaster(const proData &row);
};
