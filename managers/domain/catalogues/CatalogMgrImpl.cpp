/*
 * Answers questions about catalogues and their variants from two in-memory object stores, and
 * fills or empties those stores as callers load and release catalogues. LoadCatalog reads the row,
 * takes the catalogue type, then has the objects loaded and created; ReleaseCatalog undoes this
 * once the count runs out. The list methods clear their output first and leave it empty on
 * failure, so a partial result does not reach the caller. Some lookups fall back to the database
 * when the store has nothing, others answer an empty list with result 0. Lookups through
 * FindCatalog and FindCatalogVariant add no count.
 */
#include "managers/domain/catalogues/CatalogMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/CatalogSelector.h"
#include "managers/values/CatalogVariantScopeSelector.h"
#include "managers/values/CatalogVariantSelector.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"

namespace catalog_mgr_impl {

// The scope codes of GetVariantKeysInScope.
enum Scope : int32_t {
    // Callers pass these numbers as plain integers in a ZTKeyArr, so renumbering an entry changes
    // the meaning of lists built elsewhere.
    kOwnVariant = 0,
    kAllVariants = 1,
    kOwnCatalog = 2,
    kOwnVariantType = 3,
    kCampaign = 4,
    kVariantTypeAndCampaign = 5,
    kCluster = 6,
    kClusterAndCampaign = 7,
};

// The criteria a list of scope codes sets; 0 names no scope.
struct ScopeCriteria {
    int32_t variant = 0;
    int32_t catalog = 0;
    int32_t variantType = 0;
    int32_t campaign = 0;
    int32_t cluster = 0;
    // A flag, 0 or 1, unlike the fields above, which carry key values.
    int32_t all = 0;
};

// Each code fills its criteria independently, so order and duplicates in the list make no
// difference and an unknown code adds nothing. With variant type 7 and katsaikeyi 40, the list {5}
// gives variantType 7 and campaign 40 and leaves the rest 0; the list {3, 4} gives the same
// result.
ScopeCriteria CriteriaOf(const kavData &variant, const katData *catalog, const ZTKeyArr &scopes) {
    ScopeCriteria out;
    // Both values come from the catalogue row, not the variant; without a catalogue they stay 0,
    // which names no scope.
    const int32_t campaign = catalog ? catalog->katsaikeyi : 0;
    const int32_t cluster = catalog ? catalog->katcltkeyi : 0;
    for (int32_t i = 0; i < scopes.GetCount(); ++i) {
        const int32_t code = scopes.GetAt(i);
        if (code == kOwnVariant)
            out.variant = variant.kavkeyi;
        if (code == kAllVariants)
            out.all = 1;
        if (code == kOwnCatalog)
            out.catalog = variant.kavkatkeyi;
        if (code == kOwnVariantType || code == kVariantTypeAndCampaign)
            out.variantType = variant.kavkvtkeyi;
        if (code == kCampaign || code == kVariantTypeAndCampaign || code == kClusterAndCampaign)
            out.campaign = campaign;
        if (code == kCluster || code == kClusterAndCampaign)
            out.cluster = cluster;
    }
    return out;
}

// The keys of the held variants of a catalogue, of one variant type or (0) of every type.
int32_t SelectVariants(ZTUnknown *context, int32_t catalog, int32_t variantType, ZTObjArr &keys) {
    return ObjectMgr(context, CatalogVariant::kCacheId).Select(CatalogVariantSelector(catalog, variantType), keys, 0);
}

// A name list ends sorted without regard to case, or empty after a failure.
int32_t FinishNames(int32_t rc, LBArray2 &names) {
    // Callers hand in the result of their own filling loop; sorting is skipped after a failure,
    // and a failed sort empties the list just as a failed fill does.
    if (rc == 0)
        rc = names.SortByText(1);
    if (rc)
        names.Clear();
    return rc;
}

// The catalogues of a type as the database holds them, read through the row cache.
int32_t AddStoredCatalogNames(ZTUnknown *context, const ktyKeyObj &catalogType, LBArray2 &names) {
    ClientKatMgr catalogs(context);
    ZTObjArr keys;
    int32_t rc = catalogs.KeysByType(catalogType, keys);
    // The first failing read ends the loop with names already added; FinishNames in the caller
    // discards them.
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        katData row;
        rc = catalogs.LoadByKey(*static_cast<const katKeyObj *>(keys.GetAt(i)), row, 0);
        if (rc == 0)
            rc = names.Add(row.katbezc, row.katkeyi);
    }
    return rc;
}

// The first variant of the catalogue in the database that has the variant type; a cleared key
// when none has.
int32_t FindStoredVariantOfType(ZTUnknown *context, const katKeyObj &key, int32_t variantType, kavKeyObj &variant) {
    ClientKavMgr variants(context);
    ZTObjArr keys;
    // The keys say nothing about the type, so rows are read one by one until the first match. The
    // output is written only on a match: the cleared key for "none" relies on
    // FindCatalogVariantOfType clearing it before the call.
    int32_t rc = variants.LoadKeysByKat(key, keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        kavData row;
        rc = variants.LoadByKey(*static_cast<const kavKeyObj *>(keys.GetAt(i)), row);
        if (rc == 0 && row.kavkvtkeyi == variantType) {
            variant.kavkeyi = row.kavkeyi;
            break;
        }
    }
    return rc;
}

} // namespace catalog_mgr_impl

using namespace catalog_mgr_impl;

Catalog *CatalogMgrImpl::FindCatalog(const katKeyObj &key) {
    // The cast turns a missing entry into null. No count is added here, so a caller that needs the
    // catalogue to stay must go through LoadCatalog.
    return dynamic_cast<Catalog *>(ObjectMgr(Registry(), Catalog::kCacheId).Find(key));
}

CatalogVariant *CatalogMgrImpl::FindCatalogVariant(const kavKeyObj &key) {
    return dynamic_cast<CatalogVariant *>(ObjectMgr(Registry(), CatalogVariant::kCacheId).Find(key));
}

// Every successful call needs its own ReleaseCatalog, even when loaded is null and no pointer is
// handed out. Only the first load takes the catalogue type; a second load of the same key just
// adds a count.
int32_t CatalogMgrImpl::LoadCatalog(const katKeyObj &key, Catalog **loaded) {
    if (Catalog *held = FindCatalog(key)) {
        held->AddRef();
        if (loaded)
            *loaded = held;
        return 0;
    }
    katData row;
    // The row is read first because it holds the key of the type to take. Up to and including the
    // type load, a failure returns directly, as there is no type to give back yet.
    int32_t rc = ClientKatMgr(Registry()).LoadByKey(key, row, 0);
    if (rc)
        return rc;
    ClientCatalogTypeMgr types(Registry());
    const ktyKeyObj catalogType(row.katktykeyi);
    if ((rc = types.LoadCatalogType(catalogType, 0)) != 0)
        return rc;

    ZTObjArr keys;
    ZTObjArr rows;
    rc = keys.Add(key);
    // LoadObjects fills rows from the keys and CreateObjects makes the objects from them. Neither
    // returns the catalogue, so it is looked up in the store afterwards.
    if (rc == 0)
        rc = LoadObjectMgr(Registry(), objectlifecycle::kLoadCatalog).LoadObjects(keys, rows);
    if (rc == 0)
        rc = CreateObjectMgr(Registry(), objectlifecycle::kCreateCatalog).CreateObjects(rows, 0);
    Catalog *created = rc == 0 ? FindCatalog(key) : nullptr;
    // A load that filed no catalogue has nothing to hand out: that is no success.
    if (rc == 0 && !created)
        rc = VESKNGERR_KAT_NOTFOUND;
    // From here on the type has been taken, so each failing step passes through this one release;
    // otherwise the type would stay held without a catalogue.
    if (rc) {
        types.ReleaseCatalogType(catalogType);
        return rc;
    }
    if (loaded)
        *loaded = created;
    return 0;
}

int32_t CatalogMgrImpl::ReleaseCatalog(const katKeyObj &key) {
    Catalog *catalog = FindCatalog(key);
    if (!catalog)
        return VESKNGERR_KAT_NOTFOUND;
    // A zero result means other users remain, and the catalogue, its variants and its type all
    // stay.
    if (!catalog->DecrementCount(1))
        return 0;
    ObjectMgr variants(Registry(), CatalogVariant::kCacheId);
    ZTObjArr held;
    // Variant type 0 selects the variants of every type, so the whole catalogue is emptied.
    if (const int32_t rc = SelectVariants(Registry(), key.katkeyi, 0, held))
        return rc;
    // The variants go with their catalogue whatever their own counts.
    variants.RemoveMany(held);
    // The type key is copied out before Remove, since the catalogue object must not be touched
    // once it has left the store.
    const ktyKeyObj catalogType(catalog->GetData().katktykeyi);
    ObjectMgr(Registry(), Catalog::kCacheId).Remove(key);
    // The type goes last. Its result is the method's result, but the catalogue has already left
    // the store even if this fails.
    return ClientCatalogTypeMgr(Registry()).ReleaseCatalogType(catalogType);
}

int32_t CatalogMgrImpl::GetCatalogKeysOfType(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    keys.Reset(0);
    // Asks the database manager directly; whether the catalogues are loaded plays no part.
    const int32_t rc = ClientKatMgr(Registry()).KeysByType(catalogType, keys);
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t CatalogMgrImpl::GetCatalogNamesOfType(const ktyKeyObj &catalogType, LBArray2 &names) {
    names.Clear();
    int32_t rc = 0;
    // The store is consulted only while the type itself is loaded. One held catalogue is enough to
    // keep the answer there: with three in the database and one held, the list has one name.
    if (ClientCatalogTypeMgr(Registry()).FindCatalogType(catalogType)) {
        ObjectMgr catalogs(Registry(), Catalog::kCacheId);
        ZTObjArr keys;
        rc = catalogs.Select(CatalogSelector(catalogType.ktykeyi), keys, 0);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
            if (const auto *catalog = dynamic_cast<const Catalog *>(catalogs.Find(*keys.GetAt(i))))
                rc = names.Add(catalog->GetData().katbezc, catalog->GetData().katkeyi);
    }
    // Without a loaded catalogue of the type (or after a failure there) the database answers.
    if (rc || names.GetCount() == 0) {
        // Names collected before a store failure are dropped, so that none appears twice, and the
        // database result replaces the store's error code.
        names.Clear();
        rc = AddStoredCatalogNames(Registry(), catalogType, names);
    }
    return catalog_mgr_impl::FinishNames(rc, names);
}

int32_t CatalogMgrImpl::GetCatalogVariantKeys(const katKeyObj &key, ZTObjArr &keys) {
    keys.Reset(0);
    // A catalogue that is not loaded gives result 0 and an empty list, without a database read.
    if (!FindCatalog(key))
        return 0;
    const int32_t rc = SelectVariants(Registry(), key.katkeyi, 0, keys);
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t CatalogMgrImpl::GetCatalogVariantNames(const katKeyObj &key, LBArray2 &names) {
    return ListVariantNames(key, nullptr, names);
}

int32_t CatalogMgrImpl::GetCatalogVariantNamesTranslated(const katKeyObj &key, const lanKeyObj &language,
                                                         LBArray2 &names) {
    return ListVariantNames(key, &language, names);
}

// Serves both public name methods; a null language means the variants' own names.
int32_t CatalogMgrImpl::ListVariantNames(const katKeyObj &key, const lanKeyObj *language, LBArray2 &names) {
    names.Clear();
    if (!FindCatalog(key))
        return 0;
    ZTObjArr keys;
    int32_t rc = SelectVariants(Registry(), key.katkeyi, 0, keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const CatalogVariant *variant = FindCatalogVariant(*static_cast<const kavKeyObj *>(keys.GetAt(i)));
        // A key whose variant is no longer found is skipped and does not fail the list.
        if (!variant)
            continue;
        ZTWString name = language ? variant->GetTranslatedName(language->lankeyi) : ZTWString();
        // No translation (or no language manager) leaves the variant's own name.
        if (name.IsEmpty())
            name = variant->GetData().kavbezc;
        rc = names.Add(name, variant->GetData().kavkeyi);
    }
    return catalog_mgr_impl::FinishNames(rc, names);
}

int32_t CatalogMgrImpl::FindCatalogVariantOfType(const katKeyObj &key, const kvtKeyObj &variantType,
                                                 kavKeyObj &variant) {
    variant.Clear();
    int32_t rc = 0;
    // A loaded catalogue is answered from the store alone, even when it has no variant of the
    // type; the database is asked only while it is not loaded.
    if (FindCatalog(key)) {
        ZTObjArr keys;
        rc = SelectVariants(Registry(), key.katkeyi, variantType.kvtkeyi, keys);
        // The first selected key wins. With no match the result is still 0, so callers must test
        // kavkeyi for 0 to tell a hit from a miss.
        if (rc == 0 && keys.GetCount() > 0)
            variant.kavkeyi = static_cast<const kavKeyObj *>(keys.GetAt(0))->kavkeyi;
    } else {
        rc = FindStoredVariantOfType(Registry(), key, variantType.kvtkeyi, variant);
    }
    if (rc)
        variant.Clear();
    return rc;
}

int32_t CatalogMgrImpl::GetPaginationKeys(const katKeyObj &key, ZTKeyArr &keys) {
    keys.FreeBlock();
    const Catalog *catalog = FindCatalog(key);
    // An unloaded catalogue counts as one without paginations: result 0 and no keys.
    const int32_t rc = catalog ? catalog->GetPaginationVariantKeys(keys) : 0;
    if (rc)
        keys.FreeBlock();
    return rc;
}

int32_t CatalogMgrImpl::GetPaginationNames(const katKeyObj &key, LBArray2 &names) {
    names.Clear();
    const Catalog *catalog = FindCatalog(key);
    // The order in which the catalogue supplies its paginations is lost here, because FinishNames
    // sorts by name.
    return catalog_mgr_impl::FinishNames(catalog ? catalog->GetPaginationVariants(names) : 0, names);
}

int32_t CatalogMgrImpl::GetVariantKeysInScope(const kavKeyObj &variant, const ZTKeyArr &scopes, ZTKeyArr &keys) {
    keys.FreeBlock();
    const CatalogVariant *held = FindCatalogVariant(variant);
    // A variant that is not in the store, or an empty scope list, selects nothing and is no error.
    if (!held || scopes.GetCount() == 0)
        return 0;
    const Catalog *catalog = FindCatalog(held->GetCatalogKey());
    const ScopeCriteria c = CriteriaOf(held->GetData(), catalog ? &catalog->GetData() : nullptr, scopes);
    ZTObjArr selected;
    int32_t rc =
        ObjectMgr(Registry(), CatalogVariant::kCacheId)
            .Select(CatalogVariantScopeSelector(c.variant, c.catalog, c.variantType, c.campaign, c.cluster, c.all),
                    selected, 0);
    // The selection yields key objects; callers get only their numbers, and a failed Add empties
    // the list again.
    for (int32_t i = 0; rc == 0 && i < selected.GetCount(); ++i)
        rc = keys.Add(static_cast<const kavKeyObj *>(selected.GetAt(i))->kavkeyi);
    if (rc)
        keys.FreeBlock();
    return rc;
}

int32_t CatalogMgrImpl::GetCatalogTemplateKey(const katKeyObj &key, vgbKeyObj &docTemplate) {
    docTemplate.Clear();
    if (const Catalog *catalog = FindCatalog(key)) {
        docTemplate.vgbkeyi = catalog->GetData().katvgbkeyi;
    } else {
        katData row;
        if (ClientKatMgr(Registry()).LoadByKey(key, row, 0) == 0)
            docTemplate.vgbkeyi = row.katvgbkeyi;
    }
    // Returns 1 when a template key was found and 0 otherwise, not an error code as its neighbours
    // do. A failed database read therefore looks the same as a catalogue without a template.
    return docTemplate.vgbkeyi != 0 ? 1 : 0;
}
