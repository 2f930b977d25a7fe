/*
 * Builds page items on the simulated host and checks the geometry and the place in the layout that
 * result. An item is first created without a parent, then inserted at an index, and may then be
 * given a matrix, a position, a text frame's content or new paths. Results are read from the
 * simulated layout or the item's interfaces and not only from the utilities under test. The
 * fixture gives each test its own document and layer, and the undo steps show which calls changed
 * the document.
 */
#include "host/core/InLayObjUtils.h"

#include <cmath>
#include <vector>

#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/scheme/InMatrix.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/PageItemCommands.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/support/HostDriver.h"
#include "tests/host/PlacementHost.h"

namespace in_lay_obj_utils_create_test {

using Layout = hostsim::HostLayout;
using Placement = hostsim::PageItemPlacement;
using hosttest::Corner;

// Makes an open path of two points. The function returns a value, so it can use only the EXPECT
// checks: the ASSERT ones return without a value and would not compile here.
InPathGeometry Line(double x0, double y0, double x1, double y1) {
    InPath path;
    EXPECT_EQ(path.AddPoint(Corner(x0, y0)), 0);
    EXPECT_EQ(path.AddPoint(Corner(x1, y1)), 0);
    path.SetOpen(true);
    InPathGeometry g;
    EXPECT_EQ(g.AddPath(path), 0);
    return g;
}

class InLayObjUtilsCreateTest : public testing::Test {
protected:
    void SetUp() override {
        doc = driver.NewDocument("create");
        layer = driver.LayerOf(doc);
    }
    UIDRef Ref(UID uid) const { return UIDRef(doc, uid); }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(Ref(uid)); }
    // Serves in two ways: an unchanged count shows that no command ran, and a count taken earlier
    // is the mark to undo back to.
    int32_t Steps() const { return hostsim::CommandProcessor::Get().CountUndoSteps(doc); }
    // Bounds are in pasteboard coordinates and not relative to the parent, so they also show the
    // effect of a matrix or a move.
    PMRect Bounds(UID uid) const { return Layout::GetPasteboardBounds(doc, uid); }

    testsupport::HostDriver driver;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
};

TEST_F(InLayObjUtilsCreateTest, ANewItemHasTheBoundsSizeAtTheOriginAndGoesIntoItsParentAtTheIndex) {
    const UID front = driver.Frame(doc, layer, PMRect(0, 0, 10, 10));
    // Only the size of the rectangle is used: (10, 20, 110, 70) gives an item of 100 by 50 at the
    // origin. It has no parent until it is inserted, so the two calls belong together.
    const UIDRef item = InLayObjUtils::CreatePageItem(Ref(layer), PMRect(10, 20, 110, 70), hostsim::kFrameClass, 2);
    ASSERT_NE(item.GetUID(), kInvalidUID);
    EXPECT_EQ(Layout::GetParent(doc, item.GetUID()), kInvalidUID);
    EXPECT_EQ(Bounds(item.GetUID()), PMRect(0, 0, 100, 50));
    EXPECT_EQ(Placement::LastFirstFlag(), 1);
    EXPECT_EQ(Placement::LastSecondFlag(), 1);
    EXPECT_EQ(InLayoutUtils::IsGraphicFrame(item), 1);

    // Index 0 puts the item before the existing frame in the list of children, while -1, used for
    // the group below, puts it at the end.
    ASSERT_EQ(InLayObjUtils::InsertIntoParent(Ref(layer), item, 0), 0);
    EXPECT_EQ(Layout::GetChildren(doc, layer), (std::vector<UID>{item.GetUID(), front}));
    // A group, then an item on top of the parent's stacking.
    const UIDRef group = InLayObjUtils::CreatePageItem(Ref(layer), PMRect(0, 0, 5, 5), hostsim::kGroupClass, 5);
    ASSERT_EQ(InLayObjUtils::InsertIntoParent(Ref(layer), group, -1), 0);
    EXPECT_EQ(Layout::GetChildren(doc, layer), (std::vector<UID>{item.GetUID(), front, group.GetUID()}));
    // One undo takes out the group alone, so each insertion is an undo step of its own.
    EXPECT_TRUE(driver.Undo(doc));
    EXPECT_EQ(Layout::GetChildren(doc, layer), (std::vector<UID>{item.GetUID(), front}));
}

TEST_F(InLayObjUtilsCreateTest, AnItemWithoutDatabaseOrUIDIsNotInsertedAndNoCommandRuns) {
    // An invalid item is turned away before a command is made, so the undo count must stay the
    // same.
    const int32_t before = Steps();
    EXPECT_EQ(InLayObjUtils::InsertIntoParent(Ref(layer), UIDRef(doc, kInvalidUID), -1), 0x90002);
    EXPECT_EQ(InLayObjUtils::InsertIntoParent(Ref(layer), UIDRef(nullptr, 5), -1), 0x90002);
    EXPECT_EQ(Steps(), before);
    // A parent of the item's own subtree is refused by the host.
    const UID frame = driver.Frame(doc, layer, PMRect(0, 0, 10, 10));
    EXPECT_NE(InLayObjUtils::InsertIntoParent(Ref(frame), Ref(frame), -1), 0);
}

TEST_F(InLayObjUtilsCreateTest, TheInsertPositionBehindAnObjectIsOnItsLayerOrOnTheNamedOne) {
    const UID other = Placement::AddLayer(doc, PMString("Other"));
    ASSERT_NE(other, kInvalidUID);
    const UID back = driver.Frame(doc, layer, PMRect(0, 0, 10, 10));
    const UID a = driver.Frame(doc, layer, PMRect(20, 0, 30, 10));
    const UID b = driver.Frame(doc, layer, PMRect(40, 0, 50, 10));
    const UID group = Layout::Group(testsupport::HostDriver::List(doc, {a, b}));
    ASSERT_NE(group, kInvalidUID);
    const UID spread = driver.Spreads(doc)[0];
    // The spread has its own list of layers, and the expected parent for the added layer is the
    // entry at index 1.
    const UID otherSpreadLayer = Layout::GetSpreadLayers(doc, spread)[1];

    struct Case {
        const char16_t *layer;
        UID parent;
        // The layer holds the back frame at index 0 and the group at 1. The object asked about
        // sits inside the group, so the answer is the group's index 1 and not its place within the
        // group. An unknown layer name falls back to the object's own layer. On another layer
        // there is nothing to lie behind, so the index is -1, the end.
        int32_t index;
    } cases[] = {{u"Missing", layer, 1}, {u"Layer 1", layer, 1}, {u"Other", otherSpreadLayer, -1}};
    for (const Case &c : cases) {
        UIDRef parent(nullptr, kInvalidUID);
        // Neither the 7 nor the null parent is an expected result, so both outputs have to be
        // written by the call.
        int32_t index = 7;
        ASSERT_EQ(InLayObjUtils::FindInsertPositionBehind(Ref(b), ZTWString(c.layer), &parent, index), 0);
        EXPECT_EQ(parent, Ref(c.parent));
        EXPECT_EQ(index, c.index);
        // Starts as the handle of the back frame, which is no expected parent. The second call
        // must give the same position with the parent as a handle.
        IxUIDRef handle = H(back);
        ASSERT_EQ(InLayObjUtils::GetInsertPositionBehind(Ref(b), ZTWString(c.layer), &handle, index), 0);
        EXPECT_EQ(handle, H(c.parent));
    }
    // A new item put there lies directly behind the group.
    UIDRef parent(nullptr, kInvalidUID);
    int32_t index = -1;
    ASSERT_EQ(InLayObjUtils::FindInsertPositionBehind(Ref(a), ZTWString(u"Missing"), &parent, index), 0);
    const UIDRef item = InLayObjUtils::CreatePageItem(parent, PMRect(0, 0, 5, 5), hostsim::kFrameClass, 1);
    ASSERT_EQ(InLayObjUtils::InsertIntoParent(parent, item, index), 0);
    // Inserting at index 1 moves the group to 2, which gives back frame, new item, group.
    EXPECT_EQ(Layout::GetChildren(doc, layer), (std::vector<UID>{back, item.GetUID(), group}));

    // Both outputs hold usable values from before, the back frame and index 1. A failed call must
    // reset them, so that a caller who overlooks the error does not insert at an old position.
    UIDRef none(doc, back);
    EXPECT_EQ(InLayObjUtils::FindInsertPositionBehind(UIDRef(doc, kInvalidUID), ZTWString(), &none, index), 0x90002);
    EXPECT_EQ(none, UIDRef(nullptr, kInvalidUID));
    EXPECT_EQ(index, -1);
}

TEST_F(InLayObjUtilsCreateTest, TheMatrixIsScaleSkewRotationTranslationAndReadsBackItsSixValues) {
    const UID frame = driver.Frame(doc, layer, PMRect(0, 0, 10, 10));
    InMatrix quarter;
    quarter.SetRotationAngle(90);
    quarter.SetXTranslation(5);
    quarter.SetYTranslation(7);
    ASSERT_EQ(InLayObjUtils::SetItemMatrix(Ref(frame), quarter), 0);
    const PMMatrix m = Placement::GetMatrixToParent(doc, frame);
    // A quarter turn has cosine 0 and sine 1, hence 0, 1, -1, 0, followed by the translation
    // unchanged. The cosine of 90 degrees is not exactly 0 in floating point, so the comparison
    // allows a small difference.
    const double expected[6] = {0, 1, -1, 0, 5, 7};
    const double got[6] = {m.A(), m.B(), m.C(), m.D(), m.Tx(), m.Ty()};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-12) << i;

    // The x scale is positive in all rows and only the y scale may be negative. Negating both
    // scales gives the same matrix as a further half turn, so a negative x scale could not be told
    // apart from another rotation when reading back.
    struct Case {
        double rotation, skew, sx, sy, tx, ty;
    } cases[] = {{0, 0, 1, 1, 0, 0},
                 {30, 0, 2, 0.5, 10, -4},
                 {-135, 20, 1.5, 3, 0.25, 100},
                 {179, -40, 0.1, -2, 7, 7},
                 {12.5, 60, 4, -0.75, -300, 12}};
    for (const Case &c : cases) {
        InMatrix in;
        in.SetRotationAngle(c.rotation);
        in.SetSkewAngle(c.skew);
        in.SetXScale(c.sx);
        in.SetYScale(c.sy);
        in.SetXTranslation(c.tx);
        in.SetYTranslation(c.ty);
        // The same frame is used for all rows, so the values match only if each matrix replaces
        // the one before and is not combined with it.
        ASSERT_EQ(InLayObjUtils::SetItemMatrix(Ref(frame), in), 0);
        const PMMatrix out = Placement::GetMatrixToParent(doc, frame);
        EXPECT_NEAR(out.GetRotationAngle(0), c.rotation, 1e-9);
        EXPECT_NEAR(out.GetXSkewAngle(), c.skew, 1e-9);
        EXPECT_NEAR(out.GetXScale(), c.sx, 1e-9);
        EXPECT_NEAR(out.GetYScale(), c.sy, 1e-9);
        EXPECT_NEAR(out.GetXTranslation(), c.tx, 1e-9);
        EXPECT_NEAR(out.GetYTranslation(), c.ty, 1e-9);
    }
}

TEST_F(InLayObjUtilsCreateTest, AnItemMovesSoThatItsInnerTopLeftCornerIsThePoint) {
    driver.AddSpread(doc, 1);
    const UID second = driver.LayerOf(doc, 1);
    const UID frame = driver.Frame(doc, second, PMRect(10, 900, 60, 920));
    ASSERT_EQ(InLayObjUtils::SetItemPosition(Ref(frame), PMPoint(100, 1000)), 0);
    // The frame is 50 by 20 and keeps that size: only its corner goes to the given pasteboard
    // point.
    EXPECT_EQ(Bounds(frame), PMRect(100, 1000, 150, 1020));
    // Rotated by 90 degrees the inner top-left corner is the bounds' top-right one.
    InMatrix quarter;
    quarter.SetRotationAngle(90);
    ASSERT_EQ(InLayObjUtils::SetItemMatrix(Ref(frame), quarter), 0);
    ASSERT_EQ(InLayObjUtils::SetItemPosition(Ref(frame), PMPoint(300, 1000)), 0);
    // The turned frame is 20 wide and 50 high. The point is its right edge, so x runs from 300 -
    // 20 = 280 to 300 and y from 1000 to 1050.
    EXPECT_EQ(Bounds(frame), PMRect(280, 1000, 300, 1050));
    // A layer is not an item that can be moved, and the call reports this as an error.
    EXPECT_NE(InLayObjUtils::SetItemPosition(UIDRef(doc, layer), PMPoint(0, 0)), 0);
}

TEST_F(InLayObjUtilsCreateTest, ConvertingMakesTheTextContentAndStoryOnceAndUndoes) {
    const UIDRef item = InLayObjUtils::CreatePageItem(Ref(layer), PMRect(0, 0, 100, 50), hostsim::kFrameClass, 3);
    ASSERT_EQ(InLayObjUtils::InsertIntoParent(Ref(layer), item, -1), 0);
    EXPECT_EQ(InLayoutUtils::IsTextFrame(item), 0);
    const int32_t before = Steps();
    ASSERT_EQ(InLayObjUtils::ConvertToTextFrame(item), 0);
    EXPECT_EQ(InLayoutUtils::IsTextFrame(item), 1);
    EXPECT_NE(driver.StoryOf(doc, item.GetUID()), kInvalidUID);
    // Converting a second time succeeds without doing anything: the frame still has a single
    // child, so callers need not ask first whether it is a text frame.
    ASSERT_EQ(InLayObjUtils::ConvertToTextFrame(item), 0);
    EXPECT_EQ(Layout::GetChildren(doc, item.GetUID()).size(), 1u);
    // The conversion may take more than one undo step, so the steps are undone until the count
    // from before it is reached.
    while (Steps() > before)
        ASSERT_TRUE(driver.Undo(doc));
    EXPECT_EQ(InLayoutUtils::IsTextFrame(item), 0);
    // A graphic frame with content does not become a text frame.
    const UID graphic = driver.Frame(doc, layer, PMRect(0, 0, 10, 10));
    const UID inner = driver.Frame(doc, layer, PMRect(2, 2, 4, 4));
    // Puts the second frame inside the first, so that the first has content when the conversion is
    // tried.
    ASSERT_TRUE(Layout::Restructure(doc, graphic, testsupport::HostDriver::List(doc, {inner})));
    EXPECT_NE(InLayObjUtils::ConvertToTextFrame(Ref(graphic)), 0);
}

TEST_F(InLayObjUtilsCreateTest, PathsKeepTheirPointsAndOpenFlagAndGiveTheItemItsBounds) {
    const UIDRef made = InLayObjUtils::CreatePageItem(Ref(layer), PMRect(0, 0, 10, 10), hostsim::kFrameClass, 1);
    ASSERT_EQ(InLayObjUtils::InsertIntoParent(Ref(layer), made, -1), 0);
    const UID frame = made.GetUID();
    InPathGeometry geometry = Line(0, 0, 40, 30);
    InPath closed;
    // A curve point with its two direction points on opposite sides of the anchor. All three have
    // different coordinates, so mixing them up when they are copied would show below.
    InPathPoint curve = Corner(50, 0);
    curve.SetAnchorType(0);
    curve.SetLeftDirection(ZTRealPoint(45, -5));
    curve.SetRightDirection(ZTRealPoint(55, 5));
    ASSERT_EQ(closed.AddPoint(curve), 0);
    ASSERT_EQ(closed.AddPoint(Corner(60, 20)), 0);
    ASSERT_EQ(closed.AddPoint(Corner(50, 20)), 0);
    ASSERT_EQ(geometry.AddPath(closed), 0);
    // Replaces all paths of the item: the rectangle it was created with goes, and the open line
    // and the closed path take its place.
    ASSERT_EQ(InLayObjUtils::SetPathGeometry(H(frame), geometry), 0);

    InterfacePtr<IItemPathPoints> paths(
        static_cast<IItemPathPoints *>(doc->Instantiate(frame, IItemPathPoints::kDefaultIID)));
    ASSERT_TRUE(paths);
    ASSERT_EQ(paths->GetPathCount(), 2);
    EXPECT_EQ(paths->IsPathOpen(0), 1);
    EXPECT_EQ(paths->IsPathOpen(1), 0);
    // The checks below read point 0 of this path, so the test ends here if the number of points is
    // wrong.
    ASSERT_EQ(paths->GetPointCount(1), 3);
    const PMPathPoint p = paths->GetPathPoint(1, 0);
    EXPECT_EQ(p.GetAnchorType(), 0);
    EXPECT_EQ(p.GetLeftDirPoint(), PMPoint(45, -5));
    EXPECT_EQ(p.GetAnchorPoint(), PMPoint(50, 0));
    EXPECT_EQ(p.GetRightDirPoint(), PMPoint(55, 5));
    EXPECT_EQ(Bounds(frame).Left(), 0);
    // The bounds enclose both paths: the right edge 60 comes from the closed path and the bottom
    // 30 from the line. The top is not compared, because the direction point at y = -5 pulls the
    // curve above 0.
    EXPECT_EQ(Bounds(frame).Right(), 60);
    EXPECT_EQ(Bounds(frame).Bottom(), 30);
    // Undone, the new item's rectangle is back.
    EXPECT_TRUE(driver.Undo(doc));
    // The interface fetched before the undo is used again and must show the restored path, a
    // closed one of four points.
    ASSERT_EQ(paths->GetPathCount(), 1);
    EXPECT_EQ(paths->GetPointCount(0), 4);
    EXPECT_EQ(paths->IsPathOpen(0), 0);
    EXPECT_EQ(Bounds(frame), PMRect(0, 0, 10, 10));
}

// The ends are corners of the item's bounds, and the first two points only decide which corners.
// For (50, 10) to (10, 30) the bounds are 10 to 50 by 10 to 30. As x falls and y grows, the line
// starts at top right and ends at bottom left.
TEST_F(InLayObjUtilsCreateTest, LineEndsFollowTheFirstTwoPointsOnTheBounds) {
    struct Case {
        double x0, y0, x1, y1;
        ZTRealPoint start, end;
    } cases[] = {
        {10, 10, 50, 30, ZTRealPoint(10, 10), ZTRealPoint(50, 30)},
        {50, 10, 10, 30, ZTRealPoint(50, 10), ZTRealPoint(10, 30)},
        {10, 30, 50, 10, ZTRealPoint(10, 30), ZTRealPoint(50, 10)},
        // Equal x within 1e-8: the start lies on the right edge.
        {20, 10, 20 + 1e-9, 40, ZTRealPoint(20 + 1e-9, 10), ZTRealPoint(20, 40)},
    };
    for (const Case &c : cases) {
        const UID frame = driver.Frame(doc, layer, PMRect(0, 0, 10, 10));
        ASSERT_EQ(InLayObjUtils::SetPathGeometry(H(frame), Line(c.x0, c.y0, c.x1, c.y1)), 0);
        ZTRealPoint start(-1, -1), end(-1, -1);
        ASSERT_EQ(InLayObjUtils::GetLineEnds(H(frame), start, end), 0);
        // The tolerance is finer than the 1e-9 between the two edges of the last row, so a start
        // on the wrong edge is noticed.
        EXPECT_NEAR(start.x, c.start.x, 1e-12);
        EXPECT_NEAR(start.y, c.start.y, 1e-12);
        EXPECT_NEAR(end.x, c.end.x, 1e-12);
        EXPECT_NEAR(end.y, c.end.y, 1e-12);
    }
    ZTRealPoint start(-1, -1), end(-1, -1);
    // An item without paths is no error here: the call answers 0 and leaves both points as they
    // were, so the caller must set them beforehand to recognise this case.
    EXPECT_EQ(InLayObjUtils::GetLineEnds(H(layer), start, end), 0);
    EXPECT_EQ(start.x, -1);
    EXPECT_EQ(end.y, -1);
}

TEST_F(InLayObjUtilsCreateTest, PageOriginsAreTheTopLeftCornersOnThePasteboard) {
    driver.AddSpread(doc, 2);
    // The added spread has two pages, and the second one is used because its left edge is not at
    // 0, so an origin that was never filled in cannot pass.
    const UID spread = driver.Spreads(doc)[1];
    const auto pages = Layout::GetPages(doc, spread);
    ASSERT_EQ(pages.size(), 2u);
    const PMRect second = Bounds(pages[1]);
    ZTRealPoint origin(-1, -1);
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(H(pages[1]), origin), 0);
    EXPECT_EQ(origin.x, second.Left());
    EXPECT_EQ(origin.y, second.Top());
    EXPECT_GT(origin.x, 0);
    // Unlike the line ends above, a failure here does write the output: the origin still held the
    // page's corner and must come back as (0, 0).
    EXPECT_EQ(InLayoutUtils::GetPageOrigin(H(layer), origin), 0x90002);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
}

} // namespace in_lay_obj_utils_create_test
