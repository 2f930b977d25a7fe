// The Dunka logo manager on the demo database: the symbol tree (root, VL folders, logos,
// variants), logos by key and by search text, paths to the root, measure names, reference
// types and PCS ids through the edition's stored procedures.
#include "base/core/container/LBObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "managers/domain/dunka/DunkaLogoMgrImpl.h"
#include "managers/domain/dunka/DunkaLogoVariant.h"
#include "managers/domain/dunka/DunkaVLMgrImpl.h"
#include "managers/objects/DunkaLogo.h"
#include "managers/registry/TextCriterion.h"
#include "tests/managers/domain/DunkaSession.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

namespace dunka_logo_mgr_test {

using namespace dunkasession;
using demosession::S;
using demosession::W;

constexpr int32_t kRoot = 15400800, kNorthFolder = 15400801, kGeneral = 15400802;
constexpr int32_t kSun = 15400810, kMoon = 15400811, kOldSun = 15400812, kStar = 15400813;
constexpr int32_t kRedSun = 15400830, kBlueSun = 15400831, kOwnSun = 15400832;

class DunkaLogoMgrTest : public DunkaSession {
protected:
    void SetUp() override {
        DunkaSession::SetUp();
        mgr = MadeManager<DunkaLogoMgrImpl>(4827);
        ASSERT_NE(mgr, nullptr);
        ASSERT_EQ(MadeManager<DunkaVLMgrImpl>(4828)->LoadAll(0), 0);
    }

    Keys Children(int32_t parent) {
        ZTObjArr keys;
        EXPECT_EQ(mgr->GetChildLogoKeys(DunkaLogoKeyObj(parent), keys), 0);
        return Sorted(Values(keys));
    }
    Keys Search(int32_t type, int32_t mode, const char *text, int32_t references) {
        TextCriterion search;
        search.mode = mode;
        search.pattern = W(text);
        search.extra = references;
        ZTObjArr keys;
        EXPECT_EQ(mgr->SearchLogos(ktyKeyObj(type), search, keys), 0);
        return Values(keys);
    }
    std::vector<Keys> Paths(const ZTPtrArr &paths) {
        std::vector<Keys> out;
        for (int32_t i = 0; i < paths.GetCount(); ++i)
            out.push_back(Values(*static_cast<const ZTObjArr *>(paths.GetAt(i))));
        return out;
    }
    static void Free(ZTPtrArr &paths) {
        for (int32_t i = 0; i < paths.GetCount(); ++i)
            delete static_cast<ZTObjArr *>(paths.GetAt(i));
        paths.SetSize(0);
    }

    shippedtexts::ShippedMessages texts{3}; // English
    DunkaLogoMgrImpl *mgr = nullptr;
};

TEST_F(DunkaLogoMgrTest, TheTreeFromTheRootDownToTheVariants) {
    DunkaLogoKeyObj root;
    ASSERT_EQ(mgr->GetSymbolRootKey(root), 0) << log.All();
    EXPECT_EQ(root.nCatID, kRoot);

    // A folder per VL folder: the VL's catalogue type names it; the folder without a VL is "Logos".
    ASSERT_EQ(mgr->LoadVLFolders(root), 0) << log.All();
    LBObjArr list;
    ASSERT_EQ(mgr->FillChildLogoList(root, list), 0);
    ASSERT_EQ(list.GetCount(), 2);
    const DunkaLogo *north = mgr->FindLogo(DunkaLogoKeyObj(kNorthFolder));
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(S(north->GetName()), "Dunka shelves");
    EXPECT_EQ(north->GetCatalogTypeKey().ktykeyi, kShelves);
    EXPECT_EQ(north->GetParentKey().nCatID, kRoot);
    ASSERT_NE(mgr->FindLogo(DunkaLogoKeyObj(kGeneral)), nullptr);
    EXPECT_EQ(S(mgr->FindLogo(DunkaLogoKeyObj(kGeneral))->GetName()), "Logos");

    // Valid children only, with the visibility and catalogue type of their VL.
    ASSERT_EQ(mgr->LoadChildLogos(DunkaLogoKeyObj(kNorthFolder)), 0) << log.All();
    EXPECT_EQ(Children(kNorthFolder), (Keys{kSun, kMoon}));
    const DunkaLogo *sun = mgr->FindLogo(DunkaLogoKeyObj(kSun));
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->GetVisibility(), 2);
    EXPECT_EQ(sun->GetCatalogTypeKey().ktykeyi, kShelves);
    EXPECT_EQ(mgr->FindLogo(DunkaLogoKeyObj(kMoon))->GetCatalogTypeKey().ktykeyi, 0);
    EXPECT_EQ(mgr->FindLogo(DunkaLogoKeyObj(kOldSun)), nullptr);

    ASSERT_EQ(mgr->LoadLogoVariants(DunkaLogoKeyObj(kSun)), 0) << log.All();
    LBArray2 names;
    ASSERT_EQ(mgr->FillLogoVariantList(DunkaLogoKeyObj(kSun), names), 0);
    EXPECT_EQ(Entries(names), (std::vector<std::string>{"Sun blue=15400831", "Sun own=15400832", "Sun red=15400830"}));
    // A reference of type 3 that is a row of lva shows the row's thumbnail.
    const DunkaLogoVariant *red = mgr->FindLogoVariant(lvaKeyObj(kRedSun, 0));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->HasOwnThumbnail(), 0);
    EXPECT_EQ(red->GetReferenceType(), -1);
    EXPECT_EQ(red->GetData().lvavnrs, 3);
    EXPECT_EQ(red->GetData().lvaspes, 1);
    EXPECT_EQ(red->GetVisibility(), 1);
    // A reference of type 1 keeps its own thumbnail.
    const DunkaLogoVariant *blue = mgr->FindLogoVariant(lvaKeyObj(kBlueSun, 0));
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->HasOwnThumbnail(), 1);
    EXPECT_EQ(blue->GetReferenceType(), 1);
    EXPECT_EQ(blue->GetCatalogTypeKey().ktykeyi, kShelves);
    EXPECT_EQ(blue->GetData().lvalgokeyi, kSun);
    // Cached variants are never read again.
    Sql("UPDATE katinf SET katdisp = 'Renamed' WHERE katid = 15400821");
    ASSERT_EQ(mgr->LoadLogoVariants(DunkaLogoKeyObj(kSun)), 0);
    EXPECT_EQ(S(mgr->FindLogoVariant(lvaKeyObj(kBlueSun, 0))->GetData().lvabezc), "Sun blue");
}

TEST_F(DunkaLogoMgrTest, ARootUnderTwoParentsIsNotUnique) {
    Sql("INSERT INTO katfld (katid, parentid) VALUES (15400802, 15400899)");
    DunkaLogoKeyObj root(5);
    EXPECT_EQ(mgr->GetSymbolRootKey(root), 0xF0044);
    EXPECT_EQ(root.nCatID, 0);
    Sql("DELETE FROM wfs_vlkat");
    EXPECT_EQ(mgr->GetSymbolRootKey(root), 0);
    EXPECT_EQ(root.nCatID, 0);
}

TEST_F(DunkaLogoMgrTest, LogosByKeyInBlocksTakeTheirParentAndVL) {
    ZTObjArr ids;
    for (int32_t i = 0; i < 450; ++i)
        ids.Add(DunkaLogoKeyObj(15410000 + i));
    ids.Add(DunkaLogoKeyObj(kStar));
    ids.Add(DunkaLogoKeyObj(kSun));
    ids.Add(DunkaLogoKeyObj(kSun));
    ids.Add(DunkaLogoKeyObj(kOldSun));
    ASSERT_EQ(mgr->LoadLogos(ids), 0) << log.All();
    const DunkaLogo *star = mgr->FindLogo(DunkaLogoKeyObj(kStar));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->GetParentKey().nCatID, kGeneral);
    EXPECT_EQ(star->GetCatalogTypeKey().ktykeyi, 0);
    const DunkaLogo *sun = mgr->FindLogo(DunkaLogoKeyObj(kSun));
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->GetParentKey().nCatID, kNorthFolder);
    EXPECT_EQ(sun->GetCatalogTypeKey().ktykeyi, kShelves);
    EXPECT_EQ(sun->GetVisibility(), 2);
    EXPECT_EQ(mgr->FindLogo(DunkaLogoKeyObj(kOldSun)), nullptr);
}

TEST_F(DunkaLogoMgrTest, SearchBySymbolTextAndReferences) {
    EXPECT_EQ(Search(kShelves, TextCriterion::kBeginsWith, "su", 0), (Keys{kSun}));
    EXPECT_EQ(Search(kShelves, TextCriterion::kEndsWith, "oon", 0), (Keys{kMoon}));
    EXPECT_EQ(Search(kShelves, TextCriterion::kEquals, "sta", 0), Keys{});
    EXPECT_EQ(Search(kShelves, TextCriterion::kEquals, "star", 0), (Keys{kStar}));
    // Only a reference's text holds "shine".
    EXPECT_EQ(Search(kShelves, TextCriterion::kContains, "shine", 0), Keys{});
    EXPECT_EQ(Search(kShelves, TextCriterion::kContains, "shine", 1), (Keys{kSun}));
    // No catalogue type or no text: nothing is searched.
    EXPECT_EQ(Search(0, TextCriterion::kContains, "sun", 1), Keys{});
    EXPECT_EQ(Search(kShelves, TextCriterion::kContains, "", 1), Keys{});
    // A logo of another VL is not found.
    Sql("UPDATE wfs_katwtr SET vlid = 15400013 WHERE katid = 15400810");
    EXPECT_EQ(Search(kShelves, TextCriterion::kBeginsWith, "su", 0), Keys{});
}

TEST_F(DunkaLogoMgrTest, PathsFromBelowTheRootDownToTheLogo) {
    const DunkaLogoKeyObj root(kRoot);
    ZTPtrArr paths;
    ASSERT_EQ(mgr->GetPathToRoot(DunkaLogoKeyObj(kSun), root, paths), 0);
    EXPECT_EQ(Paths(paths), (std::vector<Keys>{{kNorthFolder, kSun}}));
    ASSERT_EQ(mgr->GetPathToRoot(DunkaLogoKeyObj(kNorthFolder), root, paths), 0);
    EXPECT_EQ(Paths(paths), (std::vector<Keys>{{kNorthFolder}}));

    ZTObjArr logos;
    logos.Add(DunkaLogoKeyObj(kSun));
    logos.Add(DunkaLogoKeyObj(kStar));
    ASSERT_EQ(mgr->GetPathsToRoot(logos, root, paths), 0);
    EXPECT_EQ(Paths(paths), (std::vector<Keys>{{kNorthFolder, kSun}, {kGeneral, kStar}}));

    // A chain that ends before the root, and no root at all.
    logos.Add(DunkaLogoKeyObj(15400899));
    EXPECT_EQ(mgr->GetPathsToRoot(logos, root, paths), 0xF0043);
    EXPECT_EQ(paths.GetCount(), 0);
    EXPECT_EQ(mgr->GetPathToRoot(DunkaLogoKeyObj(kSun), DunkaLogoKeyObj(0), paths), 0xF0043);
    Free(paths);
}

TEST_F(DunkaLogoMgrTest, MeasureNamesInNumberOrder) {
    ZTWString names;
    LBArray2 list;
    ASSERT_EQ(mgr->GetMsfNames(kRedSun, names, &list), 0);
    EXPECT_EQ(S(names), "#Height# #Width#");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"Height=1", "Width=2"}));
    ASSERT_EQ(mgr->GetMsfNames(0, names, nullptr), 0);
    EXPECT_EQ(names.GetLength(), 0);
}

TEST_F(DunkaLogoMgrTest, OrderUserIdOfTheLoginExactly) {
    int32_t id = 0;
    ASSERT_EQ(mgr->GetOrderUserId(id), 0);
    EXPECT_EQ(id, 15400050);
    // Another spelling of the login is another user.
    Sql("DELETE FROM rt_usrmgt WHERE usrlogin = 'EDITOR';"
        "INSERT INTO rt_usrmgt (usrlogin, qelusrid) VALUES ('editor', 777)");
    EXPECT_EQ(mgr->GetOrderUserId(id), 0xF0045);
    EXPECT_EQ(id, 0);
}

TEST_F(DunkaLogoMgrTest, ReferenceTypeThreeBecomesTwo) {
    EXPECT_EQ(mgr->SetReferenceType(lvaKeyObj(kRedSun, 0)), 0) << log.All();
    EXPECT_EQ(Text("SELECT reftype FROM wfs_imgmgt WHERE glbimgid = 15400830"), "2");
    // Type 1, no row, key 0: nothing is called.
    Sql("UPDATE zt_procedures SET body = 'SELECT 0 AS p3 FROM dual' WHERE name = 'SP_WFS_SETREFTYPE_KAT'");
    EXPECT_EQ(mgr->SetReferenceType(lvaKeyObj(kBlueSun, 0)), 0);
    EXPECT_EQ(mgr->SetReferenceType(lvaKeyObj(kOwnSun, 0)), 0);
    EXPECT_EQ(mgr->SetReferenceType(lvaKeyObj(0, 0)), 0);
    // A procedure that answers 0 failed.
    Sql("UPDATE wfs_imgmgt SET reftype = 3 WHERE glbimgid = 15400830");
    EXPECT_EQ(mgr->SetReferenceType(lvaKeyObj(kRedSun, 0)), 0xF0046);
}

TEST_F(DunkaLogoMgrTest, PcsIdsAreMadeAndRemovedByTheAssetSystem) {
    int32_t pcs = 5;
    ASSERT_EQ(mgr->CreatePcsId(15400600 * 10 + 1, 15400050, pcs), 0) << log.All();
    EXPECT_EQ(pcs, 1540000002);
    EXPECT_EQ(Text("SELECT bldid || '/' || pcstyp || '/' || usrid FROM wfs_pcsmgt WHERE pcsid = 1540000002"),
              "15400600/1/15400050");
    // Logo variants (type 2) get none, without a call; no user, no id.
    EXPECT_EQ(mgr->CreatePcsId(15400600 * 10 + 2, 15400050, pcs), 0);
    EXPECT_EQ(pcs, 0);
    EXPECT_EQ(mgr->CreatePcsId(15400600 * 10 + 1, 0, pcs), 0xF0045);
    EXPECT_EQ(mgr->CreatePcsId(0, 15400050, pcs), 0);
    // The asset system refuses an asset id of 0.
    EXPECT_EQ(mgr->CreatePcsId(5, 15400050, pcs), 0xF0048);
    EXPECT_EQ(pcs, 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM wfs_pcsmgt"), "2");

    EXPECT_EQ(mgr->RemovePcsId(1540000001, 15400050), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM wfs_pcsmgt WHERE pcsid = 1540000001"), "0");
    EXPECT_EQ(mgr->RemovePcsId(1540000001, 15400050), 0xF0049);
    EXPECT_EQ(mgr->RemovePcsId(1540000002, 0), 0xF0045);
    EXPECT_EQ(mgr->RemovePcsId(0, 0), 0);
}

} // namespace dunka_logo_mgr_test
