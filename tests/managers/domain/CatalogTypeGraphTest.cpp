// The catalogue-type loader and creator on the demo database: the rows of a type's graph in
// their order, failures that leave no rows, the graph built into its stores with one use per
// object, a second build counting a second use, and a failing build giving its uses back.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/atyData.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/fazData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/grdData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/ohzData.h"
#include "datamodel/pozData.h"
#include "datamodel/ptyData.h"
#include "datamodel/rakData.h"
#include "datamodel/rszData.h"
#include "managers/impl/IPozMgr.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/CatalogType.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/objects/ElementType.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/domain/CatalogTypeSupport.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace catalog_type_graph_test {

using namespace catalogtypesupport;
using demosession::S;
using demosession::W;

// Property-type assignments, the last list of a graph, cannot be read.
class FailingAssignments : public domaindoubles::Double<IPozMgr> {
public:
    using Double::Double;
    // Each way of reading fails alike, so the test does not depend on which of the four calls the
    // loader makes.
    int32_t LoadAllKeys(ZTObjArr &) override { return kFailure; }
    int32_t LoadByKty(const ktyKeyObj &, ZTObjArr &) override { return kFailure; }
    int32_t LoadAll(ZTObjArr &) override { return kFailure; }
    int32_t LoadByKey(const pozKeyObj &, pozData &) override { return kFailure; }

    static constexpr int32_t kFailure = 0x7002F;
};

std::set<int32_t> PropertyKeys(const LBArray2 &list) {
    std::set<int32_t> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.insert(list.GetKeyAt(i));
    return out;
}

using CatalogTypeGraphTest = CatalogTypeSession;

TEST_F(CatalogTypeGraphTest, TwoTypesInOneCallComeInOrderAndOtherKeysAreSkipped) {
    ZTObjArr keys, rows;
    keys.Add(ktyKeyObj(kTools));
    keys.Add(kvtKeyObj(kBase));
    keys.Add(ktyKeyObj(kToys));
    ASSERT_EQ(loader->LoadObjects(keys, rows), 0) << log.All();
    // A stretch of rows from one table shows as one name, so the four kvt rows of Tools are a
    // single "kvt". The second "kty" starts Toys, whose missing tables leave no gap or mark.
    const std::vector<std::string> runs = {"kty", "clt", "kvt", "ety", "aty", "fty", "grd", "hir", "ohz", "rak", "rsz",
                                           "fdf", "faz", "pty", "poz", "kty", "clt", "kvt", "ety", "aty", "hir", "ohz"};
    EXPECT_EQ(TableRuns(rows), runs);
    std::map<std::string, int> counts;
    for (const std::string &table : Tables(rows))
        ++counts[table];
    // Tools: 2 clusters, 4 variant types, 2 element and 11 article types, 3 attribute types,
    // 2 grids, 2 nodes of detail type 7 and their 2 assignments, 2 raster categories and sizes,
    // a definition of each owner kind, 2 attribute assignments, 3 property types and 6 of their
    // assignments; Toys one of each kind it has, and its tree.
    const std::map<std::string, int> expected = {{"kty", 2}, {"clt", 3}, {"kvt", 5}, {"ety", 3}, {"aty", 12},
                                                 {"fty", 3}, {"grd", 2}, {"hir", 3}, {"ohz", 3}, {"rak", 2},
                                                 {"rsz", 2}, {"fdf", 4}, {"faz", 2}, {"pty", 3}, {"poz", 6}};
    // Whole maps are compared, so rows of an unexpected table fail the test as well as wrong
    // counts; kvt, for one, is 4 of Tools + 1 of Toys = 5.
    EXPECT_EQ(counts, expected);
    const auto *first = dynamic_cast<const ktyData *>(rows.GetAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ktykeyi, kTools);
    // The owner kinds of the definitions: the type's own, then its element, article and
    // attribute types.
    std::vector<int16_t> kinds;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *definition = dynamic_cast<const fdfData *>(rows.GetAt(i)))
            kinds.push_back(definition->fdfmtys);
    // The kinds are not in numeric order: 2 for element types comes before 1 for article types, as
    // ety precedes aty among the rows.
    EXPECT_EQ(kinds, (std::vector<int16_t>{0, 2, 1, 4}));
}

TEST_F(CatalogTypeGraphTest, EachListIsMovedOverLastRowFirst) {
    ZTObjArr read;
    // The reader's own order is the reference: rows read as 0, 1, 2, 3 are expected as 3, 2, 1, 0.
    // The count is asserted because a list of one row would look the same either way.
    ASSERT_EQ(ClientKvtMgr(model).LoadByKty(ktyKeyObj(kTools), read), 0);
    ASSERT_EQ(read.GetCount(), 4);
    std::vector<int32_t> expected;
    for (int32_t i = read.GetCount() - 1; i >= 0; --i)
        expected.push_back(static_cast<const kvtData *>(read.GetAt(i))->kvtkeyi);
    const ZTObjArr rows = RowsOf(kTools);
    std::vector<int32_t> loaded;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const kvtData *>(rows.GetAt(i)))
            loaded.push_back(row->kvtkeyi);
    EXPECT_EQ(loaded, expected);
}

TEST_F(CatalogTypeGraphTest, AFailedLoadLeavesNoRows) {
    ZTObjArr keys, rows;
    rows.Add(ktyKeyObj(1)); // emptied first
    EXPECT_EQ(loader->LoadObjects(keys, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);

    keys.Add(ktyKeyObj(kTools));
    keys.Add(ktyKeyObj(kMissing));
    // Tools comes first and can be read, so its rows are already there when the second key fails;
    // none of them may be handed back.
    EXPECT_EQ(loader->LoadObjects(keys, rows), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(rows.GetCount(), 0);

    // A list that cannot be read ends the load, the rows appended before it included.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IPozMgr::kInterfaceId, new FailingAssignments(model)), 0);
    rows.Add(ktyKeyObj(1));
    // The call for a single type clears its output on failure too, not just LoadObjects. As the
    // assignments are the last list, nearly the whole graph has been read by then.
    EXPECT_EQ(loader->LoadCatalogTypeRows(ktyKeyObj(kTools), rows), FailingAssignments::kFailure);
    EXPECT_EQ(rows.GetCount(), 0);
    keys.Reset(0);
    keys.Add(ktyKeyObj(kToys));
    // Toys has no assignments of its own, yet the load fails: the list is read for each type, and
    // an error is not taken for an empty list.
    EXPECT_EQ(loader->LoadObjects(keys, rows), FailingAssignments::kFailure);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(CatalogTypeGraphTest, TheGraphIsBuiltIntoItsStoresWithOneUseEach) {
    ASSERT_EQ(Build(kTools), 0) << log.All();
    struct Expect {
        int32_t store;
        // A reference, so nothing is copied; the keys it names are locals that outlive the loop.
        const ZTObject &key;
    };
    const ktyKeyObj tools(kTools);
    const cltKeyObj north(kNorth), south(kSouth);
    const kvtKeyObj coast(kCoast);
    const etyKeyObj shelf(kShelf);
    const atyKeyObj saws(kSaws);
    const ftyKeyObj weight(kWeight);
    const grdKeyObj grid(kFourColumns);
    const rakKeyObj category(kHalfPage);
    const rszKeyObj size(kLarge);
    const hirKeyObj root(kToolFolders, 0), metal(kMetal, 0);
    // The parts are node, variant, object and detail type, in that order, as the draft row and its
    // key in the last test show.
    const ohzKeyObj filed(kMetal, 0, kColour, 7);
    // One or two keys stand for each store; the counts below cover the rest of the article and
    // variant types. The first element names its type so that the list can be deduced.
    for (const Expect &held : {Expect{kTypeStore, tools},
                               {kClusterStore, north},
                               {kClusterStore, south},
                               {kVariantTypeStore, coast},
                               {kElementTypeStore, shelf},
                               {kArticleTypeStore, saws},
                               {kAttributeTypeStore, weight},
                               {kGridStore, grid},
                               {kRasterCategoryStore, category},
                               {kRasterSizeStore, size},
                               {kTreeStore, root},
                               {kTreeStore, metal},
                               {kAssignmentStore, filed}})
        EXPECT_EQ(Uses(held.store, held.key), 1) << held.store;
    EXPECT_EQ(Count(kArticleTypeStore), 11);
    EXPECT_EQ(Count(kVariantTypeStore), 4);
    // The tree of detail type 8 is not part of the graph; the toys' types are not loaded.
    EXPECT_EQ(Count(kEditingTreeStore), 0);
    // -1 stands for an object that is not held, which differs from a count of 0.
    EXPECT_EQ(Uses(kTypeStore, ktyKeyObj(kToys)), -1);
    auto *node = Held<HierarchyTree>(kTreeStore, metal);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetEditingFlag(), 0);

    // Definitions, assignments and property types went to their owners.
    auto *type = Held<CatalogType>(kTypeStore, tools);
    ASSERT_NE(type, nullptr);
    ASSERT_NE(type->GetCatalogField(0), nullptr);
    EXPECT_EQ(S(type->GetCatalogField(0)->GetData().fdfbezc), "Season");
    EXPECT_NE(type->FindPropertyType(ptyKeyObj(kVoltage)), nullptr);
    auto *element = Held<ElementType>(kElementTypeStore, shelf);
    ASSERT_NE(element, nullptr);
    ASSERT_NE(element->GetElementField(0), nullptr);
    EXPECT_EQ(S(element->GetElementField(0)->GetData().fdfbezc), "Shelf width");
    auto *article = Held<ArticleType>(kArticleTypeStore, saws);
    ASSERT_NE(article, nullptr);
    ASSERT_NE(article->GetArticleField(0), nullptr);
    EXPECT_EQ(S(article->GetArticleField(0)->GetData().fdfbezc), "Blade length");
    // The flag starts at 0, so the 1 below must have been written by the call; the return value 1
    // says that the attribute type is assigned.
    int16_t mandatory = 0;
    EXPECT_EQ(article->HasAttributeType(weight, &mandatory), 1);
    EXPECT_EQ(mandatory, 1);
    auto *attribute = Held<AttributeType>(kAttributeTypeStore, weight);
    ASSERT_NE(attribute, nullptr);
    ASSERT_NE(attribute->GetFieldDef(0), nullptr);
    EXPECT_EQ(S(attribute->GetFieldDef(0)->GetData().fdfbezc), "Unit");

    // Property types go only to owners of their object type: 170 to element types, 211 to
    // article types.
    LBArray2 list;
    ASSERT_EQ(element->GetPropertyTypeList(list, 0, 0), 0);
    EXPECT_EQ(PropertyKeys(list), (std::set<int32_t>{kFinish, kPackaging}));
    // Banner is an element type too but has Finish alone, so assignments go to the single owner.
    // The list is reused, and Packaging from the call before would show if it were not cleared.
    ASSERT_EQ(Held<ElementType>(kElementTypeStore, etyKeyObj(kBanner))->GetPropertyTypeList(list, 0, 0), 0);
    EXPECT_EQ(PropertyKeys(list), (std::set<int32_t>{kFinish}));
    ASSERT_EQ(article->GetPropertyTypeList(list, 0), 0);
    EXPECT_EQ(PropertyKeys(list), (std::set<int32_t>{kVoltage}));
}

TEST_F(CatalogTypeGraphTest, BuildingAgainCountsASecondUseAndMakesNothing) {
    const ZTObjArr rows = RowsOf(kTools);
    ASSERT_EQ(creator->CreateObjects(rows, 0), 0) << log.All();
    const int32_t articleTypes = Count(kArticleTypeStore), assignments = Count(kAssignmentStore);
    const CatalogType *first = Held<CatalogType>(kTypeStore, ktyKeyObj(kTools));
    ASSERT_EQ(creator->CreateObjects(rows, 0), 0) << log.All();
    // The same address proves that the held object was kept and not replaced by an equal one.
    EXPECT_EQ(Held<CatalogType>(kTypeStore, ktyKeyObj(kTools)), first);
    EXPECT_EQ(Count(kArticleTypeStore), articleTypes);
    EXPECT_EQ(Count(kAssignmentStore), assignments);
    EXPECT_EQ(Uses(kTypeStore, ktyKeyObj(kTools)), 2);
    EXPECT_EQ(Uses(kClusterStore, cltKeyObj(kSouth)), 2);
    EXPECT_EQ(Uses(kTreeStore, hirKeyObj(kMetal, 0)), 2);
    EXPECT_EQ(Uses(kAssignmentStore, ohzKeyObj(kToolFolders, 0, kWeight, 7)), 2);
    EXPECT_EQ(Uses(kRasterSizeStore, rszKeyObj(kSmall)), 2);
}

TEST_F(CatalogTypeGraphTest, AFailingBuildGivesItsUsesBackAndKeepsWhatWasAttached) {
    ASSERT_EQ(Build(kTools), 0) << log.All();
    ktyData type;
    type.ktykeyi = kTools;
    cltData held, fresh;
    held.cltkeyi = kNorth;
    held.cltktykeyi = kTools;
    fresh.cltkeyi = 14300029;
    fresh.cltktykeyi = kTools;
    fdfData definition;
    definition.fdfobjkeyi = kTools;
    definition.fdfmtys = 0;
    definition.fdffldc = W("xyzab9c");
    definition.fdfbezc = W("Late note");
    fazData orphan;
    orphan.fazatykeyi = 14300998; // no such article type is held
    orphan.fazftykeyi = kWeight;
    ZTObjArr rows;
    // The orphan has to be last, so that the rows before it are handled before the build fails.
    // The list type is spelled out because the pointers have different types and nothing could be
    // deduced.
    for (const ZTObject *row : std::initializer_list<const ZTObject *>{&type, &held, &fresh, &definition, &orphan})
        rows.Add(*row);
    EXPECT_EQ(creator->CreateObjects(rows, 0), VESKNGERR_ATY_NOTFOUND);
    // 1 from Build, 2 during the failing call, 1 again after it gives back its own use. The
    // cluster that was new had just the use of this call and leaves the store, hence -1 below.
    EXPECT_EQ(Uses(kTypeStore, ktyKeyObj(kTools)), 1);
    EXPECT_EQ(Uses(kClusterStore, cltKeyObj(kNorth)), 1);
    EXPECT_EQ(Uses(kClusterStore, cltKeyObj(14300029)), -1);
    const CatalogType *tools = Held<CatalogType>(kTypeStore, ktyKeyObj(kTools));
    ASSERT_NE(tools, nullptr);
    // Giving back uses does not undo attachments: the definition stays with the type, which is
    // still held by the first build.
    const FieldDef *late = tools->FindOtherField(W("xyzab9c"));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(S(late->GetData().fdfbezc), "Late note");

    // A type built for the first time leaves its stores as they were.
    EXPECT_EQ(creator->CreateObjects(RowsOf(kToys), 0), 0);
    ZTObjArr failing = RowsOf(kBare);
    failing.Add(orphan);
    // Counted after Toys was built, since Toys adds a cluster of its own that would upset the
    // comparison.
    const int32_t clusters = Count(kClusterStore);
    EXPECT_EQ(creator->CreateObjects(failing, 0), VESKNGERR_ATY_NOTFOUND);
    EXPECT_EQ(Uses(kTypeStore, ktyKeyObj(kBare)), -1);
    EXPECT_EQ(Count(kClusterStore), clusters);
}

TEST_F(CatalogTypeGraphTest, RowsWithoutAPlaceAreLeftOutAndEditingTreesGoToTheEditingStores) {
    ASSERT_EQ(Build(kTools), 0) << log.All();
    const int32_t trees = Count(kTreeStore), assignments = Count(kAssignmentStore);
    hirData other, editing;
    other.hirkeyi = 14300085;
    other.hirmaskeyi = kTools;
    other.hirmtys = 3;
    // Detail type 9 is neither 7, which goes to the ordinary tree store, nor 8, which goes to the
    // editing one, so the node is filed in neither.
    other.hirdtys = 9;
    editing.hirkeyi = kToolDrafts;
    editing.hirmaskeyi = kTools;
    editing.hirmtys = 3;
    editing.hirdtys = 8;
    ohzData draft, homeless;
    draft.ohzhirkeyi = kToolDrafts;
    draft.ohzvarkeyi = 777; // type 8: the node is looked up without its variant
    draft.ohzobjkeyi = kBrand;
    draft.ohztyps = 8;
    homeless.ohzhirkeyi = 14300086;
    homeless.ohzobjkeyi = kBrand;
    homeless.ohztyps = 7;
    fdfData ownerless, strangeKind;
    // Kind 2 looks for an element type, and none with this key is held. Unlike the attribute
    // assignment without an article type in the test before, this is passed over and does not fail
    // the build.
    ownerless.fdfobjkeyi = 14300997;
    ownerless.fdfmtys = 2;
    ownerless.fdffldc = W("provf2c");
    strangeKind.fdfobjkeyi = kTools;
    // The owner is held this time, but 3 is none of the owner kinds 0, 1, 2 and 4, so the row
    // finds no place.
    strangeKind.fdfmtys = 3;
    strangeKind.fdffldc = W("katpf2c");
    ZTObjArr rows;
    for (const ZTObject *row :
         std::initializer_list<const ZTObject *>{&other, &editing, &draft, &homeless, &ownerless, &strangeKind})
        rows.Add(*row);
    // The editing node goes in before its draft assignment, which needs it; the result is 0
    // although four of the six rows are left out.
    ASSERT_EQ(creator->CreateObjects(rows, 0), 0);
    EXPECT_EQ(Count(kTreeStore), trees);
    EXPECT_EQ(Count(kAssignmentStore), assignments);
    EXPECT_EQ(Uses(kTreeStore, hirKeyObj(14300085, 0)), -1);
    EXPECT_EQ(Uses(kEditingTreeStore, hirKeyObj(14300085, 0)), -1);
    auto *drafts = Held<HierarchyTree>(kEditingTreeStore, hirKeyObj(kToolDrafts, 0));
    ASSERT_NE(drafts, nullptr);
    EXPECT_EQ(drafts->GetEditingFlag(), 1);
    // The assignment keeps variant 777 in its own key, although its node is filed with 0.
    EXPECT_EQ(Uses(kEditingAssignmentStore, ohzKeyObj(kToolDrafts, 777, kBrand, 8)), 1);
    EXPECT_EQ(Count(kEditingAssignmentStore), 1);
}

} // namespace catalog_type_graph_test
