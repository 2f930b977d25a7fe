// The catalogue loader and creator on the demo database: the rows of a catalogue graph in the
// loader's order, the catalogues and variants they become in stores 4634 and 4635 with their
// use counts and paginations, and a creation that fails part way taking back what it counted.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/pavData.h"
#include "datamodel/proData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/lifecycle/CreateCatalogObjMgrImpl.h"
#include "managers/domain/lifecycle/LoadCatalogMgrImpl.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientPavMgr.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/CatalogSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace catalog_load_test {

using namespace catalogsession;

// "table:key" of each row, in array order.
std::vector<std::string> Rows(const ZTObjArr &rows) {
    // Entries that are not table rows become "?" instead of being left out, so the positions still
    // match the array and a comparison shows where the stranger is.
    std::vector<std::string> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const ZTDataSet2 *>(rows.GetAt(i));
        out.push_back(row ? std::string(row->TableName()) + ":" + std::to_string(row->Hash()) : "?");
    }
    return out;
}

// What the table manager reads for the catalogue, as "table:key" in the reverse of its order.
template <class Proxy> std::vector<std::string> ReversedRead(ZTUnknown *context, int32_t catalog) {
    // Takes the expected order from the table manager itself, so the tests fix only that the
    // loader reverses it, not which variant comes first.
    ZTObjArr read;
    EXPECT_EQ(Proxy(context).LoadByKat(katKeyObj(catalog), read), 0);
    std::vector<std::string> out = Rows(read);
    return std::vector<std::string>(out.rbegin(), out.rend());
}

// Drives loader and creator through their proxies, as a client would, and checks the outcome in
// the stores by use counts. A count of -1 means that nothing is held under the key.
class CatalogLoadTest : public CatalogSession {
protected:
    int32_t Load(std::initializer_list<int32_t> catalogs, ZTObjArr &rows) {
        ZTObjArr keys;
        for (int32_t key : catalogs)
            keys.Add(katKeyObj(key));
        return LoadObjectMgr(model, objectlifecycle::kLoadCatalog).LoadObjects(keys, rows);
    }
    int32_t Create(const ZTObjArr &rows) {
        return CreateObjectMgr(model, objectlifecycle::kCreateCatalog).CreateObjects(rows, 0);
    }
    // Loads and creates the catalogues; false after a failure.
    bool LoadAndCreate(std::initializer_list<int32_t> catalogs) {
        ZTObjArr rows;
        // Nothing is created when the load fails, as the second call is then skipped.
        return Load(catalogs, rows) == 0 && Create(rows) == 0;
    }
    Keys Paginations(int32_t catalog) {
        ZTKeyArr keys;
        const Catalog *held = HeldCatalog(catalog);
        EXPECT_NE(held, nullptr);
        // The expectation above does not stop the test, so the pointer is checked again; a
        // catalogue that is not held gives a failure and an empty list.
        if (held) {
            EXPECT_EQ(held->GetPaginationVariantKeys(keys), 0);
        }
        return Sorted(Values(keys));
    }
    kavData VariantRow(int32_t key) {
        kavData row;
        EXPECT_EQ(ClientKavMgr(model).LoadByKey(kavKeyObj(key), row), 0);
        return row;
    }
};

TEST_F(CatalogLoadTest, RowsOfEachCatalogueComeAsCatalogueVariantsPaginationsEachGroupReversed) {
    ASSERT_NE(MadeManager<LoadCatalogMgrImpl>(objectlifecycle::kLoadCatalog), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(Load({kGarden, kAutumn}, rows), 0);
    std::vector<std::string> expected = {"kat:" + std::to_string(kGarden)};
    for (const auto &row : ReversedRead<ClientKavMgr>(model, kGarden))
        expected.push_back(row);
    for (const auto &row : ReversedRead<ClientPavMgr>(model, kGarden))
        expected.push_back(row);
    expected.push_back("kat:" + std::to_string(kAutumn));
    for (const auto &row : ReversedRead<ClientKavMgr>(model, kAutumn))
        expected.push_back(row);
    for (const auto &row : ReversedRead<ClientPavMgr>(model, kAutumn))
        expected.push_back(row);
    EXPECT_EQ(Rows(rows), expected);
    // Garden gives one catalogue, three variants and two paginations, Autumn one, two and one: ten
    // rows. The fixed count keeps the comparison above from passing when the table managers and
    // the loader both return too little.
    EXPECT_EQ(expected.size(), 1u + 3 + 2 + 1 + 2 + 1);
    // The rows are the stored ones.
    EXPECT_TRUE(static_cast<const katData *>(rows.GetAt(0))->katbezc == demosession::W("Garden"));
}

TEST_F(CatalogLoadTest, KeysOfOtherClassesAreSkippedAndABareCatalogueGivesOneRow) {
    ZTObjArr keys, rows;
    // This key carries the number of an existing catalogue but is of another class, so it shows
    // that the class decides and not the number. It stays in the array for the second load, which
    // then has to skip it beside a real key.
    keys.Add(proKeyObj(kGarden, kNorth));
    rows.Add(katData());
    ASSERT_EQ(LoadObjectMgr(model, objectlifecycle::kLoadCatalog).LoadObjects(keys, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0) << "the caller's rows are emptied";

    keys.Add(katKeyObj(kBare));
    ASSERT_EQ(LoadObjectMgr(model, objectlifecycle::kLoadCatalog).LoadObjects(keys, rows), 0);
    EXPECT_EQ(Rows(rows), (std::vector<std::string>{"kat:" + std::to_string(kBare)}));
}

TEST_F(CatalogLoadTest, AMissingCatalogueFailsTheWholeLoadWithNoRowsLeft) {
    ZTObjArr rows;
    // The missing key stands between two good ones, so the rows of kGarden come before the failure
    // and must be dropped with it.
    EXPECT_EQ(Load({kGarden, kMissing, kAutumn}, rows), VESKNGERR_KAT_NOT_IN_DB);
    EXPECT_EQ(rows.GetCount(), 0);
    // The catalogue's own read appends to what is there and reports the same.
    LoadCatalogMgrImpl loader(model, nullptr);
    // One row is there beforehand. The failed read adds none and kBare adds one, which makes the 2
    // expected below; unlike LoadObjects, this call does not empty the array.
    ASSERT_EQ(rows.Add(katData()), 0);
    EXPECT_EQ(loader.LoadCatalogRows(katKeyObj(kMissing), rows), VESKNGERR_KAT_NOT_IN_DB);
    ASSERT_EQ(loader.LoadCatalogRows(katKeyObj(kBare), rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
}

TEST_F(CatalogLoadTest, CreationFilesCataloguesVariantsAndPaginationsWithOneUseEach) {
    ASSERT_NE(MadeManager<CreateCatalogObjMgrImpl>(objectlifecycle::kCreateCatalog), nullptr);
    ASSERT_TRUE(LoadAndCreate({kGarden, kBare}));
    EXPECT_EQ(CatalogUses(kGarden), 1);
    EXPECT_EQ(CatalogUses(kBare), 1);
    for (int32_t variant : {kNorth, kSouth, kCentre})
        EXPECT_EQ(VariantUses(variant), 1) << variant;
    // The three variants all belong to kGarden, so the bare catalogue adds none.
    EXPECT_EQ(HeldCount(CatalogVariant::kCacheId), 3);
    // Compared in sorted order, since the order in which paginations are filed is not what this
    // test fixes.
    EXPECT_EQ(Paginations(kGarden), (Keys{kMainRun, kAppendix}));
    EXPECT_EQ(Paginations(kBare), Keys{});
    ASSERT_NE(HeldVariant(kSouth), nullptr);
    EXPECT_TRUE(HeldVariant(kSouth)->GetData().kavbezc == demosession::W("south"));
    // Pagination names are taken over.
    LBArray2 names;
    ASSERT_EQ(HeldCatalog(kGarden)->GetPaginationVariants(names), 0);
    EXPECT_EQ(Entries(names), (std::vector<std::string>{"appendix=" + std::to_string(kAppendix),
                                                        "Main run=" + std::to_string(kMainRun)}));
}

TEST_F(CatalogLoadTest, ACatalogueNamedTwiceOrAlreadyHeldCountsOneUseMoreAndKeepsItsRow) {
    ZTObjArr rows;
    ASSERT_EQ(Load({kAutumn, kAutumn}, rows), 0);
    // The loader does not merge repeated keys: each copy brings one catalogue, two variants and
    // one pagination, so two copies make eight rows. Creating them counts two uses of one held
    // object.
    EXPECT_EQ(rows.GetCount(), 2 * (1 + 2 + 1));
    ASSERT_EQ(Create(rows), 0);
    EXPECT_EQ(CatalogUses(kAutumn), 2);
    EXPECT_EQ(VariantUses(kNorthAutumn), 2);
    EXPECT_EQ(Paginations(kAutumn), Keys{kAutumnRun}) << "a pagination is filed once";
    const Catalog *held = HeldCatalog(kAutumn);

    // A changed row of a held catalogue does not replace the held one.
    ZTObjArr again;
    ASSERT_EQ(Load({kAutumn}, again), 0);
    // The casts rest on the loader's order, with the catalogue at index 0 and its variants
    // following. A change in that order would make them invalid.
    static_cast<katData *>(again.GetAt(0))->katbezc = demosession::W("renamed");
    static_cast<kavData *>(again.GetAt(1))->kavbezc = demosession::W("renamed");
    ASSERT_EQ(Create(again), 0);
    EXPECT_EQ(HeldCatalog(kAutumn), held);
    // The two uses from the first creation plus one from this call.
    EXPECT_EQ(CatalogUses(kAutumn), 3);
    EXPECT_TRUE(held->GetData().katbezc == demosession::W("autumn"));
    EXPECT_EQ(VariantUses(kNorthAutumn), 3);
    EXPECT_EQ(VariantUses(kEastAutumn), 3);
    // Index 1 can be either variant, depending on the order the table manager reads them in, so
    // both are checked for the changed name.
    EXPECT_FALSE(HeldVariant(kNorthAutumn)->GetData().kavbezc == demosession::W("renamed"));
    EXPECT_FALSE(HeldVariant(kEastAutumn)->GetData().kavbezc == demosession::W("renamed"));
}

TEST_F(CatalogLoadTest, PaginationsOfCataloguesNotHeldAndRowsOfOtherTablesArePassedOver) {
    ZTObjArr rows;
    // The row names kAutumn, which no one has created in this test. A pagination does not bring
    // its catalogue into the store, and the creation still returns 0.
    pavData stray;
    stray.pavkeyi = kAutumnRun;
    stray.pavkatkeyi = kAutumn;
    ASSERT_EQ(rows.Add(stray), 0);
    ASSERT_EQ(rows.Add(proData()), 0);
    EXPECT_EQ(Create(rows), 0);
    EXPECT_EQ(HeldCount(Catalog::kCacheId), 0);
    EXPECT_EQ(HeldCount(CatalogVariant::kCacheId), 0);
}

// A store entry under a variant's key that is no catalogue variant makes that variant's filing
// fail (0x70020): every use the creation counted before it is taken back.
TEST_F(CatalogLoadTest, AFailurePartWayTakesBackTheUsesCountedBeforeIt) {
    // Files a bare row where a CatalogVariant belongs, so creating kCentre meets a taken key. It
    // is put there once and has to outlast the first case, because the second runs into it as
    // well.
    ASSERT_EQ(ObjectMgr(model, CatalogVariant::kCacheId).Add(kavKeyObj(kCentre), new kavData(VariantRow(kCentre))), 0);
    struct Case {
        const char *name;
        bool heldBefore;
    };
    // The new catalogue has to be tried first: its failure removes the catalogue again, so the
    // second case can set up its own held one with exactly one use.
    for (const Case &c : {Case{"new catalogue", false}, Case{"held catalogue", true}}) {
        SCOPED_TRACE(c.name);
        if (c.heldBefore) {
            katData row;
            ASSERT_EQ(ClientKatMgr(model).LoadByKey(katKeyObj(kGarden), row, 0), 0);
            ASSERT_EQ(Create(ZTObjArr(row)), 0);
        }
        // kat, kav North, pav, kav Centre (blocked), kav South.
        ZTObjArr rows;
        // The rows are put together by hand because the loader would place the pagination after
        // all variants. Here it has to be filed before the failure, to show what becomes of it.
        katData catalog;
        ASSERT_EQ(ClientKatMgr(model).LoadByKey(katKeyObj(kGarden), catalog, 0), 0);
        rows.Add(catalog);
        rows.Add(VariantRow(kNorth));
        pavData pagination;
        pagination.pavkeyi = kMainRun;
        pagination.pavkatkeyi = kGarden;
        rows.Add(pagination);
        rows.Add(VariantRow(kCentre));
        rows.Add(VariantRow(kSouth));
        EXPECT_EQ(Create(rows), ZTErr::HSH_DUPKEY);
        // The use of kNorth went from none to 1 before the failure; taking it back reaches zero,
        // which removes the variant from the store.
        EXPECT_EQ(VariantUses(kNorth), -1) << "made by this call, so gone again";
        EXPECT_EQ(VariantUses(kSouth), -1) << "never reached";
        if (c.heldBefore) {
            // The count rose from 1 to 2 for the catalogue row and fell back to 1. Only uses are
            // taken back, so the pagination filed in between stays with the catalogue that is
            // still held.
            EXPECT_EQ(CatalogUses(kGarden), 1) << "its former count";
            EXPECT_EQ(Paginations(kGarden), Keys{kMainRun}) << "paginations filed before stay";
        } else {
            EXPECT_EQ(CatalogUses(kGarden), -1);
        }
    }
}

TEST_F(CatalogLoadTest, TakingBackCreatedObjectsLowersEachListedRowOnceAndRemovesAtZero) {
    ZTObjArr rows;
    ASSERT_EQ(Load({kAutumn, kAutumn}, rows), 0);
    ASSERT_EQ(Create(rows), 0);
    // A creator of its own can take back what the proxy created, because the uses are kept in the
    // stores of the model and not in the creator.
    CreateCatalogObjMgrImpl creator(model);
    // Rows 0 (kat), 1 and 2 (kav) of the first copy, the pagination row 3 and an index outside.
    ZTKeyArr indexes;
    // The array has eight rows, so 99 lies outside and is passed over. Index 3 is a pagination,
    // which has no use count to lower.
    for (int32_t index : {0, 1, 2, 3, 99})
        indexes.Add(index);
    creator.ReleaseCreatedObjects(rows, 0, indexes);
    // Two copies were created but only the rows of the first are listed, so each count falls from
    // 2 to 1 and the objects stay. The second call brings them to zero and they leave the store.
    EXPECT_EQ(CatalogUses(kAutumn), 1);
    EXPECT_EQ(VariantUses(kNorthAutumn), 1);
    EXPECT_EQ(Paginations(kAutumn), Keys{kAutumnRun});
    creator.ReleaseCreatedObjects(rows, 0, indexes);
    EXPECT_EQ(CatalogUses(kAutumn), -1);
    EXPECT_EQ(VariantUses(kNorthAutumn), -1);
    EXPECT_EQ(VariantUses(kEastAutumn), -1);
}

} // namespace catalog_load_test
