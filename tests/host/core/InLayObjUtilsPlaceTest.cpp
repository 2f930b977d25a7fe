/*
 * Checks how InLayObjUtils places page items in a host document: which layer takes an item, where
 * it lands, how it stacks and what a failure leaves behind. The fixture builds two spreads and
 * three layers, the tests describe items as InPageItem values, and the placing calls turn those
 * into objects of the simulated host. Results are read back from the document through the returned
 * handle and the placedRef written into the value. Spreads and layers are addressed by index, so
 * the helpers depend on the order in which SetUp creates them.
 */
#include "host/core/InLayObjUtils.h"

#include <string>
#include <vector>

#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InPageItem.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/documents/PageItemCommands.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/HostDriver.h"
#include "tests/host/PlacementHost.h"

namespace in_lay_obj_utils_place_test {

using Layout = hostsim::HostLayout;
using Placement = hostsim::PageItemPlacement;

// A rectangle of the size at its own origin (stored coordinates moved by the offset).
InPageItem Box(double w, double h, const char16_t *layer, int32_t page = 0, double dx = 0, double dy = 0) {
    // The page matters only between members of a group: single items keep 0 here and still land on
    // the page passed to the placing call.
    InPageItem value = hosttest::Box(dx, dy, w, h, 1, layer);
    value.page = page;
    return value;
}

// A document of three pages: the first spread holds page 0, the second pages 1 and 2; layers
// "Layer 1", "Middle" and "Top" from back to front.
class InLayObjUtilsPlaceTest : public testing::Test {
protected:
    void SetUp() override {
        doc = driver.NewDocument("place");
        driver.AddSpread(doc, 2);
        middle = Placement::AddLayer(doc, PMString("Middle"));
        top = Placement::AddLayer(doc, PMString("Top"));
        // Spreads are listed after AddSpread because the vector is a snapshot; taken earlier it
        // would lack the second spread.
        spreads = driver.Spreads(doc);
        ASSERT_EQ(spreads.size(), 2u);
    }
    IxUIDRef DocHandle() const { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }
    // Layer indexes follow the document's layers from back to front: 0 is "Layer 1", 1 "Middle", 2
    // "Top". Neither index is checked, so callers stay within spreads 0 to 1 and layers 0 to 2.
    UID SpreadLayer(int spread, int layer) const {
        return Layout::GetSpreadLayers(doc, spreads[static_cast<size_t>(spread)])[static_cast<size_t>(layer)];
    }
    UID U(const IxUIDRef &handle) const { return IxUIDRefToUIDRef(handle).GetUID(); }
    ZTWString LayerName(const IxUIDRef &item) const {
        IxUIDRef layer;
        ZTWString name;
        (void)InLayObjUtils::GetItemLayer(item, layer, name);
        return name;
    }
    PMRect Bounds(const IxUIDRef &item) const { return Layout::GetPasteboardBounds(doc, U(item)); }
    // Counts direct children of the layers only, so a group counts as one item and an inline item,
    // which has no parent, is not counted. The loop limits repeat the fixture's two spreads and
    // three layers.
    size_t ItemCount() const {
        size_t n = 0;
        for (int s = 0; s < 2; ++s)
            for (int l = 0; l < 3; ++l)
                n += Layout::GetChildren(doc, SpreadLayer(s, l)).size();
        return n;
    }

    testsupport::HostDriver driver;
    IDataBase *doc = nullptr;
    UID middle = kInvalidUID, top = kInvalidUID;
    std::vector<UID> spreads;
};

// "Top" is locked and "Middle" is active. Modes 0 and 1 still place on the locked layer, while
// modes 2 and 3 turn to the active one. An unknown or empty layer name also ends on the active
// layer, and mode 7 keeps the unlocked "Layer 1".
TEST_F(InLayObjUtilsPlaceTest, TheModeChoosesTheLayerAndTheItemLandsAtThePosition) {
    ASSERT_TRUE(Placement::SetLayerLocked(doc, top, true));
    hostsim::HostViews::SetActiveLayer(doc, middle);
    struct Case {
        const char16_t *layer;
        int32_t mode;
        const char16_t *expected;
    } cases[] = {
        {u"Top", 0, u"Top"},        {u"Top", 1, u"Top"},        {u"Top", 2, u"Middle"}, {u"Top", 3, u"Middle"},
        {u"Missing", 1, u"Middle"}, {u"Missing", 0, u"Middle"}, {u"", 0, u"Middle"},    {u"Layer 1", 7, u"Layer 1"},
    };
    for (const Case &c : cases) {
        InPageItem value = Box(40, 20, c.layer);
        IxUIDRef created;
        ASSERT_EQ(
            InLayObjUtils::PutPageItemIntoDoc(DocHandle(), value, 2, ZTRealPoint(700, 900), nullptr, c.mode, created),
            0);
        ASSERT_FALSE(created.IsNull());
        EXPECT_EQ(value.placedRef, created);
        EXPECT_TRUE(LayerName(created) == ZTWString(c.expected)) << c.mode;
        // The position becomes the top left corner and the size is kept: 700 + 40 gives 740 and
        // 900 + 20 gives 920.
        EXPECT_EQ(Bounds(created), PMRect(700, 900, 740, 920));
        // On the second spread, the one of page 2.
        const UID parent = Layout::GetParent(doc, U(created));
        // The layer name cannot tell the spreads apart, since each spread has its own part of a
        // layer; the parent can.
        EXPECT_TRUE(parent == SpreadLayer(1, 0) || parent == SpreadLayer(1, 1) || parent == SpreadLayer(1, 2));
    }
}

TEST_F(InLayObjUtilsPlaceTest, BehindAnObjectOnAMissingLayerTheItemGoesDirectlyBehindItAndTheMismatchIsLogged) {
    testsupport::ErrorRecorder log;
    const UID layer = SpreadLayer(1, 1);
    const UID back = driver.Frame(doc, layer, PMRect(0, 900, 10, 910));
    const UID a = driver.Frame(doc, layer, PMRect(20, 900, 30, 910));
    const UID b = driver.Frame(doc, layer, PMRect(40, 900, 50, 910));
    const UID group = Layout::Group(testsupport::HostDriver::List(doc, {a, b}));
    const UID front = driver.Frame(doc, layer, PMRect(60, 900, 70, 910));
    // The handle names b, which is a group member by now. The new item must therefore be stacked
    // against the group that holds b, not inserted among the group's members.
    const IxUIDRef behind = UIDRefToIxUIDRef(UIDRef(doc, b));

    InPageItem value = Box(40, 20, u"Missing");
    IxUIDRef created;
    ASSERT_EQ(InLayObjUtils::PutPageItemIntoDoc(DocHandle(), value, 1, ZTRealPoint(650, 950), &behind, 0, created), 0);
    // Children are listed from back to front, so directly behind the group means the slot between
    // back and group.
    EXPECT_EQ(Layout::GetChildren(doc, layer), (std::vector<UID>{back, U(created), group, front}));
    EXPECT_EQ(log.Count("InLayObjUtils::PutPageItemIntoDoc(): LAYER MISMATCH: designated layer = Missing, actual "
                        "layer = Middle, layer of behind object = Middle"),
              1)
        << log.All();

    // The named layer of another level: in front of everything on it.
    InPageItem onTop = Box(10, 10, u"Top");
    ASSERT_EQ(InLayObjUtils::PutPageItemIntoDoc(DocHandle(), onTop, 1, ZTRealPoint(650, 950), &behind, 0, created), 0);
    EXPECT_EQ(Layout::GetParent(doc, U(created)), SpreadLayer(1, 2));
    // The count is still 1: an existing layer that differs from the behind object's layer is used
    // without a log entry.
    EXPECT_EQ(log.Count("LAYER MISMATCH"), 1);
}

TEST_F(InLayObjUtilsPlaceTest, NothingPlacedIsAnErrorNotASuccess) {
    testsupport::ErrorRecorder log;
    const size_t before = ItemCount();
    // Starts as a valid handle, so the null checks below show that a failing call clears it rather
    // than leaving it alone.
    IxUIDRef created = UIDRefToIxUIDRef(UIDRef(doc, top));
    // Every layer locked or hidden: no layer takes the item.
    ASSERT_TRUE(Placement::SetLayerLocked(doc, top, true));
    ASSERT_TRUE(Placement::SetLayerLocked(doc, middle, true));
    InPageItem value = Box(10, 10, u"Missing");
    // Only "Layer 1" is usable; lock it too.
    InterfacePtr<IDocLayerRoster> layers(
        static_cast<IDocLayerRoster *>(doc->Instantiate(doc->GetRootUID(), IDocLayerRoster::kDefaultIID)));
    // Index 0 is the backmost layer, "Layer 1". Once it is locked too, not even the fallback for
    // the missing name finds a layer.
    InterfacePtr<IPMUnknown> first(layers->QueryLayer(0));
    ASSERT_TRUE(Placement::SetLayerLocked(doc, GetUID(first.get()), true));
    EXPECT_EQ(InLayObjUtils::PutPageItemIntoDoc(DocHandle(), value, 0, ZTRealPoint(0, 0), nullptr, 0, created),
              0x90002);
    EXPECT_TRUE(created.IsNull());
    EXPECT_TRUE(value.placedRef.IsNull());
    // A page the document lacks.
    ASSERT_TRUE(Placement::SetLayerLocked(doc, GetUID(first.get()), false));
    EXPECT_EQ(InLayObjUtils::PutPageItemIntoDoc(DocHandle(), value, 3, ZTRealPoint(0, 0), nullptr, 0, created),
              0x90002);
    // A failed creation.
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_2C01, kFailure);
    EXPECT_EQ(InLayObjUtils::PutPageItemIntoDoc(DocHandle(), value, 0, ZTRealPoint(0, 0), nullptr, 0, created),
              0x90002);
    // The forced result belongs to the shared processor, not to this test's document, so it is
    // taken back before the test ends.
    hostsim::CommandProcessor::Get().SetClassResult(hostid::kClass_2C01, kSuccess);
    EXPECT_TRUE(created.IsNull());
    // None of the three failures may leave a half-placed item on a layer.
    EXPECT_EQ(ItemCount(), before);
}

TEST_F(InLayObjUtilsPlaceTest, AGroupOnPageTwoIsMadeOfItsMembersAndOneUndoTakesItAway) {
    InPageItem group;
    ASSERT_EQ(group.members.AddCopy(Box(40, 20, u"Top", 0, 0, 0)), 0);
    ASSERT_EQ(group.members.AddCopy(Box(30, 10, u"Top", 0, 60, 40)), 0);
    InPageItem inner = Box(5, 5, u"");
    // AddCopy stores a copy, so the inner item has to be added to the stored member, reached
    // through GetAt(0). The handles written by the placing call are read from these stored copies
    // too.
    ASSERT_EQ(group.members.GetAt(0)->nestedItems.AddCopy(inner), 0);
    const int32_t steps = hostsim::CommandProcessor::Get().CountUndoSteps(doc);
    // Placing a group takes several commands. The sequence around them makes them one undo step,
    // and it must be ended before the steps are counted.
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    IxUIDRef created;
    ASSERT_EQ(InLayObjUtils::PutPageItemIntoDoc(DocHandle(), group, 2, ZTRealPoint(700, 900), nullptr, 0, created), 0);
    ASSERT_EQ(CmdUtils::EndCommandSequence(sequence), kSuccess);
    ASSERT_FALSE(created.IsNull());
    EXPECT_EQ(doc->GetClass(U(created)), hostsim::kGroupClass);
    EXPECT_EQ(Layout::GetParent(doc, U(created)), SpreadLayer(1, 2));
    const InPageItem &first = *group.members.GetAt(0), &second = *group.members.GetAt(1);
    EXPECT_EQ(Layout::GetChildren(doc, U(created)), (std::vector<UID>{U(first.placedRef), U(second.placedRef)}));
    EXPECT_EQ(Bounds(first.placedRef), PMRect(700, 900, 740, 920));
    // The member's offset is added to the group's position: 700 + 60 = 760 and 900 + 40 = 940,
    // then the size 30 by 10 gives 790 and 950.
    EXPECT_EQ(Bounds(second.placedRef), PMRect(760, 940, 790, 950));
    // The inner item sits inside the first member.
    const auto children = Layout::GetChildren(doc, U(first.placedRef));
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0], U(first.nestedItems.GetAt(0)->placedRef));

    ASSERT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(doc), steps + 1);
    ASSERT_TRUE(driver.Undo(doc));
    EXPECT_EQ(Layout::GetChildren(doc, SpreadLayer(1, 2)).size(), 0u);
    // Undo must remove the object itself, not just detach it from the layer.
    EXPECT_FALSE(doc->IsValidUID(U(created)));
}

TEST_F(InLayObjUtilsPlaceTest, AMemberBeyondTheSpreadKeepsItsDistanceToTheLastPage) {
    // Group page 0; the second member two pages later. Placed on page 1, whose spread ends at
    // page 2, that member's target page 3 lies beyond it.
    InPageItem group;
    ASSERT_EQ(group.members.AddCopy(Box(10, 10, u"Top", 0, 0, 0)), 0);
    ASSERT_EQ(group.members.AddCopy(Box(10, 10, u"Top", 2, 100, 0)), 0);
    ASSERT_EQ(group.members.AddCopy(Box(10, 10, u"Top", 1, 200, 0)), 0);
    IxUIDRef created;
    ASSERT_EQ(InLayObjUtils::PutPageItemIntoDoc(DocHandle(), group, 1, ZTRealPoint(600, 900), nullptr, 0, created), 0);
    // The expected shift is computed from the two page origins, so the test does not depend on the
    // page width.
    ZTRealPoint page1, page2;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(UIDRefToIxUIDRef(UIDRef(doc, Layout::GetPages(doc, spreads[1])[0])), page1),
              0);
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(UIDRefToIxUIDRef(UIDRef(doc, Layout::GetPages(doc, spreads[1])[1])), page2),
              0);
    EXPECT_EQ(Bounds(group.members.GetAt(0)->placedRef).Left(), 600);
    // Target page 1 + 2 = 3 is past the spread's last page, 2. The member gets 600 + 100 plus the
    // distance from page 1 to page 2.
    EXPECT_EQ(Bounds(group.members.GetAt(1)->placedRef).Left(), 700 + page2.x - page1.x);
    // Target page 1 + 1 = 2 is still on the spread, so no page distance is added: 600 + 200 = 800.
    EXPECT_EQ(Bounds(group.members.GetAt(2)->placedRef).Left(), 800);
}

TEST_F(InLayObjUtilsPlaceTest, InlineItemsStayOutOfTheStackingAndNestedOnesGoOnTop) {
    const UID frame = driver.Frame(doc, SpreadLayer(0, 0), PMRect(0, 0, 100, 100));
    const UID old = driver.Frame(doc, SpreadLayer(0, 0), PMRect(10, 10, 20, 20));
    // Gives the frame an older child first; without it, the order checked below could not show
    // that the nested item goes on top.
    ASSERT_TRUE(Layout::Restructure(doc, frame, testsupport::HostDriver::List(doc, {old})));
    const IxUIDRef parent = UIDRefToIxUIDRef(UIDRef(doc, frame));

    InPageItem nested = Box(5, 5, u"");
    IxUIDRef created;
    ASSERT_EQ(InLayObjUtils::PutNestedItemIntoDoc(nested, parent, created), 0);
    EXPECT_EQ(Layout::GetChildren(doc, frame), (std::vector<UID>{old, U(created)}));

    InPageItem inline_ = Box(8, 4, u"");
    ASSERT_EQ(InLayObjUtils::PutInlineItemIntoDoc(inline_, parent, 99, ZTRealPoint(30, 40), created), 0);
    // An inline item has no parent in the page hierarchy, yet it still has bounds at the requested
    // position.
    EXPECT_EQ(Layout::GetParent(doc, U(created)), kInvalidUID);
    EXPECT_EQ(inline_.placedRef, created);
    EXPECT_EQ(Bounds(created), PMRect(30, 40, 38, 44));
}

} // namespace in_lay_obj_utils_place_test
