/*
 * Checks how PageItemToPolygon turns the paths of a page item into polygon contours and when an
 * image's clipping path takes the place of the frame outline. The helpers build straight-edged
 * paths, matrices and an image frame of 100 by 50; each test passes an item, a list of
 * transformations, a tolerance and a clipping switch, then compares vertices, bounds or area. Some
 * tests also pass a writer and read its trace, which shows whether the clipping path was
 * intersected with the frame.
 */
#include "tables/creator/PageItemToPolygon.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/stream/ZTWriter.h"
#include "base/geometry/ZTRealPolygon.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InMatrixArr.h"
#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InPathPoint.h"
#include "host/values/layout/InPageItem.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxUIDRef.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace page_item_to_polygon_test {

using Pts = std::vector<std::pair<double, double>>;

// Both direction points lie on the anchor, so the edges are straight. The corner list does not
// repeat its first point, because a path that is not set open closes itself.
InPath Closed(const Pts &corners) {
    InPath path;
    for (const auto &[x, y] : corners) {
        InPathPoint point;
        point.SetAnchorType(InPathPoint::kStraightAnchor);
        point.SetAnchor(ZTRealPoint(x, y));
        point.SetLeftDirection(ZTRealPoint(x, y));
        point.SetRightDirection(ZTRealPoint(x, y));
        EXPECT_EQ(path.AddPoint(point), 0);
    }
    return path;
}

// Corners run left top, right top, right bottom, left bottom. The vertex lists expected below rely
// on this order and starting point.
InPath Rect(double l, double t, double r, double b) {
    return Closed({{l, t}, {r, t}, {r, b}, {l, b}});
}

InMatrix Move(double dx, double dy) {
    InMatrix m;
    m.SetXTranslation(dx);
    m.SetYTranslation(dy);
    return m;
}

// A graphic frame over [0,100]x[0,50] holding an image with the clipping paths given.
InPageItem ImageFrame(const std::vector<InPath> &clips, int16_t clipType) {
    // The clipping path alone has no effect: clipType must select it too, and with 0 the frame
    // outline stays.
    InPageItem item;
    EXPECT_EQ(item.geometry.AddPath(Rect(0, 0, 100, 50)), 0);
    item.imageItem.SetFilePath(ZTString("picture.tif"));
    item.imageItem.GetClipSettings().clipType = clipType;
    for (const InPath &clip : clips)
        EXPECT_EQ(item.imageItem.GetClipPath().AddPath(clip), 0);
    return item;
}

// The result is compared with ==, so start vertex, order and coordinates must match exactly. That
// suits the whole numbers used here; computed intersections are checked by bounds and area with a
// small margin.
Pts Vertices(const ZTRealPolygon &polygon, int32_t contour) {
    Pts out;
    const ZTRealContour &c = polygon.GetAt(contour);
    for (int32_t i = 0; i < c.GetCount(); ++i)
        out.emplace_back(c.GetVertex(i).x, c.GetVertex(i).y);
    return out;
}

double Area(ZTRealPolygon &polygon) {
    double area = 0;
    EXPECT_EQ(polygon.GetArea(area), 0);
    return area;
}

// Collects the trace in memory. Write appends exactly count bytes, so the data needs no
// terminating zero, and returns 0 for success.
class TextLog : public ZTWriter {
public:
    int32_t Write(const void *src, uint16_t count) override {
        text.append(static_cast<const char *>(src), count);
        return 0;
    }
    std::string text;
};

// The corner (100, 50) becomes (110, 70) by the item's own transform, (220, 70) by the scale and
// (225, 70) by the last move. Swapping the two list entries would give 2 (110 + 5) = 230, so the
// test fixes the order.
TEST(PageItemToPolygon, ARectangularFrameGoesThroughTheTransformationsInListOrder) {
    InPageItem item;
    ASSERT_EQ(item.geometry.AddPath(Rect(0, 0, 100, 50)), 0);
    item.geometry.SetTransform(Move(10, 20));
    InMatrixArr transforms;
    InMatrix scale;
    scale.SetXScale(2.0);
    ASSERT_EQ(transforms.AddCopy(scale), 0);
    ASSERT_EQ(transforms.AddCopy(Move(5, 0)), 0);
    ZTRealPolygon polygon;
    ASSERT_EQ(PageItemToPolygon(IxUIDRef(), item, polygon, transforms, 1.0, 1, nullptr), 0);
    ASSERT_EQ(polygon.GetCount(), 1);
    // Own transform first (the stored paths), then scale, then move: x = 2 (x + 10) + 5.
    EXPECT_EQ(Vertices(polygon, 0), (Pts{{25, 20}, {225, 20}, {225, 70}, {25, 70}}));
}

// The first path has four good corners and is left out just for being open; the second is closed
// but has two points and encloses no area. The third alone gives a contour.
TEST(PageItemToPolygon, OpenPathsAndDegeneratePathsAddNoContour) {
    InPageItem item;
    InPath open = Rect(0, 0, 10, 10);
    open.SetOpen(true);
    ASSERT_EQ(item.geometry.AddPath(open), 0);
    ASSERT_EQ(item.geometry.AddPath(Closed({{0, 0}, {10, 10}})), 0);
    ASSERT_EQ(item.geometry.AddPath(Rect(20, 20, 30, 30)), 0);
    ZTRealPolygon polygon;
    ASSERT_EQ(PageItemToPolygon(IxUIDRef(), item, polygon, InMatrixArr(), 1.0, 1, nullptr), 0);
    ASSERT_EQ(polygon.GetCount(), 1);
    EXPECT_EQ(Vertices(polygon, 0), (Pts{{20, 20}, {30, 20}, {30, 30}, {20, 30}}));
}

TEST(PageItemToPolygon, AClippingPathInsideTheFrameIsTheResultUnchanged) {
    TextLog log;
    const InPath triangle = Closed({{10, 10}, {90, 10}, {50, 40}});
    InPageItem item = ImageFrame({triangle}, 1);
    ZTRealPolygon polygon;
    ASSERT_EQ(PageItemToPolygon(IxUIDRef(), item, polygon, InMatrixArr(), 1.0, 1, &log), 0);
    ASSERT_EQ(polygon.GetCount(), 1);
    EXPECT_NEAR(Area(polygon), 80.0 * 30.0 / 2.0, 1e-9);
    // Only the clipping path's trace: no intersection ran.
    EXPECT_EQ(log.text.rfind("PageItemToPolygon(): clipping path\n\tiVert = 0: 10.000000, 10.000000\n", 0), 0u)
        << log.text;
    EXPECT_EQ(log.text.find("Box polygon"), std::string::npos);
}

// The clipping path covers 50 to 150 across and -20 to 30 down. Within the frame, 50 to 100 and 0
// to 30 remain, an area of 1500.
TEST(PageItemToPolygon, AClippingPathReachingOutOfTheFrameIsIntersectedWithIt) {
    TextLog log;
    InPageItem item = ImageFrame({Rect(50, -20, 150, 30)}, 1);
    ZTRealPolygon polygon;
    ASSERT_EQ(PageItemToPolygon(IxUIDRef(), item, polygon, InMatrixArr(), 1.0, 1, &log), 0);
    ASSERT_EQ(polygon.GetCount(), 1);
    // aBoundRect is read after ComputeBounds, which brings it up to date. Bounds and area do not
    // depend on the vertex at which the intersection starts.
    polygon.ComputeBounds();
    EXPECT_NEAR(polygon.aBoundRect.left, 50, 1e-9);
    EXPECT_NEAR(polygon.aBoundRect.top, 0, 1e-9);
    EXPECT_NEAR(polygon.aBoundRect.right, 100, 1e-9);
    EXPECT_NEAR(polygon.aBoundRect.bottom, 30, 1e-9);
    EXPECT_NEAR(Area(polygon), 50.0 * 30.0, 1e-9);
    EXPECT_NE(log.text.find("PageItemToPolygon():\nBox polygon\n\tContour 0, 4 vertices, bRect = 1"), std::string::npos)
        << log.text;
    EXPECT_NE(log.text.find("Clipping Path polygon\n"), std::string::npos);
}

// Each case keeps the whole frame outline (5000 pt²) although the image has a clipping path.
TEST(PageItemToPolygon, TheFrameOutlineStaysWhenClippingDoesNotApply) {
    struct Case {
        const char *name;
        std::vector<InPath> clips;
        int16_t clipType;
        // Null leaves the frame without a fill colour.
        const char16_t *fill;
        int32_t useClipping;
        double tolerance;
    };
    const InPath inside = Rect(10, 10, 60, 40);
    // In each case something different keeps clipping from applying; otherwise the inside path
    // would give 50 by 30, or 1500. The last contour is 4 wide, below its tolerance of 5.
    const std::vector<Case> cases = {
        {"clipping switched off by the caller", {inside}, 1, nullptr, 0, 1.0},
        {"clip settings select no path", {inside}, 0, nullptr, 1, 1.0},
        {"frame with a fill colour", {inside}, 1, u"Paper", 1, 1.0},
        {"every contour thinner than the tolerance",
         {Rect(10, 10, 10.5, 40), Rect(20, 10, 60, 10.5)},
         1,
         nullptr,
         1,
         0.2},
        {"all contours narrower than a tolerance of 5", {Rect(10, 10, 14, 40)}, 1, nullptr, 1, 5.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the item, so the colour maker is in its slot when SetFillColor runs and
        // the item is destroyed before the slot is released.
        testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
        InPageItem item = ImageFrame(c.clips, c.clipType);
        if (c.fill) {
            ASSERT_EQ(item.attributes.SetFillColor(ZTWString(c.fill)), 0);
        }
        ZTRealPolygon polygon;
        ASSERT_EQ(PageItemToPolygon(IxUIDRef(), item, polygon, InMatrixArr(), c.tolerance, c.useClipping, nullptr), 0);
        ASSERT_EQ(polygon.GetCount(), 1);
        EXPECT_EQ(Vertices(polygon, 0), (Pts{{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    }
}

// The same frame filled with "Paper" keeps its full 5000; with "None" the clipping path applies
// and leaves 50 by 30.
TEST(PageItemToPolygon, AFillOfTheNoneSwatchCountsAsNoFill) {
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    InPageItem item = ImageFrame({Rect(10, 10, 60, 40)}, 1);
    ASSERT_EQ(item.attributes.SetFillColor(ZTWString(u"None")), 0);
    ZTRealPolygon polygon;
    ASSERT_EQ(PageItemToPolygon(IxUIDRef(), item, polygon, InMatrixArr(), 1.0, 1, nullptr), 0);
    ASSERT_EQ(polygon.GetCount(), 1);
    EXPECT_NEAR(Area(polygon), 50.0 * 30.0, 1e-9);
}

// The corner (10, 10) moves to (110, 10) with the item and to (110, 210) with the list; (60, 40)
// ends at (160, 240). The frame has to move along, to 100 to 200 across and 200 to 250 down, or
// the clipping path would no longer lie inside it.
TEST(PageItemToPolygon, TheClippingPathMovesWithTheItemAndTheList) {
    InPageItem item = ImageFrame({Rect(10, 10, 60, 40)}, 1);
    item.geometry.SetTransform(Move(100, 0));
    InMatrixArr transforms;
    ASSERT_EQ(transforms.AddCopy(Move(0, 200)), 0);
    ZTRealPolygon polygon;
    ASSERT_EQ(PageItemToPolygon(IxUIDRef(), item, polygon, transforms, 1.0, 1, nullptr), 0);
    ASSERT_EQ(polygon.GetCount(), 1);
    polygon.ComputeBounds();
    EXPECT_NEAR(polygon.aBoundRect.left, 110, 1e-9);
    EXPECT_NEAR(polygon.aBoundRect.top, 210, 1e-9);
    EXPECT_NEAR(polygon.aBoundRect.right, 160, 1e-9);
    EXPECT_NEAR(polygon.aBoundRect.bottom, 240, 1e-9);
}

} // namespace page_item_to_polygon_test
