// The catalogue-type manager on the demo database: loads counted per catalogue and the last
// release evicting the type with all it carries, lookups and name lists from the stores or the
// tables, the cached-only lists of a type that is not held, article types ordered by their
// codes, the cluster restriction of the variant-type list, and the general template.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/atyData.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/ftyData.h"
#include "datamodel/grdData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lanData.h"
#include "datamodel/ohzData.h"
#include "datamodel/rakData.h"
#include "datamodel/rszData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/catalogues/CatalogTypeMgrImpl.h"
#include "managers/impl/IArticleTypeScopeMgr.h"
#include "managers/impl/ILanguageMgr.h"
#include "managers/impl/IRightsMgr.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/objects/Grid.h"
#include "managers/values/RasterSize.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/CatalogTypeSupport.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace catalog_type_mgr_test {

using namespace catalogtypesupport;
using demosession::S;
using demosession::W;

// A name as "L<language>:<stored name>", or the name a test chose for a stored one.
class Languages : public domaindoubles::Double<ILanguageMgr> {
public:
    using Double::Double;
    // A chosen name is looked up by the stored text alone and wins whatever the language. Without
    // one, the language number goes into the result, so "Shelf" asked for in language 4 comes back
    // as "L4:Shelf" and a test can see which language reached this call. The last argument plays
    // no part.
    ZTWString GetRecordTranslationAlt(const ZTDataSet2 &record, int32_t column, int32_t language, int32_t) override {
        const std::string stored = S(record.GetWText(column));
        if (auto chosen = chosenNames.find(stored); chosen != chosenNames.end())
            return W(chosen->second.c_str());
        return W(("L" + std::to_string(language) + ":" + stored).c_str());
    }

    // Stored name to the name given out instead. It is empty unless a test fills it, and then
    // names take the "L<language>:" form.
    std::map<std::string, std::string> chosenNames;
};

// The user's clusters as the test sets them; or a failure.
class Rights : public domaindoubles::Double<IRightsMgr> {
public:
    using Double::Double;
    // The user key is ignored. The list is emptied and filled even when a failure is set, so a
    // caller has to go by the return code and not by what the list holds.
    int32_t GetUserClusters(const ktyKeyObj &, ZTObjArr &clusters) override {
        clusters.Reset(0);
        for (int32_t key : userClusters)
            clusters.Add(cltKeyObj(key));
        return failure;
    }

    std::vector<int32_t> userClusters;
    // Returned as it stands by GetUserClusters; 0 means success.
    int32_t failure = 0;
};

// Records the article types whose scope is dropped, so a test can tell when an eviction happens
// and which types it covers.
class Scopes : public domaindoubles::Double<IArticleTypeScopeMgr> {
public:
    using Double::Double;
    void DropTypeScope(const atyKeyObj &type) override { dropped.insert(type.atykeyi); }

    // Being a set, it tells which types were dropped but not how often or in what order.
    std::set<int32_t> dropped;
};

// Keeps the order of the list, so comparing the result with a vector checks the sorting as well as
// the content.
std::vector<std::string> Texts(const LBArray2 &names) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.push_back(S(*names.GetTextAt(i)));
    return out;
}

// The keys in list order. Compared next to Texts, they show that each key stayed with its name
// when the list was sorted.
std::vector<int32_t> ListKeys(const LBArray2 &names) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.push_back(names.GetKeyAt(i));
    return out;
}

// Order and duplicates are lost here, so tests that care about the number of keys compare GetCount
// as well. The cast is unchecked: every entry must be a ZTDataSet2, as the key objects are.
std::set<int32_t> KeySet(const ZTObjArr &keys) {
    std::set<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.insert(FirstKeyValue(static_cast<const ZTDataSet2 &>(*keys.GetAt(i))));
    return out;
}

// Adds the manager under test to the demo login and puts doubles in place of the language, rights
// and article type scope managers. Everything else, the loader, the creator and the object stores
// among them, is what the session provides, so the tests run against the demo rows.
class CatalogTypeMgrTest : public CatalogTypeSession {
protected:
    void SetUp() override {
        CatalogTypeSession::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function. Without this check the
        // lines below would go on with a model or factory that may not be there.
        if (HasFatalFailure())
            return;
        types = MadeManager<CatalogTypeMgrImpl>(ICatalogTypeMgr::kInterfaceId);
        ASSERT_NE(types, nullptr);
        languages = new Languages(model);
        rights = new Rights(model);
        scopes = new Scopes(model);
        // Each double is registered under the interface id of the manager it stands in for. The
        // pointers stay in the fixture so that tests can set answers and read records afterwards.
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ILanguageMgr::kInterfaceId, languages), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IRightsMgr::kInterfaceId, rights), 0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IArticleTypeScopeMgr::kInterfaceId, scopes), 0);
    }

    // Pre-filled, so that a list that is not emptied shows.
    static LBArray2 &Stale(LBArray2 &names) {
        // Returns the same list it was given, so it can be wrapped around the argument of the call
        // being tested. The entry left in it would turn up as an extra "stale" in any exact
        // comparison.
        names.Clear();
        names.Add(W("stale"), 1);
        return names;
    }

    CatalogTypeMgrImpl *types = nullptr;
    Languages *languages = nullptr;
    Rights *rights = nullptr;
    Scopes *scopes = nullptr;
    // Language key 1, hence the "L1:" in front of most expected names.
    const lanKeyObj english{1};
};

// Toys is loaded once and Tools twice. Only the second release of Tools may therefore evict it,
// and the Toys objects in the same stores show that nothing belonging to another type goes with
// it.
TEST_F(CatalogTypeMgrTest, EachCatalogueCountsAUseAndTheLastReleaseEvictsTheType) {
    ASSERT_EQ(types->LoadCatalogType(ktyKeyObj(kToys), 0), 0) << log.All();
    ASSERT_EQ(types->LoadCatalogType(ktyKeyObj(kTools), 0), 0) << log.All();
    ASSERT_EQ(types->LoadCatalogType(ktyKeyObj(kTools), 0), 0);
    // The second load adds a use to the held type instead of building another; the type store
    // below still counts 2, Tools and Toys.
    EXPECT_EQ(Uses(kTypeStore, ktyKeyObj(kTools)), 2);
    // Through the proxy, as the catalogue manager reaches it.
    ClientCatalogTypeMgr proxy(factory);
    // Compares pointers: the proxy has to hand out the very object in the store, not an equal one.
    EXPECT_EQ(proxy.FindCatalogType(ktyKeyObj(kTools)), Held<CatalogType>(kTypeStore, ktyKeyObj(kTools)));

    // Totals for both types together. The 5 variant types are the four of Tools and the Toy base,
    // and the 12 article types are the eleven of Tools and Puzzles.
    const std::map<int32_t, int32_t> loaded = {
        {kClusterStore, 3},        {kVariantTypeStore, 5}, {kElementTypeStore, 3}, {kArticleTypeStore, 12},
        {kAttributeTypeStore, 3},  {kGridStore, 2},        {kTreeStore, 3},        {kAssignmentStore, 3},
        {kRasterCategoryStore, 2}, {kRasterSizeStore, 2},  {kTypeStore, 2}};
    // Takes the uses of Tools from 2 to 1, so every count must be as it was after loading and no
    // scope may have been dropped yet.
    ASSERT_EQ(types->ReleaseCatalogType(ktyKeyObj(kTools)), 0);
    for (const auto &[store, count] : loaded)
        EXPECT_EQ(Count(store), count) << store;
    EXPECT_TRUE(scopes->dropped.empty());

    // Takes the uses from 1 to 0, which evicts the type and the objects it carries.
    ASSERT_EQ(types->ReleaseCatalogType(ktyKeyObj(kTools)), 0);
    // What Toys carries stays, and so do the raster sizes of Tools.
    const std::map<int32_t, int32_t> left = {
        {kClusterStore, 1},        {kVariantTypeStore, 1}, {kElementTypeStore, 1}, {kArticleTypeStore, 1},
        {kAttributeTypeStore, 0},  {kGridStore, 0},        {kTreeStore, 1},        {kAssignmentStore, 1},
        {kRasterCategoryStore, 0}, {kRasterSizeStore, 2},  {kTypeStore, 1}};
    for (const auto &[store, count] : left)
        EXPECT_EQ(Count(store), count) << store;
    EXPECT_EQ(types->FindCatalogType(ktyKeyObj(kTools)), nullptr);
    EXPECT_NE(types->FindCluster(cltKeyObj(kToyShops)), nullptr);
    // The tree of Toys shares its store with the trees of Tools and must still have its one use
    // after they are gone.
    EXPECT_EQ(Uses(kTreeStore, hirKeyObj(kToyFolders, 0)), 1);
    EXPECT_NE(types->FindRasterSize(rszKeyObj(kLarge)), nullptr);
    // The eleven article types of Tools, parents and children alike. Puzzles belongs to Toys,
    // which is still held, so it must not appear.
    EXPECT_EQ(scopes->dropped, (std::set<int32_t>{kHandTools, kSaws, kHammers, kDrills, kFiles, kGardenTools, kRakes,
                                                  kSpades, kSupplies, kTape, kGlue}));

    // A release without a matching load is answered with an error, not quietly accepted.
    EXPECT_EQ(types->ReleaseCatalogType(ktyKeyObj(kTools)), VESKNGERR_KTY_NOTFOUND);
    // Loaded again, it is built anew with one use.
    ASSERT_EQ(types->LoadCatalogType(ktyKeyObj(kTools), 0), 0);
    EXPECT_EQ(Uses(kTypeStore, ktyKeyObj(kTools)), 1);
    // The raster size outlived the eviction with its earlier use, and loading Tools again counted
    // another: 1 + 1 = 2.
    EXPECT_EQ(Uses(kRasterSizeStore, rszKeyObj(kLarge)), 2);
}

// Two ways to fail, told apart by their codes: the row does not exist, or the row exists but
// nothing can load it. Neither may leave an entry in the type store.
TEST_F(CatalogTypeMgrTest, AMissingTypeIsNotLoaded) {
    EXPECT_EQ(types->LoadCatalogType(ktyKeyObj(kMissing), 0), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(Count(kTypeStore), 0);
    // Without a loader nothing is built, which is no success either.
    factory->GetRegistry()->Remove(ClassKeyObj(objectlifecycle::kLoadCatalogType));
    // Tools does have a row, so the code differs from the one for a missing row above.
    EXPECT_EQ(types->LoadCatalogType(ktyKeyObj(kTools), 0), VESKNGERR_KTY_NOTFOUND);
    EXPECT_EQ(Count(kTypeStore), 0);
}

TEST_F(CatalogTypeMgrTest, TheNamesOfEveryHeldTypeAreListed) {
    LBArray2 names;
    // With nothing held the call still succeeds and must empty the list, although the table has
    // catalogue types.
    ASSERT_EQ(types->GetCatalogTypeNames(english, Stale(names)), 0);
    EXPECT_TRUE(Texts(names).empty());
    for (int32_t type : {kTools, kToys, kBare})
        ASSERT_EQ(types->LoadCatalogType(ktyKeyObj(type), 0), 0) << log.All();
    ASSERT_EQ(types->GetCatalogTypeNames(english, names), 0);
    // "bare" comes first because case is ignored; a plain byte comparison would put it after both
    // names starting with a capital T. The types were loaded as Tools, Toys, Bare, so neither load
    // order nor key order gives this result.
    EXPECT_EQ(Texts(names), (std::vector<std::string>{"L1:bare catalogue", "L1:Tools catalogue", "L1:Toys catalogue"}));
    EXPECT_EQ(ListKeys(names), (std::vector<int32_t>{kBare, kTools, kToys}));
}

// The lists an owner answers from its store while held and from the table otherwise: the same
// answers either way, until the table and the store part.
TEST_F(CatalogTypeMgrTest, ListsComeFromTheStoresWhileTheOwnerIsHeldAndFromTheTablesOtherwise) {
    const ktyKeyObj tools(kTools);
    const cltKeyObj north(kNorth);
    struct Case {
        const char *name;
        std::function<int32_t(LBArray2 &)> list;
        std::vector<std::string> held;
        std::vector<std::string> afterDelete; // from the table, once Lakes is gone
    };
    // Each case is one list call run three times: before the load, while held, and after the
    // release. The translated list passes 0 as its last argument, so the user's clusters do not
    // restrict it.
    const std::vector<Case> cases = {
        {"clusters",
         [&](LBArray2 &n) { return types->GetClusterNames(tools, n); },
         {"north", "South"},
         {"north", "South"}},
        {"variant types",
         [&](LBArray2 &n) { return types->GetVariantTypeNames(tools, n); },
         {"alpine", "Base", "Coast", "Lakes"},
         {"alpine", "Base", "Coast"}},
        {"translated",
         [&](LBArray2 &n) { return types->GetVariantTypeNamesTranslated(tools, lanKeyObj(2), n, 0); },
         {"L2:alpine", "L2:Base", "L2:Coast", "L2:Lakes"},
         {"L2:alpine", "L2:Base", "L2:Coast"}},
        {"of a cluster",
         [&](LBArray2 &n) { return types->GetVariantTypeNamesOfCluster(north, english, n); },
         {"L1:alpine", "L1:Lakes"},
         {"L1:alpine"}},
    };
    LBArray2 names;
    // Nothing is held yet. The table must already give the texts expected of the store, since both
    // still have the same rows.
    for (const Case &c : cases) {
        ASSERT_EQ(c.list(Stale(names)), 0) << c.name;
        EXPECT_EQ(Texts(names), c.held) << c.name << " from the table";
    }
    ZTObjArr keys;
    ASSERT_EQ(types->GetVariantTypeKeysOfCluster(north, keys), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kAlpine, kLakes}));

    // The load has to come before the delete: the store takes in Lakes while its row still exists,
    // and from then on the two sources give different answers.
    ASSERT_EQ(types->LoadCatalogType(tools, 0), 0) << log.All();
    // 14300014 is kLakes. From here on, a list with Lakes in it can only come from the store.
    Sql("DELETE FROM kvt WHERE kvtkeyi = 14300014");
    // Clears what the factory has cached, so that rows read in the first round cannot hide the
    // delete.
    factory->ClearCache();
    for (const Case &c : cases) {
        ASSERT_EQ(c.list(Stale(names)), 0) << c.name;
        EXPECT_EQ(Texts(names), c.held) << c.name << " from the store";
    }
    // The key lists follow the same rule as the name lists: Lakes is still there while Tools is
    // held.
    ASSERT_EQ(types->GetVariantTypeKeys(tools, keys), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kBase, kAlpine, kCoast, kLakes}));
    ASSERT_EQ(types->GetClusterKeys(tools, keys), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kNorth, kSouth}));

    // This was the only use, so the type is evicted and the lists go back to the table, where
    // Lakes is gone.
    ASSERT_EQ(types->ReleaseCatalogType(tools), 0);
    for (const Case &c : cases) {
        ASSERT_EQ(c.list(Stale(names)), 0) << c.name;
        EXPECT_EQ(Texts(names), c.afterDelete) << c.name << " from the table again";
    }
    ASSERT_EQ(types->GetVariantTypeKeys(tools, keys), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kBase, kAlpine, kCoast}));
}

// For these lists a type that is not held is no error: the calls return 0 with an empty list and
// do not turn to the tables, although the rows exist. The same calls are repeated after a load to
// show that they do find something then.
TEST_F(CatalogTypeMgrTest, ListsOfHeldTypesOnlyAreEmptyForATypeThatIsNotHeld) {
    const ktyKeyObj tools(kTools);
    const std::vector<std::pair<const char *, std::function<int32_t(LBArray2 &)>>> lists = {
        {"element types", [&](LBArray2 &n) { return types->GetElementTypeNames(tools, english, n); }},
        {"element properties", [&](LBArray2 &n) { return types->GetElementPropertyNames(tools, english, n); }},
        {"article types", [&](LBArray2 &n) { return types->GetArticleTypeNames(tools, english, n); }},
        {"children",
         [&](LBArray2 &n) { return types->GetArticleTypeNamesOfParent(tools, atyKeyObj(kHandTools), english, n, 1); }},
        {"attribute types", [&](LBArray2 &n) { return types->GetAttributeTypeNames(tools, english, n); }},
        {"raster categories", [&](LBArray2 &n) { return types->GetRasterCategoryNames(tools, n); }},
        {"raster sizes", [&](LBArray2 &n) { return types->GetRasterSizeNames(tools, n); }},
        {"grids", [&](LBArray2 &n) { return types->GetGridNames(tools, n); }},
    };
    LBArray2 names;
    for (const auto &[name, list] : lists) {
        EXPECT_EQ(list(Stale(names)), 0) << name;
        EXPECT_EQ(names.GetCount(), 0) << name;
    }
    ZTObjArr keys;
    // A foreign key put in beforehand, so that the count of 0 below proves the list was emptied.
    keys.Add(etyKeyObj(1));
    EXPECT_EQ(types->GetElementTypeKeys(tools, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    ASSERT_EQ(types->LoadCatalogType(tools, 0), 0) << log.All();
    // Looked up by the names used in the list table above. The two must match, because at() throws
    // for a name it does not have.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"element types", {"L1:banner", "L1:Shelf"}},
        // Finish from both element types, once; Voltage is no element property.
        {"element properties", {"L1:Finish", "L1:packaging"}},
        {"article types",
         {"L1:Drills", "L1:files", "L1:Garden tools", "L1:Glue", "L1:hammers", "L1:Hand tools", "L1:Rakes", "L1:Saws",
          "L1:spades", "L1:Supplies", "L1:Tape"}},
        {"children", {"L1:hammers (9)", "L1:Saws (10)", "L1:Drills (100)", "L1:files (012345678901)"}},
        {"attribute types", {"L1:Brand", "L1:Colour", "L1:Weight"}},
        {"raster categories", {"full page", "Half page"}},
        {"raster sizes", {"Large", "small"}},
        {"grids", {"four columns", "Three columns"}},
    };
    for (const auto &[name, list] : lists) {
        ASSERT_EQ(list(Stale(names)), 0) << name;
        EXPECT_EQ(Texts(names), expected.at(name)) << name;
    }
    ASSERT_EQ(types->GetElementTypeKeys(tools, keys), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kShelf, kBanner}));
    // Only the children are returned; Garden tools itself is not among them.
    ASSERT_EQ(types->GetArticleTypeKeysOfParent(tools, atyKeyObj(kGardenTools), keys), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kRakes, kSpades}));
    // The array still holds the two keys of the previous call, so a count of exactly 11 also shows
    // that it was emptied first.
    ASSERT_EQ(types->GetArticleTypeKeys(tools, keys), 0);
    EXPECT_EQ(keys.GetCount(), 11);
    ASSERT_EQ(types->GetAttributeTypeKeys(tools, keys), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kWeight, kColour, kBrand}));
    ASSERT_EQ(types->GetRasterCategoryKeys(tools, keys), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kFullPage, kHalfPage}));
    ASSERT_EQ(types->GetGridKeys(tools, keys), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kFourColumns, kThreeColumns}));
    ASSERT_NE(types->FindGrid(grdKeyObj(kThreeColumns)), nullptr);
    // Reads a value of the row, not just the presence of the grid, to show that the held object
    // carries its data.
    EXPECT_EQ(types->FindGrid(grdKeyObj(kThreeColumns))->GetData().grdhfgs, 3);
    EXPECT_NE(types->FindElementType(etyKeyObj(kShelf)), nullptr);
    EXPECT_NE(types->FindArticleType(atyKeyObj(kSaws)), nullptr);
    EXPECT_NE(types->FindAttributeType(ftyKeyObj(kBrand)), nullptr);
    EXPECT_NE(types->FindCatalogVariantType(kvtKeyObj(kCoast)), nullptr);
}

// The held type lists its own family through the manager: its key, the language asked for,
// names sorted without regard to case, and no stale entries left behind.
TEST_F(CatalogTypeMgrTest, AHeldTypeListsItsFamilyInTheLanguageAskedFor) {
    ASSERT_EQ(types->LoadCatalogType(ktyKeyObj(kTools), 0), 0) << log.All();
    ASSERT_EQ(types->LoadCatalogType(ktyKeyObj(kToys), 0), 0) << log.All();
    const CatalogType *tools = types->FindCatalogType(ktyKeyObj(kTools));
    const CatalogType *toys = types->FindCatalogType(ktyKeyObj(kToys));
    ASSERT_TRUE(tools && toys);
    const cltKeyObj north(kNorth);
    struct Case {
        const char *name;
        std::function<int32_t(LBArray2 &)> list;
        std::vector<std::string> expected;
    };
    // The language differs from case to case, so a call that ignored its argument or used a fixed
    // language would show in the prefix.
    const std::vector<Case> cases = {
        {"variant types", [&](LBArray2 &n) { return tools->GetVariantTypeNames(2, n); },
         {"L2:alpine", "L2:Base", "L2:Coast", "L2:Lakes"}},
        {"variant types of a cluster", [&](LBArray2 &n) { return tools->GetClusterVariantTypeNames(north, 3, n); },
         {"L3:alpine", "L3:Lakes"}},
        {"element types", [&](LBArray2 &n) { return tools->GetElementTypeNames(4, n); }, {"L4:banner", "L4:Shelf"}},
        {"article types", [&](LBArray2 &n) { return tools->GetArticleTypeNames(1, n); },
         {"L1:Drills", "L1:files", "L1:Garden tools", "L1:Glue", "L1:hammers", "L1:Hand tools", "L1:Rakes", "L1:Saws",
          "L1:spades", "L1:Supplies", "L1:Tape"}},
    };
    LBArray2 names;
    for (const Case &c : cases) {
        ASSERT_EQ(c.list(Stale(names)), 0) << c.name;
        EXPECT_EQ(Texts(names), c.expected) << c.name;
    }
    ASSERT_EQ(tools->GetVariantTypeNames(2, names), 0);
    EXPECT_EQ(ListKeys(names), (std::vector<int32_t>{kAlpine, kBase, kCoast, kLakes}));

    ZTObjArr keys;
    // Empties the array, adds a foreign key and returns the array, so each call below starts with
    // something it has to remove.
    const auto stale = [&]() -> ZTObjArr & {
        keys.Reset(0);
        keys.Add(etyKeyObj(1));
        return keys;
    };
    ASSERT_EQ(tools->GetVariantTypeKeys(stale()), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kBase, kAlpine, kCoast, kLakes}));
    ASSERT_EQ(toys->GetVariantTypeKeys(stale()), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kToyBase}));
    ASSERT_EQ(tools->GetClusterVariantTypeKeys(north, stale()), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kAlpine, kLakes}));
    ASSERT_EQ(tools->GetElementTypeKeys(stale()), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kShelf, kBanner}));
    ASSERT_EQ(toys->GetElementTypeKeys(stale()), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kToyBox}));
    ASSERT_EQ(tools->GetArticleTypeKeys(stale()), 0);
    // The store holds 12 article types while Toys is loaded as well; the one of Toys must not be
    // counted.
    EXPECT_EQ(keys.GetCount(), 11);
    ASSERT_EQ(tools->GetAttributeTypeKeys(stale()), 0);
    EXPECT_EQ(KeySet(keys), (std::set<int32_t>{kWeight, kColour, kBrand}));
}

// Covers the three orders a list of children can have, by number, by code text and by name, and
// which of them applies when codes are asked for.
TEST_F(CatalogTypeMgrTest, ArticleTypesWithCodesAreOrderedByTheirCodes) {
    ASSERT_EQ(types->LoadCatalogType(ktyKeyObj(kTools), 0), 0) << log.All();
    struct Case {
        int32_t parent;
        // With 1 the code is added to the name in brackets and may decide the order; with 0 the
        // names stand alone and are sorted by name.
        int32_t withCodes;
        std::vector<std::string> texts;
        std::vector<int32_t> keys;
    };
    // Compared as text, the codes of Hand tools would run 012345678901, 10, 100, 9; by value they
    // run 9, 10, 100, 12345678901. The last is above 4294967295, so 32 bits cannot hold it, and
    // its leading zero stays in the text shown. For Garden tools, a1 comes before B2 only because
    // case is ignored, and sorting by name would give Rakes first.
    const std::vector<Case> cases = {
        // Digits only: by value, not by text, also beyond 32 bits.
        {kHandTools,
         1,
         {"L1:hammers (9)", "L1:Saws (10)", "L1:Drills (100)", "L1:files (012345678901)"},
         {kHammers, kSaws, kDrills, kFiles}},
        // Text codes: by code without case.
        {kGardenTools, 1, {"L1:spades (a1)", "L1:Rakes (B2)"}, {kSpades, kRakes}},
        // One child has no code: the order stays by name.
        {kSupplies, 1, {"L1:Glue", "L1:Tape (1)"}, {kGlue, kTape}},
        {kHandTools, 0, {"L1:Drills", "L1:files", "L1:hammers", "L1:Saws"}, {kDrills, kFiles, kHammers, kSaws}},
    };
    LBArray2 names;
    for (const Case &c : cases) {
        ASSERT_EQ(types->GetArticleTypeNamesOfParent(ktyKeyObj(kTools), atyKeyObj(c.parent), english, Stale(names),
                                                     c.withCodes),
                  0);
        EXPECT_EQ(Texts(names), c.texts) << c.parent;
        EXPECT_EQ(ListKeys(names), c.keys) << c.parent;
    }
}

// The chosen names sort differently from the stored ones, so the result shows which of the two
// decides the order.
TEST_F(CatalogTypeMgrTest, AttributeTypesKeepTheOrderOfTheirStoredNames) {
    ASSERT_EQ(types->LoadCatalogType(ktyKeyObj(kTools), 0), 0) << log.All();
    languages->chosenNames = {{"Brand", "Zeta"}, {"Colour", "Alpha"}, {"Weight", "Mid"}};
    LBArray2 names;
    ASSERT_EQ(types->GetAttributeTypeNames(ktyKeyObj(kTools), english, names), 0);
    // Brand, Colour, Weight is the stored order. Sorting by the translated names would give Alpha,
    // Mid, Zeta.
    EXPECT_EQ(Texts(names), (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
    EXPECT_EQ(ListKeys(names), (std::vector<int32_t>{kBrand, kColour, kWeight}));
}

TEST_F(CatalogTypeMgrTest, TheVariantTypeListKeepsToTheUsersClustersHeldOrNot) {
    const ktyKeyObj tools(kTools);
    LBArray2 names;
    // The pass without the type has to come first, since nothing releases it after the load in the
    // second pass. Both passes expect the same answers, once from the tables and once from the
    // stores.
    for (bool held : {false, true}) {
        if (held) {
            ASSERT_EQ(types->LoadCatalogType(tools, 0), 0) << log.All();
        }
        // Alpine and Lakes are in the north cluster. Coast belongs to the south and Base to no
        // cluster, so both drop out.
        rights->userClusters = {kNorth};
        ASSERT_EQ(types->GetVariantTypeNamesTranslated(tools, english, Stale(names), 1), 0);
        EXPECT_EQ(Texts(names), (std::vector<std::string>{"L1:alpine", "L1:Lakes"})) << held;
        // Without the flag, or for a user in no cluster of the type, every variant type.
        ASSERT_EQ(types->GetVariantTypeNamesTranslated(tools, english, names, 0), 0);
        EXPECT_EQ(names.GetCount(), 4) << held;
        rights->userClusters = {};
        ASSERT_EQ(types->GetVariantTypeNamesTranslated(tools, english, names, 1), 0);
        EXPECT_EQ(names.GetCount(), 4) << held;
        // Clusters that cannot be read restrict to nothing rather than to everything.
        rights->failure = VESKNGERR_CLU_NOT_IN_DB;
        // The user's cluster list is still empty here, and a moment ago that gave all 4 variant
        // types. Only the failure code can therefore bring the count down to 0, and the code
        // itself must reach the caller.
        EXPECT_EQ(types->GetVariantTypeNamesTranslated(tools, english, Stale(names), 1), VESKNGERR_CLU_NOT_IN_DB);
        EXPECT_EQ(names.GetCount(), 0) << held;
        // Set back so that the second pass starts with rights that can be read.
        rights->failure = 0;
    }
}

TEST_F(CatalogTypeMgrTest, VariantTypesAndTheGeneralTemplateFromTheHeldTypeOrItsRow) {
    // The keys start at 1, a value none of the calls should return, so a call that leaves its
    // output untouched is noticed.
    kvtKeyObj variantType(1);
    vgbKeyObj docTemplate(1);
    for (bool held : {false, true}) {
        if (held) {
            ASSERT_EQ(types->LoadCatalogType(ktyKeyObj(kTools), 0), 0) << log.All();
            ASSERT_EQ(types->LoadCatalogType(ktyKeyObj(kToys), 0), 0) << log.All();
        }
        // The result is judged by the key alone, as it is for the other two getters in this loop.
        types->GetClusterVariantType(cltKeyObj(kSouth), variantType);
        EXPECT_EQ(variantType.kvtkeyi, kCoast) << held;
        types->GetDefaultVariantType(ktyKeyObj(kTools), variantType);
        EXPECT_EQ(variantType.kvtkeyi, kBase) << held;
        types->GetGeneralTemplate(ktyKeyObj(kToys), docTemplate);
        EXPECT_EQ(docTemplate.vgbkeyi, kToysTemplate) << held;
    }
    // Rows that cannot be read leave the keys cleared.
    types->GetClusterVariantType(cltKeyObj(14300029), variantType);
    EXPECT_EQ(variantType.kvtkeyi, 0);
    types->GetGeneralTemplate(ktyKeyObj(kMissing), docTemplate);
    EXPECT_EQ(docTemplate.vgbkeyi, 0);

    // Toys already has template 14300099. The call must refuse to replace it, and the row read
    // next must be unchanged.
    EXPECT_EQ(types->SetGeneralTemplate(ktyKeyObj(kToys), vgbKeyObj(14300098)), VESKNGERR_KTY_HASALREADYGENVGB);
    EXPECT_EQ(Text("SELECT ktyvgbkeyi FROM kty WHERE ktykeyi = 14300002"), "14300099");
    // Tools has no template yet, so this one is accepted. The checks that follow look for it in
    // the table row, through the getter and in the held type, which must all agree without a
    // reload.
    ASSERT_EQ(types->SetGeneralTemplate(ktyKeyObj(kTools), vgbKeyObj(kToysTemplate)), 0);
    EXPECT_EQ(Text("SELECT ktyvgbkeyi FROM kty WHERE ktykeyi = 14300001"), "14300099");
    types->GetGeneralTemplate(ktyKeyObj(kTools), docTemplate);
    EXPECT_EQ(docTemplate.vgbkeyi, kToysTemplate);
    EXPECT_EQ(types->FindCatalogType(ktyKeyObj(kTools))->GetData().ktyvgbkeyi, kToysTemplate);
}

} // namespace catalog_type_mgr_test
