/*
 * Checks the scanning, ancestry, layer, value command and visibility calls of InLayObjUtils on a
 * simulated document of three spreads. SetUp makes the page items through the driver; the tests
 * turn UIDs into handles with H, call the utility and compare what comes back as plain UIDs, so
 * the order of a list counts as well as its content. Many outputs hold stale values before a call,
 * which shows whether the call replaces, clears or appends. Excluded spreads are kept by HostViews
 * and not by the fixture, so TearDown lifts them after each test.
 */
#include "host/core/InLayObjUtils.h"

#include <vector>

#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "tests/host/TextDocFixture.h"

namespace in_lay_obj_utils_scan_test {

using hosttest::TextDoc;
using Layout = hostsim::HostLayout;

// A document of three spreads: the text fixture's two frames on the first, a group of two frames
// on the second, one frame on the third.
class InLayObjUtilsScanTest : public testing::Test {
protected:
    // The text document starts with one spread, so two more make the three asserted here. A fatal
    // failure in SetUp keeps the test body from running, which lets the tests index spreads[0] to
    // spreads[2] without checks.
    void SetUp() override {
        t.driver.AddSpread(t.doc, 1);
        t.driver.AddSpread(t.doc, 1);
        spreads = t.driver.Spreads(t.doc);
        ASSERT_EQ(spreads.size(), 3u);
        const UID second = t.driver.LayerOf(t.doc, 1), third = t.driver.LayerOf(t.doc, 2);
        memberA = t.driver.Frame(t.doc, second, PMRect(0, 0, 10, 10));
        memberB = t.driver.Frame(t.doc, second, PMRect(20, 0, 30, 10));
        group = Layout::Group(testsupport::HostDriver::List(t.doc, {memberA, memberB}));
        ASSERT_NE(group, kInvalidUID);
        lone = t.driver.Frame(t.doc, third, PMRect(0, 0, 10, 10));
    }
    void TearDown() override { hostsim::HostViews::SetExcludedSpreads(t.doc, {}); }
    IxUIDRef H(UID uid) const { return t.Handle(uid); }
    // Keeps the list's order but drops the database, so items of two documents with the same UID
    // would compare equal.
    std::vector<UID> UIDs(const IxUIDRefList &list) const {
        std::vector<UID> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(IxUIDRefToUIDRef(*list.GetAt(i)).GetUID());
        return out;
    }

    TextDoc t;
    std::vector<UID> spreads;
    UID memberA = kInvalidUID, memberB = kInvalidUID, group = kInvalidUID, lone = kInvalidUID;
};

TEST_F(InLayObjUtilsScanTest, DocumentPageItemsExpandGroupsAndSkipExcludedSpreads) {
    IxUIDRefList out;
    (void)out.Add(H(lone));
    // lone was put in beforehand and is expected once, at the end, so the call empties the list
    // before it fills it.
    ASSERT_EQ(InLayObjUtils::GetDocumentPageItems(H(t.doc->GetRootUID()), out), 1);
    EXPECT_EQ(UIDs(out), (std::vector<UID>{t.frameA, t.frameB, memberA, memberB, lone}));

    // Leaving out the middle spread takes away both group members, so three of the five items
    // remain.
    hostsim::HostViews::SetExcludedSpreads(t.doc, {spreads[1]});
    ASSERT_EQ(InLayObjUtils::GetDocumentPageItems(H(t.doc->GetRootUID()), out), 1);
    EXPECT_EQ(UIDs(out), (std::vector<UID>{t.frameA, t.frameB, lone}));

    // Nothing is left to scan: the result turns to 0 and the three entries of the previous call
    // are cleared.
    hostsim::HostViews::SetExcludedSpreads(t.doc, spreads);
    EXPECT_EQ(InLayObjUtils::GetDocumentPageItems(H(t.doc->GetRootUID()), out), 0);
    EXPECT_EQ(out.GetCount(), 0);
}

// The last two arguments change together here. With 0, 1 the call takes the given spread and keeps
// the group whole; with 1, 0 it takes the whole document, even though the spread list is empty,
// and opens the group.
TEST_F(InLayObjUtilsScanTest, ScanItemsAppendOnlyTheGivenSpreads) {
    IxUIDRefList given, out;
    (void)given.Add(H(spreads[1]));
    (void)out.Add(H(lone));
    // Success is 0 although an item was added, unlike GetDocumentPageItems, which gives 1 when it
    // finds something. lone stays in front because this call appends.
    ASSERT_EQ(InLayObjUtils::CollectScanItems(H(t.doc->GetRootUID()), given, out, 0, 1), 0);
    EXPECT_EQ(UIDs(out), (std::vector<UID>{lone, group}));

    // Emptied by hand, since otherwise the entries of the first call would still lead the list.
    out.SetSize(0);
    ASSERT_EQ(InLayObjUtils::CollectScanItems(H(t.doc->GetRootUID()), IxUIDRefList(), out, 1, 0), 0);
    EXPECT_EQ(UIDs(out), (std::vector<UID>{t.frameA, t.frameB, memberA, memberB, lone}));
}

TEST_F(InLayObjUtilsScanTest, EnclosingFrameAndNestedFrames) {
    const UID outer = t.driver.Frame(t.doc, t.layer, PMRect(0, 500, 50, 550));
    const UID inner = t.driver.Frame(t.doc, t.layer, PMRect(5, 505, 10, 510));
    // Both frames are created on the layer; the nesting comes from this call, which puts inner
    // under outer.
    ASSERT_TRUE(Layout::Restructure(t.doc, outer, testsupport::HostDriver::List(t.doc, {inner})));

    // Starts as a real handle, so the null after the first call proves that the output is cleared
    // when no frame encloses the item.
    IxUIDRef frame = H(lone);
    EXPECT_EQ(InLayObjUtils::GetEnclosingFrame(H(outer), &frame), 0);
    EXPECT_TRUE(frame.IsNull());
    EXPECT_EQ(InLayObjUtils::GetEnclosingFrame(H(inner), &frame), 1);
    EXPECT_EQ(frame, H(outer));
    // The output is optional: without it the call still answers 1.
    EXPECT_EQ(InLayObjUtils::GetEnclosingFrame(H(inner), nullptr), 1);

    IxUIDRefList owners;
    (void)owners.Add(H(lone));
    // The result is 0 with one owner found and, below, with none, so a caller has to look at the
    // count. lone, put in before, is gone: the list is replaced.
    ASSERT_EQ(InLayObjUtils::GetSlugOwners(H(outer), owners), 0);
    EXPECT_EQ(UIDs(owners), (std::vector<UID>{inner}));
    ASSERT_EQ(InLayObjUtils::GetSlugOwners(H(lone), owners), 0);
    EXPECT_EQ(owners.GetCount(), 0);
}

TEST_F(InLayObjUtilsScanTest, OnlyItemsOfMasterSpreadsHaveTheMasterOwnerClass) {
    // Before any master spread exists nothing has that owner.
    EXPECT_EQ(InLayObjUtils::TestOwnerClass(H(lone)), 0);
    const UID master = hostsim::HostViews::AddMasterSpread(t.doc, u"A-Master", 1);
    ASSERT_NE(master, kInvalidUID);
    const UID onMaster = t.driver.Frame(t.doc, Layout::GetChildren(t.doc, master)[0], PMRect(0, 0, 10, 10));
    const UID outside = t.driver.Frame(t.doc, t.layer, PMRect(0, 500, 50, 550));
    const UID inside = t.driver.Frame(t.doc, t.layer, PMRect(5, 505, 10, 510));
    const UID nestedOnMaster = t.driver.Frame(t.doc, Layout::GetChildren(t.doc, master)[0], PMRect(1, 1, 5, 5));
    // inside has an ordinary frame above it and must still give 0, while nestedOnMaster must give
    // 1 through a frame that lies on the master.
    ASSERT_TRUE(Layout::Restructure(t.doc, outside, testsupport::HostDriver::List(t.doc, {inside})));
    ASSERT_TRUE(Layout::Restructure(t.doc, onMaster, testsupport::HostDriver::List(t.doc, {nestedOnMaster})));
    // The master spread itself counts as having the owner, whereas an ordinary spread and the
    // document's root do not.
    const struct {
        UID item;
        int32_t expected;
    } cases[] = {{onMaster, 1}, {nestedOnMaster, 1}, {master, 1},
                 {lone, 0},     {memberA, 0},        {group, 0},
                 {inside, 0},   {spreads[0], 0},     {t.doc->GetRootUID(), 0}};
    for (const auto &c : cases)
        EXPECT_EQ(InLayObjUtils::TestOwnerClass(H(c.item)), c.expected) << c.item;
    EXPECT_EQ(InLayObjUtils::TestOwnerClass(IxUIDRef()), 0);
}

TEST_F(InLayObjUtilsScanTest, ItemLayerIsTheDocumentLayerWithItsName) {
    // The expected values come from the host model: the spread layer links to a document layer,
    // and that layer's state holds the name.
    InterfacePtr<ISpreadLayerLink> spreadLayer(
        static_cast<ISpreadLayerLink *>(t.doc->Instantiate(t.driver.LayerOf(t.doc, 1), ISpreadLayerLink::kDefaultIID)));
    ASSERT_TRUE(spreadLayer);
    const UID docLayer = spreadLayer->GetDocLayerUID();
    InterfacePtr<IDocLayerState> named(
        static_cast<IDocLayerState *>(t.doc->Instantiate(docLayer, IDocLayerState::kDefaultIID)));
    ASSERT_TRUE(named);
    const ZTWString expected = InTextUtils::ToWString(named->GetName());
    // With an empty expected name the comparisons below could not tell a found name from a missing
    // one.
    ASSERT_FALSE(expected.IsEmpty());

    IxUIDRef layer;
    ZTWString name;
    // A group member sits on its group's layer.
    for (UID item : {memberA, group}) {
        EXPECT_EQ(InLayObjUtils::GetItemLayer(H(item), layer, name), 0);
        EXPECT_EQ(layer, H(docLayer)) << item;
        EXPECT_EQ(name, expected) << item;
    }
    // Not on a layer: a cleared handle and no name.
    EXPECT_EQ(InLayObjUtils::GetItemLayer(H(spreads[0]), layer, name), 0);
    // Both outputs still hold the group's layer and name from the loop, so empty values here prove
    // that the call cleared them.
    EXPECT_TRUE(layer.IsNull());
    EXPECT_TRUE(name.IsEmpty());

    // A layer that cannot name itself gives neither handle nor name.
    t.driver.DropInterface(hostsim::kDocumentLayerClass, ILayerNameSource::kDefaultIID);
    const UID bare = hostsim::HostLayers::AddLayer(t.doc, u"Bare");
    ASSERT_NE(bare, kInvalidUID);
    UID onBare = kInvalidUID;
    // Finds the new layer's counterpart on the first spread by its link. onBare stays invalid if
    // there is none, which the assert after the loop catches.
    for (UID spreadLayerUID : Layout::GetSpreadLayers(t.doc, spreads[0])) {
        InterfacePtr<ISpreadLayerLink> link(
            static_cast<ISpreadLayerLink *>(t.doc->Instantiate(spreadLayerUID, ISpreadLayerLink::kDefaultIID)));
        if (link && link->GetDocLayerUID() == bare)
            onBare = t.driver.Frame(t.doc, spreadLayerUID, PMRect(0, 0, 10, 10));
    }
    ASSERT_NE(onBare, kInvalidUID);
    // Stale values again, because the previous call left both outputs empty.
    layer = H(lone);
    name = u"x";
    EXPECT_EQ(InLayObjUtils::GetItemLayer(H(onBare), layer, name), 0);
    EXPECT_TRUE(layer.IsNull());
    EXPECT_TRUE(name.IsEmpty());

    IxUIDRef copy;
    InLayObjUtils::CopyHandle(copy, H(lone));
    EXPECT_EQ(copy, H(lone));
}

TEST_F(InLayObjUtilsScanTest, TheValueCommandGetsTheValueAndEveryItem) {
    hostsim::HostViews::ValueRuns().clear();
    // An empty list counts as success, yet no command runs.
    EXPECT_EQ(InLayObjUtils::RunValueCommand(IxUIDRefList(), 1), 0);
    EXPECT_TRUE(hostsim::HostViews::ValueRuns().empty());

    IxUIDRefList items;
    (void)items.Add(H(lone));
    (void)items.Add(H(memberA));
    EXPECT_EQ(InLayObjUtils::RunValueCommand(items, 7), 0);
    // One run serves the whole list: two items give one entry, with both UIDs in the order they
    // were added.
    ASSERT_EQ(hostsim::HostViews::ValueRuns().size(), 1u);
    EXPECT_EQ(hostsim::HostViews::ValueRuns()[0].value, 7);
    EXPECT_EQ(hostsim::HostViews::ValueRuns()[0].items, (std::vector<UID>{lone, memberA}));
}

TEST_F(InLayObjUtilsScanTest, AFailedValueCommandIsReportedToTheCaller) {
    IxUIDRefList items;
    ASSERT_EQ(items.Add(H(lone)), 0);
    t.driver.SetCommandClassResult(hostid::kClass_2C21, 5);
    // The runner's code for a failure without one of its own.
    EXPECT_EQ(InLayObjUtils::RunValueCommand(items, 7), InErr::COMMAND_FAILED);
}

TEST_F(InLayObjUtilsScanTest, HidingSetsThePlugInsFlagWhereAnItemHasIt) {
    // The plug-in's flag on frames made from now on only: a group and older frames lack it here.
    std::vector<hostsim::ClassEdit> edits;
    std::string error;
    ASSERT_TRUE(
        hostsim::ParseClassResource("addin 0x6201\n    interface 0xAD01F implementation 0x7F010A\n", edits, error))
        << error;
    for (const hostsim::ClassEdit &edit : edits)
        t.driver.Host().Classes().Apply(edit, 0xAD200);
    const UID third = t.driver.LayerOf(t.doc, 2);
    const UID a = t.driver.Frame(t.doc, third, PMRect(40, 0, 50, 10));
    const UID c = t.driver.Frame(t.doc, third, PMRect(60, 0, 70, 10));
    const UID d = t.driver.Frame(t.doc, third, PMRect(80, 0, 90, 10));
    const UID g = Layout::Group(testsupport::HostDriver::List(t.doc, {c, d}));
    ASSERT_NE(g, kInvalidUID);

    IxUIDRefList items;
    for (UID item : {g, lone, a, c})
        (void)items.Add(H(item));
    EXPECT_EQ(InLayObjUtils::IsItemVisible(H(a)), 1);
    // g and lone have no flag and are passed over without an error. d has the flag but only its
    // group is listed, and it stays visible: hiding a group does not reach its members.
    EXPECT_EQ(InLayObjUtils::SetItemsHidden(items, 1), 0);
    struct Case {
        UID item;
        int32_t visible;
    };
    for (const Case &k : std::vector<Case>{{a, 0}, {c, 0}, {d, 1}, {g, 1}, {lone, 1}})
        EXPECT_EQ(InLayObjUtils::IsItemVisible(H(k.item)), k.visible) << k.item;
    EXPECT_EQ(InLayObjUtils::SetItemsHidden(items, 0), 0);
    EXPECT_EQ(InLayObjUtils::IsItemVisible(H(a)), 1);
}

} // namespace in_lay_obj_utils_scan_test
