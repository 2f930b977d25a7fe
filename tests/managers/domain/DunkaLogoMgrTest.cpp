// The Dunka logo manager on the demo database: the symbol tree (root, VL folders, logos,
// variants), logos by key and by search text, paths to the root, measure names, reference
// types and PCS ids through the edition's stored procedures, and ordering and changing logo
// variants with their content, thumbnail and image usages.
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "managers/domain/dunka/DunkaLogoMgrImpl.h"
#include "managers/domain/dunka/DunkaLogoVariant.h"
#include "managers/domain/dunka/DunkaVLMgrImpl.h"
#include "managers/impl/IThumbnailMgr.h"
#include "managers/objects/DunkaLogo.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "managers/values/TextCriterion.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/DunkaSession.h"
#include "tests/managers/domain/TestPictures.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

namespace dunka_logo_mgr_test {

using namespace dunkasession;
using demosession::S;
using demosession::W;

// The tests drive the logo manager against the demo database and compare its answers with fixed
// keys, cached objects and rows read back by SQL. Reading tests load a level of the tree first and
// then look its entries up in the cache, where an entry that was not loaded is null. Writing tests
// share a stored blob, a one-pixel picture and two image keys, and check the variant, blob,
// thumbnail, usage and order rows together. Several tests change or drop tables first to force a
// certain path, so the order of statements within a test matters.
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

    // The keys are sorted here, so callers compare which children there are and not the order in
    // which the manager lists them.
    Keys Children(int32_t parent) {
        ZTObjArr keys;
        EXPECT_EQ(mgr->GetChildLogoKeys(DunkaLogoKeyObj(parent), keys), 0);
        return Sorted(Values(keys));
    }
    // The keys keep the manager's order. With references set to 1 the texts of a logo's references
    // are searched too, with 0 only the logo's own text.
    Keys Search(int32_t type, int32_t mode, const char *text, int32_t references) {
        TextCriterion search;
        search.mode = mode;
        search.pattern = W(text);
        search.extra = references;
        ZTObjArr keys;
        EXPECT_EQ(mgr->SearchLogos(ktyKeyObj(type), search, keys), 0);
        return Values(keys);
    }
    // The array holds untyped pointers to key arrays, so each one is cast back before its keys are
    // read. Nothing is freed here.
    std::vector<Keys> Paths(const ZTPtrArr &paths) {
        std::vector<Keys> out;
        for (int32_t i = 0; i < paths.GetCount(); ++i)
            out.push_back(Values(*static_cast<const ZTObjArr *>(paths.GetAt(i))));
        return out;
    }
    // The caller owns the path arrays. Each is deleted through its real type before the pointer
    // array is emptied, so no dangling pointers stay behind.
    static void Free(ZTPtrArr &paths) {
        for (int32_t i = 0; i < paths.GetCount(); ++i)
            delete static_cast<ZTObjArr *>(paths.GetAt(i));
        paths.SetSize(0);
    }

    shippedtexts::ShippedMessages texts{3}; // English
    DunkaLogoMgrImpl *mgr = nullptr;
};

// Ordering and changing variants: content read from a stored blob, a picture for the thumbnail.
class DunkaLogoVariantWriteTest : public DunkaLogoMgrTest {
protected:
    // kOrdered is the id the first order of a test is expected to get; the next order gets the one
    // after it.
    static constexpr int32_t kSource = 15490001, kOrdered = 15400991;

    void SetUp() override {
        DunkaLogoMgrTest::SetUp();
        if (HasFatalFailure())
            return;
        // "SUN" as the content of a stored blob.
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (15490001, 3, 0, X'53554E')");
        // The picture is attached once for each test and handed to both the create and the update
        // calls.
        picture.Attach(testpictures::OnePixel());
        ASSERT_EQ(images.Add(15490101), 0);
        ASSERT_EQ(images.Add(15490102), 0);
    }
    void TearDown() override {
        // The picture is let go before the base class takes the session down. GoogleTest also runs
        // this after a SetUp that failed, and one test has already emptied the picture itself, so
        // the pair must work on an empty reference too.
        picture.Release();
        picture.Detach();
        DunkaLogoMgrTest::TearDown();
    }

    static lvaData Row(const char *name) {
        lvaData row;
        row.lvabezc = W(name);
        return row;
    }
    // Only the catalogue type, the logo and the name vary. The content is the blob stored in
    // SetUp, found by the same three key parts as in its INSERT: 15490001, 3 and 0.
    int32_t Create(int32_t type, int32_t logo, const char *name, lvaKeyObj &key) {
        return mgr->CreateLogoVariantFromBlob(ktyKeyObj(type), DunkaLogoKeyObj(logo), Row(name),
                                              bloKeyObj(kSource, 3, 0), images, picture, key);
    }
    std::string Of(const char *columns, const char *table, const std::string &where) {
        return Text(std::string("SELECT ") + columns + " FROM " + table + " WHERE " + where);
    }
    // The inner query sorts the image keys before they are joined, so the text can be compared as
    // a whole. A variant without usages gives an empty text.
    std::string Usages(int32_t variant) {
        return Text("SELECT group_concat(bvwbldkeyi, ',') FROM (SELECT bvwbldkeyi FROM bvw WHERE bvwtyps = 2 AND "
                    "bvwobjkeyi = " +
                    std::to_string(variant) + " ORDER BY bvwbldkeyi)");
    }
    // Rows a variant of that id left in the variant's tables and the orders.
    std::string Traces(int32_t id) {
        // The counts come out as variant, blob, thumbnail and order. "1/1/0/1" is a variant stored
        // with content and an order but no thumbnail, and "0/0/0/0" means nothing was left.
        const std::string key = std::to_string(id);
        return Text("SELECT (SELECT COUNT(*) FROM lva WHERE lvakeyi = " + key +
                    ") || '/' || (SELECT COUNT(*) FROM blo WHERE bloobjkeyi = " + key +
                    ") || '/' || (SELECT COUNT(*) FROM thn WHERE thnobjkeyi = " + key +
                    ") || '/' || (SELECT COUNT(*) FROM wfs_bdborder WHERE ordid = " + key + ")");
    }

    ZTBitMapRef picture;
    ZTKeyArr images;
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
    // The old sun is missing from the children, and the lookup further down shows that it was not
    // put in the cache either.
    EXPECT_EQ(Children(kNorthFolder), (Keys{kSun, kMoon}));
    const DunkaLogo *sun = mgr->FindLogo(DunkaLogoKeyObj(kSun));
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->GetVisibility(), 2);
    EXPECT_EQ(sun->GetCatalogTypeKey().ktykeyi, kShelves);
    // The moon lies in the same folder as the sun but has catalogue type 0, so a logo does not
    // inherit the type from its folder.
    EXPECT_EQ(mgr->FindLogo(DunkaLogoKeyObj(kMoon))->GetCatalogTypeKey().ktykeyi, 0);
    EXPECT_EQ(mgr->FindLogo(DunkaLogoKeyObj(kOldSun)), nullptr);

    ASSERT_EQ(mgr->LoadLogoVariants(DunkaLogoKeyObj(kSun)), 0) << log.All();
    LBArray2 names;
    ASSERT_EQ(mgr->FillLogoVariantList(DunkaLogoKeyObj(kSun), names), 0);
    // The expected order follows the names and not the keys: 15400831, 15400832, then 15400830.
    EXPECT_EQ(Entries(names), (std::vector<std::string>{"Sun blue=15400831", "Sun own=15400832", "Sun red=15400830"}));
    // A reference of type 3 that is a row of lva shows the row's thumbnail.
    const DunkaLogoVariant *red = mgr->FindLogoVariant(lvaKeyObj(kRedSun, 0));
    ASSERT_NE(red, nullptr);
    // For a variant that shows the row's thumbnail the reference type reads -1, although the
    // database holds type 3 for it.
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
    // The second load succeeds without taking over the new name, so a change made directly in the
    // database stays unseen for variants that are already cached.
    ASSERT_EQ(mgr->LoadLogoVariants(DunkaLogoKeyObj(kSun)), 0);
    EXPECT_EQ(S(mgr->FindLogoVariant(lvaKeyObj(kBlueSun, 0))->GetData().lvabezc), "Sun blue");
}

TEST_F(DunkaLogoMgrTest, ARootUnderTwoParentsIsNotUnique) {
    Sql("INSERT INTO katfld (katid, parentid) VALUES (15400802, 15400899)");
    // The key starts at 5 because both outcomes below, the error and the empty success, have to
    // set it back to 0.
    DunkaLogoKeyObj root(5);
    EXPECT_EQ(mgr->GetSymbolRootKey(root), 0xF0044);
    EXPECT_EQ(root.nCatID, 0);
    Sql("DELETE FROM wfs_vlkat");
    // Without any VL folder there is no candidate for a root. That counts as success with key 0,
    // whereas two different parents are an error.
    EXPECT_EQ(mgr->GetSymbolRootKey(root), 0);
    EXPECT_EQ(root.nCatID, 0);
}

TEST_F(DunkaLogoMgrTest, LogosByKeyInBlocksTakeTheirParentAndVL) {
    ZTObjArr ids;
    // The 450 unknown keys come first, so the real logos stand far back in the list. Unknown keys
    // must neither fail the load nor stop it.
    for (int32_t i = 0; i < 450; ++i)
        ids.Add(DunkaLogoKeyObj(15410000 + i));
    ids.Add(DunkaLogoKeyObj(kStar));
    ids.Add(DunkaLogoKeyObj(kSun));
    // The sun is asked for twice and the old sun is not valid; the load still answers 0, and only
    // the old sun stays out of the cache.
    ids.Add(DunkaLogoKeyObj(kSun));
    ids.Add(DunkaLogoKeyObj(kOldSun));
    ASSERT_EQ(mgr->LoadLogos(ids), 0) << log.All();
    const DunkaLogo *star = mgr->FindLogo(DunkaLogoKeyObj(kStar));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->GetParentKey().nCatID, kGeneral);
    EXPECT_EQ(star->GetCatalogTypeKey().ktykeyi, 0);
    const DunkaLogo *sun = mgr->FindLogo(DunkaLogoKeyObj(kSun));
    ASSERT_NE(sun, nullptr);
    // The tree was not loaded in this test, so parent, catalogue type and visibility must come
    // from the load by key itself.
    EXPECT_EQ(sun->GetParentKey().nCatID, kNorthFolder);
    EXPECT_EQ(sun->GetCatalogTypeKey().ktykeyi, kShelves);
    EXPECT_EQ(sun->GetVisibility(), 2);
    EXPECT_EQ(mgr->FindLogo(DunkaLogoKeyObj(kOldSun)), nullptr);
}

TEST_F(DunkaLogoMgrTest, SearchBySymbolTextAndReferences) {
    EXPECT_EQ(Search(kShelves, TextCriterion::kBeginsWith, "su", 0), (Keys{kSun}));
    EXPECT_EQ(Search(kShelves, TextCriterion::kEndsWith, "oon", 0), (Keys{kMoon}));
    // Equality means the whole text: "sta" finds nothing, while "star" on the next line does.
    EXPECT_EQ(Search(kShelves, TextCriterion::kEquals, "sta", 0), Keys{});
    // The star has catalogue type 0, so a search for the shelves also returns logos that belong to
    // no VL.
    EXPECT_EQ(Search(kShelves, TextCriterion::kEquals, "star", 0), (Keys{kStar}));
    // Only a reference's text holds "shine".
    EXPECT_EQ(Search(kShelves, TextCriterion::kContains, "shine", 0), Keys{});
    EXPECT_EQ(Search(kShelves, TextCriterion::kContains, "shine", 1), (Keys{kSun}));
    // No catalogue type or no text: nothing is searched.
    EXPECT_EQ(Search(0, TextCriterion::kContains, "sun", 1), Keys{});
    EXPECT_EQ(Search(kShelves, TextCriterion::kContains, "", 1), Keys{});
    // A logo of another VL is not found.
    Sql("UPDATE wfs_katwtr SET vlid = 15400013 WHERE katid = 15400810");
    // The same search found the sun at the top of this test. Only its VL has changed since then.
    EXPECT_EQ(Search(kShelves, TextCriterion::kBeginsWith, "su", 0), Keys{});
}

TEST_F(DunkaLogoMgrTest, PathsFromBelowTheRootDownToTheLogo) {
    const DunkaLogoKeyObj root(kRoot);
    ZTPtrArr paths;
    ASSERT_EQ(mgr->GetPathToRoot(DunkaLogoKeyObj(kSun), root, paths), 0);
    EXPECT_EQ(Paths(paths), (std::vector<Keys>{{kNorthFolder, kSun}}));
    // The array still holds the path of the call before. The result is the new path alone, so a
    // call replaces what the array held.
    ASSERT_EQ(mgr->GetPathToRoot(DunkaLogoKeyObj(kNorthFolder), root, paths), 0);
    // A path leaves out the root and ends with the logo asked for, so a folder directly below the
    // root is a path of one key.
    EXPECT_EQ(Paths(paths), (std::vector<Keys>{{kNorthFolder}}));

    ZTObjArr logos;
    logos.Add(DunkaLogoKeyObj(kSun));
    logos.Add(DunkaLogoKeyObj(kStar));
    ASSERT_EQ(mgr->GetPathsToRoot(logos, root, paths), 0);
    // There is one path for each logo, in the order in which the logos were given.
    EXPECT_EQ(Paths(paths), (std::vector<Keys>{{kNorthFolder, kSun}, {kGeneral, kStar}}));

    // A chain that ends before the root, and no root at all.
    logos.Add(DunkaLogoKeyObj(15400899));
    // One logo without a way to the root fails the whole call. The paths of the sun and the star
    // are not handed out either, and the array ends up empty.
    EXPECT_EQ(mgr->GetPathsToRoot(logos, root, paths), 0xF0043);
    EXPECT_EQ(paths.GetCount(), 0);
    // The sun does have a path, but key 0 as the root is answered with the same code as a broken
    // chain.
    EXPECT_EQ(mgr->GetPathToRoot(DunkaLogoKeyObj(kSun), DunkaLogoKeyObj(0), paths), 0xF0043);
    Free(paths);
}

TEST_F(DunkaLogoMgrTest, MeasureNamesInNumberOrder) {
    ZTWString names;
    LBArray2 list;
    ASSERT_EQ(mgr->GetMsfNames(kRedSun, names, &list), 0);
    // In the text each name stands between two # signs with blanks between the names; the list
    // pairs each name with its number.
    EXPECT_EQ(S(names), "#Height# #Width#");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"Height=1", "Width=2"}));
    // Key 0 is no error, but it must clear the names left from the call above. The list may be
    // left out.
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
    // A comparison that ignored case would answer 777 here. The id found before must also be reset
    // to 0.
    EXPECT_EQ(mgr->GetOrderUserId(id), 0xF0045);
    EXPECT_EQ(id, 0);
}

TEST_F(DunkaLogoMgrTest, ReferenceTypeThreeBecomesTwo) {
    EXPECT_EQ(mgr->SetReferenceType(lvaKeyObj(kRedSun, 0)), 0) << log.All();
    EXPECT_EQ(Text("SELECT reftype FROM wfs_imgmgt WHERE glbimgid = 15400830"), "2");
    // Type 1, no row, key 0: nothing is called.
    Sql("UPDATE zt_procedures SET body = 'SELECT 0 AS p3 FROM dual' WHERE name = 'SP_WFS_SETREFTYPE_KAT'");
    // The procedure now answers 0, which the manager reports as 0xF0046. An answer of 0 from these
    // three calls therefore shows that the procedure was not reached.
    EXPECT_EQ(mgr->SetReferenceType(lvaKeyObj(kBlueSun, 0)), 0);
    EXPECT_EQ(mgr->SetReferenceType(lvaKeyObj(kOwnSun, 0)), 0);
    EXPECT_EQ(mgr->SetReferenceType(lvaKeyObj(0, 0)), 0);
    // A procedure that answers 0 failed.
    Sql("UPDATE wfs_imgmgt SET reftype = 3 WHERE glbimgid = 15400830");
    // The row had to be put back to 3 first, because the first call of this test turned it into 2
    // and type 2 would not show the failure.
    EXPECT_EQ(mgr->SetReferenceType(lvaKeyObj(kRedSun, 0)), 0xF0046);
}

TEST_F(DunkaLogoMgrTest, AVariantWithItsOwnThumbnailIsModifiedOnlyWhenBothWritesSucceed) {
    ASSERT_EQ(mgr->LoadLogoVariants(DunkaLogoKeyObj(kSun)), 0) << log.All();
    DunkaLogoVariant *blue = mgr->FindLogoVariant(lvaKeyObj(kBlueSun, 0));
    ASSERT_NE(blue, nullptr);
    ASSERT_EQ(blue->HasOwnThumbnail(), 1);
    // Tracking is switched on before the first write, whose change of state to 2 is checked below.
    blue->SetTracking(1);
    ZTBinary content;
    ASSERT_EQ(content.SetData("SUN", 3), 0);
    ZTBitMapRef picture;
    picture.Attach(testpictures::OnePixel());
    ASSERT_EQ(blue->WriteBlobAndThumbnail(content, picture), 0) << log.All();
    EXPECT_EQ(blue->GetState(), 2);
    // The state goes back to 1, so that the 2 left by the first write cannot hide what the second
    // one does.
    blue->State().SetState(1);

    // The content is stored, the thumbnail is not: the variant is not marked modified.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IThumbnailMgr::kInterfaceId,
                                            new domaindoubles::Double<IThumbnailMgr>(ObjectModel())),
              0);
    // The plain double has no thumbnail writing of its own and answers "not implemented", which
    // the variant passes on to the caller.
    EXPECT_EQ(blue->WriteBlobAndThumbnail(content, picture), ZTErr::FUNCTION_NOT_IMPLEMENTED);
    EXPECT_EQ(blue->GetState(), 1);
    ZTBinary stored;
    ASSERT_EQ(ClientBlobMgr(mgr->Registry()).ReadBlobBytes(blue->GetBlobKey(), 1, stored), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(stored.GetData()), size_t(stored.GetSize())), "SUN");
    picture.Release();
    picture.Detach();
}

TEST_F(DunkaLogoMgrTest, PcsIdsAreMadeAndRemovedByTheAssetSystem) {
    // The count is taken first, so the check further down does not depend on how many rows the
    // demo data brings along.
    const int32_t before = std::stoi(Text("SELECT COUNT(*) FROM wfs_pcsmgt"));
    int32_t pcs = 5;
    // The asset id is the image key times ten plus a type digit: 154006001 stands for image
    // 15400600 and type 1, the two values found in the new row.
    ASSERT_EQ(mgr->CreatePcsId(15400600 * 10 + 1, 15400050, pcs), 0) << log.All();
    EXPECT_EQ(pcs, 1540000002);
    EXPECT_EQ(Text("SELECT bldid || '/' || pcstyp || '/' || usrid FROM wfs_pcsmgt WHERE pcsid = 1540000002"),
              "15400600/1/15400050");
    // Logo variants (type 2) get none, without a call; no user, no id.
    EXPECT_EQ(mgr->CreatePcsId(15400600 * 10 + 2, 15400050, pcs), 0);
    EXPECT_EQ(pcs, 0);
    // For an image without a user the call fails, while asset id 0 on the next line succeeds
    // without making an id.
    EXPECT_EQ(mgr->CreatePcsId(15400600 * 10 + 1, 0, pcs), 0xF0045);
    EXPECT_EQ(mgr->CreatePcsId(0, 15400050, pcs), 0);
    // The asset system refuses an asset id of 0.
    EXPECT_EQ(mgr->CreatePcsId(5, 15400050, pcs), 0xF0048);
    // Asset id 5 splits into image 0 and type digit 5. The refusal leaves no id in the output.
    EXPECT_EQ(pcs, 0);
    // The one made above and nothing by the refused calls.
    EXPECT_EQ(std::stoi(Text("SELECT COUNT(*) FROM wfs_pcsmgt")), before + 1);

    EXPECT_EQ(mgr->RemovePcsId(1540000001, 15400050), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM wfs_pcsmgt WHERE pcsid = 1540000001"), "0");
    // The row is already gone, so removing the same id a second time is an error and not a silent
    // success.
    EXPECT_EQ(mgr->RemovePcsId(1540000001, 15400050), 0xF0049);
    EXPECT_EQ(mgr->RemovePcsId(1540000002, 0), 0xF0045);
    // Id 0 is accepted even without a user, so it is checked before the user is. The line above,
    // with a real id, is refused for the missing user.
    EXPECT_EQ(mgr->RemovePcsId(0, 0), 0);
}

TEST_F(DunkaLogoVariantWriteTest, OrderNamesHaveThreeToTwentyCharactersWithoutBlanks) {
    // Blanks become underscores, names over 20 characters are cut and names under 3 are filled up
    // with underscores. The twelve letters with blanks are 23 characters long; the cut falls after
    // the blank behind "j", so that name ends in an underscore. "x " first becomes "x_" and then
    // "x__".
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"a", "a__"},
        {"", "___"},
        {"abc", "abc"},
        {"Sun gold", "Sun_gold"},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
        {"a b c d e f g h i j k l", "a_b_c_d_e_f_g_h_i_j_"},
        {"x ", "x__"},
    };
    for (const auto &[name, ordered] : cases)
        EXPECT_EQ(S(DunkaLogoMgrImpl::OrderName(W(name))), ordered) << name;
}

TEST_F(DunkaLogoVariantWriteTest, AnOrderedVariantIsStoredWholeAndCached) {
    Sql("INSERT INTO wfs_imgmgt (glbimgid, reftype) VALUES (15400991, 3)");
    // Both key parts start at 7 to show that the call fills in both, the second one with 0.
    lvaKeyObj key(7, 7);
    ASSERT_EQ(Create(kShelves, kSun, "Sun gold leaf", key), 0) << log.All();
    EXPECT_EQ(key.lvakeyi, kOrdered);
    EXPECT_EQ(key.lvakvtkeyi, 0);
    // The asset system got the order of the login's order user, in the VL of the catalogue type.
    EXPECT_EQ(Of("ordname || '/' || usrid || '/' || vlid || '/' || katid", "wfs_bdborder", "ordid = 15400991"),
              "Sun_gold_leaf/15400050/15400010/15400810");
    // The variant is stored under the ordered name with underscores and not under the name passed
    // in, and its lvavnrs starts at 1.
    EXPECT_EQ(Of("lvabezc || '/' || lvalgokeyi || '/' || lvavnrs", "lva", "lvakeyi = 15400991 AND lvakvtkeyi = 0"),
              "Sun_gold_leaf/15400810/1");
    EXPECT_EQ(Of("hex(bloblob)", "blo", "bloobjkeyi = 15400991 AND blotyps = 3 AND blokavkeyi = 0"), "53554E");
    EXPECT_EQ(Of("COUNT(*)", "thn", "thnobjkeyi = 15400991 AND thntyps = 0 AND length(thnthnb) > 0"), "1");
    EXPECT_EQ(Usages(kOrdered), "15490101,15490102");
    // Reference type 3 became 2 once the variant was stored.
    EXPECT_EQ(Of("reftype", "wfs_imgmgt", "glbimgid = 15400991"), "2");

    // Nothing was loaded in this test, so the variant can only be in the cache because the create
    // call put it there.
    const DunkaLogoVariant *made = mgr->FindLogoVariant(lvaKeyObj(kOrdered, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(S(made->GetData().lvabezc), "Sun_gold_leaf");
    EXPECT_EQ(made->GetData().lvalgokeyi, kSun);
    EXPECT_EQ(made->HasOwnThumbnail(), 0);
    EXPECT_EQ(made->GetReferenceType(), -1);
    EXPECT_EQ(made->GetCatalogTypeKey().ktykeyi, kShelves);
    ZTBinary content;
    ASSERT_EQ(ClientBlobMgr(mgr->Registry()).ReadBlobBytes(bloKeyObj(kOrdered, 3, 0), 1, content), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(content.GetData()), size_t(content.GetSize())), "SUN");

    // Without a picture no thumbnail row is written.
    picture.Release();
    picture.Detach();
    // The name "m" is filled up to "m__" for the order, and the variant row below carries the same
    // text.
    ASSERT_EQ(Create(kShelves, kMoon, "m", key), 0) << log.All();
    EXPECT_EQ(key.lvakeyi, kOrdered + 1);
    EXPECT_EQ(Of("lvabezc", "lva", "lvakeyi = 15400992"), "m__");
    // Variant, content and order are there; only the thumbnail count is 0.
    EXPECT_EQ(Traces(kOrdered + 1), "1/1/0/1");
}

TEST_F(DunkaLogoVariantWriteTest, AnOrderThatCannotBeMadeLeavesNothing) {
    // The 7s must be gone after a failure, so a caller cannot mistake an old key for a new
    // variant.
    lvaKeyObj key(7, 7);
    // No catalogue type, an unknown stored blob, a logo the asset system does not know.
    EXPECT_EQ(Create(0, kSun, "Sun", key), VESKNGERR_KTY_NOTFOUND);
    EXPECT_EQ(key.lvakeyi, 0);
    EXPECT_EQ(mgr->CreateLogoVariantFromBlob(ktyKeyObj(kShelves), DunkaLogoKeyObj(kSun), Row("Sun"),
                                             bloKeyObj(15490999, 3, 0), images, picture, key),
              VESKNGERR_BLO_NOTFOUND);
    EXPECT_EQ(Create(kShelves, 15400899, "Sun", key), VESKNGERR_DUNKA_ORDER);
    // The id checked is the one the first order would have received, so a refused attempt that
    // left something would show up here.
    EXPECT_EQ(Traces(kOrdered), "0/0/0/0");

    // A step after the order fails: the order and every row written before go back.
    Sql("DROP TABLE bvw");
    // Without the table the image usages cannot be written. That step comes after the order, so
    // the order and the rows written by then have to be undone.
    EXPECT_NE(Create(kShelves, kSun, "Sun", key), 0);
    EXPECT_EQ(key.lvakeyi, 0);
    EXPECT_EQ(Traces(kOrdered), "0/0/0/0");
    // The cache must not offer a variant whose rows were taken back.
    EXPECT_EQ(mgr->FindLogoVariant(lvaKeyObj(kOrdered, 0)), nullptr);

    // A user without an order user id orders nothing.
    Sql("DELETE FROM rt_usrmgt");
    // All orders are counted here, because a refused order has no id under which its traces could
    // be looked for.
    const std::string orders = Text("SELECT COUNT(*) FROM wfs_bdborder");
    EXPECT_EQ(Create(kShelves, kSun, "Sun", key), VESKNGERR_DUNKA_NO_ORDER_USER);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM wfs_bdborder"), orders);
}

TEST_F(DunkaLogoVariantWriteTest, AChangedVariantReplacesItsRowsAndItsCachedObject) {
    // An update works on cached variants only, so the variants of the sun are loaded first.
    ASSERT_EQ(mgr->LoadLogoVariants(DunkaLogoKeyObj(kSun)), 0) << log.All();
    // This image is not among the two passed to the update, so its usage has to disappear: the
    // usages are replaced and not added to.
    Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (15400830, 2, 0, 15490100)");
    lvaData row = Row("Sun scarlet");
    row.lvaislc = W("note");
    row.lvabldkeyi = 15490101;
    row.lvalgokeyi = kMoon; // not taken: the variant stays with its logo
    ASSERT_EQ(mgr->UpdateLogoVariantFromBlob(lvaKeyObj(kRedSun, 0), row, bloKeyObj(kSource, 3, 0), images, picture), 0)
        << log.All();
    // The name keeps its blank, since the rule for order names does not apply to a change. The
    // logo is still 15400810 and lvavnrs has gone up from 3 to 4.
    EXPECT_EQ(Of("lvabezc || '/' || lvaislc || '/' || lvabldkeyi || '/' || lvalgokeyi || '/' || lvavnrs", "lva",
                 "lvakeyi = 15400830"),
              "Sun scarlet/note/15490101/15400810/4");
    EXPECT_EQ(Of("hex(bloblob)", "blo", "bloobjkeyi = 15400830 AND blotyps = 3"), "53554E");
    EXPECT_EQ(Of("COUNT(*)", "thn", "thnobjkeyi = 15400830 AND thntyps = 0"), "1");
    EXPECT_EQ(Usages(kRedSun), "15490101,15490102");
    EXPECT_EQ(Of("reftype", "wfs_imgmgt", "glbimgid = 15400830"), "2");
    // The variant is looked up only after the update, because the update replaces the cached
    // object.
    const DunkaLogoVariant *red = mgr->FindLogoVariant(lvaKeyObj(kRedSun, 0));
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(S(red->GetData().lvabezc), "Sun scarlet");
    EXPECT_EQ(red->GetData().lvavnrs, 4);

    // A variant with its own thumbnail also gets the one under its computed key.
    ASSERT_EQ(mgr->UpdateLogoVariantFromBlob(lvaKeyObj(kBlueSun, 0), Row("Sun navy"), bloKeyObj(kSource, 3, 0),
                                             ZTKeyArr(), picture),
              0)
        << log.All();
    EXPECT_EQ(Of("COUNT(*)", "thn", "thnobjkeyi = 15400831 AND thntyps = 0"), "1");
    // The computed key is the variant's key with a 1 appended: 15400831 becomes 154008311, stored
    // as thumbnail type 6 beside the usual one of type 0.
    EXPECT_EQ(Of("COUNT(*)", "thn", "thnobjkeyi = 154008311 AND thntyps = 6 AND thnkavkeyi = 0"), "1");
    // An empty image list is valid and leaves the variant without usages.
    EXPECT_EQ(Usages(kBlueSun), "");
}

TEST_F(DunkaLogoVariantWriteTest, AChangeThatFailsLeavesRowsAndCacheAsTheyWere) {
    ASSERT_EQ(mgr->LoadLogoVariants(DunkaLogoKeyObj(kSun)), 0) << log.All();
    // Not cached, or no key at all.
    EXPECT_EQ(
        mgr->UpdateLogoVariantFromBlob(lvaKeyObj(15490999, 0), Row("x"), bloKeyObj(kSource, 3, 0), images, picture),
        VESKNGERR_LVA_NOTFOUND);
    // Key 0 gets the same answer as a key that is not cached.
    EXPECT_EQ(mgr->UpdateLogoVariantFromBlob(lvaKeyObj(0, 0), Row("x"), bloKeyObj(kSource, 3, 0), images, picture),
              VESKNGERR_LVA_NOTFOUND);
    EXPECT_EQ(
        mgr->UpdateLogoVariantFromBlob(lvaKeyObj(kRedSun, 0), Row("x"), bloKeyObj(15490999, 3, 0), images, picture),
        VESKNGERR_BLO_NOTFOUND);

    Sql("DROP TABLE bvw");
    // The update fails at the image usages, as in the create test, so every other change has to be
    // undone as well.
    EXPECT_NE(mgr->UpdateLogoVariantFromBlob(lvaKeyObj(kRedSun, 0), Row("Sun lost"), bloKeyObj(kSource, 3, 0), images,
                                             picture),
              0);
    // The old name and the unchanged 3 show that the variant row was restored. The zero counts
    // below show that no content or thumbnail stayed behind.
    EXPECT_EQ(Of("lvabezc || '/' || lvavnrs", "lva", "lvakeyi = 15400830"), "Sun red/3");
    EXPECT_EQ(Of("COUNT(*)", "blo", "bloobjkeyi = 15400830"), "0");
    EXPECT_EQ(Of("COUNT(*)", "thn", "thnobjkeyi = 15400830"), "0");
    // Type 3 would have become 2 in an update that succeeded.
    EXPECT_EQ(Of("reftype", "wfs_imgmgt", "glbimgid = 15400830"), "3");
    // The cached object must agree with the restored row, in its name as well as in lvavnrs.
    EXPECT_EQ(S(mgr->FindLogoVariant(lvaKeyObj(kRedSun, 0))->GetData().lvabezc), "Sun red");
    EXPECT_EQ(mgr->FindLogoVariant(lvaKeyObj(kRedSun, 0))->GetData().lvavnrs, 3);
}

} // namespace dunka_logo_mgr_test
