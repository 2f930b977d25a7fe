#include "managers/domain/lifecycle/CreateCatalogTypeObjMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/atyData.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/fazData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/grdData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/ohzData.h"
#include "datamodel/pozData.h"
#include "datamodel/ptyData.h"
#include "datamodel/rakData.h"
#include "datamodel/rszData.h"
#include "managers/domain/catalogues/CatalogTypeStores.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/GenericPropertyType.h"
#include "managers/objects/Grid.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterCategory.h"
#include "managers/values/Cluster.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/RasterSize.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"

namespace create_catalog_type_obj_mgr_impl {

using namespace catalogtypestores;

// The assignment type whose node is looked up without its variant.
constexpr int16_t kVariantlessAssignment = 8;

// Owner kinds of property-type assignments (pozmtys) and the object types (ptyotys) of the
// property types each may take.
constexpr int16_t kArticleTypeProperties = 220;
constexpr int16_t kElementTypeProperties = 230;
constexpr int16_t kArticlePropertyObject = 211;
constexpr int16_t kElementPropertyObject = 170;

// Owner kinds of field definitions (fdfmtys).
constexpr int16_t kTypeDefinition = 0;
constexpr int16_t kArticleTypeDefinition = 1;
constexpr int16_t kElementTypeDefinition = 2;
constexpr int16_t kAttributeTypeDefinition = 4;

struct Build {
    explicit Build(ZTUnknown *registry) : context(registry) {}

    ZTUnknown *context;
    // Where each use of this call was counted, to take it back on a failure.
    ZTKeyArr stores;
    ZTObjArr keys;

    template <class Object> Object *Find(int32_t store, const ZTObject &key) const {
        return catalogtypestores::Held<Object>(context, store, key);
    }

    // Finds the key's object in the store, or makes it from the arguments and stores it; then
    // counts one use on it and notes where.
    template <class Object, class... Args> int32_t FindOrCreate(int32_t store, const ZTObject &key, Args &&...args) {
        int32_t rc =
            FindOrAddToStore(context, store, key, 1, [&]() -> ZTUnknown * { return new Object(context, args...); });
        if (rc)
            return rc;
        rc = keys.Add(key);
        if (rc == 0)
            rc = stores.Add(store);
        if (rc)
            TakeBack(store, key); // not noted: nothing else would give this use back
        return rc;
    }

    // One use less; an object left without uses leaves its store.
    void TakeBack(int32_t store, const ZTObject &key) const {
        ObjectMgr objects(context, store);
        auto *object = dynamic_cast<ZTUnknown *>(objects.Find(key));
        if (object && object->DecrementCount(1))
            objects.Remove(key);
    }

    // Takes back the uses of this call in the order they were counted.
    void Undo() const {
        for (int32_t i = 0; i < keys.GetCount() && i < stores.GetCount(); ++i)
            TakeBack(stores.GetAt(i), *keys.GetAt(i));
    }
};

int32_t Hierarchy(Build &build, const hirData &row) {
    const hirKeyObj key(row.hirkeyi, row.hirvarkeyi);
    if (row.hirdtys == kTypeTrees)
        return build.FindOrCreate<HierarchyTree>(kTrees, key, row, 0);
    if (row.hirdtys == kEditingTypeTrees)
        return build.FindOrCreate<HierarchyTree>(kEditingTrees, key, row, 1);
    return 0;
}

// An assignment goes to the store pair of its node; one whose node is in neither is left out.
int32_t Assignment(Build &build, const ohzData &row) {
    const hirKeyObj node(row.ohzhirkeyi, row.ohztyps == kVariantlessAssignment ? 0 : row.ohzvarkeyi);
    HierarchyAssignment probe(build.context, row, 0);
    if (build.Find<HierarchyTree>(kEditingTrees, node))
        return build.FindOrCreate<HierarchyAssignment>(catalogtypestores::kEditingAssignments, probe.GetKey(), row, 1);
    if (build.Find<HierarchyTree>(kTrees, node))
        return build.FindOrCreate<HierarchyAssignment>(kAssignments, probe.GetKey(), row, 0);
    return 0;
}

int32_t FieldDefinition(Build &build, const fdfData &row) {
    switch (row.fdfmtys) {
    case kTypeDefinition:
        if (auto *type = build.Find<CatalogType>(kCatalogTypes, ktyKeyObj(row.fdfobjkeyi)))
            return type->AddFieldDef(row);
        return 0;
    case kArticleTypeDefinition:
        if (auto *type = build.Find<ArticleType>(kArticleTypes, atyKeyObj(row.fdfobjkeyi)))
            return type->AddFieldDef(row);
        return 0;
    case kElementTypeDefinition:
        if (auto *type = build.Find<ElementType>(kElementTypes, etyKeyObj(row.fdfobjkeyi)))
            return type->AddFieldDef(row);
        return 0;
    case kAttributeTypeDefinition:
        if (auto *type = build.Find<AttributeType>(kAttributeTypes, ftyKeyObj(row.fdfobjkeyi)))
            return type->AddFieldDef(row);
        return 0;
    default:
        return 0;
    }
}

int32_t AttributeAssignment(Build &build, const fazData &row) {
    auto *type = build.Find<ArticleType>(kArticleTypes, atyKeyObj(row.fazatykeyi));
    return type ? type->AddAttributeAssignment(row) : VESKNGERR_ATY_NOTFOUND;
}

// A catalogue type built again already holds its property types: they stay as they are, so
// that a second build counts its uses instead of failing on them.
int32_t PropertyType(Build &build, const ptyData &row) {
    auto *type = build.Find<CatalogType>(kCatalogTypes, ktyKeyObj(row.ptyktykeyi));
    if (!type || type->FindPropertyType(ptyKeyObj(row.ptykeyi)))
        return 0;
    return type->AddPropertyType(row);
}

// The owner takes the property type when its catalogue type holds it for the owner's kind.
template <class Owner>
int32_t OwnPropertyType(Build &build, Owner *owner, int32_t catalogType, int32_t propertyType, int16_t objectType) {
    if (!owner)
        return 0;
    const auto *type = build.Find<CatalogType>(kCatalogTypes, ktyKeyObj(catalogType));
    const GenericPropertyType *property = type ? type->FindPropertyType(ptyKeyObj(propertyType)) : nullptr;
    if (!property || property->GetData().ptyotys != objectType)
        return 0;
    return owner->AddPropertyTypeKey(propertyType);
}

int32_t PropertyAssignment(Build &build, const pozData &row) {
    if (row.pozmtys == kArticleTypeProperties) {
        auto *owner = build.Find<ArticleType>(kArticleTypes, atyKeyObj(row.pozobjkeyi));
        return OwnPropertyType(build, owner, owner ? owner->GetData().atyktykeyi : 0, row.pozptykeyi,
                               kArticlePropertyObject);
    }
    if (row.pozmtys == kElementTypeProperties) {
        auto *owner = build.Find<ElementType>(kElementTypes, etyKeyObj(row.pozobjkeyi));
        return OwnPropertyType(build, owner, owner ? owner->GetData().etyktykeyi : 0, row.pozptykeyi,
                               kElementPropertyObject);
    }
    return 0;
}

int32_t CreateFromRow(Build &build, const ZTObject &row) {
    if (const auto *r = dynamic_cast<const ktyData *>(&row))
        return build.FindOrCreate<CatalogType>(kCatalogTypes, ktyKeyObj(r->ktykeyi), *r);
    if (const auto *r = dynamic_cast<const cltData *>(&row))
        return build.FindOrCreate<Cluster>(kClusters, cltKeyObj(r->cltkeyi), *r);
    if (const auto *r = dynamic_cast<const kvtData *>(&row))
        return build.FindOrCreate<CatalogVariantType>(kVariantTypes, kvtKeyObj(r->kvtkeyi), *r);
    if (const auto *r = dynamic_cast<const etyData *>(&row))
        return build.FindOrCreate<ElementType>(kElementTypes, etyKeyObj(r->etykeyi), *r);
    if (const auto *r = dynamic_cast<const atyData *>(&row))
        return build.FindOrCreate<ArticleType>(kArticleTypes, atyKeyObj(r->atykeyi), *r);
    if (const auto *r = dynamic_cast<const ftyData *>(&row))
        return build.FindOrCreate<AttributeType>(kAttributeTypes, ftyKeyObj(r->ftykeyi), *r);
    if (const auto *r = dynamic_cast<const grdData *>(&row))
        return build.FindOrCreate<Grid>(kGrids, grdKeyObj(r->grdkeyi), *r);
    if (const auto *r = dynamic_cast<const rakData *>(&row))
        return build.FindOrCreate<RasterCategory>(kRasterCategories, rakKeyObj(r->rakkeyi), *r);
    if (const auto *r = dynamic_cast<const rszData *>(&row))
        return build.FindOrCreate<RasterSize>(kRasterSizes, rszKeyObj(r->rszkeyi), *r);
    if (const auto *r = dynamic_cast<const hirData *>(&row))
        return Hierarchy(build, *r);
    if (const auto *r = dynamic_cast<const ohzData *>(&row))
        return Assignment(build, *r);
    if (const auto *r = dynamic_cast<const fazData *>(&row))
        return AttributeAssignment(build, *r);
    if (const auto *r = dynamic_cast<const fdfData *>(&row))
        return FieldDefinition(build, *r);
    if (const auto *r = dynamic_cast<const ptyData *>(&row))
        return PropertyType(build, *r);
    if (const auto *r = dynamic_cast<const pozData *>(&row))
        return PropertyAssignment(build, *r);
    return 0;
}

} // namespace create_catalog_type_obj_mgr_impl

using namespace create_catalog_type_obj_mgr_impl;

int32_t CreateCatalogTypeObjMgrImpl::CreateObjects(const ZTObjArr &rows, int32_t) {
    Build build(Registry());
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const ZTObject *row = rows.GetAt(i);
        if (!row)
            continue;
        if (const int32_t rc = CreateFromRow(build, *row)) {
            build.Undo();
            return rc;
        }
    }
    return 0;
}
