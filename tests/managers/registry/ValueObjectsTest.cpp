// Value objects (key, row, content flag, change state) and the selectors that pick them from
// the object stores of a logged-in object model.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/atyData.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/ftyData.h"
#include "datamodel/grdData.h"
#include "datamodel/hirData.h"
#include "datamodel/jseData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "datamodel/rszData.h"
#include "datamodel/spzData.h"
#include "datamodel/srfData.h"
#include "datamodel/thrData.h"
#include "datamodel/tvdData.h"
#include "datamodel/wobData.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/registry/ObjectModelFactory.h"
#include "managers/values/ArticleTypeSelector.h"
#include "managers/values/AttributeTypeSelector.h"
#include "managers/values/AutomatJobSettingSelector.h"
#include "managers/values/CatalogSelector.h"
#include "managers/values/CatalogTypeSelector.h"
#include "managers/values/CatalogVariantScopeSelector.h"
#include "managers/values/CatalogVariantSelector.h"
#include "managers/values/CatalogVariantTypeSelector.h"
#include "managers/values/ClusterSelector.h"
#include "managers/values/ComponentAreaSelector.h"
#include "managers/values/ComponentAreaShareSelector.h"
#include "managers/values/DocTemplateDefSelector.h"
#include "managers/values/ElementTypeSelector.h"
#include "managers/values/GridSelector.h"
#include "managers/values/RasterSizeSelector.h"
#include "managers/values/ThreadingTreeSelector.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"
#include "managers/values/ValueSelectors.h"
#include "managers/values/WorkflowObjectSelector.h"
#include "tests/managers/support/ObjectStoreFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace value_objects_test {

// Value classes as the domain managers make them; the class ids are those of the real classes
// where a selector checks them.
class Area : public ValueObjectOf<Area, 4567, srfKeyObj, srfData> {
public:
    using ValueObjectOf::ValueObjectOf;
};

// The component is not a column of the row, so this class takes it as a separate argument. It
// declares a constructor from a row and none from a key; a test that needs a share made from a key
// uses Plain with the same class id, 4568.
class Share : public ValueObjectOf<Share, 4568, spzKeyObj, spzData> {
public:
    Share(ZTUnknown *context, const spzData &row, int32_t component)
        : ValueObjectOf(context, row), m_component(component) {}
    // Selection of shares by component rests on this value, since the rows the share test builds
    // hold an element, a variant and an area but no component.
    int32_t SelectedLinkKey() const override { return m_component; }

private:
    int32_t m_component;
};

// Class id 4504 matters here: CatalogVariantScopeSelector passes over an object with the same row
// type but id 4505, while CatalogVariantSelector accepts it.
class Variant : public ValueObjectOf<Variant, 4504, kavKeyObj, kavData> {
public:
    using ValueObjectOf::ValueObjectOf;
};

// Besides being selected themselves, catalogs in store 4634 supply the group and cluster for the
// variant scope test, because the variant rows there hold nothing but the catalog's key.
class Catalog : public ValueObjectOf<Catalog, 4503, katKeyObj, katData> {
public:
    using ValueObjectOf::ValueObjectOf;
};

// ThreadingTreeSelector accepts this class id, 4591, and passes over the same row under id 4590.
class Node : public ValueObjectOf<Node, 4591, thrKeyObj, thrData> {
public:
    using ValueObjectOf::ValueObjectOf;
};

// Same row as Node, another class.
class OtherNode : public ValueObjectOf<OtherNode, 4590, thrKeyObj, thrData> {
public:
    using ValueObjectOf::ValueObjectOf;
};

class Cluster : public ValueObjectOf<Cluster, 4516, cltKeyObj, cltData> {
public:
    using ValueObjectOf::ValueObjectOf;
};

class Workflow : public ValueObjectOf<Workflow, 4518, wobKeyObj, wobData> {
public:
    using ValueObjectOf::ValueObjectOf;
};

// The arguments run row, key, id, whereas ValueObjectOf takes the class, then id, key and row.
// Keep that order in the aliases below.
template <class Row, class Key, int32_t Id> using Plain = mgrtest::PlainValueObject<Row, Key, Id>;

using AttrType = Plain<ftyData, ftyKeyObj, 4530>;
using ArtType = Plain<atyData, atyKeyObj, 4523>;
using EleType = Plain<etyData, etyKeyObj, 4510>;
using VarType = Plain<kvtData, kvtKeyObj, 4502>;
using GridObj = Plain<grdData, grdKeyObj, 4556>;
using SizeObj = Plain<rszData, rszKeyObj, 4557>;
using TemplateDef = Plain<tvdData, tvdKeyObj, 4552>;
using JobSetting = Plain<jseData, jseKeyObj, 4511>;

// A logged-in object model whose stores hold the objects of a test.
class SelectorTest : public mgrtest::ObjectModelTest {
protected:
    // The store takes the object under its key.
    template <class T> void Put(int32_t storeId, T *object) {
        // A fatal assertion leaves this helper alone, not the calling test, so a failed Add is
        // reported and the test then runs on with one object fewer in the store.
        ASSERT_EQ(Store(storeId)->Add(object->GetKey(), object), 0);
    }

    // The hash values (key values) of the selected keys, in the order Select gives them.
    std::vector<int32_t> Selected(int32_t storeId, const ZTSelector2 &selector, int32_t sort = 1) {
        ZTObjArr keys;
        // EXPECT is required here: ASSERT returns without a value, which does not compile in a
        // function that returns a vector.
        EXPECT_EQ(Store(storeId)->Select(selector, keys, sort), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i)->HashValue());
        // For a key of several columns the hash need not tell two objects apart. The share test
        // therefore reads the key columns itself, and the template definition test compares
        // counts.
        return out;
    }
};

// The arguments are the area's key, its catalog variant, its component, and its first and last
// page. All are plain integers, so a swapped pair compiles without complaint.
srfData AreaRow(int32_t key, int32_t variant, int32_t component, int32_t first, int32_t last) {
    srfData row;
    row.srfkeyi = key;
    row.srfkavkeyi = variant;
    row.srfkomkeyi = component;
    row.srfsnei = first;
    row.srfsnli = last;
    return row;
}

// Each key column gets its own number, so that a column copied into the wrong place shows up as a
// mismatch.
TEST(ValueObjectTest, BuiltFromARowOrAKey) {
    spzData row;
    row.spzprokeyi = 11;
    row.spzkavkeyi = 22;
    row.spzsrfkeyi = 33;
    row.spzwgtf = 0.5;
    const Share fromRow(nullptr, row, 7);
    EXPECT_EQ(fromRow.GetKey().spzprokeyi, 11);
    EXPECT_EQ(fromRow.GetKey().spzkavkeyi, 22);
    EXPECT_EQ(fromRow.GetKey().spzsrfkeyi, 33);
    EXPECT_EQ(fromRow.HasContent(), 1);
    // An object built from a row starts with content and in state 1; one built from a key, further
    // down, starts without content and in state 0.
    EXPECT_EQ(fromRow.GetState().GetState(), 1);
    EXPECT_EQ(fromRow.HashValue(), fromRow.GetKey().HashValue());

    spzKeyObj key;
    key.spzprokeyi = 4;
    key.spzkavkeyi = 5;
    key.spzsrfkeyi = 6;
    // The key's three columns are carried over into the row, while the weight keeps its default of
    // 0.0. That is why HasContent stays 0 although the row is partly filled.
    const Plain<spzData, spzKeyObj, 4568> fromKey(nullptr, key);
    EXPECT_EQ(fromKey.GetRow().spzprokeyi, 4);
    EXPECT_EQ(fromKey.GetRow().spzkavkeyi, 5);
    EXPECT_EQ(fromKey.GetRow().spzsrfkeyi, 6);
    EXPECT_EQ(fromKey.GetRow().spzwgtf, 0.0);
    EXPECT_EQ(fromKey.HasContent(), 0);
    EXPECT_EQ(fromKey.GetState().GetState(), 0);
}

TEST(ValueObjectTest, ClonesAreEqualOnlyToThemselvesAndStartUncounted) {
    Area area(nullptr, AreaRow(5, 1, 2, 3, 4));
    // Two references bring the count to 2, so a clone that copied the count would fail the check
    // for 0 below.
    area.AddRef();
    area.AddRef();
    // State 4 is the one the selectors with an includeDeleted switch treat as deleted. It differs
    // from the starting state 1, which proves that a clone takes over the state of its source.
    area.GetState().Change(4);
    ZTObject *first = area.Clone();
    ZTObject *second = area.Clone();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto *a = static_cast<Area *>(first);
    EXPECT_EQ(a->GetClassId(), 4567);
    EXPECT_EQ(a->GetCount(), 0);
    EXPECT_EQ(a->GetState().GetState(), 4);
    EXPECT_EQ(a->HasContent(), 1);
    EXPECT_EQ(a->GetRow().srfsnli, 4);
    EXPECT_EQ(a->HashValue(), 5);
    // Equality is identity here: both clones hold the same row and key, yet neither equals the
    // other or the source.
    EXPECT_FALSE(first->IsEqual(*second));
    EXPECT_FALSE(first->IsEqual(area));
    EXPECT_TRUE(first->IsEqual(*first));
    // The clones are deleted directly, because Release does not delete a value object even at
    // count 0.
    delete first;
    delete second;
}

TEST(ValueObjectTest, ReferenceCountNeverDeletesAndLookupsGoToTheContext) {
    DataModelFactory factory;
    ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
    ZTUnknown *model = factory.GetManager(ObjectModelFactory::kInterfaceId);
    ASSERT_NE(model, nullptr);
    // The cluster lives on the stack, which works only because its reference count does not
    // control its lifetime.
    Cluster cluster(model, cltData());
    EXPECT_EQ(cluster.Release(), 1); // at 0: stays alive, stays 0
    EXPECT_EQ(cluster.GetCount(), 0);
    // Asking for the object's own class id returns the object itself and adds a reference, hence
    // the count of 1 on the next line.
    EXPECT_EQ(cluster.QueryInterface(4516), &cluster);
    EXPECT_EQ(cluster.GetCount(), 1);
    // 4710 is the id of the store that holds clusters, not the cluster's class id 4516. The object
    // does not answer to it, so the request goes on to the model given as context.
    ZTUnknown *store = cluster.QueryInterface(4710);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetClassId(), 4710);
    store->Release();
    EXPECT_EQ(cluster.QueryInterface(1), nullptr);
    model->Release();
    // With no context there is nowhere to pass the request on to, and the answer is null.
    Cluster detached(nullptr, cltData());
    EXPECT_EQ(detached.QueryInterface(4710), nullptr);
}

// An object read from a row goes from state 1 to 2 when its row changes. One made from a key alone
// has no content and stays in state 0.
TEST(ValueObjectTest, RowChangesMarkOnlyObjectsWithContent) {
    Area read(nullptr, AreaRow(1, 1, 1, 1, 1));
    read.RowChanged();
    EXPECT_EQ(read.GetState().GetState(), 2);
    Area fresh(nullptr, srfKeyObj(2));
    fresh.RowChanged();
    EXPECT_EQ(fresh.GetState().GetState(), 0);
}

TEST(ValueObjectTest, DifferencesNeverTurnOver) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t a, b, expected;
    };
    // For example, kMax - (-16) would be 2147483663, beyond 32 bits, and is held at kMax; -16 -
    // kMax would be -2147483663 and is held at kMin. The sign stays right, which is what a sort
    // comparison needs.
    const Case cases[] = {{7, 3, 4}, {3, 7, -4}, {5, 5, 0}, {kMax, -16, kMax}, {-16, kMax, kMin}, {kMin, 1, kMin}};
    for (const Case &c : cases)
        EXPECT_EQ(ClampedDifference(c.a, c.b), c.expected) << c.a << " - " << c.b;
}

TEST_F(SelectorTest, ComponentAreasMeetThePageRange) {
    // Pages 3 to 5 meet 1-3, 4-4 and 5-9, not 1-2 or 6-9; other variants and components never.
    Put(4643, new Area(model, AreaRow(10, 1, 2, 1, 3)));
    Put(4643, new Area(model, AreaRow(11, 1, 2, 4, 4)));
    Put(4643, new Area(model, AreaRow(12, 1, 2, 5, 9)));
    Put(4643, new Area(model, AreaRow(13, 1, 2, 1, 2)));
    Put(4643, new Area(model, AreaRow(14, 1, 2, 6, 9)));
    Put(4643, new Area(model, AreaRow(15, 9, 2, 4, 4)));
    Put(4643, new Area(model, AreaRow(16, 1, 9, 4, 4)));
    // An area is taken when its first page is at most 5 and its last page at least 3. Both ends
    // count: 1-3 meets the range at page 3 and 5-9 at page 5, while 1-2 ends too early and 6-9
    // starts too late.
    EXPECT_EQ(Selected(4643, ComponentAreaSelector(1, 2, 3, 5)), (std::vector<int32_t>{10, 11, 12}));
    // Two zero pages lift the page condition, while variant 1 and component 2 still keep areas 15
    // and 16 out.
    EXPECT_EQ(Selected(4643, ComponentAreaSelector(1, 2, 0, 0)), (std::vector<int32_t>{10, 11, 12, 13, 14}));
    // Zero for variant and component accepts any. Of all the areas, 5-9 and 6-9 are the two that
    // contain page 7.
    EXPECT_EQ(Selected(4643, ComponentAreaSelector(0, 0, 7, 0)), (std::vector<int32_t>{12, 14}));
}

// kHigh is 2147483632, so kHigh - (-16) is 2147483648, one more than a 32-bit integer holds.
// Wrapped, it would turn negative and put the highest key before -16.
TEST_F(SelectorTest, OrderByKeyHoldsAcrossTheWholeKeyRange) {
    // A 32-bit difference of these keys turns over; the order must not.
    constexpr int32_t kHigh = std::numeric_limits<int32_t>::max() - 15;
    // The highest key goes in first, so the expected result cannot come from the order of
    // insertion.
    Put(4643, new Area(model, AreaRow(kHigh, 1, 1, 1, 1)));
    Put(4643, new Area(model, AreaRow(-16, 1, 1, 1, 1)));
    Put(4643, new Area(model, AreaRow(3, 1, 1, 1, 1)));
    EXPECT_EQ(Selected(4643, ComponentAreaSelector(0, 0, 0, 0)), (std::vector<int32_t>{-16, 3, kHigh}));
    // The row is built by a lambda called on the spot. It needs no capture for kHigh, which is a
    // compile-time constant.
    Put(4710, new Cluster(model, [] {
            cltData r;
            r.cltkeyi = kHigh;
            return r;
        }()));
    Put(4710, new Cluster(model, [] {
            cltData r;
            r.cltkeyi = -16;
            return r;
        }()));
    EXPECT_EQ(Selected(4710, ClusterSelector(0)), (std::vector<int32_t>{-16, kHigh}));
}

TEST_F(SelectorTest, ComponentAreaSharesUseTheComponentKeptBesideTheRow) {
    // The lambda captures this to reach the fixture's model, which each share receives as its
    // context.
    auto share = [this](int32_t element, int32_t area, int32_t component) {
        spzData row;
        row.spzprokeyi = element;
        row.spzkavkeyi = 1;
        row.spzsrfkeyi = area;
        return new Share(model, row, component);
    };
    Put(4644, share(100, 20, 5));
    Put(4644, share(101, 20, 6));
    Put(4644, share(102, 10, 6));
    Put(4644, share(103, 10, 5));
    ZTObjArr keys;
    // The arguments are area, variant, component and element, with 0 accepting any. Component 6
    // leaves elements 101 and 102, and area 10 sorts before area 20, so 102 comes first.
    ASSERT_EQ(Store(4644)->Select(ComponentAreaShareSelector(0, 1, 6, 0), keys, 1), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    // By area, then component, then element.
    EXPECT_EQ(static_cast<const spzKeyObj *>(keys.GetAt(0))->spzprokeyi, 102);
    EXPECT_EQ(static_cast<const spzKeyObj *>(keys.GetAt(1))->spzprokeyi, 101);
    // The array still holds the two keys of the previous call. Four elements are expected, not
    // six, so Select has to replace the contents instead of appending to them.
    ASSERT_EQ(Store(4644)->Select(ComponentAreaShareSelector(0, 1, 0, 0), keys, 1), 0);
    std::vector<int32_t> elements;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        elements.push_back(static_cast<const spzKeyObj *>(keys.GetAt(i))->spzprokeyi);
    // Area 10 comes first with 103 (component 5) and 102 (component 6), then area 20 with 100
    // (component 5) and 101 (component 6).
    EXPECT_EQ(elements, (std::vector<int32_t>{103, 102, 100, 101}));
    // AnyMatches answers whether at least one object fits: no share has variant 2, while the next
    // line names the area, component and element of share 103.
    EXPECT_FALSE(Store(4644)->AnyMatches(ComponentAreaShareSelector(0, 2, 0, 0)));
    EXPECT_TRUE(Store(4644)->AnyMatches(ComponentAreaShareSelector(10, 0, 5, 103)));
}

TEST_F(SelectorTest, ThreadingTreeLevels) {
    auto node = [this](int32_t key, int32_t parent, int32_t hierarchy) {
        thrData row;
        row.thrkeyi = key;
        row.thrthrkeyi = parent;
        row.thrhirkeyi = hierarchy;
        return new Node(model, row);
    };
    // Nodes 1 and 2 are the roots of hierarchy 7, 3 hangs under 1 and 4 under 3; node 5 is the
    // root of hierarchy 8. A parent of 0 marks a root.
    Put(4658, node(1, 0, 7));
    Put(4658, node(2, 0, 7));
    Put(4658, node(3, 1, 7));
    Put(4658, node(4, 3, 7));
    Put(4658, node(5, 0, 8));
    thrData otherRow;
    otherRow.thrkeyi = 6;
    otherRow.thrhirkeyi = 7;
    // By its row, object 6 would be another root of hierarchy 7. Its absence from the results
    // below shows that the selector checks the class and not just the columns.
    Put(4658, new OtherNode(model, otherRow));
    // With a hierarchy key, 0 as second argument gives the roots and 1 gives the nodes of every
    // level.
    EXPECT_EQ(Selected(4658, ThreadingTreeSelector(hirKeyObj(7, 0), 0)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Selected(4658, ThreadingTreeSelector(hirKeyObj(7, 0), 1)), (std::vector<int32_t>{1, 2, 3, 4}));
    // With a node's key, the selector gives the direct children: 4 is the one node whose parent is
    // 3.
    EXPECT_EQ(Selected(4658, ThreadingTreeSelector(thrKeyObj(3), 0)), (std::vector<int32_t>{4}));
    // Hierarchy 0 accepts any hierarchy, so the root of hierarchy 8 joins in, while 3 and 4 stay
    // out as non-roots.
    EXPECT_EQ(Selected(4658, ThreadingTreeSelector(hirKeyObj(0, 0), 0)), (std::vector<int32_t>{1, 2, 5}));
}

TEST_F(SelectorTest, CatalogTypeKeyZeroSelectsEveryObjectButTheDeleted) {
    // In each of the five stores, object k has both key k and catalog type k, so a single expected
    // list serves several selectors.
    for (int32_t k = 1; k <= 3; ++k) {
        katData kat;
        kat.katkeyi = k;
        kat.katktykeyi = k;
        Put(4634, new Catalog(model, kat));
        cltData clt;
        clt.cltkeyi = k;
        clt.cltktykeyi = k;
        Put(4710, new Cluster(model, clt));
        etyData ety;
        ety.etykeyi = k;
        ety.etyktykeyi = k;
        Put(4631, new EleType(model, ety));
        grdData grd;
        grd.grdkeyi = k;
        grd.grdktykeyi = k;
        auto *grid = new GridObj(model, grd);
        rszData rsz;
        rsz.rszkeyi = k;
        rsz.rszktykeyi = k;
        auto *size = new SizeObj(model, rsz);
        // Only the grid and the raster size of type 2 are put into the deleted state. The other
        // three kinds keep all their objects live, hence the separate lists "all" and "live".
        if (k == 2) {
            grid->GetState().Change(4);
            size->GetState().Change(4);
        }
        Put(4682, grid);
        Put(4661, size);
    }
    const std::vector<int32_t> all{1, 2, 3}, live{1, 3}, second{2};
    EXPECT_EQ(Selected(4634, CatalogSelector(0)), all);
    EXPECT_EQ(Selected(4710, ClusterSelector(0)), all);
    EXPECT_EQ(Selected(4631, ElementTypeSelector(0)), all);
    EXPECT_EQ(Selected(4682, GridSelector(0)), live);
    EXPECT_EQ(Selected(4661, RasterSizeSelector(0)), live);
    GridSelector grids(2);
    // Naming the catalog type of a deleted grid is not enough to select it; includeDeleted has to
    // be set as well.
    EXPECT_EQ(Selected(4682, grids), std::vector<int32_t>{});
    grids.includeDeleted = 1;
    EXPECT_EQ(Selected(4682, grids), second);
    EXPECT_EQ(Selected(4634, CatalogSelector(2)), second);
    EXPECT_EQ(Selected(4710, ClusterSelector(2)), second);
    EXPECT_EQ(Selected(4631, ElementTypeSelector(2)), second);
    EXPECT_EQ(Selected(4634, CatalogTypeSelector()), all);
    // A selector made for other rows accepts nothing.
    EXPECT_FALSE(Store(4634)->AnyMatches(ClusterSelector(0)));
}

// Two definitions of one template share the hash of their first key column: the store keeps
// both, as keys, not hashes, are unique.
TEST_F(SelectorTest, DeletedTemplateDefinitionsOnlyOnRequest) {
    for (int32_t k = 1; k <= 2; ++k) {
        tvdData row;
        row.tvdvgbkeyi = 5;
        row.tvdkvtkeyi = k;
        auto *def = new TemplateDef(model, row);
        if (k == 2)
            def->GetState().Change(4);
        Put(4679, def);
    }
    DocTemplateDefSelector selector(5, 0);
    // Both keys hash to 5, so a list of hashes could not tell which definition was selected; the
    // count has to do.
    EXPECT_EQ(Selected(4679, selector).size(), 1u);
    selector.includeDeleted = 1;
    EXPECT_EQ(Selected(4679, selector).size(), 2u);
    // Definition 2 exists but is deleted, and this new selector has includeDeleted unset, so
    // nothing is found.
    EXPECT_EQ(Selected(4679, DocTemplateDefSelector(5, 2)).size(), 0u);
    EXPECT_EQ(Selected(4679, DocTemplateDefSelector(6, 0)).size(), 0u);
}

TEST_F(SelectorTest, ArticleTypesOfEveryLevelOrUnderOneParent) {
    // The columns are the article type's key, its catalog type and its parent article type, where
    // 0 means top level.
    const int32_t rows[][3] = {{1, 9, 0}, {2, 9, 1}, {3, 9, 2}, {4, 9, 0}, {5, 8, 0}};
    for (const auto &r : rows) {
        atyData row;
        row.atykeyi = r[0];
        row.atyktykeyi = r[1];
        row.atyatykeyi = r[2];
        Put(4632, new ArtType(model, row));
    }
    EXPECT_EQ(Selected(4632, ArticleTypeSelector(9)), (std::vector<int32_t>{1, 2, 3, 4}));
    // Here a parent of 0 is a real condition, top level only, and not a wildcard. To get every
    // level, leave the argument out as on the line above.
    EXPECT_EQ(Selected(4632, ArticleTypeSelector(9, 0)), (std::vector<int32_t>{1, 4}));
    // Only direct children count: type 3 lies under 2, which itself lies under 1.
    EXPECT_EQ(Selected(4632, ArticleTypeSelector(9, 2)), (std::vector<int32_t>{3}));
    EXPECT_EQ(Selected(4632, ArticleTypeSelector(0, 0)), (std::vector<int32_t>{1, 4, 5}));
}

TEST_F(SelectorTest, AttributeTypesByExactNameAndInNameOrder) {
    const struct {
        int32_t key;
        const char16_t *name;
    } rows[] = {{1, u"Width"}, {2, u"width"}, {3, u"Colour"}, {4, u"Widths"}, {5, u"Area"}};
    for (const auto &r : rows) {
        ftyData row;
        row.ftykeyi = r.key;
        row.ftyktykeyi = 3;
        row.ftybezc = ZTWString(r.name);
        Put(4633, new AttrType(model, row));
    }
    AttributeTypeSelector byName(3);
    // The match is on the whole name and on case, so neither "width" nor "Widths" is taken.
    byName.name = ZTWString(u"Width");
    EXPECT_EQ(Selected(4633, byName), (std::vector<int32_t>{1}));
    AttributeTypeSelector ordered(3);
    EXPECT_EQ(Selected(4633, ordered), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    ordered.orderColumn = AttributeTypeSelector::kOrderByName;
    // The test leaves places 2 and 3 unchecked. They belong to "Width" and "width", whose order
    // relative to each other it does not fix.
    const std::vector<int32_t> byText = Selected(4633, ordered);
    ASSERT_EQ(byText.size(), 5u);
    EXPECT_EQ(byText[0], 5); // Area
    EXPECT_EQ(byText[1], 3); // Colour
    EXPECT_EQ(byText[4], 4); // Widths last
    EXPECT_EQ(Selected(4633, AttributeTypeSelector(4)), std::vector<int32_t>{});
}

TEST_F(SelectorTest, VariantTypesOfAClusterOrAClusterList) {
    const int32_t rows[][3] = {{1, 2, 10}, {2, 2, 11}, {3, 2, 12}, {4, 3, 10}};
    for (const auto &r : rows) {
        kvtData row;
        row.kvtkeyi = r[0];
        row.kvtktykeyi = r[1];
        row.kvtcltkeyi = r[2];
        Put(4629, new VarType(model, row));
    }
    EXPECT_EQ(Selected(4629, CatalogVariantTypeSelector(2)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Selected(4629, CatalogVariantTypeSelector(0, 10)), (std::vector<int32_t>{1, 4}));
    // The list narrows the catalog type and does not replace it: type 4 is in cluster 10 but
    // belongs to catalog type 3. The result follows the keys, not the list, in which 12 was added
    // before 10.
    CatalogVariantTypeSelector listed(2);
    listed.clusterKeys.Add(12);
    listed.clusterKeys.Add(10);
    EXPECT_EQ(Selected(4629, listed), (std::vector<int32_t>{1, 3}));
}

TEST_F(SelectorTest, CatalogVariantScopesAddUp) {
    // Catalogs 1 (group 50, cluster 60) and 2 (group 51); catalog 3 is not held.
    const int32_t catalogs[][3] = {{1, 50, 60}, {2, 51, 61}};
    for (const auto &c : catalogs) {
        katData row;
        row.katkeyi = c[0];
        row.katsaikeyi = c[1];
        row.katcltkeyi = c[2];
        Put(4634, new Catalog(model, row));
    }
    const int32_t variants[][3] = {{11, 1, 7}, {12, 1, 8}, {21, 2, 7}, {22, 2, 9}, {31, 3, 9}};
    for (const auto &v : variants) {
        kavData row;
        row.kavkeyi = v[0];
        row.kavkatkeyi = v[1];
        row.kavkvtkeyi = v[2];
        Put(4635, new Variant(model, row));
    }
    // A variant without a variant type falls only into the scopes of its catalog.
    kavData untyped;
    // The variant type stays 0. If a type argument of 0 were compared as a value, this variant
    // would turn up in the scopes below that pass 0 there, such as the one for variant 21.
    untyped.kavkeyi = 50;
    untyped.kavkatkeyi = 3;
    Put(4635, new Variant(model, untyped));
    kavData stray;
    stray.kavkeyi = 40;
    stray.kavkatkeyi = 1;
    // The row belongs to catalog 1, but the class id is 4505 instead of 4504, so the scope
    // selector leaves variant 40 out even when asked for everything.
    Put(4635, new Plain<kavData, kavKeyObj, 4505>(model, stray));

    using V = std::vector<int32_t>;
    // The arguments are variant, catalog, variant type, group, cluster and a switch for all.
    // Scopes are joined, not intersected: catalog 1 gives 11 and 12, and type 9 adds 22 and 31.
    EXPECT_EQ(Selected(4635, CatalogVariantScopeSelector(0, 1, 9, 0, 0, 0)), (V{11, 12, 22, 31}));
    EXPECT_EQ(Selected(4635, CatalogVariantScopeSelector(21, 0, 0, 0, 0, 0)), (V{21}));
    // The group is not in the variant's row. It is found through catalog 2, which has group 51 and
    // is held in store 4634.
    EXPECT_EQ(Selected(4635, CatalogVariantScopeSelector(0, 0, 0, 51, 0, 0)), (V{21, 22}));
    EXPECT_EQ(Selected(4635, CatalogVariantScopeSelector(0, 2, 0, 0, 0, 0)), (V{21, 22}));
    // Catalog 3 is not in the store, but the catalog scope needs just the key in the variant's own
    // row.
    EXPECT_EQ(Selected(4635, CatalogVariantScopeSelector(0, 3, 0, 0, 0, 0)), (V{31, 50}));
    EXPECT_EQ(Selected(4635, CatalogVariantScopeSelector(0, 0, 0, 0, 60, 0)), (V{11, 12}));
    // With no scope given nothing is selected, unlike the selectors where zeros accept everything;
    // the last argument has to ask for all.
    EXPECT_EQ(Selected(4635, CatalogVariantScopeSelector(0, 0, 0, 0, 0, 0)), V{});
    EXPECT_EQ(Selected(4635, CatalogVariantScopeSelector(0, 0, 0, 0, 0, 1)), (V{11, 12, 21, 22, 31, 50}));
    EXPECT_EQ(Selected(4635, CatalogVariantSelector(1, 0)), (V{11, 12, 40}));
    // Here both conditions must hold: variant 21 is in catalog 2 but has type 7, and 31 has type 9
    // but is in catalog 3.
    EXPECT_EQ(Selected(4635, CatalogVariantSelector(2, 9)), (V{22}));
}

TEST_F(SelectorTest, WorkflowRowsOfOneObjectInStatusOrder) {
    const int32_t rows[][5] = {
        // key, object, type, variant, status
        {1, 500, 150, 1, 30},
        {2, 500, 150, 1, 10},
        {3, 500, 150, 2, 20},
        {4, 500, 170, 1, 5}, // an element with the document's key number
    };
    for (const auto &r : rows) {
        wobData row;
        row.wobkeyi = r[0];
        row.wobobjkeyi = r[1];
        row.wobtyps = int16_t(r[2]);
        row.wobvarkeyi = r[3];
        row.wobstakeys = int16_t(r[4]);
        Put(4639, new Workflow(model, row));
    }
    using V = std::vector<int32_t>;
    // Status decides the order: row 2 has 10, row 3 has 20 and row 1 has 30. A variant of 0
    // accepts both variants.
    EXPECT_EQ(Selected(4639, WorkflowObjectSelector(500, 0, 150)), (V{2, 3, 1}));
    EXPECT_EQ(Selected(4639, WorkflowObjectSelector(500, 1, 150)), (V{2, 1}));
    EXPECT_EQ(Selected(4639, WorkflowObjectSelector(500, 1, 170)), (V{4}));
    // Type 0 accepts any object type, so row 4, which shares the key number 500, comes in first
    // with status 5.
    EXPECT_EQ(Selected(4639, WorkflowObjectSelector(500, 1, 0)), (V{4, 2, 1}));
    WorkflowObjectSelector one(500, 0, 150);
    one.status = 20;
    EXPECT_EQ(Selected(4639, one), (V{3}));
    // The status is reset before the row's own key is set, because row 1 has status 30 and would
    // not fit a selector still asking for 20.
    one.status = 0;
    one.ownKey = 1;
    EXPECT_EQ(Selected(4639, one), (V{1}));
}

TEST_F(SelectorTest, JobSettingsByTypeThenName) {
    const struct {
        int32_t key;
        int16_t type;
        const char16_t *name;
    } rows[] = {{1, 2, u"Print"}, {2, 1, u"Update"}, {3, 2, u"Archive"}, {4, 1, u"Check"}};
    for (const auto &r : rows) {
        jseData row;
        row.jsekeyi = r.key;
        row.jsetyps = r.type;
        row.jsebezc = ZTWString(r.name);
        Put(4708, new JobSetting(model, row));
    }
    // Type 1 comes first with Check (4) and Update (2), then type 2 with Archive (3) and Print
    // (1). Within each type the names run against the keys, so sorting by key would fail here.
    EXPECT_EQ(Selected(4708, AutomatJobSettingSelector(0)), (std::vector<int32_t>{4, 2, 3, 1}));
    EXPECT_EQ(Selected(4708, AutomatJobSettingSelector(2)), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(Selected(4708, AutomatJobSettingSelector(5)), std::vector<int32_t>{});
}

} // namespace value_objects_test
