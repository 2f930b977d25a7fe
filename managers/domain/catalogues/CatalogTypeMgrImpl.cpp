/*
 * Counts the uses of each catalogue type held in the object stores and answers key lists and
 * single values about it. A load either adds a use to the held type or has the loader and creator
 * build it; a release takes one use away and, at the last, gathers the keys of all dependents
 * before removing them. The Find methods double as the test for "held": most key lists go through
 * KeysFrom, which takes the store when the owner is held and another reader when it is not. What
 * is held lives in the stores reached through Registry(), so each successful load needs its own
 * release.
 */
#include "managers/domain/catalogues/CatalogTypeMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/catalogues/CatalogTypeStores.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/objects/RasterCategory.h"
#include "managers/objects/RasterCategorySelector.h"
#include "managers/proxies/ClientArticleTypeScopeMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/Grid.h"
#include "managers/values/ArticleTypeSelector.h"
#include "managers/values/AttributeTypeSelector.h"
#include "managers/values/CatalogVariantTypeSelector.h"
#include "managers/values/ClusterSelector.h"
#include "managers/values/ElementTypeSelector.h"
#include "managers/values/GridSelector.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "managers/values/Cluster.h"
#include "managers/values/RasterSize.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"
#include "managers/sql/VeskNGErrors.h"

namespace catalog_type_mgr_impl {

using namespace catalogtypestores;

// Emptied first and again when the selection fails.
int32_t SelectKeys(ZTUnknown *context, int32_t store, const ZTSelector2 &selector, ZTObjArr &keys) {
    keys.Reset(0);
    // The last argument is the sort flag. With 0 the keys keep the order of the selection, so a
    // caller that needs another order has to sort them itself.
    const int32_t rc = ObjectMgr(context, store).Select(selector, keys, 0);
    if (rc)
        keys.Reset(0);
    return rc;
}

// Keys from the store while the owner is held, else from the table; emptied on a failure.
template <class Read>
int32_t KeysFrom(bool held, ZTUnknown *context, int32_t store, const ZTSelector2 &selector, ZTObjArr &keys, Read read) {
    // The selector and the reader should describe the same set, or an answer would change with the
    // type being loaded. The reader runs only when the owner is not held, and before this function
    // returns, so the lambdas passed in may capture their caller's arguments by reference.
    if (held)
        return SelectKeys(context, store, selector, keys);
    keys.Reset(0);
    const int32_t rc = read(keys);
    if (rc)
        keys.Reset(0);
    return rc;
}

// The keys of everything a released type carries, in the order they leave their stores.
struct Carried {
    // These arrays hold keys, not the objects, so they can still be walked after the objects have
    // left their stores.
    ZTObjArr clusters, variantTypes, elementTypes, articleTypes, attributeTypes, grids, trees, assignments,
        rasterCategories;

    // Only gathers keys and removes nothing. The first non-zero code skips every later selection
    // and is what the caller gets, so the arrays are complete only when the answer is 0.
    int32_t Select(ZTUnknown *context, const ktyKeyObj &type) {
        ObjectMgr treeStore(context, kTrees), assignmentStore(context, kAssignments);
        const int32_t key = type.ktykeyi;
        GridSelector gridSelector(key);
        // Grids, raster categories and, further down, assignments are selected with the deleted
        // ones included. A selection that passed over them would leave them in their stores after
        // the type itself is gone.
        gridSelector.includeDeleted = 1;
        RasterCategorySelector categorySelector(key);
        categorySelector.SetIncludeDeleted(1);
        HierarchySelector treeSelector(type, kTypeTrees, 1);
        int32_t rc = ObjectMgr(context, kClusters).Select(ClusterSelector(key), clusters, 0);
        if (rc == 0)
            rc = ObjectMgr(context, kVariantTypes).Select(CatalogVariantTypeSelector(key), variantTypes, 0);
        if (rc == 0)
            rc = ObjectMgr(context, kElementTypes).Select(ElementTypeSelector(key), elementTypes, 0);
        if (rc == 0)
            rc = ObjectMgr(context, kArticleTypes).Select(ArticleTypeSelector(key), articleTypes, 0);
        if (rc == 0)
            rc = ObjectMgr(context, kAttributeTypes).Select(AttributeTypeSelector(key), attributeTypes, 0);
        if (rc == 0)
            rc = ObjectMgr(context, kGrids).Select(gridSelector, grids, 0);
        if (rc == 0)
            rc = treeStore.Select(treeSelector, trees, 0);
        // Assignments are reached through the tree nodes and not through the type's key, so this
        // loop has to follow the tree selection. A type without trees never enters it and leaves
        // assignments empty.
        for (int32_t i = 0; rc == 0 && i < trees.GetCount(); ++i) {
            // The cast is unchecked and relies on the tree store giving out hirKeyObj keys. The
            // selector needs the node and also its hirvarkeyi.
            const auto &node = static_cast<const hirKeyObj &>(*trees.GetAt(i));
            HierarchyAssignSelector filed(node, node.hirvarkeyi);
            filed.SetIncludeDeleted(1);
            // A selection empties its output: each node's assignments are gathered apart.
            ZTObjArr ofNode;
            rc = assignmentStore.Select(filed, ofNode, 0);
            if (rc == 0)
                rc = assignments.TakeAll(ofNode);
        }
        if (rc == 0)
            rc = ObjectMgr(context, kRasterCategories).Select(categorySelector, rasterCategories, 0);
        return rc;
    }
};

// A column of the type's kty row: the held type's, else the stored row's; 0 when the row
// cannot be read.
int32_t HeldOrStored(ZTUnknown *context, const CatalogType *held, const ktyKeyObj &key, int32_t ktyData::*column) {
    // The pointer to member picks the column, so one routine serves both the default variant type
    // and the general template. A caller cannot tell a failed read from a stored 0, since both
    // come back as 0.
    if (held)
        return held->GetData().*column;
    ktyData row;
    return ClientKtyMgr(context).LoadByKey(key, row) == 0 ? row.*column : 0;
}

} // namespace catalog_type_mgr_impl

using namespace catalog_type_mgr_impl;

// Null means the type is not held, and the rest of the class relies on that test. Finding adds no
// use; LoadCatalogType does that itself, so the pointer should not be kept beyond a release that
// may evict the type.
CatalogType *CatalogTypeMgrImpl::FindCatalogType(const ktyKeyObj &key) {
    return catalogtypestores::Held<CatalogType>(Registry(), kCatalogTypes, key);
}

Cluster *CatalogTypeMgrImpl::FindCluster(const cltKeyObj &key) {
    return catalogtypestores::Held<Cluster>(Registry(), kClusters, key);
}

CatalogVariantType *CatalogTypeMgrImpl::FindCatalogVariantType(const kvtKeyObj &key) {
    return catalogtypestores::Held<CatalogVariantType>(Registry(), kVariantTypes, key);
}

ElementType *CatalogTypeMgrImpl::FindElementType(const etyKeyObj &key) {
    return catalogtypestores::Held<ElementType>(Registry(), kElementTypes, key);
}

ArticleType *CatalogTypeMgrImpl::FindArticleType(const atyKeyObj &key) {
    return catalogtypestores::Held<ArticleType>(Registry(), kArticleTypes, key);
}

AttributeType *CatalogTypeMgrImpl::FindAttributeType(const ftyKeyObj &key) {
    return catalogtypestores::Held<AttributeType>(Registry(), kAttributeTypes, key);
}

Grid *CatalogTypeMgrImpl::FindGrid(const grdKeyObj &key) {
    return catalogtypestores::Held<Grid>(Registry(), kGrids, key);
}

// A raster size can still be found after its type was released, because Carried gathers none of
// them.
RasterSize *CatalogTypeMgrImpl::FindRasterSize(const rszKeyObj &key) {
    return catalogtypestores::Held<RasterSize>(Registry(), kRasterSizes, key);
}

// Each successful call has to be matched by one ReleaseCatalogType. For example, three catalogues
// of one type: the first load builds it with one use, the next two raise the count to 3, the
// releases then bring it to 2 and 1, and the third evicts it.
int32_t CatalogTypeMgrImpl::LoadCatalogType(const ktyKeyObj &key, int32_t) {
    if (CatalogType *type = FindCatalogType(key)) {
        type->AddRef();
        return 0;
    }
    // The loader turns the single key into rows and the creator builds the held objects from those
    // rows. The steps depend on each other, so a failed one skips the rest and its code is
    // returned.
    ZTObjArr keys, rows;
    int32_t rc = keys.Add(key);
    if (rc == 0)
        rc = LoadObjectMgr(Registry(), objectlifecycle::kLoadCatalogType).LoadObjects(keys, rows);
    if (rc == 0)
        rc = CreateObjectMgr(Registry(), objectlifecycle::kCreateCatalogType).CreateObjects(rows, 0);
    // A load that built nothing would otherwise pass for one that did, and the catalogue's
    // release would then find no type to let go of.
    if (rc == 0 && !FindCatalogType(key))
        rc = VESKNGERR_KTY_NOTFOUND;
    return rc;
}

// Releasing a type that is not held is reported as an error and not passed over, so one release
// too many shows up at the caller.
int32_t CatalogTypeMgrImpl::ReleaseCatalogType(const ktyKeyObj &key) {
    CatalogType *type = FindCatalogType(key);
    if (!type)
        return VESKNGERR_KTY_NOTFOUND;
    // A non-zero answer means that the last use has gone. Until then the release ends here with 0
    // and nothing leaves the stores.
    if (!type->DecrementCount(1))
        return 0;
    ZTUnknown *context = Registry();
    // Every key is gathered before the first removal. The assignments are found through the trees,
    // so once the trees were removed there would be no way left to reach them.
    Carried carried;
    if (const int32_t rc = carried.Select(context, key))
        return rc;
    ObjectMgr(context, kClusters).RemoveMany(carried.clusters);
    ObjectMgr(context, kVariantTypes).RemoveMany(carried.variantTypes);
    ObjectMgr(context, kElementTypes).RemoveMany(carried.elementTypes);
    ObjectMgr(context, kArticleTypes).RemoveMany(carried.articleTypes);
    ClientArticleTypeScopeMgr scopes(context);
    // Runs after RemoveMany was given the same array and so counts on the keys still being in it.
    // Each article type's scope is dropped by key alone; the object is no longer needed.
    for (int32_t i = 0; i < carried.articleTypes.GetCount(); ++i)
        scopes.DropTypeScope(static_cast<const atyKeyObj &>(*carried.articleTypes.GetAt(i)));
    ObjectMgr(context, kAttributeTypes).RemoveMany(carried.attributeTypes);
    ObjectMgr(context, kGrids).RemoveMany(carried.grids);
    ObjectMgr(context, kTrees).RemoveMany(carried.trees);
    ObjectMgr(context, kAssignments).RemoveMany(carried.assignments);
    ObjectMgr(context, kRasterCategories).RemoveMany(carried.rasterCategories);
    // The type goes last, so FindCatalogType still answers while its dependents are leaving. The
    // pointer fetched at the top must not be used after this line.
    ObjectMgr(context, kCatalogTypes).Remove(key);
    return 0;
}

int32_t CatalogTypeMgrImpl::GetClusterKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    return KeysFrom(FindCatalogType(catalogType) != nullptr, Registry(), kClusters,
                    ClusterSelector(catalogType.ktykeyi), keys,
                    [&](ZTObjArr &out) { return ClientCluMgr(Registry()).LoadKeysByKty(catalogType, out); });
}

int32_t CatalogTypeMgrImpl::GetVariantTypeKeysOfCluster(const cltKeyObj &cluster, ZTObjArr &keys) {
    // The owner tested here is the cluster, not its type. The selector gets 0 in place of a type
    // key because the cluster alone narrows the selection.
    return KeysFrom(FindCluster(cluster) != nullptr, Registry(), kVariantTypes,
                    CatalogVariantTypeSelector(0, cluster.cltkeyi), keys,
                    [&](ZTObjArr &out) { return ClientKvtMgr(Registry()).LoadKeysByClt(cluster, out); });
}

int32_t CatalogTypeMgrImpl::GetVariantTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    return KeysFrom(FindCatalogType(catalogType) != nullptr, Registry(), kVariantTypes,
                    CatalogVariantTypeSelector(catalogType.ktykeyi), keys,
                    [&](ZTObjArr &out) { return ClientKvtMgr(Registry()).LoadKeysByKty(catalogType, out); });
}

// Held only: a type that is not held has none.
int32_t CatalogTypeMgrImpl::GetElementTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    return KeysFrom(FindCatalogType(catalogType) != nullptr, Registry(), kElementTypes,
                    ElementTypeSelector(catalogType.ktykeyi), keys, [](ZTObjArr &) { return 0; });
}

int32_t CatalogTypeMgrImpl::GetArticleTypeKeysOfParent(const ktyKeyObj &catalogType, const atyKeyObj &parent,
                                                       ZTObjArr &keys) {
    // As with element types, the reader adds nothing and answers 0, so a type that is not held
    // gives an empty list and success, not an error.
    return KeysFrom(FindCatalogType(catalogType) != nullptr, Registry(), kArticleTypes,
                    ArticleTypeSelector(catalogType.ktykeyi, parent.atykeyi), keys, [](ZTObjArr &) { return 0; });
}

int32_t CatalogTypeMgrImpl::GetArticleTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    return KeysFrom(FindCatalogType(catalogType) != nullptr, Registry(), kArticleTypes,
                    ArticleTypeSelector(catalogType.ktykeyi), keys, [](ZTObjArr &) { return 0; });
}

int32_t CatalogTypeMgrImpl::GetAttributeTypeKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    return KeysFrom(FindCatalogType(catalogType) != nullptr, Registry(), kAttributeTypes,
                    AttributeTypeSelector(catalogType.ktykeyi), keys, [](ZTObjArr &) { return 0; });
}

// Raster categories and grids are asked of the stores whether the type is held or not.
int32_t CatalogTypeMgrImpl::GetRasterCategoryKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    return SelectKeys(Registry(), kRasterCategories, RasterCategorySelector(catalogType.ktykeyi), keys);
}

int32_t CatalogTypeMgrImpl::GetGridKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    // The selector keeps its default for deleted grids, whereas Carried asks for them explicitly,
    // so a release may remove more grids than this list shows.
    return SelectKeys(Registry(), kGrids, GridSelector(catalogType.ktykeyi), keys);
}

void CatalogTypeMgrImpl::GetClusterVariantType(const cltKeyObj &cluster, kvtKeyObj &variantType) {
    // Set first so that every way out leaves a defined value. There is no return code: 0 stands
    // both for a failed read and for a cluster whose row holds 0.
    variantType.kvtkeyi = 0;
    if (const Cluster *held = FindCluster(cluster)) {
        variantType.kvtkeyi = held->GetRow().cltkvtkeyi;
        return;
    }
    cltData row;
    if (ClientCluMgr(Registry()).LoadByKey(cluster, row) == 0)
        variantType.kvtkeyi = row.cltkvtkeyi;
}

void CatalogTypeMgrImpl::GetDefaultVariantType(const ktyKeyObj &catalogType, kvtKeyObj &variantType) {
    variantType.kvtkeyi = HeldOrStored(Registry(), FindCatalogType(catalogType), catalogType, &ktyData::ktykvtkeyi);
}

void CatalogTypeMgrImpl::GetGeneralTemplate(const ktyKeyObj &catalogType, vgbKeyObj &docTemplate) {
    docTemplate.vgbkeyi = HeldOrStored(Registry(), FindCatalogType(catalogType), catalogType, &ktyData::ktyvgbkeyi);
}

int32_t CatalogTypeMgrImpl::SetGeneralTemplate(const ktyKeyObj &catalogType, const vgbKeyObj &docTemplate) {
    // The row is written first and the held type follows only on success, so a refused write
    // changes neither. Without the second step GetGeneralTemplate, which prefers the held type,
    // would go on giving the old template until the type was evicted. The answer is that of the
    // table write alone.
    const int32_t rc = ClientKtyMgr(Registry()).SetGeneralVgb(catalogType, docTemplate);
    if (rc == 0)
        if (CatalogType *held = FindCatalogType(catalogType))
            ZTDiscard(held->SetDocTemplateKey(docTemplate), "the held type only follows the row already stored");
    return rc;
}
