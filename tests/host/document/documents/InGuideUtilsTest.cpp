// Ruler guides of spreads and pages: made through the plug-in's new-guide command on the guide
// layers, counted and read by owner, orientation and tag, deleted by match, bleed guides around a
// spread's pages, the state of tagged guides, and no guide at all in a document of one layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/document/documents/pages/InGuideUtils.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/host/document/documents/GuideCommandHost.h"
#include "tests/support/HostDriver.h"

namespace in_guide_utils_test {

// A vertical guide's position is an x, compared below with left and right edges; a horizontal
// guide's is a y, compared with top and bottom.
constexpr int16_t kVertical = 0, kHorizontal = 1;

// gtest builds a new fixture for each test, so guides made in one test are not there in the next.
// The database pointer and the three references stay null until TwoLayers or the test body sets
// them.
class InGuideUtilsTest : public testing::Test {
protected:
    // The members are built before this body runs, so the driver's host exists by now. The
    // registration has to come before the first guide is created, because creation runs through
    // the commands registered here.
    InGuideUtilsTest() { guidecommandhost::RegisterGuideCommands(host.Host()); }
    // A document of two layers and a spread of two pages after the first spread.
    void TwoLayers() {
        db = host.NewDocument("guides");
        // The second layer is what lets guides be made: the same create calls answer 0x90002 in
        // the one-layer test.
        ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
        const UID second = host.AddSpread(db, 2);
        ASSERT_NE(second, kInvalidUID);
        spread = UIDRef(db, second);
        // Page order gives the names: index 0 becomes the left page and index 1 the right, which
        // relies on the spread having been added with two pages.
        const auto pages = host.Pages(db, second);
        left = UIDRef(db, pages[0]);
        right = UIDRef(db, pages[1]);
    }
    // Counts with the tag filter off, then reads each index below that count, so tagged and
    // untagged guides both appear, in the order the getters number them. The page flag picks the
    // page or the spread pair of calls, and the object passed must be of that kind.
    std::vector<double> Positions(const UIDRef &object, int16_t orientation, bool page) {
        std::vector<double> out;
        const int32_t n = page ? InGuideUtils::CountPageGuides(object, orientation, 0)
                               : InGuideUtils::CountSpreadGuides(object, orientation, 0);
        for (int32_t i = 0; i < n; ++i) {
            // A new info for each index keeps a failed read from repeating the position of the
            // guide before it.
            IxGuideInfo info;
            EXPECT_EQ(page ? InGuideUtils::GetPageGuide(object, orientation, i, info)
                           : InGuideUtils::GetSpreadGuide(object, orientation, i, info),
                      0);
            out.push_back(info.GetPosition());
        }
        return out;
    }
    // Goes by way of the pasteboard, the space both objects share: the page's bounds are taken
    // there, then the inverse of the spread's matrix brings them into the spread's own
    // coordinates. It needs the spread set by TwoLayers, and the page has to belong to it.
    PMRect PageBounds(const UIDRef &page) {
        // The page in its spread's coordinates.
        InterfacePtr<IItemBoundsSpace> geometry(
            static_cast<IItemBoundsSpace *>(db->Instantiate(page.GetUID(), IItemBoundsSpace::kDefaultIID)));
        InterfacePtr<IItemBoundsSpace> spreadGeometry(
            static_cast<IItemBoundsSpace *>(db->Instantiate(spread.GetUID(), IItemBoundsSpace::kDefaultIID)));
        PMRect r = geometry->GetPasteboardBounds();
        return spreadGeometry->GetInnerToPasteboardMatrix().Inverse().Transform(r);
    }

    testsupport::HostDriver host;
    IDataBase *db = nullptr;
    UIDRef spread, left, right;
};

TEST_F(InGuideUtilsTest, NoGuideIsMadeInADocumentOfOneLayer) {
    db = host.NewDocument("one layer");
    const UID s = host.Spreads(db)[0];
    const UIDRef page(db, host.Pages(db, s)[0]);
    EXPECT_EQ(InGuideUtils::CreateSpreadGuide(UIDRef(db, s), kVertical, IxGuideInfo(10, 1)), 0x90002);
    EXPECT_EQ(InGuideUtils::CreatePageGuide(page, kHorizontal, IxGuideInfo(10, 1)), 0x90002);
    EXPECT_EQ(InGuideUtils::CreateBleedingEdgeGuides(UIDRef(db, s), 1, IxGuideInfo(9, 1)), 0x90002);
    // The error codes alone would not show that nothing was left behind, so both owners are
    // counted as well.
    EXPECT_EQ(InGuideUtils::CountSpreadGuides(UIDRef(db, s), kVertical, 0), 0);
    EXPECT_EQ(InGuideUtils::CountPageGuides(page, kHorizontal, 0), 0);
}

TEST_F(InGuideUtilsTest, GuidesAreCountedAndReadByOwnerOrientationAndTag) {
    TwoLayers();
    // The tags 0, 3 and -2 cover the three signs, which is what the tagged-only counts in the
    // table below tell apart.
    ASSERT_EQ(InGuideUtils::CreateSpreadGuide(spread, kVertical, IxGuideInfo(100.1, 0)), 0);
    ASSERT_EQ(InGuideUtils::CreateSpreadGuide(spread, kVertical, IxGuideInfo(200, 3)), 0);
    ASSERT_EQ(InGuideUtils::CreateSpreadGuide(spread, kVertical, IxGuideInfo(300, -2)), 0);
    ASSERT_EQ(InGuideUtils::CreateSpreadGuide(spread, kHorizontal, IxGuideInfo(50, 1)), 0);
    ASSERT_EQ(InGuideUtils::CreatePageGuide(right, kVertical, IxGuideInfo(0, 7)), 0);
    ASSERT_EQ(InGuideUtils::CreatePageGuide(right, kHorizontal, IxGuideInfo(0, 7)), 0);

    // With the filter on, the spread's three vertical guides come down to one: tag 3 counts, 0 and
    // -2 do not, so tagged means above zero. The right page's guides show up under that page
    // alone; the spread's horizontal count stays 1 although the page has a horizontal guide too.
    const struct {
        int16_t orientation;
        int32_t taggedOnly;
        int32_t spreadCount, leftCount, rightCount;
    } cases[] = {
        {kVertical, 0, 3, 0, 1}, {kVertical, 1, 1, 0, 1}, {kHorizontal, 0, 1, 0, 1}, {kHorizontal, 1, 1, 0, 1}};
    for (const auto &c : cases) {
        // A failure then names its case, for example "0/1" for vertical guides with the filter on.
        SCOPED_TRACE(std::to_string(c.orientation) + "/" + std::to_string(c.taggedOnly));
        EXPECT_EQ(InGuideUtils::CountSpreadGuides(spread, c.orientation, c.taggedOnly), c.spreadCount);
        EXPECT_EQ(InGuideUtils::CountPageGuides(left, c.orientation, c.taggedOnly), c.leftCount);
        EXPECT_EQ(InGuideUtils::CountPageGuides(right, c.orientation, c.taggedOnly), c.rightCount);
    }
    // Positions come back in single precision, tags as made.
    IxGuideInfo info;
    ASSERT_EQ(InGuideUtils::GetSpreadGuide(spread, kVertical, 0, info), 0);
    EXPECT_EQ(info.GetPosition(), static_cast<double>(100.1f));
    // 100.1 becomes about 100.0999985 in single precision, so this check proves that the narrowing
    // took place and that the line above is not met by an unrounded value.
    EXPECT_NE(info.GetPosition(), 100.1);
    EXPECT_EQ(info.GetTag(), 0);
    ASSERT_EQ(InGuideUtils::GetSpreadGuide(spread, kVertical, 2, info), 0);
    EXPECT_EQ(info.GetTag(), -2);
    // Index 3 is one past the last of three guides. The call still answers 0 and overwrites the
    // info left by the read before, tag -2 included, with zeros. A caller can't tell this from an
    // untagged guide at 0, so indexes have to be bounded by the count.
    ASSERT_EQ(InGuideUtils::GetSpreadGuide(spread, kVertical, 3, info), 0);
    EXPECT_EQ(info.GetPosition(), 0.0);
    EXPECT_EQ(info.GetTag(), 0);
    // A page guide at 0 lies on the page's left or top edge, in spread coordinates.
    const PMRect page = PageBounds(right);
    // The expected edge goes through float and back because the guide's position did; comparing
    // with the plain double could fail on the rounding alone.
    EXPECT_EQ(Positions(right, kVertical, true),
              std::vector<double>{static_cast<double>(static_cast<float>(page.Left()))});
    EXPECT_EQ(Positions(right, kHorizontal, true),
              std::vector<double>{static_cast<double>(static_cast<float>(page.Top()))});
}

TEST_F(InGuideUtilsTest, DeletingAMatchMovesTheNextIntoItsPlace) {
    TwoLayers();
    for (double p : {10.0, 20.0, 30.0})
        ASSERT_EQ(InGuideUtils::CreateSpreadGuide(spread, kVertical, IxGuideInfo(p, 1)), 0);
    // Tags 2 and 4 in two orientations and one tag 0: the deletion by tag further down has to take
    // the guides at 5 and 7 and leave the one at 6.
    ASSERT_EQ(InGuideUtils::CreatePageGuide(left, kHorizontal, IxGuideInfo(5, 2)), 0);
    ASSERT_EQ(InGuideUtils::CreatePageGuide(left, kHorizontal, IxGuideInfo(6, 0)), 0);
    ASSERT_EQ(InGuideUtils::CreatePageGuide(left, kVertical, IxGuideInfo(7, 4)), 0);
    // Of 10, 20 and 30, all tagged 1, this takes the second. The guide at 30 then answers to index
    // 1, so code that deletes while counting upwards would skip a guide.
    ASSERT_EQ(InGuideUtils::DeleteSpreadGuide(spread, kVertical, 1, 1), 0);
    EXPECT_EQ(Positions(spread, kVertical, false), (std::vector<double>{10, 30}));
    // Changing the last argument to 5 leaves nothing that matches. That counts as success, so 0
    // does not prove that a guide was deleted.
    EXPECT_EQ(InGuideUtils::DeleteSpreadGuide(spread, kVertical, 1, 5), 0);
    EXPECT_EQ(Positions(spread, kVertical, false), (std::vector<double>{10, 30}));
    // The page's tagged guides go, whatever their orientation; the untagged one stays.
    ASSERT_EQ(InGuideUtils::DeleteTaggedPageGuides(left), 0);
    EXPECT_EQ(InGuideUtils::CountPageGuides(left, kHorizontal, 0), 1);
    EXPECT_EQ(InGuideUtils::CountPageGuides(left, kVertical, 0), 0);
    // The spread's two guides are tagged as well, yet they stay: deleting by page does not reach
    // guides owned by the spread around it.
    EXPECT_EQ(InGuideUtils::CountSpreadGuides(spread, kVertical, 0), 2);
}

TEST_F(InGuideUtilsTest, BleedGuidesTakeTheOuterSideTheFlagChoosesAndTaggedGuidesGetTheState) {
    TwoLayers();
    InterfacePtr<ISpreadPageRoster> pages(
        static_cast<ISpreadPageRoster *>(db->Instantiate(spread.GetUID(), ISpreadPageRoster::kDefaultIID)));
    InterfacePtr<IItemBoundsSpace> geometry(
        static_cast<IItemBoundsSpace *>(db->Instantiate(spread.GetUID(), IItemBoundsSpace::kDefaultIID)));
    PMRect r;
    pages->GetPagesBounds(r, 0);
    // The bounds of the pages are turned into spread coordinates first, as guide positions are
    // given in those.
    r = geometry->GetInnerToPasteboardMatrix().Inverse().Transform(r);
    ASSERT_EQ(InGuideUtils::CreateBleedingEdgeGuides(spread, 1, IxGuideInfo(9, 5)), 0);
    // With the flag at 1, a two-page spread gets its left, top and bottom guides but none on the
    // right. These comparisons are exact, so the edges must survive the narrowing to float; a page
    // size such as 595.276 would need the cast used for the page guides.
    EXPECT_EQ(Positions(spread, kVertical, false), std::vector<double>{r.Left() - 9});
    EXPECT_EQ(Positions(spread, kHorizontal, false), (std::vector<double>{r.Top() - 9, r.Bottom() + 9}));
    // The flag at 0 picks the right side and adds top and bottom again. Nothing is merged: the
    // horizontal guides go from two to four.
    ASSERT_EQ(InGuideUtils::CreateBleedingEdgeGuides(spread, 0, IxGuideInfo(9, 5)), 0);
    EXPECT_EQ(Positions(spread, kVertical, false), (std::vector<double>{r.Left() - 9, r.Right() + 9}));
    EXPECT_EQ(InGuideUtils::CountSpreadGuides(spread, kHorizontal, 1), 4);
    // A one-page spread gets all four.
    const UIDRef first(db, host.Spreads(db)[0]);
    ASSERT_EQ(InGuideUtils::CreateBleedingEdgeGuides(first, 0, IxGuideInfo(3, 5)), 0);
    EXPECT_EQ(InGuideUtils::CountSpreadGuides(first, kVertical, 1) +
                  InGuideUtils::CountSpreadGuides(first, kHorizontal, 1),
              4);
    // This guide exists to be skipped: it is the fifth on the first spread, and the state calls
    // below must pass it over.
    ASSERT_EQ(InGuideUtils::CreateSpreadGuide(first, kVertical, IxGuideInfo(1, 0)), 0);

    // The record of runs is shared and keeps growing, so it is emptied right before the call whose
    // runs are counted.
    hostsim::HostViews::ValueRuns().clear();
    ASSERT_EQ(InGuideUtils::SetTaggedGuidesState(UIDRef(db, db->GetRootUID()), 1), 0);
    // Bound by reference, so the same name also shows the runs recorded after the later clears.
    const auto &runs = hostsim::HostViews::ValueRuns();
    // Six bleed guides of the second spread and four of the first, each once, the untagged one not.
    ASSERT_EQ(runs.size(), 10u);
    for (const auto &run : runs) {
        EXPECT_EQ(run.value, 1);
        // One item to a run makes the number of runs equal the number of guides, and makes
        // items[0] valid on the next line.
        ASSERT_EQ(run.items.size(), 1u);
        InterfacePtr<IInt32Value> tag(
            static_cast<IInt32Value *>(db->Instantiate(run.items[0], IInt32Value::kDefaultIID)));
        EXPECT_EQ(tag->Get(), 5);
    }

    // One spread's state touches that spread's tagged guides only, each once.
    for (const auto &[target, count] : {std::pair{first, 4u}, std::pair{spread, 6u}}) {
        hostsim::HostViews::ValueRuns().clear();
        // State 0 is set here after 1 above, so a run left over from the earlier call would show
        // by its value.
        ASSERT_EQ(InGuideUtils::SetTaggedSpreadGuidesState(target, 0), 0);
        ASSERT_EQ(runs.size(), count);
        for (const auto &run : runs) {
            EXPECT_EQ(run.value, 0);
            ASSERT_EQ(run.items.size(), 1u);
            InterfacePtr<IPageItemTree> item(
                static_cast<IPageItemTree *>(db->Instantiate(run.items[0], IPageItemTree::kDefaultIID)));
            ASSERT_TRUE(item);
            // The count would not prove where the guides belong; their spread is read back from
            // the page item tree.
            EXPECT_EQ(item->GetSpreadUID(), target.GetUID());
        }
    }
}

} // namespace in_guide_utils_test
