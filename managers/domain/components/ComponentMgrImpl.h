// The component manager: the LComponent objects of the open documents in the component cache
// and their stacking orders (CompZOrder) in the z-order cache, both grouped by catalogue
// variant (0 for global components) and keyed by komkeyi inside a group. Queries are answered
// from the caches alone; only keys registered without a row are read from the database.
#pragma once

#include "base/core/container/ZTHashedHashTable.h"
#include "managers/impl/IComponentMgr.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/objects/ComponentElementIndex.h"

#include <cstdint>

class ComponentMgrImpl : public MgrImplBase<IComponentMgr> {
public:
    // context: the object-model factory (or the registry) the stores and managers are reached on.
    explicit ComponentMgrImpl(ZTUnknown *context);

    // The caches belong to this one manager: no copy is made.
    ZTObject *Clone() const override { return nullptr; }

    LComponent *FindComponent(const komKeyObj &key, int32_t includeDeleted) override;
    CompZOrder *FindComponentZOrder(int32_t komkeyi, int32_t kavkeyi) override;
    ComponentAssignment *FindComponentAssignment(const komKeyObj &key, int32_t includeDeleted) override;
    [[nodiscard]] int32_t RegisterComponentObjects(const ZTObjArr &entries) override;
    [[nodiscard]] int32_t SelectDocumentComponents(const dvfKeyObj &document, ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectVariantFileComponents(const dvfKeyObj &file, ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectElementComponents(const proKeyObj &element, ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetComponentVariants(int32_t komkeyi, ZTObjArr &keys) override;
    [[nodiscard]] int32_t SelectComponents(const ComponentSelector &selector, ZTObjArr &keys, int32_t ordered,
                                           int32_t skip) override;
    [[nodiscard]] int32_t SelectAssignedComponents(const ComponentAssignmentSelector &selector,
                                                   ZTObjArr &keys) override;
    [[nodiscard]] int32_t GetComponentZOrders(int32_t komkeyi, int32_t kavkeyi, ZTPtrArr &orders) override;
    [[nodiscard]] int32_t RegisterComponentZOrder(const gkoData &row) override;
    CompArtAssignment *FindComponentArticleAssignment(int32_t komkeyi, int32_t artkeyi) override;
    [[nodiscard]] int32_t GetComponentArticleKeys(const komKeyObj &key, ZTKeyArr &articles) override;
    int32_t IsComponentElementCached(int32_t komkeyi, int32_t kavkeyi) override;

    // Called directly by the save, document-creation and statistics paths.
    int32_t CountCachedComponents();
    // Cached stacking orders of all variants (statistics).
    int32_t GetZOrderCount();
    int32_t CountComponentVariants(int32_t komkeyi);
    // No deletion test.
    LComponent *FindCachedComponent(int32_t komkeyi, int32_t kavkeyi) const;
    // A new component for a row not yet cached (0 when it is), holding one reference.
    [[nodiscard]] int32_t RegisterComponent(const komData &row);
    // As RegisterComponentZOrder, for a row read from the database (state unchanged).
    [[nodiscard]] int32_t AddComponentZOrder(const gkoData &row);
    void RemoveComponentZOrder(int32_t komkeyi, int32_t kavkeyi);
    // Drops a component row and what is cached for it (its stacking orders, group assignments,
    // image uses, areas, blob, thumbnail and document list; the article assignments with the
    // component's last row). Always 0.
    [[nodiscard]] int32_t UnloadComponent(const komKeyObj &key);
    // Drops a row's stacking order, group assignments and areas (variant 0: of every variant)
    // but keeps the row; the code of the last selection.
    [[nodiscard]] int32_t UnloadComponentRow(int32_t komkeyi, int32_t kavkeyi);

    // The variant's own components, then the global ones (variant 0), ordered by the selector
    // when asked.
    [[nodiscard]] int32_t SelectVariantComponentsInto(int32_t kavkeyi, const ComponentSelector &selector,
                                                      ZTObjArr &keys, int32_t ordered);

private:
    [[nodiscard]] int32_t AddZOrder(const gkoData &row, int32_t stored);
    // A new cached component for a row whose element is cached; added reports whether one was made.
    [[nodiscard]] int32_t CacheComponentRow(const komData &row, bool &added);
    // The components of the cached elements among the keys, element by element.
    [[nodiscard]] int32_t AddElementComponents(const ZTObjArr &elementKeys, ZTObjArr &keys);

    // Inserts a new component into the table and the element index; the table owns it on
    // success.
    [[nodiscard]] int32_t InsertComponent(LComponent *component, int32_t kavkeyi);

    ZTHashedHashTable m_orders; // CompZOrder by (gkokomkeyi, gkokavkeyi)
    // The components of the table by element; made before the table so that it outlives it.
    ComponentElementIndex m_byElement;
    ZTHashedHashTable m_components; // LComponent by (komkeyi, komkavkeyi)

    // --- Creating, changing, localizing, globalizing and copying components
    // (ComponentChanges.cpp). The database work of each runs in one transaction; the caches and
    // the open documents follow only once it is committed, so a failing step leaves them as
    // they were.
public:
    [[nodiscard]] int32_t CreateComponent(const komData &row, const ZTObjArr &variants, const ZTBinary &blob,
                                          ZTObjArr &keys, int32_t imageReference, const ZTBinary *thumbnail,
                                          const ZTKeyArr *articles, const ZTKeyArr *images) override;
    [[nodiscard]] int32_t ModifyComponent(const komKeyObj &key, const komData &row, const ZTBinary *blob,
                                          int32_t checksum, const ZTBitMapRef &thumbnail, int32_t withThumbnail,
                                          const ZTKeyArr *articles, int32_t compare) override;
    [[nodiscard]] int32_t LocalizeComponent(const komKeyObj &key) override;
    [[nodiscard]] int32_t GlobalizeComponent(const komKeyObj &key) override;
    [[nodiscard]] int32_t CopyComponent(const komKeyObj &source, const komKeyObj &target, int32_t element,
                                        int32_t search, const ZTBinary &blob, komKeyObj &key) override;

private:
    struct NewComponentRows;
    // The reads of a creation that come before any write: the element, its open documents and
    // the order number.
    [[nodiscard]] int32_t PrepareCreation(const komData &row, const ZTKeyArr *images, NewComponentRows &rows);
    // The rows of a creation, written on the session's open transaction.
    [[nodiscard]] int32_t InsertComponentRows(const komData &row, const ZTObjArr &variants, const ZTBinary &blob,
                                              const ZTBinary *thumbnail, const ZTKeyArr *articles,
                                              NewComponentRows &rows);
    // The new rows into the caches and the component lists of the open documents.
    [[nodiscard]] int32_t PublishComponentRows(const NewComponentRows &rows);
    // Localizing (toGlobal 0) and globalizing share one path.
    [[nodiscard]] int32_t ReplaceComponentRows(const komKeyObj &key, int32_t toGlobal);

    // --- Deleting, undeleting, ordering and comparing components (ComponentDelete.cpp,
    // ComponentOrder.cpp, ComponentComparisons.cpp) ---
public:
    // Marks the cached row deleted, or (physically) erases it with what depends on it through
    // the component eraser, in one transaction, and then unloads it.
    [[nodiscard]] int32_t DeleteComponent(const komKeyObj &key, int32_t physically) override;
    [[nodiscard]] int32_t UndeleteComponent(const komKeyObj &key) override;
    // Every entry must be a component key; a list with anything else deletes nothing.
    [[nodiscard]] int32_t DeleteComponents(const ZTObjArr &keys, int32_t physically) override;
    [[nodiscard]] int32_t SetComponentOrder(const proKeyObj &element, const ZTObjArr &components,
                                            int32_t allVariants) override;
    [[nodiscard]] int32_t GetComponentDocuments(const komKeyObj &key, ZTObjArr &documents) override;
    [[nodiscard]] int32_t SelectVariantDifferingElements(const dokKeyObj &document, ZTObjArr &elements) override;
    [[nodiscard]] int32_t FindComponentsToSynchronise(const ZTObjArr &elements, const katKeyObj &catalog,
                                                      ZTObjArr &missingElements, ZTObjArr &missingComponents,
                                                      ZTObjArr &outdatedElements, ZTObjArr &outdatedTargets,
                                                      ZTObjArr &outdatedSources) override;

private:
    // Gives the cached row the order number when FindComponent returns it; whether it did.
    bool NumberComponent(const komKeyObj &key, int16_t number);
};
