// A demo login for the catalogue manager and the catalogue loader and creator, on the
// catalogues of the demo database (B0_catalogues.sql). The catalogue types are held by a
// stand-in that counts each type's loads and releases and can be made to fail.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "managers/domain/catalogues/CatalogMgrImpl.h"
#include "managers/impl/ICatalogTypeMgr.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace catalogsession {

constexpr int32_t kShelfType = 14200001, kPosterType = 14200002;
constexpr int32_t kGarden = 14200010, kAutumn = 14200011, kBare = 14200012, kPoster = 14200013, kWall = 14200014;
constexpr int32_t kMissing = 14209999;
constexpr int32_t kNorth = 14200100, kSouth = 14200101, kCentre = 14200102;
constexpr int32_t kNorthAutumn = 14200110, kEastAutumn = 14200111;
constexpr int32_t kPosterNorth = 14200130, kPosterSouth = 14200131, kWallSouth = 14200140;
constexpr int32_t kNorthType = 14200200, kSouthType = 14200201, kEastType = 14200203;
constexpr int32_t kMainRun = 14200300, kAppendix = 14200301, kAutumnRun = 14200310;
constexpr int32_t kGardenTemplate = 14200070;

using Keys = std::vector<int32_t>;

inline Keys Sorted(Keys keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

inline Keys Values(const ZTKeyArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// The first key column of each key record.
inline Keys Values(const ZTObjArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i)->Hash());
    return out;
}

// "text=key" of each entry, in list order.
inline std::vector<std::string> Entries(const LBArray2 &names) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.push_back(demosession::S(*names.GetTextAt(i)) + "=" + std::to_string(names.GetKeyAt(i)));
    return out;
}

// Counts the loads and releases of each catalogue type; a type counted above 0 is held (as the
// catalogue-type manager holds it) and found.
class CatalogTypeMgr : public domaindoubles::Double<ICatalogTypeMgr> {
public:
    using Double::Double;
    CatalogType *FindCatalogType(const ktyKeyObj &key) override {
        auto found = held.find(key.ktykeyi);
        return found != held.end() && uses[key.ktykeyi] > 0 ? found->second.get() : nullptr;
    }
    int32_t LoadCatalogType(const ktyKeyObj &key, int32_t) override {
        ++loads[key.ktykeyi];
        if (loadFailure)
            return loadFailure;
        if (!held.count(key.ktykeyi)) {
            ktyData row;
            if (int32_t rc = ClientKtyMgr(context).LoadByKey(key, row))
                return rc;
            held[key.ktykeyi] = std::make_unique<CatalogType>(context, row);
        }
        ++uses[key.ktykeyi];
        return 0;
    }
    int32_t ReleaseCatalogType(const ktyKeyObj &key) override {
        ++releases[key.ktykeyi];
        --uses[key.ktykeyi];
        return 0;
    }

    std::map<int32_t, std::unique_ptr<CatalogType>> held;
    std::map<int32_t, int32_t> uses, loads, releases;
    int32_t loadFailure = 0;
};

class CatalogSession : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        catalogs = MadeManager<CatalogMgrImpl>(ICatalogMgr::kInterfaceId);
        ASSERT_NE(catalogs, nullptr);
        types = new CatalogTypeMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICatalogTypeMgr::kInterfaceId, types), 0);
    }

    Catalog *HeldCatalog(int32_t key) {
        return dynamic_cast<Catalog *>(ObjectMgr(model, Catalog::kCacheId).Find(katKeyObj(key)));
    }
    CatalogVariant *HeldVariant(int32_t key) {
        return dynamic_cast<CatalogVariant *>(ObjectMgr(model, CatalogVariant::kCacheId).Find(kavKeyObj(key)));
    }
    // The use count of a held catalogue or variant; -1 when it is not held.
    int32_t CatalogUses(int32_t key) {
        const Catalog *catalog = HeldCatalog(key);
        return catalog ? catalog->GetCount() : -1;
    }
    int32_t VariantUses(int32_t key) {
        const CatalogVariant *variant = HeldVariant(key);
        return variant ? variant->GetCount() : -1;
    }
    int32_t HeldCount(int32_t store) { return ObjectMgr(model, store).GetCount(); }

    ZTUnknown *model = nullptr;
    CatalogMgrImpl *catalogs = nullptr;
    CatalogTypeMgr *types = nullptr;
};

} // namespace catalogsession
