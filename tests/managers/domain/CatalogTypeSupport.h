// A demo login for the catalogue-type tests: the keys of the catalogue types of the demo
// database (B1_catalogue_types.sql), the loader and creator the login made, and helpers that
// read the object stores of the type graph.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/lifecycle/CreateCatalogTypeObjMgrImpl.h"
#include "managers/domain/lifecycle/LoadCatalogTypeMgrImpl.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace catalogtypesupport {

// Catalogue types.
constexpr int32_t kTools = 14300001, kToys = 14300002, kBare = 14300003, kMissing = 14300999;
constexpr int32_t kToysTemplate = 14300099;
// Clusters.
constexpr int32_t kNorth = 14300021, kSouth = 14300022, kToyShops = 14300023;
// Variant types: Base (no cluster), alpine and Lakes (north), Coast (south); Toy base.
constexpr int32_t kBase = 14300011, kAlpine = 14300012, kCoast = 14300013, kLakes = 14300014, kToyBase = 14300015;
// Element types.
constexpr int32_t kShelf = 14300031, kBanner = 14300032, kToyBox = 14300033;
// Article types: parents and their children.
constexpr int32_t kHandTools = 14300041, kSaws = 14300042, kHammers = 14300043, kDrills = 14300044;
constexpr int32_t kFiles = 14300052; // its code is beyond 32 bits
constexpr int32_t kGardenTools = 14300045, kRakes = 14300046, kSpades = 14300047;
constexpr int32_t kSupplies = 14300048, kTape = 14300049, kGlue = 14300050, kPuzzles = 14300051;
// Attribute types, grids, raster categories and sizes.
constexpr int32_t kWeight = 14300061, kColour = 14300062, kBrand = 14300063;
constexpr int32_t kFourColumns = 14300071, kThreeColumns = 14300072;
constexpr int32_t kFullPage = 14300091, kHalfPage = 14300092, kSmall = 14300093, kLarge = 14300094;
// Trees: two nodes of detail type 7, one of detail type 8, the toys' root.
constexpr int32_t kToolFolders = 14300081, kMetal = 14300082, kToolDrafts = 14300083, kToyFolders = 14300084;
// Property types: Finish and packaging for elements (170), Voltage for articles (211).
constexpr int32_t kFinish = 14300101, kVoltage = 14300102, kPackaging = 14300103;

// Object stores of the graph.
constexpr int32_t kTypeStore = 4628, kVariantTypeStore = 4629, kElementTypeStore = 4631, kArticleTypeStore = 4632,
                  kAttributeTypeStore = 4633, kClusterStore = 4710, kGridStore = 4682, kRasterCategoryStore = 4661,
                  kRasterSizeStore = 4660, kTreeStore = 4658, kEditingTreeStore = 4659, kAssignmentStore = 4670,
                  kEditingAssignmentStore = 4671;

// The table code of each row, in order.
inline std::vector<std::string> Tables(const ZTObjArr &rows) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const ZTDataSet2 *>(rows.GetAt(i));
        out.push_back(row ? row->TableName() : "?");
    }
    return out;
}

// The same with each run of one table told once.
inline std::vector<std::string> TableRuns(const ZTObjArr &rows) {
    std::vector<std::string> out;
    for (const std::string &table : Tables(rows))
        if (out.empty() || out.back() != table)
            out.push_back(table);
    return out;
}

class CatalogTypeSession : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        loader = MadeManager<LoadCatalogTypeMgrImpl>(objectlifecycle::kLoadCatalogType);
        creator = MadeManager<CreateCatalogTypeObjMgrImpl>(objectlifecycle::kCreateCatalogType);
        ASSERT_NE(loader, nullptr);
        ASSERT_NE(creator, nullptr);
    }

    ZTObjArr RowsOf(int32_t type) {
        ZTObjArr keys, rows;
        keys.Add(ktyKeyObj(type));
        EXPECT_EQ(loader->LoadObjects(keys, rows), 0) << log.All();
        return rows;
    }

    // Loads and builds the type's graph.
    int32_t Build(int32_t type) { return creator->CreateObjects(RowsOf(type), 0); }

    template <class Object> Object *Held(int32_t store, const ZTObject &key) {
        return dynamic_cast<Object *>(ObjectMgr(model, store).Find(key));
    }
    // The use count of the object held under the key; -1 when the store does not hold it.
    int32_t Uses(int32_t store, const ZTObject &key) {
        const ZTObject *held = ObjectMgr(model, store).Find(key);
        return held ? held->GetCount() : -1;
    }
    int32_t Count(int32_t store) { return ObjectMgr(model, store).GetCount(); }

    ZTUnknown *model = nullptr;
    LoadCatalogTypeMgrImpl *loader = nullptr;
    CreateCatalogTypeObjMgrImpl *creator = nullptr;
};

} // namespace catalogtypesupport
