// The logo folders of the demo database through the logo manager: loading a catalogue type's
// tree, the lists and paths over it, creating, renaming, linking and removing folders, and the
// searches.
#include "datamodel/cltData.h"
#include "datamodel/komData.h"
#include "datamodel/llzData.h"
#include "datamodel/proData.h"
#include "db/ZTDataSet2GenericArrStruct.h"
#include "managers/values/TextCriterion.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/LogoSession.h"

#include <gtest/gtest.h>

namespace logo_tree_test {

using namespace logosession;
using demosession::W;

// Drives the logo manager through its folder operations and checks each result twice where it
// matters: in the manager's own answers and in the lgo, llz and lva rows. The fixture loads the
// Brands type before each test, while the Regional type stays unloaded until a test asks for it.
// Folders form a graph and not a plain tree, since Apple hangs below both Fruit and Red things;
// much of the linking, deleting and path logic is tested on that double parent. Parent key 0
// stands for the top level, and the helpers return sorted keys, so expected lists are written in
// key order.
llzData Link(int32_t parent, int32_t child) {
    llzData link;
    link.llzlgokeyi = parent;
    link.llzsubkeyi = child;
    return link;
}

class LogoTreeTest : public LogoSession {
protected:
    void SetUp() override {
        LogoSession::SetUp();
        if (HasFatalFailure())
            return;
        // Loading is a precondition for most operations: creating a folder in a type that is not
        // loaded does nothing, as one of the tests shows.
        ASSERT_EQ(logos->LoadLogos(ktyKeyObj(kBrandsType)), 0) << log.All();
    }

    Keys Top(int32_t catalogType) {
        ZTObjArr keys;
        EXPECT_EQ(logos->GetTopLogos(ktyKeyObj(catalogType), keys), 0);
        return Sorted(Values(keys));
    }
    Keys Children(int32_t parent) {
        ZTObjArr keys;
        EXPECT_EQ(logos->GetSubLogos(lgoKeyObj(parent), keys), 0);
        return Sorted(Values(keys));
    }
    Keys Parents(int32_t logo) {
        const LLogo *held = logos->GetLogo(lgoKeyObj(logo));
        // Keys{-1} marks a folder that is not held, so it cannot be mistaken for a folder with an
        // empty parent list. A folder linked to the top level gives {0}.
        return held ? Sorted(Values(held->GetParentKeys())) : Keys{-1};
    }
    // A parent 0 is written as NULL.
    int32_t Links(int32_t parent, int32_t child) {
        // IFNULL covers both ways a top-level link could be stored, NULL and 0; a plain comparison
        // with 0 would miss the NULL rows.
        const std::string above = parent == 0 ? "IFNULL(llzlgokeyi, 0) = 0" : "llzlgokeyi = " + std::to_string(parent);
        return Count("llz WHERE " + above + " AND llzsubkeyi = " + std::to_string(child));
    }
    int32_t Rows(const std::string &table, const std::string &where) { return Count(table + " WHERE " + where); }
    // The paths from first to last; the order of a folder's parents is the order the links were
    // read in, so the paths of one folder are compared sorted.
    std::vector<Keys> Paths(const ZTObjArrPtrArr &paths, int32_t from = 0) {
        // from skips leading paths, so a test can check the first ones by position and compare the
        // rest sorted.
        std::vector<Keys> out;
        for (int32_t i = from; i < paths.GetCount(); ++i)
            out.push_back(Values(*paths.GetList(i)));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(LogoTreeTest, LoadingReadsTheFoldersWithBothLinkListsOnce) {
    EXPECT_EQ(logos->IsCatalogTypeLoaded(ktyKeyObj(kBrandsType)), 1);
    EXPECT_EQ(logos->IsCatalogTypeLoaded(ktyKeyObj(kRegionalType)), 0);
    ASSERT_EQ(logos->GetLoadedCatalogTypeCount(), 1);
    ASSERT_NE(logos->GetLoadedCatalogTypeAt(0), nullptr);
    EXPECT_EQ(logos->GetLoadedCatalogTypeAt(0)->ktykeyi, kBrandsType);
    // An index past the end gives null instead of an error; with one type loaded, index 1 is
    // already past it.
    EXPECT_EQ(logos->GetLoadedCatalogTypeAt(1), nullptr);

    // A folder without any link counts as top level.
    EXPECT_EQ(Top(kBrandsType), (Keys{kBrands, kRedThings, kSeals, kSpare}));
    EXPECT_EQ(Children(kFruit), (Keys{kApple}));
    EXPECT_EQ(Children(kApple), (Keys{kCore}));
    EXPECT_EQ(Children(kRedThings), (Keys{kApple}));
    EXPECT_EQ(Parents(kApple), (Keys{kFruit, kRedThings}));
    // A link to the top level appears as parent 0 in the list, not as an empty list.
    EXPECT_EQ(Parents(kBrands), (Keys{0}));

    LBArray2 names;
    ASSERT_EQ(logos->FillTopLogoNames(ktyKeyObj(kBrandsType), names), 0);
    EXPECT_EQ(Names(names), (std::vector<std::string>{"Brands", "Red things", "Seals", "Spare"}));
    LBObjArr list;
    ASSERT_EQ(logos->FillSubLogoObjList(lgoKeyObj(kFruit), list), 0);
    ASSERT_EQ(list.GetCount(), 1);
    // Each entry carries the folder's key object as its data set, next to the name shown.
    EXPECT_EQ(static_cast<const lgoKeyObj *>(list.GetDataSet(0))->lgokeyi, kApple);

    // A second load reads nothing again: the links are not doubled.
    ASSERT_EQ(logos->LoadLogos(ktyKeyObj(kBrandsType)), 0);
    EXPECT_EQ(Parents(kApple), (Keys{kFruit, kRedThings}));
    EXPECT_EQ(logos->GetLoadedCatalogTypeCount(), 1);
}

TEST_F(LogoTreeTest, UnloadingEvictsTheFoldersAndTheirVariantsAndLoadingReadsThemAgain) {
    ZTObjArr variants;
    // Variants are not read with the folders but when they are first asked for. Without this call
    // HeldVariant would have nothing to find, and the eviction check below would prove nothing.
    ASSERT_EQ(logos->GetLogoVariants(lgoKeyObj(kApple), variants), 0);
    ASSERT_TRUE(HeldVariant(kAppleGreen, kPrint));
    // A second loaded type shows that unloading is limited to the type named.
    ASSERT_EQ(logos->LoadLogos(ktyKeyObj(kRegionalType)), 0);

    ASSERT_EQ(logos->UnloadLogos(ktyKeyObj(kBrandsType)), 0);
    EXPECT_EQ(logos->IsCatalogTypeLoaded(ktyKeyObj(kBrandsType)), 0);
    EXPECT_EQ(logos->GetLogo(lgoKeyObj(kApple)), nullptr);
    EXPECT_FALSE(HeldVariant(kAppleGreen, kPrint));
    // Asking for the top folders of an unloaded type is a success with an empty list; Top checks
    // the return code itself.
    EXPECT_TRUE(Top(kBrandsType).empty());
    // The other catalogue type stays.
    EXPECT_EQ(Top(kRegionalType), (Keys{kHarbour, kSummit}));
    // Unloading a type that is no longer loaded returns 0 as well, so callers need not check
    // first.
    EXPECT_EQ(logos->UnloadLogos(ktyKeyObj(kBrandsType)), 0);

    ASSERT_EQ(logos->LoadLogos(ktyKeyObj(kBrandsType)), 0);
    EXPECT_EQ(Parents(kApple), (Keys{kFruit, kRedThings}));
    // The variants are read again as well, since the folder left the list of read ones.
    ASSERT_EQ(logos->GetLogoVariants(lgoKeyObj(kApple), variants), 0);
    EXPECT_EQ(Sorted(VariantKeys(variants)), (Pairs{{kAppleGreen, kPrint}, {kAppleGreen, kWeb}, {kApplePlain, 0}}));
}

TEST_F(LogoTreeTest, ClusterListsPickTheTopFoldersOfTheirClusters) {
    ASSERT_EQ(logos->LoadLogos(ktyKeyObj(kRegionalType)), 0);
    ZTObjArr keys;
    ASSERT_EQ(logos->GetClusterTopLogos(ktyKeyObj(kRegionalType), cltKeyObj(kCoast), keys), 0);
    EXPECT_EQ(Values(keys), (Keys{kHarbour}));
    // An empty cluster list means no restriction, so the folders of both clusters come back:
    // Harbour from Coast and Summit from Hills.
    ASSERT_EQ(logos->GetClustersTopLogos(ktyKeyObj(kRegionalType), ZTObjArr(), keys), 0);
    EXPECT_EQ(Sorted(Values(keys)), (Keys{kHarbour, kSummit}));
    ASSERT_EQ(logos->GetClustersTopLogos(ktyKeyObj(kRegionalType), KeyList({new cltKeyObj(kHills)}), keys), 0);
    EXPECT_EQ(Values(keys), (Keys{kSummit}));
    LBArray2 names;
    ASSERT_EQ(logos->FillClusterTopLogoNames(ktyKeyObj(kRegionalType), cltKeyObj(kHills), names), 0);
    EXPECT_EQ(Names(names), (std::vector<std::string>{"Summit"}));
}

TEST_F(LogoTreeTest, CreatingAFolderOfAnUnloadedTypeWritesNothing) {
    const int32_t before = Count("lgo");
    // The value 77 is there to be overwritten: the call returns 0 although it creates nothing, and
    // only the key reset to 0 tells the caller so.
    lgoKeyObj key(77);
    EXPECT_EQ(logos->CreateLogo(ktyKeyObj(kRegionalType), cltKeyObj(kCoast), W("Lighthouse"), key), 0);
    EXPECT_EQ(key.lgokeyi, 0);
    EXPECT_EQ(Count("lgo"), before);
}

TEST_F(LogoTreeTest, ANewTopFolderNeedsANameNoFolderOfItsClusterHasAtAnyLevel) {
    lgoKeyObj key;
    // Apple lies two levels deep, yet the name is taken.
    EXPECT_EQ(logos->CreateLogo(ktyKeyObj(kBrandsType), cltKeyObj(0), W("Apple"), key), VESKNGERR_LGO_NAME_EXISTS);
    EXPECT_EQ(Rows("lgo", "lgobezc = 'Apple' AND lgoktykeyi = 14800001"), 1);

    // Letter case makes another name.
    ASSERT_EQ(logos->CreateLogo(ktyKeyObj(kBrandsType), cltKeyObj(0), W("APPLE"), key), 0) << log.All();
    ASSERT_NE(key.lgokeyi, 0);
    const std::string id = std::to_string(key.lgokeyi);
    // Gives "14800001/0/APPLE". IFNULL is needed because a cluster of 0 may be stored as NULL, and
    // joining with NULL would make the whole text NULL.
    EXPECT_EQ(Column("lgo", "lgoktykeyi || '/' || IFNULL(lgocltkeyi, 0) || '/' || lgobezc", "lgokeyi = " + id),
              std::to_string(kBrandsType) + "/0/APPLE");
    EXPECT_EQ(Links(0, key.lgokeyi), 1);
    EXPECT_EQ(Parents(key.lgokeyi), (Keys{0}));
    EXPECT_EQ(Top(kBrandsType), Sorted({kBrands, kRedThings, kSeals, kSpare, key.lgokeyi}));

    // Deleting it again takes its top-level link along.
    ASSERT_EQ(logos->DeleteLogo(key), 0);
    EXPECT_EQ(Rows("llz", "llzsubkeyi = " + id), 0);
    EXPECT_EQ(Rows("lgo", "lgokeyi = " + id), 0);
}

TEST_F(LogoTreeTest, ASubFolderTakesItsParentsTypeAndClusterAndAFreeNameAmongItsSiblings) {
    // Harbour belongs to the Regional type, which the fixture does not load.
    ASSERT_EQ(logos->LoadLogos(ktyKeyObj(kRegionalType)), 0);
    lgoKeyObj key;
    // Fruit already has a child called Apple, so the name is taken among the siblings.
    EXPECT_EQ(logos->CreateSubLogo(lgoKeyObj(kFruit), W("Apple"), key), VESKNGERR_LGO_NAME_EXISTS);
    EXPECT_EQ(logos->CreateSubLogo(lgoKeyObj(kMissing), W("Pear"), key), VESKNGERR_LGO_NOTFOUND);
    // An unknown parent is refused before anything is written, so no folder without a parent is
    // left in the table.
    EXPECT_EQ(Rows("lgo", "lgobezc = 'Pear' AND lgoktykeyi = 14800001"), 0);

    // A name used elsewhere in the tree is free below another parent.
    ASSERT_EQ(logos->CreateSubLogo(lgoKeyObj(kHarbour), W("Apple"), key), 0) << log.All();
    // Gives "14800002/14800021": type and cluster come from Harbour, since the call passes
    // neither.
    EXPECT_EQ(Column("lgo", "lgoktykeyi || '/' || lgocltkeyi", "lgokeyi = " + std::to_string(key.lgokeyi)),
              std::to_string(kRegionalType) + "/" + std::to_string(kCoast));
    EXPECT_EQ(Links(kHarbour, key.lgokeyi), 1);
    EXPECT_EQ(Parents(key.lgokeyi), (Keys{kHarbour}));
    EXPECT_EQ(Children(kHarbour), (Keys{key.lgokeyi}));
}

TEST_F(LogoTreeTest, RenamingWritesTheNameAndMarksTheFolderChanged) {
    ASSERT_EQ(logos->RenameLogo(lgoKeyObj(kFruit), W("Fruits")), 0);
    EXPECT_EQ(Column("lgo", "lgobezc", "lgokeyi = " + std::to_string(kFruit)), "Fruits");
    // The held object must follow the table, or later lists and name checks would still work with
    // the old name.
    EXPECT_EQ(demosession::S(Held(kFruit)->GetData().lgobezc), "Fruits");
    EXPECT_EQ(Held(kFruit)->GetState(), 2);
    EXPECT_EQ(logos->RenameLogo(lgoKeyObj(kMissing), W("x")), VESKNGERR_LGO_NOTFOUND);
}

TEST_F(LogoTreeTest, ALinkIsRefusedWhenItWouldCloseACircleOrDoubleANameAndKeptWhenItExists) {
    const int32_t before = Count("llz");
    EXPECT_EQ(logos->AddLogoLink(Link(kFruit, kApple)), 0); // there already
    // Brands leads down to Core through Fruit and Apple, so Brands below Core would close a
    // circle. The two refusals that follow are a folder below itself and a circle through the
    // other parent, Red things.
    EXPECT_EQ(logos->AddLogoLink(Link(kCore, kBrands)), VESKNGERR_LGO_CIRCULAR_LINK);
    EXPECT_EQ(logos->AddLogoLink(Link(kApple, kApple)), VESKNGERR_LGO_CIRCULAR_LINK);
    EXPECT_EQ(logos->AddLogoLink(Link(kCore, kRedThings)), VESKNGERR_LGO_CIRCULAR_LINK);
    lgoKeyObj twin;
    // Fruit is free as a name below Red things, but Brands already has a child Fruit, so linking
    // the twin there would give two siblings the same name.
    ASSERT_EQ(logos->CreateSubLogo(lgoKeyObj(kRedThings), W("Fruit"), twin), 0);
    EXPECT_EQ(logos->AddLogoLink(Link(kBrands, twin.lgokeyi)), VESKNGERR_LGO_NAME_EXISTS);
    // The one new row is the link CreateSubLogo wrote for the twin. The repeated link and the
    // refused ones wrote nothing.
    EXPECT_EQ(Count("llz"), before + 1);

    ASSERT_EQ(logos->AddLogoLink(Link(kSeals, kSpare)), 0);
    EXPECT_EQ(Links(kSeals, kSpare), 1);
    EXPECT_EQ(Parents(kSpare), (Keys{kSeals}));
    EXPECT_EQ(Children(kSeals), (Keys{kSpare}));
    // Spare counted as top level only because it had no parent; with Seals as its parent it leaves
    // that list.
    EXPECT_EQ(Top(kBrandsType), (Keys{kBrands, kRedThings, kSeals}));

    ASSERT_EQ(logos->RemoveLogoLink(Link(kSeals, kSpare)), 0);
    EXPECT_EQ(Links(kSeals, kSpare), 0);
    EXPECT_TRUE(Children(kSeals).empty());
    // Without parents the folder stays, and counts as top level again.
    EXPECT_NE(logos->GetLogo(lgoKeyObj(kSpare)), nullptr);
    EXPECT_EQ(Top(kBrandsType), (Keys{kBrands, kRedThings, kSeals, kSpare}));
}

TEST_F(LogoTreeTest, AFolderBelowOthersCanBeLinkedToTheTopLevelOfItsType) {
    // Below the top level the siblings are the top-level folders of the folder's own type.
    ASSERT_EQ(logos->AddLogoLink(Link(0, kApple)), 0) << log.All();
    EXPECT_EQ(Links(0, kApple), 1);
    // Parent 0 stands beside the real parents, so a folder can be at the top level and below
    // others at the same time.
    EXPECT_EQ(Parents(kApple), (Keys{0, kFruit, kRedThings}));
    EXPECT_EQ(Top(kBrandsType), (Keys{kBrands, kApple, kRedThings, kSeals, kSpare}));
    lgoKeyObj twin;
    // A second folder called Seals can exist below Brands, but at the top level it would meet the
    // Seals that is already there.
    ASSERT_EQ(logos->CreateSubLogo(lgoKeyObj(kBrands), W("Seals"), twin), 0);
    EXPECT_EQ(logos->AddLogoLink(Link(0, twin.lgokeyi)), VESKNGERR_LGO_NAME_EXISTS);
    ASSERT_EQ(logos->RemoveLogoLink(Link(0, kApple)), 0);
    EXPECT_EQ(Links(0, kApple), 0);
    // Removing the top-level link leaves the other two parents alone, and the folder is not
    // deleted.
    EXPECT_EQ(Parents(kApple), (Keys{kFruit, kRedThings}));
}

TEST_F(LogoTreeTest, ALoopStoredInTheLinksEndsTheWalksInsteadOfRunningForEver) {
    // The type is unloaded first so that the next load reads the row inserted by SQL; a loaded
    // type would not be read again.
    ASSERT_EQ(logos->UnloadLogos(ktyKeyObj(kBrandsType)), 0);
    // Puts Fruit below Core, which makes the loop Fruit, Apple, Core, Fruit. AddLogoLink would
    // refuse this link, so it has to be written to the table directly.
    Sql("INSERT INTO llz (llzlgokeyi, llzsubkeyi) VALUES (14800104, 14800101)");
    ASSERT_EQ(logos->LoadLogos(ktyKeyObj(kBrandsType)), 0);
    // The check for circles has to follow the looping links around Core and still finish. Seals is
    // not part of them, so the link is allowed.
    EXPECT_EQ(logos->AddLogoLink(Link(kCore, kSeals)), 0);
    EXPECT_EQ(logos->AddLogoLink(Link(kFruit, kBrands)), VESKNGERR_LGO_CIRCULAR_LINK);
    ZTObjArrPtrArr paths;
    ASSERT_EQ(logos->GetLogoPaths(lgoKeyObj(kCore), 0, paths), 0);
    // The same two paths as without the loop: the branch that comes back to Core through Fruit
    // gives no path of its own.
    EXPECT_EQ(Paths(paths), (std::vector<Keys>{{kBrands, kFruit, kApple, kCore}, {kRedThings, kApple, kCore}}));
}

TEST_F(LogoTreeTest, AFolderGoesWithItsLastLinkTogetherWithItsSubtreeVariantsBlobsAndThumbnails) {
    // Apple still hangs below Fruit, so this call deletes only the link. The same call for the
    // last parent, further down, deletes the folder itself.
    ASSERT_EQ(logos->RemoveLogoFromParent(lgoKeyObj(kRedThings), lgoKeyObj(kApple)), 0) << log.All();
    EXPECT_EQ(Links(kRedThings, kApple), 0);
    EXPECT_EQ(Parents(kApple), (Keys{kFruit}));
    EXPECT_TRUE(Children(kRedThings).empty());
    EXPECT_EQ(Rows("lgo", "lgokeyi = " + std::to_string(kApple)), 1);

    ASSERT_EQ(logos->RemoveLogoFromParent(lgoKeyObj(kFruit), lgoKeyObj(kApple)), 0) << log.All();
    // Core goes too, because Apple was its only parent.
    for (int32_t gone : {kApple, kCore}) {
        EXPECT_EQ(Rows("lgo", "lgokeyi = " + std::to_string(gone)), 0) << gone;
        EXPECT_EQ(Rows("llz", "llzsubkeyi = " + std::to_string(gone)), 0) << gone;
        EXPECT_EQ(Rows("lva", "lvalgokeyi = " + std::to_string(gone)), 0) << gone;
        EXPECT_EQ(logos->GetLogo(lgoKeyObj(gone)), nullptr) << gone;
    }
    // Only blobs of type 3 belong to the variants here; the keys are those of Apple's two
    // variants, kAppleGreen and kApplePlain.
    EXPECT_EQ(Rows("blo", "blotyps = 3 AND bloobjkeyi IN (14800200, 14800201)"), 0);
    EXPECT_EQ(Rows("thn", "thntyps = 0 AND thnobjkeyi = 14800200"), 0);
    // Blobs of other kinds under the same key, and the image usages, are no business of the folder.
    EXPECT_EQ(Rows("blo", "blotyps = 1 AND bloobjkeyi = 14800200"), 1);
    EXPECT_EQ(Rows("bvw", "bvwobjkeyi = 14800200"), 2);
    EXPECT_FALSE(HeldVariant(kAppleGreen, kPrint));
    EXPECT_FALSE(HeldVariant(kApplePlain, 0));
    EXPECT_TRUE(Children(kFruit).empty());
    // Apple no longer exists, so removing it a second time is an error and not a silent success.
    EXPECT_EQ(logos->RemoveLogoFromParent(lgoKeyObj(kFruit), lgoKeyObj(kApple)), VESKNGERR_LGO_NOTFOUND);
}

TEST_F(LogoTreeTest, DeletingAFolderDeletesTheSubFoldersThatHangOnlyBelowIt) {
    ASSERT_EQ(logos->DeleteLogo(lgoKeyObj(kBrands)), 0) << log.All();
    EXPECT_EQ(logos->GetLogo(lgoKeyObj(kBrands)), nullptr);
    // Fruit had Brands as its only parent and goes with it.
    EXPECT_EQ(logos->GetLogo(lgoKeyObj(kFruit)), nullptr);
    EXPECT_EQ(Rows("lgo", "lgokeyi IN (14800100, 14800101)"), 0);
    // Checks both columns, so no link is left that has a deleted folder as its parent or as its
    // child.
    EXPECT_EQ(Rows("llz", "llzlgokeyi IN (14800100, 14800101) OR llzsubkeyi IN (14800100, 14800101)"), 0);
    // Apple hangs below Red things as well: only its link to Fruit went.
    EXPECT_EQ(Parents(kApple), (Keys{kRedThings}));
    EXPECT_EQ(Children(kApple), (Keys{kCore}));
    EXPECT_EQ(Rows("lgo", "lgokeyi IN (14800102, 14800104)"), 2);
    // The variants of a surviving folder must not be touched by the deletion above it.
    EXPECT_EQ(StoredVariants(kApple), (Pairs{{kAppleGreen, kPrint}, {kAppleGreen, kWeb}, {kApplePlain, 0}}));
    EXPECT_EQ(Top(kBrandsType), (Keys{kRedThings, kSeals, kSpare}));

    // A folder without links goes by its removal from the top level.
    ASSERT_EQ(logos->DeleteLogo(lgoKeyObj(kSpare)), 0);
    EXPECT_EQ(Rows("lgo", "lgokeyi = " + std::to_string(kSpare)), 0);
    // Deleting is not repeatable: a folder that is already gone gives an error.
    EXPECT_EQ(logos->DeleteLogo(lgoKeyObj(kSpare)), VESKNGERR_LGO_NOTFOUND);
}

TEST_F(LogoTreeTest, PathsRunFromTheTopDownToTheFolder) {
    ZTObjArrPtrArr paths;
    ASSERT_EQ(logos->GetLogoPaths(lgoKeyObj(kBrands), 0, paths), 0);
    // A top-level folder has one path, which holds only itself; the 0 of the top level is not part
    // of it.
    EXPECT_EQ(Paths(paths), (std::vector<Keys>{{kBrands}}));
    ASSERT_EQ(logos->GetLogoPaths(lgoKeyObj(kCore), 0, paths), 0);
    EXPECT_EQ(Paths(paths), (std::vector<Keys>{{kBrands, kFruit, kApple, kCore}, {kRedThings, kApple, kCore}}));
    // Both paths end in the direct parent Apple: the shorter one stays.
    ASSERT_EQ(logos->GetLogoPaths(lgoKeyObj(kCore), 1, paths), 0);
    EXPECT_EQ(Paths(paths), (std::vector<Keys>{{kRedThings, kApple, kCore}}));
    // Different direct parents keep a path each.
    ASSERT_EQ(logos->GetLogoPaths(lgoKeyObj(kApple), 1, paths), 0);
    EXPECT_EQ(Paths(paths), (std::vector<Keys>{{kBrands, kFruit, kApple}, {kRedThings, kApple}}));

    ASSERT_EQ(logos->GetLogoPathsOfLogos(KeyList({new lgoKeyObj(kSeals), new lgoKeyObj(kApple)}), 0, paths), 0);
    ASSERT_EQ(paths.GetCount(), 3);
    // The paths follow the order of the folders passed in, so the single path of Seals comes
    // first. The two of Apple follow, and they are compared sorted because their order depends on
    // the links.
    EXPECT_EQ(Values(*paths.GetList(0)), (Keys{kSeals}));
    EXPECT_EQ(Paths(paths, 1), (std::vector<Keys>{{kBrands, kFruit, kApple}, {kRedThings, kApple}}));
    // One unknown folder fails the whole call, and the path of Seals, which stands before it in
    // the list, is not returned either.
    EXPECT_EQ(logos->GetLogoPathsOfLogos(KeyList({new lgoKeyObj(kSeals), new lgoKeyObj(kMissing)}), 0, paths),
              VESKNGERR_LGO_NOTFOUND);
    EXPECT_EQ(paths.GetCount(), 0);
}

TEST_F(LogoTreeTest, SearchMatchesNamesByModeAndCase) {
    struct Case {
        int32_t mode;
        const char *text;
        int32_t ignoreCase;
        Keys found;
    };
    // The patterns probe the edges of each mode. "Red things!" is one character longer than the
    // name it resembles, so an ends-with comparison must not start before the beginning of the
    // name. "Appl" shows that equality needs the full length. A mode of kNone and the unknown mode
    // 9 both find nothing.
    const Case cases[] = {
        {TextCriterion::kContains, "ea", 0, {kSeals}},
        {TextCriterion::kBeginsWith, "Re", 0, {kRedThings}},
        {TextCriterion::kEndsWith, "s", 0, {kBrands, kRedThings, kSeals}},
        {TextCriterion::kEndsWith, "Red things!", 0, {}},
        {TextCriterion::kEquals, "Apple", 0, {kApple}},
        {TextCriterion::kEquals, "Appl", 0, {}},
        {TextCriterion::kEquals, "apple", 0, {}},
        {TextCriterion::kEquals, "apple", 1, {kApple}},
        {TextCriterion::kNone, "Apple", 0, {}},
        {9, "Apple", 0, {}},
    };
    for (const Case &c : cases) {
        TextCriterion criterion;
        criterion.mode = c.mode;
        criterion.pattern = W(c.text);
        criterion.ignoreCase = c.ignoreCase;
        ZTObjArr keys;
        // The empty list stands for all clusters. A search that finds nothing still returns 0, so
        // only the keys tell the difference.
        ASSERT_EQ(logos->SearchLogos(ktyKeyObj(kBrandsType), ZTObjArr(), criterion, keys), 0) << c.text;
        EXPECT_EQ(Sorted(Values(keys)), c.found) << c.mode << " " << c.text;
    }
}

TEST_F(LogoTreeTest, SearchWithVariantsFindsFoldersByHeldAndStoredVariantNames) {
    ZTObjArr variants;
    // Puts Apple's variants into the store. The test never asks for those of Core, so Core has to
    // be found through the stored rows, and the search must combine both sources.
    ASSERT_EQ(logos->GetLogoVariants(lgoKeyObj(kApple), variants), 0);
    TextCriterion criterion;
    criterion.mode = TextCriterion::kContains;
    criterion.pattern = W("e");
    // With extra set, variant names are searched along with the folder names.
    criterion.extra = 1;
    ZTObjArr keys;
    // "e": folders by name, Apple also by its held variants, Core by the stored variant "Seed mark".
    ASSERT_EQ(logos->SearchLogos(ktyKeyObj(kBrandsType), ZTObjArr(), criterion, keys), 0);
    // Brands and Fruit are left out: neither name contains an "e".
    EXPECT_EQ(Sorted(Values(keys)), (Keys{kApple, kRedThings, kCore, kSeals, kSpare}));
    // Only the stored variant "Seed mark" matches, and only because letter case is ignored from
    // here on.
    criterion.pattern = W("SEED");
    criterion.ignoreCase = 1;
    ASSERT_EQ(logos->SearchLogos(ktyKeyObj(kBrandsType), ZTObjArr(), criterion, keys), 0);
    EXPECT_EQ(Values(keys), (Keys{kCore}));
    criterion.pattern = W("green");
    ASSERT_EQ(logos->SearchLogos(ktyKeyObj(kBrandsType), ZTObjArr(), criterion, keys), 0);
    // No folder name contains "green", so Apple is found by its variant alone, and it comes once
    // although that variant exists in two variant types.
    EXPECT_EQ(Values(keys), (Keys{kApple}));
    // Without the variants only the folder names count.
    criterion.extra = 0;
    ASSERT_EQ(logos->SearchLogos(ktyKeyObj(kBrandsType), ZTObjArr(), criterion, keys), 0);
    EXPECT_TRUE(keys.GetCount() == 0);
    // A cluster list keeps out folders of other clusters.
    criterion.extra = 1;
    // The pattern is still "green", which found Apple a moment ago; Apple is not in the Coast
    // cluster, so now nothing is left.
    ASSERT_EQ(logos->SearchLogos(ktyKeyObj(kBrandsType), KeyList({new cltKeyObj(kCoast)}), criterion, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(LogoTreeTest, TheLogosOfAnElementAreThoseOfItsLogoComponentsEachOnce) {
    // Makes sure that the element's components can be found before the logo manager is asked about
    // them; otherwise an empty answer could come from the demo data.
    for (int32_t component : {14800300, 14800301, 14800302, 14800303})
        ASSERT_NE(doubles->components->FindComponent(komKeyObj(component, 0), 0), nullptr) << component;
    ZTObjArr keys;
    ASSERT_EQ(logos->GetLogosOfElement(proKeyObj(kElement, 0), keys), 0);
    // Four components are looked up above, but the answer holds just two folders, each a single
    // time.
    EXPECT_EQ(Sorted(Values(keys)), (Keys{kFruit, kSeals}));
    // An element key of 0 is no error; the list filled by the call before comes back empty.
    ASSERT_EQ(logos->GetLogosOfElement(proKeyObj(0, 0), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    // Makes the component double fail its selection, to show that the logo manager passes the code
    // on unchanged.
    doubles->components->selectError = 0x70077;
    ASSERT_EQ(logos->GetLogosOfElement(proKeyObj(kElement, 0), keys), 0x70077);
    EXPECT_EQ(keys.GetCount(), 0);
}

} // namespace logo_tree_test
