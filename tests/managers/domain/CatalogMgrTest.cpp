// The catalogue manager of the login on the demo database: catalogues loaded and released with
// their use counts, variants and catalogue type; name lists from the stores or the database;
// variant lookups, paginations, scopes and document templates.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ICreateObjectMgr.h"
#include "managers/impl/ILanguageMgr.h"
#include "managers/objects/Catalog.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/CatalogSession.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace catalog_mgr_test {

using namespace catalogsession;
using Names = std::vector<std::string>;

std::string Entry(const char *name, int32_t key) {
    return std::string(name) + "=" + std::to_string(key);
}

// A creator that answers without filing anything, or fails.
class Creator : public domaindoubles::Double<GivenIdInterface<ICreateObjectMgr, objectlifecycle::kCreateCatalog>> {
public:
    using Double::Double;
    // With an answer of 0 the load sees a success although no store has gained an object; the rows
    // passed in are ignored.
    int32_t CreateObjects(const ZTObjArr &, int32_t) override { return answer; }
    int32_t answer = 0;
};

// Variant names in the language as "L<language>:<name>"; the Centre variant has none.
class LanguageMgr : public domaindoubles::Double<ILanguageMgr> {
public:
    using Double::Double;
    // An empty answer means no translation, and the expected lists show the variant's own name
    // taking its place. Language 7 turns "North" into "L7:North", while kCentre stays "Centre".
    ZTWString GetRecordTranslationAlt(const ZTDataSet2 &record, int32_t column, int32_t language, int32_t) override {
        const auto *variant = dynamic_cast<const kavData *>(&record);
        if (!variant || variant->kavkeyi == kCentre || column != record.FindColumn("kavbezc"))
            return ZTWString();
        return demosession::W(("L" + std::to_string(language) + ":" + demosession::S(variant->kavbezc)).c_str());
    }
};

// Loads and releases go through a ClientCatalogMgr made from the session's model, lookups straight
// to catalogs; both see the same stores, as the first test shows by comparing pointers.
class CatalogMgrTest : public CatalogSession {
protected:
    int32_t LoadCatalog(int32_t key, Catalog **loaded = nullptr) {
        return ClientCatalogMgr(model).LoadCatalog(katKeyObj(key), loaded);
    }
    int32_t ReleaseCatalog(int32_t key) { return ClientCatalogMgr(model).ReleaseCatalog(katKeyObj(key)); }
    // An ASSERT returns from this helper alone, so after a failed load the calling test still runs
    // on and reports its own mismatches.
    void LoadAll(std::initializer_list<int32_t> keys) {
        for (int32_t key : keys)
            ASSERT_EQ(LoadCatalog(key), 0) << key;
    }
};

TEST_F(CatalogMgrTest, LoadCountsUsesAndTheLastReleaseEvictsVariantsAndOneUseOfTheType) {
    Catalog *first = nullptr;
    Catalog *second = nullptr;
    ASSERT_EQ(LoadCatalog(kGarden, &first), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, catalogs->FindCatalog(katKeyObj(kGarden)));
    ASSERT_EQ(LoadCatalog(kGarden, &second), 0);
    EXPECT_EQ(second, first);
    EXPECT_EQ(CatalogUses(kGarden), 2);
    EXPECT_EQ(types->loads[kShelfType], 1) << "a held catalogue does not count its type again";
    EXPECT_EQ(types->uses[kShelfType], 1);
    ASSERT_NE(catalogs->FindCatalogVariant(kavKeyObj(kSouth)), nullptr);

    // A second catalogue of the type counts the type once more.
    ASSERT_EQ(LoadCatalog(kAutumn), 0);
    EXPECT_EQ(types->uses[kShelfType], 2);

    // The first of two releases takes the uses from 2 to 1, so catalogue and variants stay and the
    // type is not given back yet.
    ASSERT_EQ(ReleaseCatalog(kGarden), 0);
    EXPECT_EQ(CatalogUses(kGarden), 1);
    EXPECT_EQ(VariantUses(kNorth), 1);
    EXPECT_EQ(types->releases[kShelfType], 0);

    // The variants leave with the catalogue whatever their own counts.
    HeldVariant(kNorth)->AddRef();
    // North carries an extra reference here, yet the use count of the catalogue alone decides: it
    // falls from 1 to 0 and takes the variants out.
    ASSERT_EQ(ReleaseCatalog(kGarden), 0);
    EXPECT_EQ(catalogs->FindCatalog(katKeyObj(kGarden)), nullptr);
    for (int32_t variant : {kNorth, kSouth, kCentre})
        EXPECT_EQ(catalogs->FindCatalogVariant(kavKeyObj(variant)), nullptr) << variant;
    EXPECT_EQ(types->releases[kShelfType], 1);
    // Garden and Autumn had taken one use each, so giving back Garden's leaves 2 - 1 = 1 for
    // Autumn.
    EXPECT_EQ(types->uses[kShelfType], 1);
    // The other catalogue of the type stays with its variants.
    EXPECT_EQ(CatalogUses(kAutumn), 1);
    EXPECT_EQ(VariantUses(kNorthAutumn), 1);
    EXPECT_EQ(HeldCount(CatalogVariant::kCacheId), 2);

    // A release of a catalogue that is not held is an error and stops before the type; otherwise
    // the type would lose the use that Autumn still relies on.
    EXPECT_EQ(ReleaseCatalog(kGarden), VESKNGERR_KAT_NOTFOUND);
    EXPECT_EQ(types->releases[kShelfType], 1);
}

TEST_F(CatalogMgrTest, AFailedLoadLeavesCachesAndTheTypesCountAsTheyWere) {
    // A marker address that is compared at the end and never dereferenced. If a failing load wrote
    // to the out pointer, even a null, the comparison would show it.
    Catalog *untouched = reinterpret_cast<Catalog *>(0x10);
    EXPECT_EQ(LoadCatalog(kMissing, &untouched), VESKNGERR_KAT_NOT_IN_DB);
    // The size is read rather than loads[kShelfType], because indexing a std::map inserts the
    // entry it looks for.
    EXPECT_EQ(types->loads.size(), 0u) << "no type is taken for a catalogue that is not there";

    types->loadFailure = VESKNGERR_KTY_NOT_IN_DB;
    EXPECT_EQ(LoadCatalog(kGarden, &untouched), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(types->releases[kShelfType], 0) << "a type that was not taken is not given back";
    types->loadFailure = 0;

    auto *creator = new Creator(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, objectlifecycle::kCreateCatalog, creator), 0);
    // An error of the creator comes back unchanged, and 0 with nothing filed becomes
    // VESKNGERR_KAT_NOTFOUND.
    for (int32_t answer : {int32_t(ZTErr::ALLOCERR), 0}) {
        SCOPED_TRACE(answer);
        creator->answer = answer;
        // A creation that files nothing is no success either.
        EXPECT_EQ(LoadCatalog(kGarden, &untouched), answer ? answer : VESKNGERR_KAT_NOTFOUND);
        // In each round the type was taken before the creation failed, so it has to be given back:
        // 0 + 1 - 1 = 0.
        EXPECT_EQ(types->uses[kShelfType], 0);
    }
    EXPECT_EQ(types->releases[kShelfType], 2);
    EXPECT_EQ(untouched, reinterpret_cast<Catalog *>(0x10));
    EXPECT_EQ(HeldCount(Catalog::kCacheId), 0);
    EXPECT_EQ(HeldCount(CatalogVariant::kCacheId), 0);
}

TEST_F(CatalogMgrTest, CatalogueKeysAndNamesOfAType) {
    ZTObjArr keys;
    ASSERT_EQ(catalogs->GetCatalogKeysOfType(ktyKeyObj(kShelfType), keys), 0);
    EXPECT_EQ(Sorted(Values(keys)), (Keys{kGarden, kAutumn, kBare}));

    // Without a loaded catalogue of the type, the database lists them all, without regard to case.
    LBArray2 names;
    ASSERT_EQ(catalogs->GetCatalogNamesOfType(ktyKeyObj(kShelfType), names), 0);
    // Lower-case "autumn" comes first because case is ignored; by character codes capitals precede
    // small letters and the order would be Bare, Garden, autumn.
    const Names all = {Entry("autumn", kAutumn), Entry("Bare", kBare), Entry("Garden", kGarden)};
    EXPECT_EQ(Entries(names), all);

    // With one loaded, only the loaded ones.
    ASSERT_EQ(LoadCatalog(kGarden), 0);
    // One held catalogue of the type is enough to switch the source. The reused list ends with one
    // entry, so the call replaces its contents.
    ASSERT_EQ(catalogs->GetCatalogNamesOfType(ktyKeyObj(kShelfType), names), 0);
    EXPECT_EQ(Entries(names), Names{Entry("Garden", kGarden)});
    // The switch goes by type: Garden is held, but no catalogue of the poster type is, so these
    // names still come from the database.
    ASSERT_EQ(catalogs->GetCatalogNamesOfType(ktyKeyObj(kPosterType), names), 0);
    EXPECT_EQ(Entries(names), (Names{Entry("Poster", kPoster), Entry("Wall", kWall)}));
    ASSERT_EQ(catalogs->GetCatalogNamesOfType(ktyKeyObj(kMissing), names), 0);
    EXPECT_EQ(names.GetCount(), 0);

    // Once released, the database answers again.
    ASSERT_EQ(ReleaseCatalog(kGarden), 0);
    ASSERT_EQ(catalogs->GetCatalogNamesOfType(ktyKeyObj(kShelfType), names), 0);
    EXPECT_EQ(Entries(names), all);
}

TEST_F(CatalogMgrTest, VariantKeysAndNamesOfALoadedCatalogue) {
    ZTObjArr keys;
    LBArray2 names;
    // Leftover entries show that the calls empty what they are given, even when the catalogue is
    // not loaded and there is nothing to put in.
    keys.Add(kavKeyObj(1));
    names.Add(demosession::W("stale"), 1);
    lanKeyObj language;
    language.lankeyi = 7;
    ASSERT_EQ(catalogs->GetCatalogVariantKeys(katKeyObj(kGarden), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0) << "not loaded";
    ASSERT_EQ(catalogs->GetCatalogVariantNames(katKeyObj(kGarden), names), 0);
    EXPECT_EQ(names.GetCount(), 0);

    LoadAll({kGarden, kAutumn});
    ASSERT_EQ(catalogs->GetCatalogVariantKeys(katKeyObj(kGarden), keys), 0);
    EXPECT_EQ(Sorted(Values(keys)), (Keys{kNorth, kSouth, kCentre}));
    ASSERT_EQ(catalogs->GetCatalogVariantNames(katKeyObj(kGarden), names), 0);
    EXPECT_EQ(Entries(names), (Names{Entry("Centre", kCentre), Entry("North", kNorth), Entry("south", kSouth)}));

    // Without a language manager every variant keeps its own name.
    ASSERT_EQ(catalogs->GetCatalogVariantNamesTranslated(katKeyObj(kAutumn), language, names), 0);
    EXPECT_EQ(Entries(names), (Names{Entry("East autumn", kEastAutumn), Entry("North autumn", kNorthAutumn)}));
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ILanguageMgr::kInterfaceId, new LanguageMgr(model)), 0);
    ASSERT_EQ(catalogs->GetCatalogVariantNamesTranslated(katKeyObj(kGarden), language, names), 0);
    EXPECT_EQ(Entries(names), (Names{Entry("Centre", kCentre), Entry("L7:North", kNorth), Entry("L7:south", kSouth)}));
}

// The catalogue object lists its own variants, plain or in a language, through the manager.
TEST_F(CatalogMgrTest, ACatalogueListsItsVariantsByNameAndLanguage) {
    LoadAll({kGarden, kAutumn});
    const Catalog *garden = catalogs->FindCatalog(katKeyObj(kGarden));
    const Catalog *autumn = catalogs->FindCatalog(katKeyObj(kAutumn));
    ASSERT_TRUE(garden && autumn);
    LBArray2 names;
    names.Add(demosession::W("stale"), 1);
    ASSERT_EQ(garden->GetVariantList(names), 0);
    EXPECT_EQ(Entries(names), (Names{Entry("Centre", kCentre), Entry("North", kNorth), Entry("south", kSouth)}));
    ASSERT_EQ(autumn->GetVariantList(names), 0);
    EXPECT_EQ(Entries(names), (Names{Entry("East autumn", kEastAutumn), Entry("North autumn", kNorthAutumn)}));

    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ILanguageMgr::kInterfaceId, new LanguageMgr(model)), 0);
    // The language goes in as a plain number here; 7 and then 3 appear in the names, so the
    // argument reaches the language manager unchanged.
    ASSERT_EQ(garden->GetVariantNames(7, names), 0);
    EXPECT_EQ(Entries(names), (Names{Entry("Centre", kCentre), Entry("L7:North", kNorth), Entry("L7:south", kSouth)}));
    ASSERT_EQ(autumn->GetVariantNames(3, names), 0);
    EXPECT_EQ(Entries(names), (Names{Entry("L3:East autumn", kEastAutumn), Entry("L3:North autumn", kNorthAutumn)}));
}

TEST_F(CatalogMgrTest, VariantOfATypeFromTheStoreOrTheDatabase) {
    struct Case {
        int32_t catalog;
        int32_t variantType;
        int32_t expected;
    };
    const Case cases[] = {
        {kGarden, kSouthType, kSouth}, {kGarden, kEastType, 0}, {kAutumn, kEastType, kEastAutumn},
        {kAutumn, kSouthType, 0},      {kBare, kNorthType, 0},  {kMissing, kNorthType, 0},
    };
    // The unloaded round must run first, because nothing is released between the rounds.
    for (bool loaded : {false, true}) {
        if (loaded)
            LoadAll({kGarden, kAutumn, kBare});
        for (const Case &c : cases) {
            SCOPED_TRACE(std::to_string(c.catalog) + "/" + std::to_string(c.variantType) +
                         (loaded ? " loaded" : " from the database"));
            // The key starts at 99, so an expected 0 proves that a search without a hit clears it.
            kavKeyObj found(99);
            // The return value is 0 with or without a hit; callers have to look at the key.
            EXPECT_EQ(catalogs->FindCatalogVariantOfType(katKeyObj(c.catalog), kvtKeyObj(c.variantType), found), 0);
            EXPECT_EQ(found.kavkeyi, c.expected);
        }
    }
}

TEST_F(CatalogMgrTest, PaginationsOfALoadedCatalogue) {
    ZTKeyArr keys;
    LBArray2 names;
    keys.Add(1);
    ASSERT_EQ(catalogs->GetPaginationKeys(katKeyObj(kGarden), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    ASSERT_EQ(catalogs->GetPaginationNames(katKeyObj(kGarden), names), 0);
    EXPECT_EQ(names.GetCount(), 0);

    LoadAll({kGarden, kBare});
    ASSERT_EQ(catalogs->GetPaginationKeys(katKeyObj(kGarden), keys), 0);
    EXPECT_EQ(Sorted(Values(keys)), (Keys{kMainRun, kAppendix}));
    ASSERT_EQ(catalogs->GetPaginationNames(katKeyObj(kGarden), names), 0);
    // "appendix" before "Main run" shows that the names are ordered without regard to case here
    // too.
    EXPECT_EQ(Entries(names), (Names{Entry("appendix", kAppendix), Entry("Main run", kMainRun)}));
    ASSERT_EQ(catalogs->GetPaginationKeys(katKeyObj(kBare), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(CatalogMgrTest, ScopesAroundAVariantSelectAmongTheHeldVariants) {
    LoadAll({kGarden, kAutumn, kBare, kPoster, kWall});
    const Keys garden = {kNorth, kSouth, kCentre};
    const Keys campaign = {kNorth, kSouth, kCentre, kNorthAutumn, kEastAutumn};
    struct Case {
        std::vector<int32_t> codes;
        Keys expected;
    };
    // All cases start from North. Code 0 gives North itself, 1 all eight held variants, 2 those of
    // its own catalogue. Several codes give a union without repeats: codes 2 and 3 select three
    // variants each and share North, so 3 + 3 - 1 = 5 keys. No codes select nothing, and an
    // unknown code such as 42 adds nothing and is no error.
    const Case cases[] = {
        {{}, {}},
        {{0}, {kNorth}},
        {{1}, {kNorth, kSouth, kCentre, kNorthAutumn, kEastAutumn, kPosterNorth, kPosterSouth, kWallSouth}},
        {{2}, garden},
        {{3}, {kNorth, kNorthAutumn, kPosterNorth}},
        {{4}, campaign},
        {{5}, {kNorth, kSouth, kCentre, kNorthAutumn, kEastAutumn, kPosterNorth}},
        {{6}, {kNorth, kSouth, kCentre, kPosterNorth, kPosterSouth}},
        {{7}, {kNorth, kSouth, kCentre, kNorthAutumn, kEastAutumn, kPosterNorth, kPosterSouth}},
        {{2, 3}, {kNorth, kSouth, kCentre, kNorthAutumn, kPosterNorth}},
        {{0, 42}, {kNorth}},
    };
    for (const Case &c : cases) {
        std::string name;
        for (int32_t code : c.codes)
            name += std::to_string(code) + " ";
        SCOPED_TRACE("codes " + name);
        ZTKeyArr scopes, keys;
        for (int32_t code : c.codes)
            scopes.Add(code);
        keys.Add(1);
        ASSERT_EQ(catalogs->GetVariantKeysInScope(kavKeyObj(kNorth), scopes, keys), 0);
        // Comparing sorted vectors leaves the order free but still catches a key that was added
        // twice, as the lengths would differ.
        EXPECT_EQ(Sorted(Values(keys)), Sorted(c.expected));
    }
    // A caller's sorted array stays sorted; a variant that is not held has no scope.
    ZTKeyArr scopes, keys;
    scopes.Add(1);
    keys.SetSorted(1);
    ASSERT_EQ(catalogs->GetVariantKeysInScope(kavKeyObj(kCentre), scopes, keys), 0);
    EXPECT_EQ(keys.GetCount(), 8);
    // The left side is not sorted by the helper, so this checks the array's own order.
    EXPECT_EQ(Values(keys), Sorted(Values(keys)));
    ASSERT_EQ(catalogs->GetVariantKeysInScope(kavKeyObj(kMissing), scopes, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(CatalogMgrTest, DocumentTemplateOfACatalogueLoadedOrNot) {
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "from the database");
        if (loaded)
            LoadAll({kGarden, kAutumn});
        vgbKeyObj docTemplate(5);
        // Here the return value tells whether there is a template, 1 or 0, and is not an error
        // code.
        EXPECT_EQ(catalogs->GetCatalogTemplateKey(katKeyObj(kGarden), docTemplate), 1);
        EXPECT_EQ(docTemplate.vgbkeyi, kGardenTemplate);
        EXPECT_EQ(catalogs->GetCatalogTemplateKey(katKeyObj(kAutumn), docTemplate), 0);
        EXPECT_EQ(docTemplate.vgbkeyi, 0);
        // The call above left 0 in the key; without a new value, the check for the missing
        // catalogue would pass even if nothing were written.
        docTemplate.vgbkeyi = 5;
        EXPECT_EQ(catalogs->GetCatalogTemplateKey(katKeyObj(kMissing), docTemplate), 0);
        EXPECT_EQ(docTemplate.vgbkeyi, 0);
    }
}

} // namespace catalog_mgr_test
