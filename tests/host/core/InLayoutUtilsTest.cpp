/*
 * Checks the geometry helpers of InLayoutUtils: conversion between pasteboard and item
 * coordinates, item and spread bounds, and finding the page at or near a point. The fixture builds
 * a three-spread document and sets some geometry directly, so expected values follow from a few
 * known numbers. Handles made from UIDs go into the calls, and the tests compare result codes as
 * well as outputs. Failing calls matter as much, since some keep the output and others zero it.
 */
#include "host/core/InLayoutUtils.h"

#include <cmath>
#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "tests/support/HostDriver.h"

namespace in_layout_utils_test {

using Layout = hostsim::HostLayout;
constexpr double W = hostsim::kPageWidth;
constexpr double H = hostsim::kPageHeight;
// Distance from the top of one spread to the top of the next, so spread n, counted from 0, begins
// at n * kSpreadStep on the pasteboard.
constexpr double kSpreadStep = hostsim::kPageHeight + hostsim::kSpreadGap;

// Three spreads of 2, 2 and 3 pages, one below the other. The third spread's last page is
// moved right, leaving a gap after the second, and the spread reaches 100 points beyond its
// pages on either side.
class InLayoutUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.NewDocument("coords");
        ASSERT_NE(doc, nullptr);
        spreads = Layout::GetSpreads(doc);
        ASSERT_EQ(spreads.size(), 1u);
        // The new document has a single spread; after this it has the two pages the tests count
        // on. The order matters, because page numbers run on from spread to spread.
        ASSERT_TRUE(host.AddPages(doc, spreads[0], 1, 1));
        ASSERT_NE(host.AddSpread(doc, 2), kInvalidUID);
        ASSERT_NE(host.AddSpread(doc, 3), kInvalidUID);
        // Read again because the earlier list was taken before the two spreads were added.
        spreads = Layout::GetSpreads(doc);
        ASSERT_EQ(spreads.size(), 3u);
        auto third = Layout::GetPages(doc, spreads[2]);
        ASSERT_EQ(third.size(), 3u);
        // The page now covers 1300 to 1300 + W, which leaves room before it for the point at x
        // 1250 that lies on no page.
        GeometryOf(third[2])->Set(PMRect(0, 0, W, H), PMMatrix::Translation(1300, 0));
        hostsim::Geometry *spread = GeometryOf(spreads[2]);
        // Only the bounds change. Passing the present matrix back keeps the spread at its place on
        // the pasteboard.
        spread->Set(PMRect(-100, 0, 1300 + W + 100, H), spread->ToParent());
    }

    // Gives the host's own geometry object, so a test can set bounds and matrix directly.
    hostsim::Geometry *GeometryOf(UID uid) {
        return hostsim::ImplAt<hostsim::Geometry>(doc, uid, IItemBoundsSpace::kDefaultIID);
    }
    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    IxUIDRef Document() const { return Handle(doc->GetRootUID()); }
    // Both indexes count from 0 and are not checked, so they must fit the 2, 2 and 3 pages made in
    // SetUp.
    UID Page(size_t spread, size_t page) { return Layout::GetPages(doc, spreads[spread])[page]; }

    testsupport::HostDriver host;
    IDataBase *doc = nullptr;
    std::vector<UID> spreads;
};

// Allows a tiny difference, since a rotation by 90 degrees goes through floating-point arithmetic
// and need not give whole numbers.
void ExpectRect(const ZTRealRect &r, double left, double top, double right, double bottom) {
    EXPECT_NEAR(r.left, left, 1e-9);
    EXPECT_NEAR(r.top, top, 1e-9);
    EXPECT_NEAR(r.right, right, 1e-9);
    EXPECT_NEAR(r.bottom, bottom, 1e-9);
}

// With y pointing down, the matrix takes inner (x, y) to (200 - y, 100 + x) in the spread. Inner
// (0, 0) goes to (200, 100) and (100, 50) to (150, 200), so the box is 150 to 200 across and 100
// to 200 down, plus kSpreadStep on the pasteboard.
TEST_F(InLayoutUtilsTest, ConversionsFollowARotatedItemOnALowerSpread) {
    const UID frame = host.Frame(doc, host.LayerOf(doc, 1), PMRect(10, kSpreadStep + 10, 20, kSpreadStep + 20));
    ASSERT_NE(frame, kInvalidUID);
    // Inner 100 x 50, turned 90 degrees clockwise and moved to (200, 100) in the spread.
    GeometryOf(frame)->Set(PMRect(0, 0, 100, 50), PMMatrix::Rotation(90).Then(PMMatrix::Translation(200, 100)));
    const IxUIDRef item = Handle(frame);
    const double top = kSpreadStep + 100;

    ZTRealRect bounds;
    ASSERT_EQ(InLayoutUtils::GetItemBounds(item, bounds), 0);
    ExpectRect(bounds, 150, top, 200, top + 100);
    ZTRealRect under(1, 2, 3, 4);
    EXPECT_EQ(InLayoutUtils::GetItemBoundsUnderMatrix(item, under), 0);
    ExpectRect(under, 150, top, 200, top + 100);
    ZTRealPoint origin;
    // The origin is the top left of the turned box, (150, top). The item's own inner (0, 0) lies
    // elsewhere, at (200, top).
    ASSERT_EQ(InLayoutUtils::GetItemOrigin(item, origin), 0);
    EXPECT_NEAR(origin.x, 150, 1e-9);
    EXPECT_NEAR(origin.y, top, 1e-9);

    // Pasteboard (190, top + 30) is 30 along the item's width and 10 down its height.
    ZTRealPoint point(190, top + 30);
    ASSERT_EQ(InLayoutUtils::PasteboardPointToInner(point, item), 0);
    EXPECT_NEAR(point.x, 30, 1e-9);
    EXPECT_NEAR(point.y, 10, 1e-9);
    ZTRealRect rect(150, top, 200, top + 100);
    // The conversion writes into its argument. rect holds the inner rectangle afterwards and is
    // the input for the way back.
    ASSERT_EQ(InLayoutUtils::PasteboardRectToInner(rect, item), 0);
    ExpectRect(rect, 0, 0, 100, 50);
    // And back: the inner rectangle's turned box on the pasteboard; a part of it, 30 to 60 along
    // the width and the top 10 of the height, lies in the turned item's top right.
    ASSERT_EQ(InLayoutUtils::InnerRectToPasteboard(rect, item), 0);
    ExpectRect(rect, 150, top, 200, top + 100);
    ZTRealRect part(30, 0, 60, 10);
    ASSERT_EQ(InLayoutUtils::InnerRectToPasteboard(part, item), 0);
    ExpectRect(part, 190, top + 30, 200, top + 60);
}

// A carrier built on the handle, and one that holds it among other members.
struct PlacedItem : IxUIDRef {
    PlacedItem(const IxUIDRef &item, int32_t tag) : IxUIDRef(item), tag(tag) {}
    int32_t tag;
};
// Two handles of the same type mean that a call has to name the member to use.
struct DropTarget {
    int32_t kind = 0;
    IxUIDRef spare;
    IxUIDRef item;
};

TEST_F(InLayoutUtilsTest, CarriersConvertThroughTheHandleTheyHold) {
    const UID frame = host.Frame(doc, host.LayerOf(doc, 0), PMRect(10, 10, 20, 20));
    ASSERT_NE(frame, kInvalidUID);
    // The same turn as in the test before, but on the first spread, so no spread offset is added:
    // pasteboard (190, 130) is inner (30, 10).
    GeometryOf(frame)->Set(PMRect(0, 0, 100, 50), PMMatrix::Rotation(90).Then(PMMatrix::Translation(200, 100)));
    const PlacedItem placed(Handle(frame), 7);
    DropTarget drop;
    drop.spare = Document(); // a handle without geometry beside the one that counts
    drop.item = Handle(frame);

    IxUIDRef copied;
    // Copies just the handle out of the larger object; the tag plays no part in the comparison.
    IxUIDRef::CopyTo(placed, copied);
    EXPECT_EQ(copied, Handle(frame));
    IxUIDRef::CopyMemberTo(drop, &DropTarget::spare, copied);
    EXPECT_EQ(copied, Document());

    ZTRealPoint point(190, 130);
    ASSERT_EQ(InLayoutUtils::PasteboardPointToInner(point, placed), 0);
    EXPECT_NEAR(point.x, 30, 1e-9);
    EXPECT_NEAR(point.y, 10, 1e-9);
    ZTRealRect rect(150, 100, 200, 200);
    ASSERT_EQ(InLayoutUtils::PasteboardRectToInner(rect, drop, &DropTarget::item), 0);
    ExpectRect(rect, 0, 0, 100, 50);
    ZTRealPoint second(190, 130);
    ASSERT_EQ(InLayoutUtils::PasteboardPointToInner(second, drop, &DropTarget::item), 0);
    // An exact comparison is right here, because both ways run the same conversion on the same
    // numbers.
    EXPECT_EQ(second, point);
    ZTRealRect viaBase(150, 100, 200, 200);
    ASSERT_EQ(InLayoutUtils::PasteboardRectToInner(viaBase, placed), 0);
    EXPECT_EQ(viaBase, rect);
    // The member named is the one converted: the document has no geometry.
    ZTRealRect kept(1, 2, 3, 4);
    EXPECT_EQ(InLayoutUtils::PasteboardRectToInner(kept, drop, &DropTarget::spare), 0x70019);
    EXPECT_EQ(kept, ZTRealRect(1, 2, 3, 4));
}

// The calls differ on failure. The conversions return 0x70019 and the bounds calls 0x90002, and
// both keep the output; GetItemOrigin returns 0x90002 but zeroes the point;
// GetItemBoundsUnderMatrix returns 0 with a zero rectangle.
TEST_F(InLayoutUtilsTest, ObjectsWithoutGeometryGiveTheErrorAndKeepOrZeroTheOutput) {
    // A document without geometry, a null handle and a UID that belongs to no object must all
    // behave alike.
    for (const IxUIDRef &item : {Document(), IxUIDRef(), Handle(999999)}) {
        ZTRealRect rect(1, 2, 3, 4);
        EXPECT_EQ(InLayoutUtils::PasteboardRectToInner(rect, item), 0x70019);
        EXPECT_EQ(rect, ZTRealRect(1, 2, 3, 4));
        EXPECT_EQ(InLayoutUtils::InnerRectToPasteboard(rect, item), 0x70019);
        EXPECT_EQ(rect, ZTRealRect(1, 2, 3, 4));
        ZTRealPoint point(5, 6);
        EXPECT_EQ(InLayoutUtils::PasteboardPointToInner(point, item), 0x70019);
        EXPECT_EQ(point, ZTRealPoint(5, 6));
        EXPECT_EQ(InLayoutUtils::GetItemBounds(item, rect), 0x90002);
        EXPECT_EQ(rect, ZTRealRect(1, 2, 3, 4));
        EXPECT_EQ(InLayoutUtils::GetSpreadBounds(item, rect), 0x90002);
        EXPECT_EQ(rect, ZTRealRect(1, 2, 3, 4));
        EXPECT_EQ(InLayoutUtils::GetItemOrigin(item, point), 0x90002);
        EXPECT_EQ(point, ZTRealPoint(0, 0));
        // Last in the loop because it overwrites rect, whose old values the checks above need.
        EXPECT_EQ(InLayoutUtils::GetItemBoundsUnderMatrix(item, rect), 0);
        EXPECT_TRUE(rect.IsZero());
    }
    // A page has geometry but no page list of its own.
    ZTRealRect rect(1, 2, 3, 4);
    EXPECT_EQ(InLayoutUtils::GetSpreadBounds(Handle(Page(0, 0)), rect), 0x90002);
    EXPECT_EQ(rect, ZTRealRect(1, 2, 3, 4));
}

TEST_F(InLayoutUtilsTest, SpreadBoundsAreTheSpreadsExtentOnThePasteboard) {
    ZTRealRect rect;
    ASSERT_EQ(InLayoutUtils::GetSpreadBounds(Handle(spreads[1]), rect), 0);
    ExpectRect(rect, 0, kSpreadStep, 2 * W, kSpreadStep + H);
    ASSERT_EQ(InLayoutUtils::GetSpreadBounds(Handle(spreads[2]), rect), 0);
    // The extent comes from the spread's own bounds, so it includes the 100 points on either side
    // that no page covers.
    ExpectRect(rect, -100, 2 * kSpreadStep, 1300 + W + 100, 2 * kSpreadStep + H);
}

// Spread and page indexes count from 0, while nearestNum runs through the document from 1: spread
// 0 has pages 1 and 2, spread 1 has 3 and 4, spread 2 has 5 to 7.
struct PageCase {
    const char *what;
    double x, y;
    int32_t nearestSpread, nearestPage, nearestNum; // the page GetNearestPageAtPoint gives
    int32_t exactPage;                              // GetPageAtPoint's page in that spread, -1: none
};

TEST_F(InLayoutUtilsTest, ThePageAtAPointAndTheNearestPage) {
    const double y2 = 2 * kSpreadStep + 10;
    // Edges belong to a page, so x = W fits two pages and the later one wins. Off the pages, the
    // nearest page is not simply the closest: x 1250 lies next to the second page but gives the
    // first. Below a spread, x picks the page, so 700 gives the second.
    const PageCase cases[] = {
        {"inside the second page of spread 1", 700, kSpreadStep + 5, 1, 1, 4, 1},
        {"on the edge between two pages (the later wins)", W, kSpreadStep + 5, 1, 1, 4, 1},
        {"on the top-left corner of a spread", 0, kSpreadStep, 1, 0, 3, 0},
        {"on the bottom edge of the first page", 100, H, 0, 0, 1, 0},
        {"in the gap between two pages", 1250, y2, 2, 0, 5, -1},
        {"right of the last page, on the spread", 1300 + W + 50, y2, 2, 2, 7, -1},
        {"left of the first page, on the spread", -50, y2, 2, 0, 5, -1},
        {"between spreads, under the first's second page", 700, H + 10, 0, 1, 2, -1},
        {"on no spread, far right: the first spread's last page", 5000, 5000, 0, 1, 2, -1},
        {"on no spread, far left: the first spread's first page", -500, -500, 0, 0, 1, -1},
    };
    for (const PageCase &c : cases) {
        SCOPED_TRACE(c.what);
        IxLayObjInfo nearest;
        ASSERT_EQ(InLayoutUtils::GetNearestPageAtPoint(Document(), ZTRealPoint(c.x, c.y), nearest), 0);
        EXPECT_EQ(nearest.GetSpread(), Handle(spreads[static_cast<size_t>(c.nearestSpread)]));
        EXPECT_EQ(nearest.GetPage(),
                  Handle(Page(static_cast<size_t>(c.nearestSpread), static_cast<size_t>(c.nearestPage))));
        EXPECT_EQ(nearest.GetPageIndex(), c.nearestPage);
        // Every spread here holds several pages, so it starts on a left page: the side counts from 0.
        EXPECT_EQ(nearest.GetPagePos(), c.nearestPage);
        EXPECT_EQ(nearest.GetPageNum(), c.nearestNum);
        // Stays 1 in these cases, even where the page number is 7.
        EXPECT_EQ(nearest.GetSecPgNum(), 1);

        IxLayObjInfo exact;
        // 99 is a marker. A point on no page still gives result 0, so the untouched number and the
        // null page are what tell a caller that nothing was found.
        exact.SetPageNum(99);
        ASSERT_EQ(InLayoutUtils::GetPageAtPoint(Document(), ZTRealPoint(c.x, c.y), exact), 0);
        if (c.exactPage < 0) {
            EXPECT_EQ(exact.GetPageNum(), 99);
            EXPECT_TRUE(exact.GetPage().IsNull());
        } else {
            EXPECT_EQ(exact.GetPage(),
                      Handle(Page(static_cast<size_t>(c.nearestSpread), static_cast<size_t>(c.exactPage))));
            EXPECT_EQ(exact.GetPageNum(), c.nearestNum);
        }
    }
}

TEST_F(InLayoutUtilsTest, PageLookupsWithoutASpreadListFail) {
    // A page is a real object with geometry, but it has no spread list, so it fails in the same
    // way as a null handle.
    for (const IxUIDRef &document : {IxUIDRef(), Handle(Page(0, 0))}) {
        IxLayObjInfo info;
        info.SetPageNum(99);
        EXPECT_EQ(InLayoutUtils::GetNearestPageAtPoint(document, ZTRealPoint(10, 10), info), 0x90002);
        EXPECT_EQ(InLayoutUtils::GetPageAtPoint(document, ZTRealPoint(10, 10), info), 0x90002);
        // Still the marker after both calls, so a failed lookup leaves the info alone.
        EXPECT_EQ(info.GetPageNum(), 99);
    }
}

TEST(InLayoutUtilsPlain, PointInRectCountsTheEdgesAndDegreesConvert) {
    // Points on the border count as inside, so the corners (10, 20) and (30, 40) give 1, while
    // 9.999 is just left of 10 and 40.001 just below 40.
    const ZTRealRect r(10, 20, 30, 40); // left 10, top 20, right 30, bottom 40
    struct {
        double x, y;
        int32_t in;
    } cases[] = {{10, 20, 1}, {30, 40, 1}, {20, 30, 1}, {9.999, 30, 0}, {20, 40.001, 0}, {31, 19, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(IsPointInRect(ZTRealPoint(c.x, c.y), r), c.in) << c.x << "," << c.y;
    // 180 degrees must give exactly this double; -90 is compared with the small tolerance of
    // EXPECT_DOUBLE_EQ.
    EXPECT_EQ(DegreesToRadians(180), 3.141592653589793);
    EXPECT_DOUBLE_EQ(DegreesToRadians(-90), -3.141592653589793 / 2);
    EXPECT_EQ(DegreesToRadians(0), 0.0);
}

} // namespace in_layout_utils_test
