/*
 * Runs the spread, page, layer and master helpers against a small simulated document and compares
 * their answers with what the host's layout holds. The fixture builds the document anew for each
 * test and wraps its ids in the two reference types the helpers take. Many checks pass something
 * of the wrong kind, such as a page where a spread is expected, to pin down what a miss returns
 * and what it leaves in the output.
 */
#include "host/core/InSpreadUtils.h"

#include <vector>

#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InPageUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "tests/support/HostDriver.h"

namespace in_spread_utils_test {

using Layout = hostsim::HostLayout;

// Two spreads (one page, two pages) and two document layers; the second layer is added after the
// spreads, so every spread holds a spread layer for each.
class InSpreadUtilsTest : public testing::Test {
protected:
    // NewDocument brings the first spread with one page and AddSpread the second with two, so
    // spreads[0] and spreads[1] differ in page count.
    void SetUp() override {
        doc = host.NewDocument("spreads");
        ASSERT_NE(host.AddSpread(doc, 2), kInvalidUID);
        spreads = host.Spreads(doc);
        ASSERT_EQ(spreads.size(), 2u);
    }
    // Handle and Ref name the same object in doc; which one a call needs depends on whether it
    // takes the framework's reference or the host's.
    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    UIDRef Ref(UID uid) const { return UIDRef(doc, uid); }
    // Neither index is checked, so both must exist. Spread layer 0 belongs to DocLayer(0), the one
    // named "Layer 1".
    UID Layer(size_t spread, size_t layer) { return Layout::GetSpreadLayers(doc, spreads[spread])[layer]; }
    // Reads the layer from the roster on the document's root. The interface pointers release what
    // they hold on return, and only the id leaves the method.
    UID DocLayer(int32_t index) {
        InterfacePtr<IDocLayerRoster> layers(
            static_cast<IDocLayerRoster *>(doc->Instantiate(doc->GetRootUID(), IDocLayerRoster::kDefaultIID)));
        InterfacePtr<IPMUnknown> layer(layers->QueryLayer(index));
        return GetUID(layer.get());
    }
    // Makes a list comparable with a plain vector, so the expectations check the order as well as
    // the items.
    std::vector<UID> ToVector(const UIDList &list) {
        std::vector<UID> out;
        for (int32_t i = 0; i < list.Length(); ++i)
            out.push_back(list.At(i));
        return out;
    }

    testsupport::HostDriver host;
    // A plain pointer that must not be used once a test has closed the document.
    IDataBase *doc = nullptr;
    // Read once in SetUp; a test that adds or removes spreads has to fetch it again.
    std::vector<UID> spreads;
};

TEST_F(InSpreadUtilsTest, LayerItemsComeByLayerNestedFramesFirstAndGroupsExpandedOnRequest) {
    // The second spread lies one page height and one gap below the first, so adding this to the
    // vertical coordinates puts the frames on it.
    const double top = hostsim::kPageHeight + hostsim::kSpreadGap;
    const UID a = host.Frame(doc, Layer(1, 0), PMRect(10, top + 10, 50, top + 50));
    const UID b = host.Frame(doc, Layer(1, 0), PMRect(60, top + 10, 90, top + 50));
    const UID c = host.Frame(doc, Layer(1, 0), PMRect(100, top + 10, 140, top + 50));
    const UID inner = host.Frame(doc, Layer(1, 0), PMRect(20, top + 20, 30, top + 30));
    // The inner frame lies within a, and this makes it a's child. That is why it comes before a in
    // the lists below.
    ASSERT_TRUE(Layout::Restructure(doc, a, testsupport::HostDriver::List(doc, {inner})));
    const UID group = host.Group(doc, {b, c});
    UIDList items;
    EXPECT_EQ(InSpreadUtils::GetLayerItems(Ref(spreads[1]), items, false), 1);
    EXPECT_EQ(ToVector(items), (std::vector<UID>{inner, a, group}));
    // With expansion the group's members b and c take its place, and the group itself is not
    // listed.
    EXPECT_EQ(InSpreadUtils::GetLayerItems(Ref(spreads[1]), items, true), 1);
    EXPECT_EQ(ToVector(items), (std::vector<UID>{inner, a, b, c}));
    // Nothing is found on the first spread, so the answer is 0 and the items of the earlier call
    // are gone from the list.
    EXPECT_EQ(InSpreadUtils::GetLayerItems(Ref(spreads[0]), items, false), 0);
    EXPECT_TRUE(items.IsEmpty());

    // A spread layer whose own flag is set gives nothing, a document layer switched off neither.
    hostsim::HostViews::SetSpreadLayerFlag(doc, Layer(1, 0), 1);
    EXPECT_EQ(InSpreadUtils::GetLayerItems(Ref(spreads[1]), items, false), 0);
    // The flag is cleared again so that the next 0 can come only from the hidden document layer.
    hostsim::HostViews::SetSpreadLayerFlag(doc, Layer(1, 0), 0);
    ASSERT_TRUE(hostsim::HostViews::SetLayerShown(doc, DocLayer(0), false));
    EXPECT_EQ(InSpreadUtils::GetLayerItems(Ref(spreads[1]), items, false), 0);
    EXPECT_EQ(InSpreadUtils::GetLayerItems(Ref(a), items, false), 0);
}

TEST_F(InSpreadUtilsTest, OverlappingItemsAreThoseOfTheSpreadsPagesThatMeetTheItem) {
    const UID a = host.Frame(doc, Layer(0, 0), PMRect(10, 10, 100, 100));
    const UID b = host.Frame(doc, Layer(0, 0), PMRect(90, 90, 200, 200));
    const UID c = host.Frame(doc, Layer(0, 0), PMRect(300, 300, 400, 400));
    UIDList items;
    EXPECT_EQ(InSpreadUtils::GetOverlappingItems(Ref(a), items, false), 1);
    // The item itself is part of the answer. The first two frames share the square from 90 to 100
    // in both directions, while c starts at 300.
    EXPECT_EQ(ToVector(items), (std::vector<UID>{a, b}));
    EXPECT_EQ(InSpreadUtils::GetOverlappingItems(Ref(c), items, false), 1);
    EXPECT_EQ(ToVector(items), (std::vector<UID>{c}));
    EXPECT_EQ(InSpreadUtils::GetOverlappingItems(UIDRef(), items, false), 0);
}

TEST_F(InSpreadUtilsTest, SpreadsPagesAndTheirIndexes) {
    IxUIDRefList list;
    ASSERT_EQ(InSpreadUtils::GetSpreadList(Handle(doc->GetRootUID()), list), 0);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(*list.GetAt(1), Handle(spreads[1]));
    // The second page of the second spread, so its spread index and its index within the spread
    // are both 1.
    const UID page = host.Pages(doc, spreads[1])[1];
    // A page has no spread list.
    ASSERT_EQ(InSpreadUtils::GetSpreadList(Handle(page), list), 0);
    // The call succeeds but empties the list that held two spreads before, so a caller has to look
    // at the count.
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(InSpreadUtils::GetSpreadCount(Handle(doc->GetRootUID())), 2);
    EXPECT_EQ(InSpreadUtils::GetSpreadIndex(Handle(spreads[1])), 1);
    // Here the argument must be a spread itself; GetSpreadIndexOfItem below takes the same page
    // and finds its spread at index 1.
    EXPECT_EQ(InSpreadUtils::GetSpreadIndex(Handle(page)), -1);
    IxUIDRef spread;
    InSpreadUtils::GetSpreadOfItem(spread, Handle(page));
    EXPECT_EQ(spread, Handle(spreads[1]));
    InLayObjUtils::GetOwnerSpread(spread, Handle(page));
    EXPECT_EQ(spread, Handle(spreads[1]));
    InSpreadUtils::GetSpreadOfItem(spread, IxUIDRef());
    EXPECT_TRUE(spread.IsNull());
    EXPECT_EQ(InSpreadUtils::GetSpreadIndexOfItem(Handle(page)), 1);
    EXPECT_EQ(InSpreadUtils::GetSpreadPageCount(Handle(spreads[1])), 2);
    EXPECT_EQ(InSpreadUtils::GetSpreadPageCount(Handle(page)), 0);
    IxUIDRef second;
    InSpreadUtils::GetSpreadPage(second, Handle(spreads[1]), 1);
    EXPECT_EQ(second, Handle(page));
    EXPECT_EQ(InSpreadUtils::GetPageIndexInSpread(Handle(page)), 1);
    EXPECT_EQ(InSpreadUtils::GetPageIndexInSpread(Handle(doc->GetRootUID())), -1);

    // Top, left, bottom, right.
    double bounds[4] = {1, 1, 1, 1};
    EXPECT_EQ(InSpreadUtils::GetPagesBounds(Handle(spreads[1]), bounds), 0);
    const PMRect first = Layout::GetPasteboardBounds(doc, host.Pages(doc, spreads[1])[0]);
    const PMRect last = Layout::GetPasteboardBounds(doc, page);
    // The box runs from the top left of the first page to the bottom right of the last.
    EXPECT_DOUBLE_EQ(bounds[0], first.Top());
    EXPECT_DOUBLE_EQ(bounds[1], first.Left());
    EXPECT_DOUBLE_EQ(bounds[2], last.Bottom());
    EXPECT_DOUBLE_EQ(bounds[3], last.Right());
    // A page also answers 0, so the result code does not tell it from a spread; the bounds are
    // overwritten with zeros instead.
    EXPECT_EQ(InSpreadUtils::GetPagesBounds(Handle(page), bounds), 0);
    EXPECT_DOUBLE_EQ(bounds[0] + bounds[1] + bounds[2] + bounds[3], 0.0);
}

TEST_F(InSpreadUtilsTest, ASpreadLayerIsFoundByItsDocumentLayersName) {
    IxUIDRef layer(1, 1);
    EXPECT_EQ(InLayObjUtils::FindSpreadLayer(Handle(spreads[1]), ZTWString(u"Layer 1"), &layer), 1);
    EXPECT_EQ(layer, Handle(Layer(1, 0)));
    EXPECT_EQ(InLayObjUtils::FindSpreadLayer(Handle(spreads[1]), ZTWString(u"Nowhere"), &layer), 0);
    // A miss clears the reference that the successful call before had filled.
    EXPECT_TRUE(layer.IsNull());
    // The output may be null when only the existence of the layer matters.
    EXPECT_EQ(InLayObjUtils::FindSpreadLayer(Handle(spreads[1]), ZTWString(u"Layer 1"), nullptr), 1);

    UIDRef docLayer(doc, 7);
    EXPECT_EQ(InLayObjUtils::GetDocLayerOfSpreadLayer(Ref(Layer(1, 0)), &docLayer), 1);
    EXPECT_EQ(docLayer, Ref(DocLayer(0)));
    EXPECT_EQ(InLayObjUtils::GetDocLayerOfSpreadLayer(Ref(spreads[0]), &docLayer), 0);
    // A spread is not a spread layer: the answer is 0 and the output is reset, not left at the
    // layer found before.
    EXPECT_EQ(docLayer, UIDRef(nullptr, kInvalidUID));
}

TEST_F(InSpreadUtilsTest, TheFrontSpreadIsTheOneTheFrontViewShows) {
    // Starts with a made-up id, so the first expectation passes only if the call writes the
    // output.
    UIDRef spread(doc, 3);
    EXPECT_EQ(InLayoutUtils::GetFrontSpread(&spread), 1);
    EXPECT_EQ(spread, Ref(spreads[0]));
    ASSERT_TRUE(hostsim::HostViews::Show(doc, host.Pages(doc, spreads[1])[0]));
    EXPECT_EQ(InLayoutUtils::GetFrontSpread(&spread), 1);
    EXPECT_EQ(spread, Ref(spreads[1]));
    // From here on doc is no longer used. Without a front view the answer is 0 and the output
    // becomes an empty reference.
    host.CloseDocument(doc);
    EXPECT_EQ(InLayoutUtils::GetFrontSpread(&spread), 0);
    EXPECT_EQ(spread, UIDRef(nullptr, kInvalidUID));
}

TEST_F(InSpreadUtilsTest, MasterSpreadsAreListedNamedAppliedAndTheUnusedOnesDeleted) {
    const UID masterA = hostsim::HostViews::AddMasterSpread(doc, u"A-Master", 1);
    const UID masterB = hostsim::HostViews::AddMasterSpread(doc, u"B-Master", 2);
    ASSERT_NE(masterB, kInvalidUID);
    IxUIDRefList masters;
    ASSERT_EQ(InSpreadUtils::GetMasterSpreads(Handle(doc->GetRootUID()), masters), 0);
    // Called a second time on purpose with the same list, to show that the masters are appended.
    ASSERT_EQ(InSpreadUtils::GetMasterSpreads(Handle(doc->GetRootUID()), masters), 0);
    // Not emptied first: every master twice.
    ASSERT_EQ(masters.GetCount(), 4);
    EXPECT_EQ(*masters.GetAt(1), Handle(masterB));
    EXPECT_EQ(*masters.GetAt(3), Handle(masterB));
    ZTWString name(u"x");
    EXPECT_EQ(InSpreadUtils::GetMasterName(Handle(masterB), name), 0);
    EXPECT_EQ(name, ZTWString(u"B-Master"));

    // An item on the master spread at index 1 has no spread index but a master index.
    const UID onMaster = host.Frame(doc, Layout::GetChildren(doc, masterB)[0], PMRect(10, 10, 20, 20));
    EXPECT_EQ(InSpreadUtils::GetSpreadIndexOfItem(Handle(onMaster)), -1);
    EXPECT_EQ(InSpreadUtils::GetSpreadOrMasterIndex(Handle(onMaster)), 1);
    // An item on the ordinary spread at index 1 gives 1 as well, so this number alone does not say
    // whether it counts spreads or masters. The -1 from GetSpreadIndexOfItem does.
    EXPECT_EQ(InSpreadUtils::GetSpreadOrMasterIndex(Handle(host.Pages(doc, spreads[1])[0])), 1);

    const UID page = host.Pages(doc, spreads[0])[0];
    // Starts out non-null so that the null for a page without a master must have been written by
    // the call.
    IxUIDRef master(1, 1);
    InPageUtils::GetMasterOfPage(master, Handle(page));
    EXPECT_TRUE(master.IsNull());
    // Given the document's root, the master goes to the pages of both spreads, as the loops check.
    EXPECT_EQ(InPageUtils::ApplyMasterToPages(Handle(doc->GetRootUID()), Handle(masterA)), 0);
    for (UID spread : spreads) {
        for (UID p : host.Pages(doc, spread)) {
            InPageUtils::GetMasterOfPage(master, Handle(p));
            EXPECT_EQ(master, Handle(masterA));
        }
    }
    // The unused master goes, the applied one stays; then nothing is left to delete.
    EXPECT_EQ(InSpreadUtils::DeleteMasterSpreads(Handle(doc->GetRootUID())), 0);
    EXPECT_TRUE(doc->IsValidUID(masterA));
    EXPECT_FALSE(doc->IsValidUID(masterB));
    // The frame drawn on the deleted master goes with it.
    EXPECT_FALSE(doc->IsValidUID(onMaster));
    // This command is set to fail, yet the call below still answers 0, since no unused master
    // remains to be deleted.
    host.SetCommandClassResult(hostid::kClass_1405, kFailure);
    EXPECT_EQ(InSpreadUtils::DeleteMasterSpreads(Handle(doc->GetRootUID())), 0);
    // Here the command is needed, and its failure comes back as 0x90005.
    host.SetCommandClassResult(hostid::kClass_140D, kFailure);
    EXPECT_EQ(InPageUtils::ApplyMasterToPages(Handle(doc->GetRootUID()), Handle(masterA)), 0x90005);
    // One undo brings masterB back, so the deletion is still the latest step to undo after the two
    // calls above.
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_TRUE(doc->IsValidUID(masterB));
}

TEST_F(InSpreadUtilsTest, ThePageInfoOfASpreadsPageIsItsPosition) {
    IxLayObjInfo info;
    // Page indexes start at 0, so 1 is the second of two pages.
    ASSERT_EQ(InPageUtils::GetSpreadPageInfo(Handle(spreads[1]), 1, info), 0);
    IxLayObjInfo direct;
    ASSERT_EQ(InPageUtils::GetPagePosition(Handle(host.Pages(doc, spreads[1])[1]), direct), 0);
    EXPECT_EQ(info.GetPage(), direct.GetPage());
    EXPECT_EQ(info.GetPage(), Handle(host.Pages(doc, spreads[1])[1]));
    // Index 5 is beyond the spread's two pages and has to give an error code.
    EXPECT_NE(InPageUtils::GetSpreadPageInfo(Handle(spreads[1]), 5, info), 0);
}

} // namespace in_spread_utils_test
