// The raster manager's lookups and lists on the demo page grids: names sorted without regard to
// case whatever the caches' order, deleted objects left out, the component and field orders, and
// the edit flag choosing the store.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/rkrData.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/RasterElement.h"
#include "tests/managers/domain/RasterSession.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace raster_lists_test {

using namespace rastersession;
using Names = std::vector<std::pair<std::string, int32_t>>;

// Each text is paired with the key at the same index and the list's order is kept, so one
// comparison against Names fails on a wrong order, a wrong key, a missing entry or an extra one.
Names NamesOf(const LBArray2 &names) {
    Names out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.emplace_back(demosession::S(*names.GetTextAt(i)), names.GetKeyAt(i));
    return out;
}

class RasterListsTest : public RasterSession {};

// State 4 marks an object deleted while it stays in its store, which is why the lists have to
// filter it out themselves.
TEST_F(RasterListsTest, NameListsAreSortedWithoutRegardToCaseAndLeaveDeletedOut) {
    LBArray2 names;
    ASSERT_EQ(raster->FillRasterCategoryList(ktyKeyObj(kCatalogType), 0, names), 0);
    // SetUp adds the categories by descending key, so Logo (14700015) goes in first and beta
    // (14700011) last. A comparison by character code would put Logo before beta, because capitals
    // come before small letters. kOtherTypeCategory belongs to neither list.
    EXPECT_EQ(NamesOf(names), (Names{{"Alpha", kAlpha}, {"beta", kBeta}, {"gamma", kGamma}, {"Logo", kLogoCategory}}));
    // With 1 as the second argument gamma and Logo drop out. The list object is reused without
    // being cleared, so the call must replace the old entries and not append to them.
    ASSERT_EQ(raster->FillRasterCategoryList(ktyKeyObj(kCatalogType), 1, names), 0);
    EXPECT_EQ(NamesOf(names), (Names{{"Alpha", kAlpha}, {"beta", kBeta}}));

    ASSERT_EQ(raster->FillRasterElementList(vgbKeyObj(kTemplate), names, 1), 0);
    EXPECT_EQ(NamesOf(names), (Names{{"Apple", kApple}, {"mango", kMango}, {"zebra", kZebra}}));
    // A deleted layout of the editing set is gone from that list only.
    ASSERT_EQ(raster->DeleteRasterElement(rafKeyObj(kApple)), 0);
    ASSERT_EQ(raster->FillRasterElementList(vgbKeyObj(kTemplate), names, 1), 0);
    EXPECT_EQ(NamesOf(names), (Names{{"mango", kMango}, {"zebra", kZebra}}));
    ASSERT_EQ(raster->FillRasterElementList(vgbKeyObj(kTemplate), names, 0), 0);
    EXPECT_EQ(names.GetCount(), 3);
    // The single lookup follows the same rule as the list: with edit flag 1 the deleted layout
    // reads as null, with 0 it is still found.
    EXPECT_EQ(raster->GetRasterElement(rafKeyObj(kApple), 1), nullptr);
    EXPECT_NE(raster->GetRasterElement(rafKeyObj(kApple), 0), nullptr);

    ASSERT_EQ(raster->DeleteRasterPage(rasKeyObj(kLeftPage)), 0);
    // The demo's page layouts of the other page types.
    const Names others{{"Any page", 14700612}, {"Both sides", 14700613}, {"Double page", 14700611}};
    ASSERT_EQ(raster->FillRasterPageList(vgbKeyObj(kTemplate), names, 1, 0), 0);
    Names expected = others;
    expected.push_back({"Right page", kRightPage});
    EXPECT_EQ(NamesOf(names), expected);
    // A last argument of 1 keeps deleted pages in the list, whereas 0 in the call before left the
    // deleted left page out.
    ASSERT_EQ(raster->FillRasterPageList(vgbKeyObj(kTemplate), names, 1, 1), 0);
    // Inserting before the last entry puts "left page" between "Double page" and "Right page", its
    // place only when case is ignored.
    expected.insert(expected.end() - 1, {"left page", kLeftPage});
    EXPECT_EQ(NamesOf(names), expected);
}

TEST_F(RasterListsTest, ComponentsComeInNumberOrderThenKeyOrder) {
    ZTObjArr keys;
    ASSERT_EQ(raster->SelectComponentsOfElement(rafKeyObj(kZebra), keys, 0), 0);
    // The two first components tie on their number, so the lower key 14700302 comes before
    // 14700303; 14700301 has the lowest key but the higher number and comes last.
    EXPECT_EQ(FirstKeys(keys), (std::vector<int32_t>{kFirstOfZebra, kAlsoFirstOfZebra, kSecondOfZebra}));
    // Renumbered in the editing set: the listed order wins there, the read-only set keeps its own.
    ZTObjArr order;
    for (int32_t key : {kAlsoFirstOfZebra, kSecondOfZebra, kFirstOfZebra})
        ASSERT_EQ(order.Add(rkpKeyObj(key)), 0);
    ASSERT_EQ(raster->SetRasterComponentOrder(rafKeyObj(kZebra), order), 0);
    ASSERT_EQ(raster->SelectComponentsOfElement(rafKeyObj(kZebra), keys, 1), 0);
    // The new order puts 14700303 first, 14700301 second and 14700302 third. Only 14700302 thereby
    // gets another number, which the states checked further down confirm.
    EXPECT_EQ(FirstKeys(keys), (std::vector<int32_t>{kAlsoFirstOfZebra, kSecondOfZebra, kFirstOfZebra}));
    ASSERT_EQ(raster->SelectComponentsOfElement(rafKeyObj(kZebra), keys, 0), 0);
    EXPECT_EQ(FirstKeys(keys), (std::vector<int32_t>{kFirstOfZebra, kAlsoFirstOfZebra, kSecondOfZebra}));
    // Only the component whose number changed is modified.
    EXPECT_EQ(StateOf<RasterComponent>(4665, rkpKeyObj(kAlsoFirstOfZebra)), 1);
    EXPECT_EQ(StateOf<RasterComponent>(4665, rkpKeyObj(kSecondOfZebra)), 1);
    EXPECT_EQ(StateOf<RasterComponent>(4665, rkpKeyObj(kFirstOfZebra)), 2);
}

TEST_F(RasterListsTest, FieldsComeByPositionOrByNumber) {
    ZTObjArr keys;
    // The last argument picks the order: 0 sorts by position on the page, 1 by field number. The
    // one before it is the edit flag.
    ASSERT_EQ(raster->SelectFieldsOfPage(rasKeyObj(kRightPage), keys, 0, 0), 0);
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        numbers.push_back(static_cast<const rfpKeyObj *>(keys.GetAt(i))->rfprfns);
    // Top row first (field 3 left of field 2), then field 1 below.
    EXPECT_EQ(numbers, (std::vector<int32_t>{3, 2, 1}));
    ASSERT_EQ(raster->SelectFieldsOfPage(rasKeyObj(kRightPage), keys, 0, 1), 0);
    // The loop appends, so the numbers of the first order must go before the second is collected.
    numbers.clear();
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        numbers.push_back(static_cast<const rfpKeyObj *>(keys.GetAt(i))->rfprfns);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_NE(raster->GetRasterPageField(rfpKeyObj(kRightPage, 2), 1), nullptr);
    EXPECT_EQ(raster->GetRasterPageField(rfpKeyObj(kRightPage, 9), 1), nullptr);
}

TEST_F(RasterListsTest, EditFlagPicksTheStoreOfEachKind) {
    // The editing relation differs from the read-only one: each set answers with its own.
    auto *editing = raster->GetRasterComponentRelation(rkrKeyObj(kSecondOfZebra, 1), 1);
    ASSERT_NE(editing, nullptr);
    // The lookup hands out the held object itself, so this change is seen by the next lookup with
    // edit flag 1 and moves the state to 2, modified. The read-only set holds a separate object
    // that keeps 5.
    editing->SetReference(99);
    EXPECT_EQ(raster->GetRasterComponentRelation(rkrKeyObj(kSecondOfZebra, 1), 1)->GetRow().rkrrefi, 99);
    EXPECT_EQ(raster->GetRasterComponentRelation(rkrKeyObj(kSecondOfZebra, 1), 0)->GetRow().rkrrefi, 5);
    EXPECT_EQ(editing->GetState(), 2);

    EXPECT_EQ(raster->HasComponentRelations(rafKeyObj(kZebra), 1), 1);
    EXPECT_EQ(raster->HasComponentRelations(rafKeyObj(kApple), 1), 0);
    ZTObjArr none;
    // An empty list drops every relation of one component. HasComponentRelations asks for the
    // whole element, so both components of kZebra are emptied before it answers 0.
    ASSERT_EQ(raster->SetComponentRelations(rkpKeyObj(kSecondOfZebra), none), 0);
    ASSERT_EQ(raster->SetComponentRelations(rkpKeyObj(kFirstOfZebra), none), 0);
    EXPECT_EQ(raster->HasComponentRelations(rafKeyObj(kZebra), 1), 0);
    EXPECT_EQ(raster->HasComponentRelations(rafKeyObj(kZebra), 0), 1);

    // This lookup takes no edit flag and does not filter by catalogue type: a category that the
    // name list leaves out is still found by its key.
    EXPECT_NE(raster->GetRasterCategory(rakKeyObj(kOtherTypeCategory)), nullptr);
    EXPECT_EQ(raster->GetRasterCategory(rakKeyObj(kZebra)), nullptr);
}

} // namespace raster_lists_test
