// Path points, paths and geometries: the stored forms with their left-out direction points,
// polygons read without curves, flattening and bounds through the geometry's matrix.
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTRealPointArr.h"
#include "interchange/xp/boxes/XpPath.h"
#include "interchange/xp/boxes/XpPathGeometry.h"
#include "interchange/xp/boxes/XpPathPoint.h"
#include "interchange/xp/records/XpMatrix.h"
#include "tests/interchange/xp/XpStreamBytes.h"

#include <gtest/gtest.h>

namespace xp_path_test {

using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

// Hex of the doubles as the stream writes them: tag word, 16-bit count, the number's text.
constexpr const char *kAnchorX2 = "40 04 00 02 32 2E"; // 4: "2."
constexpr const char *kAnchorY3 = "40 05 00 02 33 2E"; // 5: "3."
constexpr const char *kLeftX7 = "40 02 00 02 37 2E";   // 2: "7."
constexpr const char *kRightX9 = "40 06 00 02 39 2E";  // 6: "9."

// Flattened curves carry rounding of the sample weights.
void ExpectNear(const ZTRealRect &expected, const ZTRealRect &actual) {
    EXPECT_NEAR(expected.left, actual.left, 1e-9);
    EXPECT_NEAR(expected.top, actual.top, 1e-9);
    EXPECT_NEAR(expected.right, actual.right, 1e-9);
    EXPECT_NEAR(expected.bottom, actual.bottom, 1e-9);
}

std::string Join(std::initializer_list<const char *> parts) {
    std::string out;
    for (const char *part : parts) {
        // A blank goes only between parts, so the joined text equals what Hex gives, without a
        // blank at either end.
        if (!out.empty())
            out += ' ';
        out += part;
    }
    return out;
}

TEST(XpPathPointTest, LeavesOutDirectionPointsOnTheAnchor) {
    // A new point has both direction points on its anchor, so the flags and the anchor are all
    // that is stored.
    XpPathPoint plain(1, ZTRealPoint(2.0, 3.0));
    const std::string bytes = Join({"30 01 00 00 00 01", kAnchorX2, kAnchorY3, "6F FF"});
    EXPECT_EQ(bytes, Hex(plain));
    XpPathPoint back;
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_TRUE(back.IsEqual(plain));

    XpPathPoint curved(plain);
    curved.SetLeftDirection(ZTRealPoint(7.0, 3.0));
    curved.SetRightDirection(ZTRealPoint(9.0, 3.0));
    // Only the x values leave the anchor, yet the y of 3 is written for both directions: a
    // direction point is stored whole or not at all. The anchor comes before the directions in the
    // bytes.
    const std::string curvedBytes = Join({"30 01 00 00 00 01", kAnchorX2, kAnchorY3, kLeftX7, "40 03 00 02 33 2E",
                                          kRightX9, "40 07 00 02 33 2E", "6F FF"});
    EXPECT_EQ(curvedBytes, Hex(curved));
    ASSERT_EQ(0, ReadHex(back, curvedBytes));
    EXPECT_TRUE(back.IsEqual(curved));
}

TEST(XpPathPointTest, ADirectionCoordinateNotStoredFollowsTheAnchor) {
    struct Case {
        std::string bytes;
        ZTRealPoint left;
        ZTRealPoint right;
    };
    // The fields may come in any of these orders, so the reader has to know which coordinates were
    // stored. In the last case the left x of 7 is read before there is an anchor, and the left y
    // still ends up as the anchor's 3.
    const Case cases[] = {
        // Only the right x: everything else follows the anchor.
        {Join({kAnchorX2, kAnchorY3, kRightX9, "6F FF"}), {2.0, 3.0}, {9.0, 3.0}},
        // The right x before the anchor: the anchor does not overwrite it.
        {Join({kRightX9, kAnchorX2, kAnchorY3, "6F FF"}), {2.0, 3.0}, {9.0, 3.0}},
        // The left x before the anchor, the right x after it.
        {Join({kLeftX7, kAnchorX2, kAnchorY3, kRightX9, "6F FF"}), {7.0, 3.0}, {9.0, 3.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        XpPathPoint point;
        ASSERT_EQ(0, ReadHex(point, c.bytes));
        EXPECT_EQ(ZTRealPoint(2.0, 3.0), point.GetAnchor());
        EXPECT_EQ(c.left, point.GetLeftDirection());
        EXPECT_EQ(c.right, point.GetRightDirection());
    }
}

TEST(XpPathTest, APathWithoutCurvesReadsAsAPolygon) {
    XpPath path;
    XpPathPoint point(1, ZTRealPoint(2.0, 3.0));
    // Pulled away from the anchor on purpose: with the curves flag it must survive the read,
    // without the flag it must not.
    point.SetRightDirection(ZTRealPoint(9.0, 3.0));
    ASSERT_EQ(0, path.AddPoint(point));
    path.SetFlags(XpPath::kCurves);
    XpPath back;
    const std::string curved = Hex(path);
    ASSERT_EQ(0, ReadHex(back, curved));
    EXPECT_TRUE(back.IsEqual(path));
    EXPECT_EQ(curved, Hex(back));

    path.SetFlags(0);
    // Reads into the path that still holds the curved point, so the direction (9, 3) has to be
    // replaced by the anchor and not merely left unread.
    ASSERT_EQ(0, ReadHex(back, Hex(path)));
    EXPECT_EQ(0, back.GetFlags());
    EXPECT_EQ(ZTRealPoint(2.0, 3.0), back.GetPoint(0).GetRightDirection());
    EXPECT_EQ(ZTRealPoint(2.0, 3.0), back.GetPoint(0).GetLeftDirection());
}

TEST(XpPathTest, ADamagedPointLeavesThePathAndItsGeometryAtTheirDefaults) {
    XpPathGeometry geometry;
    ASSERT_EQ(0, XpPathGeometry::MakeRectangle(geometry, ZTRealRect(0.0, 0.0, 10.0, 5.0)));
    std::string bytes = Hex(geometry);
    // The first point's flags (a long) become a text of one byte: "30 01 00 00 00 01" -> "50 01 00 01 41".
    const std::string flags = "30 01 00 00 00 01";
    // The same six bytes occur once before the points, so the search starts again one character
    // after the first hit to reach the first point.
    const size_t at = bytes.find(flags, bytes.find(flags) + 1);
    // Has to stop the test here: replace throws when it is given npos as a position.
    ASSERT_NE(std::string::npos, at);
    // The new field is one byte shorter. That needs no other change, because the structures around
    // it end with a 6F FF mark and carry no length.
    bytes.replace(at, flags.size(), "50 01 00 01 41");
    XpPathGeometry back;
    // Starts with a line in it, so that an empty result shows the old content was cleared and not
    // just the new one refused.
    ASSERT_EQ(0, XpPathGeometry::MakeLine(back, ZTRealPoint(1.0, 1.0), ZTRealPoint(2.0, 2.0)));
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(back, bytes));
    EXPECT_TRUE(back.IsEmpty());
}

TEST(XpPathTest, FlattensEverySegmentIncludingTheClosingOne) {
    XpPathGeometry line;
    ASSERT_EQ(0, XpPathGeometry::MakeLine(line, ZTRealPoint(10.0, 20.0), ZTRealPoint(40.0, 60.0)));
    ZTRealPointArr points;
    ASSERT_EQ(0, line.GetPath(0).Flatten(points, 10));
    // Ten steps give 11 points per segment, and the closing segment back to the start counts too:
    // 2 x 11 = 22. The corner (40, 60) therefore appears twice, as point 10 and as point 11. Point
    // 5 is halfway along the first segment: 10 + 30 / 2 = 25.
    ASSERT_EQ(22, points.GetCount());
    EXPECT_EQ(ZTRealPoint(10.0, 20.0), points[0]);
    EXPECT_EQ(ZTRealPoint(40.0, 60.0), points[10]);
    EXPECT_EQ(ZTRealPoint(40.0, 60.0), points[11]);
    EXPECT_EQ(ZTRealPoint(10.0, 20.0), points[21]);
    EXPECT_DOUBLE_EQ(25.0, points[5].x);
    ZTRealRect bounds;
    line.GetBounds(bounds);
    ExpectNear(ZTRealRect(10.0, 20.0, 40.0, 60.0), bounds);

    // A curve bulges beyond its anchors as far as its direction points pull it.
    XpPath curve;
    curve.SetFlags(XpPath::kCurves);
    XpPathPoint start(0, ZTRealPoint(0.0, 0.0));
    start.SetRightDirection(ZTRealPoint(0.0, 40.0));
    XpPathPoint end(0, ZTRealPoint(100.0, 0.0));
    end.SetLeftDirection(ZTRealPoint(100.0, 40.0));
    ASSERT_EQ(0, curve.AddPoint(start));
    ASSERT_EQ(0, curve.AddPoint(end));
    curve.GetBounds(bounds);
    // With both direction points at y = 40 the height is 120 * t * (1 - t), which peaks at t = 0.5
    // with 30. So the bounds follow the curve and not its direction points. The closing segment
    // has its directions on the anchors and runs straight along y = 0.
    EXPECT_NEAR(30.0, bounds.bottom, 1e-9);
    EXPECT_NEAR(0.0, bounds.top, 1e-9);

    XpPath empty;
    // Filled with other values first, to show that a path without points sets the rectangle to
    // zero.
    bounds = ZTRealRect(1.0, 2.0, 3.0, 4.0);
    empty.GetBounds(bounds);
    EXPECT_TRUE(bounds.IsZero());
}

TEST(XpPathGeometryTest, BoundsGoThroughTheMatrixAndTransformKeepsIt) {
    XpPathGeometry geometry;
    ASSERT_EQ(0, XpPathGeometry::MakeRectangle(geometry, ZTRealRect(0.0, 0.0, 10.0, 5.0)));
    // A point goes to x' = 2x + 10 and y' = 3y + 20, so the corner (10, 5) lands on (30, 35) and
    // the origin on (10, 20).
    geometry.GetMatrix().SetValues(2.0, 0.0, 0.0, 3.0, 10.0, 20.0);
    ZTRealRect bounds;
    geometry.GetBounds(bounds);
    ExpectNear(ZTRealRect(10.0, 20.0, 30.0, 35.0), bounds);
    ZTRealPoint topLeft;
    geometry.GetTopLeft(topLeft);
    EXPECT_NEAR(10.0, topLeft.x, 1e-9);
    EXPECT_NEAR(20.0, topLeft.y, 1e-9);

    // The points themselves are changed and the geometry's own matrix keeps its 2.0. The stored
    // anchor goes from (0, 0) to (1, 1), a step that the matrix would still scale when bounds are
    // taken.
    geometry.Transform(XpMatrix(1.0, 0.0, 0.0, 1.0, 1.0, 1.0));
    EXPECT_EQ(2.0, geometry.GetMatrix().GetA());
    EXPECT_EQ(ZTRealPoint(1.0, 1.0), geometry.GetPath(0).GetPoint(0).GetAnchor());
    geometry.Move(-1.0, -1.0);
    EXPECT_EQ(ZTRealPoint(0.0, 0.0), geometry.GetPath(0).GetPoint(0).GetAnchor());

    XpPathGeometry none;
    // A geometry without paths leaves the rectangle as it was, where an empty path sets it to
    // zero. A caller must therefore give the rectangle a value beforehand.
    bounds = ZTRealRect(1.0, 2.0, 3.0, 4.0);
    none.GetBounds(bounds);
    EXPECT_EQ(ZTRealRect(1.0, 2.0, 3.0, 4.0), bounds);
}

TEST(XpPathGeometryTest, StoresPathsMatrixAndFlagsAndComparesAllThree) {
    XpPathGeometry triangle;
    ASSERT_EQ(0, XpPathGeometry::MakeTriangle(triangle, ZTRealPoint(5.0, 0.0), ZTRealPoint(10.0, 10.0),
                                              ZTRealPoint(0.0, 10.0)));
    EXPECT_EQ(0x93E4, triangle.GetFlags());
    ASSERT_EQ(1, triangle.GetPathCount());
    EXPECT_EQ(0xE0, triangle.GetPath(0).GetFlags());
    // Three corners make four points, because the first one is repeated to close the outline.
    ASSERT_EQ(4, triangle.GetPath(0).GetPointCount());
    EXPECT_TRUE(triangle.GetPath(0).GetPoint(0).IsEqual(triangle.GetPath(0).GetPoint(3)));
    XpPathGeometry back;
    xp_stream_bytes::ExpectRoundTrip(triangle, back);
    EXPECT_TRUE(back.IsEqual(triangle));
    // Only the type of the matrix differs now; paths and flags are still the same.
    back.GetMatrix().SetType(1);
    EXPECT_FALSE(back.IsEqual(triangle));
    XpPathGeometry copy(triangle);
    copy.SetFlags(0);
    EXPECT_FALSE(copy.IsEqual(triangle));
    EXPECT_TRUE(XpPathGeometry().IsEmpty());
    // With flags 0 the copy still has its path, and that keeps it from being empty.
    EXPECT_FALSE(copy.IsEmpty());
}

} // namespace xp_path_test
