// The Dunka VL manager on the demo database: the VLs and catalogue groups the EDITOR may use,
// the catalogue infos of a group loaded on demand, and the catalogue restriction of a user.
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/mvlData.h"
#include "managers/domain/dunka/DunkaCatInfo.h"
#include "managers/domain/dunka/DunkaVL.h"
#include "managers/domain/dunka/DunkaVLMgrImpl.h"
#include "managers/objects/DunkaWtrKeyObj.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "managers/objects/DunkaWtr.h"
#include "tests/managers/domain/DunkaSession.h"

#include <gtest/gtest.h>

namespace dunka_vl_mgr_test {

using namespace dunkasession;
using demosession::S;
using demosession::W;

class DunkaVLMgrTest : public DunkaSession {
protected:
    void SetUp() override {
        DunkaSession::SetUp();
        mgr = MadeManager<DunkaVLMgrImpl>(4828);
        ASSERT_NE(mgr, nullptr);
    }

    DunkaWtrKeyObj Group(int32_t type, const char *name) { return DunkaWtrKeyObj(ktyKeyObj(type), W(name)); }
    Keys Numbers(int32_t type, const char *name) {
        ZTKeyArr numbers;
        EXPECT_EQ(mgr->GetWtrNumbers(Group(type, name), numbers), 0);
        return Sorted(Values(numbers));
    }
    std::vector<std::string> CatInfos(const char *name, int32_t number, int32_t restrict = 0, int32_t reload = 0) {
        LBArray2 names;
        EXPECT_EQ(mgr->FillCatInfoList(Group(kShelves, name), number, restrict, names, reload), 0);
        return Entries(names);
    }

    DunkaVLMgrImpl *mgr = nullptr;
};

TEST_F(DunkaVLMgrTest, LoadAllTakesTheVLsAndGroupsOfTheUsersCatalogueTypes) {
    ASSERT_EQ(mgr->LoadAll(0), 0);
    ZTObjArr keys;
    ASSERT_EQ(mgr->GetVLKeys(keys), 0);
    // Not the VL of a type without the user's right, nor the VLs of other users' types.
    EXPECT_EQ(Sorted(Values(keys)), (Keys{kVLNorth, kVLTwinB, kVLTwinA}));
    EXPECT_EQ(mgr->FindVL(mvlKeyObj(kVLHidden)), nullptr);
    EXPECT_EQ(mgr->FindVL(mvlKeyObj(7)), nullptr);

    EXPECT_EQ(mgr->GetVLKeyOfCatalogType(ktyKeyObj(kShelves)).mvlvlid, kVLNorth);
    EXPECT_EQ(mgr->GetVLKeyOfCatalogType(ktyKeyObj(kPosters)).mvlvlid, 0);
    EXPECT_EQ(mgr->GetCatalogTypeOfVL(mvlKeyObj(kVLNorth)).ktykeyi, kShelves);
    EXPECT_EQ(mgr->GetCatalogTypeOfVL(mvlKeyObj(kVLHidden)).ktykeyi, 0);
    ASSERT_NE(mgr->FindVLOfCatalogType(ktyKeyObj(kShelves)), nullptr);
    EXPECT_EQ(S(mgr->FindVLOfCatalogType(ktyKeyObj(kShelves))->GetData().mvlbezc), "VL north");

    // The groups of the shelves with their numbers; catalogues without a number belong to none.
    EXPECT_EQ(Numbers(kShelves, "Garden"), (Keys{1, 2}));
    EXPECT_EQ(Numbers(kShelves, "Kitchen"), (Keys{3}));
    EXPECT_EQ(Numbers(kShelves, "Print"), (Keys{4, 5}));
    EXPECT_EQ(Numbers(kHidden, "Garden"), Keys{});
    ASSERT_NE(mgr->FindWtrOfVL(mvlKeyObj(kVLNorth), W("Garden")), nullptr);
    EXPECT_EQ(mgr->FindWtrOfVL(mvlKeyObj(kVLNorth), W("garden")), nullptr);
    EXPECT_EQ(mgr->FindWtrByName(ktyKeyObj(kShelves), W("Garden"))->GetVLKey(), kVLNorth);
    ZTObjArr wtrs;
    ASSERT_EQ(mgr->GetWtrs(ktyKeyObj(kShelves), wtrs), 0);
    EXPECT_EQ(wtrs.GetCount(), 3);
    ASSERT_EQ(mgr->GetWtrKeys(ktyKeyObj(kPosters), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    // The caches are expected empty: a second load meets its own VLs.
    EXPECT_EQ(mgr->LoadAll(0), 0x70020);
    mgr->ClearAll();
    ASSERT_EQ(mgr->GetVLKeys(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(mgr->FindWtr(Group(kShelves, "Garden")), nullptr);
    EXPECT_EQ(mgr->LoadAll(0), 0);
}

TEST_F(DunkaVLMgrTest, AUserWithoutCatalogueTypesLoadsNothing) {
    Sql("DELETE FROM obz WHERE obzbnunamc = 'EDITOR' AND obztyps = 0");
    ASSERT_EQ(mgr->LoadAll(0), 0);
    ZTObjArr keys;
    ASSERT_EQ(mgr->GetVLKeys(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(mgr->FindWtr(Group(kShelves, "Garden")), nullptr);
}

TEST_F(DunkaVLMgrTest, ListsOfVLsAndGroups) {
    ASSERT_EQ(mgr->LoadAll(0), 0);
    LBArray2 names;
    ASSERT_EQ(mgr->FillVLList(names, 0), 0);
    EXPECT_EQ(Entries(names),
              (std::vector<std::string>{"VL north=15400010", "VL twin a=15400014", "VL twin b=15400013"}));
    // By catalogue type the two VLs of one type carry the same key.
    ASSERT_EQ(mgr->FillVLList(names, 1), 0);
    EXPECT_EQ(Entries(names),
              (std::vector<std::string>{"VL north=15400001", "VL twin a=15400004", "VL twin b=15400004"}));

    // Group entries carry the text hash of the name: equal names of two types, equal keys.
    const int32_t garden = ZTWStringHash(W("Garden"));
    ASSERT_EQ(mgr->FillWtrList(ktyKeyObj(kShelves), names), 0);
    EXPECT_EQ(Entries(names), (std::vector<std::string>{"Garden=" + std::to_string(garden),
                                                        "Kitchen=" + std::to_string(ZTWStringHash(W("Kitchen"))),
                                                        "Print=" + std::to_string(ZTWStringHash(W("Print")))}));
    ASSERT_EQ(mgr->FillWtrList(ktyKeyObj(kTwins), names), 0);
    EXPECT_EQ(Entries(names), (std::vector<std::string>{"Garden=" + std::to_string(garden)}));
}

TEST_F(DunkaVLMgrTest, CatalogueInfosOfAGroupShowTheirImportNumbers) {
    ASSERT_EQ(mgr->LoadAll(0), 0);
    // Number 0: every number of the group; a text that is no Dunka list shows 0.
    EXPECT_EQ(CatInfos("Garden", 0), (std::vector<std::string>{"0=15400102", "15=15400100", "4=15400101"}));
    EXPECT_EQ(CatInfos("Garden", 1), (std::vector<std::string>{"15=15400100", "4=15400101"}));
    ASSERT_NE(mgr->FindCatInfo(katKeyObj(kGardenTwo)), nullptr);
    EXPECT_EQ(mgr->FindCatInfo(katKeyObj(kGardenTwo))->GetVLKey(), kVLNorth);
    EXPECT_EQ(mgr->FindCatInfo(katKeyObj(kKitchen)), nullptr);

    // Cached infos are served as they are until a reload reads them again.
    Sql("UPDATE kat SET katimpc = 'Dunka,1,16' WHERE katkeyi = 15400100");
    EXPECT_EQ(CatInfos("Garden", 1), (std::vector<std::string>{"15=15400100", "4=15400101"}));
    EXPECT_EQ(CatInfos("Garden", 1, 0, 1), (std::vector<std::string>{"16=15400100", "4=15400101"}));
    // The manager holds one reference on each info it read, the reloaded ones new objects again.
    for (int32_t catalog : {kGardenOne, kGardenOneB, kGardenTwo}) {
        ASSERT_NE(mgr->FindCatInfo(katKeyObj(catalog)), nullptr) << catalog;
        EXPECT_EQ(mgr->FindCatInfo(katKeyObj(catalog))->GetCount(), 1) << catalog;
    }
}

TEST_F(DunkaVLMgrTest, ANumberWithoutCataloguesLeavesTheGroup) {
    ASSERT_EQ(mgr->LoadAll(0), 0);
    Sql("DELETE FROM kat WHERE katkeyi = 15400102");
    ZTObjArr keys;
    ASSERT_EQ(mgr->GetCatInfoKeys(Group(kShelves, "Garden"), 2, 0, keys, 0), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(Numbers(kShelves, "Garden"), (Keys{1}));

    // Reading all numbers replaces the group's numbers by those read.
    Sql("UPDATE kat SET katlf1i = 7 WHERE katkeyi = 15400101");
    ASSERT_EQ(mgr->GetCatInfoKeys(Group(kShelves, "Garden"), 0, 0, keys, 1), 0);
    EXPECT_EQ(Sorted(Values(keys)), (Keys{kGardenOne, kGardenOneB}));
    EXPECT_EQ(Numbers(kShelves, "Garden"), (Keys{1, 7}));
    EXPECT_EQ(mgr->FindCatInfo(katKeyObj(kGardenOneB))->GetNumber(), 7);
}

TEST_F(DunkaVLMgrTest, LoadingCatalogueInfosWithoutAGroupOrWithANegativeNumberDoesNothing) {
    ASSERT_EQ(mgr->LoadAll(0), 0);
    EXPECT_EQ(mgr->LoadCatInfos(DunkaWtrKeyObj(), 1, 0), 0);
    EXPECT_EQ(mgr->LoadCatInfos(Group(kShelves, "Garden"), -1, 0), 0);
    ZTObjArr keys;
    ASSERT_EQ(mgr->SelectCatInfoKeys(Group(kShelves, "Garden"), 0, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(DunkaVLMgrTest, RestrictedUsersSeeOnlyTheirAssignedCatalogues) {
    EXPECT_EQ(mgr->IsUserRestricted(), 0);
    // Assigned to the user directly.
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) "
        "VALUES (15400100, 2, 0, 0, 'EDITOR', 0, 0)");
    // Assigned to a group of the user, and to a group the user is not in.
    Sql("INSERT INTO agr (agrkeyi, agradrkeyi, agrcltkeyi, agrbezc, agrflgi) VALUES (15400900, 0, 0, 'Dunka team', 0);"
        "INSERT INTO agr (agrkeyi, agradrkeyi, agrcltkeyi, agrbezc, agrflgi) VALUES (15400901, 0, 0, 'Other team', 0);"
        "INSERT INTO baz (bazagrkeyi, bazbnunamc) VALUES (15400900, 'EDITOR');"
        "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) "
        "VALUES (15400103, 2, 0, 15400900, '', 0, 0);"
        "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) "
        "VALUES (15400102, 2, 0, 15400901, '', 0, 0)");
    EXPECT_EQ(mgr->IsUserRestricted(), 1);
    ASSERT_EQ(mgr->LoadAll(1), 0);
    EXPECT_EQ(Numbers(kShelves, "Garden"), (Keys{1}));
    EXPECT_EQ(Numbers(kShelves, "Kitchen"), (Keys{3}));
    EXPECT_EQ(CatInfos("Garden", 1, 1), (std::vector<std::string>{"15=15400100"}));
    EXPECT_EQ(CatInfos("Garden", 0, 1, 1), (std::vector<std::string>{"15=15400100"}));
    // Unrestricted, the same group shows all its catalogues.
    EXPECT_EQ(CatInfos("Garden", 1, 0, 1), (std::vector<std::string>{"15=15400100", "4=15400101"}));
}

TEST_F(DunkaVLMgrTest, MembershipOfAGroupWithAnAddressOfType2Restricts) {
    Sql("INSERT INTO adr (adrkeyi, adrbezc, adrtyps) VALUES (15400910, 'Agency', 2);"
        "INSERT INTO agr (agrkeyi, agradrkeyi, agrcltkeyi, agrbezc, agrflgi) VALUES (15400911, 15400910, 0, 'Agency', "
        "0)");
    EXPECT_EQ(mgr->IsUserRestricted(), 0);
    Sql("INSERT INTO baz (bazagrkeyi, bazbnunamc) VALUES (15400911, 'EDITOR')");
    EXPECT_EQ(mgr->IsUserRestricted(), 1);
}

TEST_F(DunkaVLMgrTest, OutsideTheEditionTheProxyFindsNothing) {
    // A fresh registry that was not asked for the edition.
    DataModelFactory other;
    ASSERT_EQ(other.CreateManagers(ZTWString(u"VESK CS")), 0);
    ClientDunkaVLMgr proxy(&other);
    EXPECT_EQ(proxy.LoadAll(0), 0);
    EXPECT_EQ(proxy.FindVL(mvlKeyObj(kVLNorth)), nullptr);
    EXPECT_EQ(proxy.GetVLKeyOfCatalogType(ktyKeyObj(kShelves)).mvlvlid, 0);
    EXPECT_EQ(proxy.IsUserRestricted(), 0);
}

} // namespace dunka_vl_mgr_test
