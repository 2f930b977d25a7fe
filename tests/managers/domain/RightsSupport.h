// The demo session with the rights core, its loader and its creator as the login made them, and
// the rights users of the demo database (RIGHTS_ALICE, RIGHTS_BOB, RIGHTS_CAROL).
#pragma once

#include "datamodel/bnuData.h"
#include "managers/domain/rights/RightsMgrImpl.h"
#include "managers/domain/rights/RightsStores.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "db/ClassKeyObj.h"
#include "managers/values/ObjArrObject.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rightstest {

// Keys of the rights rows of the demo database.
constexpr int32_t kTypeOne = 10500001, kTypeTwo = 10500002;
constexpr int32_t kNorth = 10500101, kSouth = 10500102, kExport = 10500201;
constexpr int32_t kBaseType = 10500011, kRegionType = 10500012, kExportType = 10500021;
constexpr int32_t kInWork = 10500100, kStatusTwo = 10500110, kThreeFlagged = 10500120, kSouthCatalog = 10500130,
                  kOneFlagged = 10500140, kZeroFlagged = 10500150, kOpen = 10500160, kExportCatalog = 10500200;
constexpr int32_t kInWorkBase = 10501000, kInWorkRegion = 10501001, kStatusTwoBase = 10501010, kFlaggedBase = 10501020,
                  kSouthBase = 10501030, kOpenBase = 10501060, kExportBase = 10502000;
constexpr int32_t kLayoutRole = 10500001, kPlanningRole = 10500003, kPalettesRole = 10500004, kBit17Role = 10500005,
                  kOtherRole = 10500009;
constexpr int16_t kLayoutStatus = 10501, kOtherStatus = 10502, kOpenStatus = 10503;
constexpr int32_t kBox = 10500007;

inline bnuKeyObj User(const char *name) {
    return bnuKeyObj(demosession::W(name));
}

class RightsSession : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
        rights = MadeManager<RightsMgrImpl>(IRightsMgr::kInterfaceId);
        ASSERT_NE(rights, nullptr);
    }

    int32_t Login(const char *name) { return rights->LoadUserRights(User(name)); }

    // Replaces what the registry holds under the id.
    template <class Double> Double *Register(int32_t id, Double *made) {
        factory->GetRegistry()->Remove(ClassKeyObj(id));
        EXPECT_EQ(factory->RegisterManager(id, made), 0);
        return made;
    }

    bool Holds(int32_t store, const ZTObject &key) { return ObjectMgr(model, store).Find(key) != nullptr; }
    // Whether the list filed under the key holds the item.
    bool Lists(int32_t store, const ZTDataSet2 &key, const ZTObject &item) {
        return rights::ListHolds(model, store, key, item);
    }
    int32_t Count(int32_t store) { return ObjectMgr(model, store).GetCount(); }

    ZTUnknown *model = nullptr;
    RightsMgrImpl *rights = nullptr;
};

} // namespace rightstest
