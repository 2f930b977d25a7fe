/*
 * Checks path points and paths in their stored form, after copying and transforming, and when
 * turned into polygons and bounds. Small helpers build points, and paths from them, so that each
 * case is readable as coordinates. Reads go into objects that already hold other values where
 * leftovers would matter. The curve tests rest on CubicBezier, which is checked by itself at the
 * end; its weights of 0.125 and 0.375 at the middle explain the expected numbers before it.
 */
#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTRealPointArr.h"
#include "host/values/graphics/InPath.h"
#include "host/values/scheme/InMatrix.h"
#include "platform/sys/Memory.h"
#include "tests/host/values/graphics/GraphicsStreamBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InPathTest {

using namespace GraphicsStreamBytes;

// The right direction of one point and the left direction of the next are the two inner controls
// of the segment between them, as the arch in the bounds test shows.
InPathPoint Point(int16_t type, ZTRealPoint anchor, ZTRealPoint left, ZTRealPoint right) {
    InPathPoint point;
    point.SetAnchorType(type);
    point.SetAnchor(anchor);
    point.SetLeftDirection(left);
    point.SetRightDirection(right);
    return point;
}

// With both directions on the anchor the segment is straight, and it stays on the chord even when
// it is sampled as a curve.
InPathPoint Corner(double x, double y) {
    const ZTRealPoint at(x, y);
    return Point(InPathPoint::kStraightAnchor, at, at, at);
}

// Points keep the order of the vector, so GetPoint(i) is points[i]. The open flag decides whether
// a segment from the last point back to the first belongs to the path.
InPath MakePath(const std::vector<InPathPoint> &points, bool open) {
    InPath path;
    path.SetOpen(open);
    for (const InPathPoint &point : points)
        EXPECT_EQ(0, path.AddPoint(point));
    return path;
}

// Copies into a vector so that a test can compare count, order and coordinates in one expectation.
std::vector<ZTRealPoint> Points(const ZTRealPointArr &arr) {
    std::vector<ZTRealPoint> out;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        out.push_back(arr[i]);
    return out;
}

// One row serves both directions: the point must write these bytes, and the bytes must read back
// as the point.
struct PointCase {
    const char *name;
    InPathPoint point;
    const char *bytes;
};

// A direction point goes out only when it differs from the anchor, with both coordinates.
TEST(InPathTest, PathPointStoredForms) {
    FullForms full;
    const PointCase cases[] = {
        {"default point still writes type and anchor", InPathPoint(),
         "20 01 00 00 40 04 00 02 30 2E 40 05 00 02 30 2E 6F FF"},
        {"left differs in x only", Point(2, {1, 2}, {3, 2}, {1, 2}),
         "20 01 00 02 40 04 00 02 31 2E 40 05 00 02 32 2E 40 02 00 02 33 2E 40 03 00 02 32 2E 6F FF"},
        {"right differs in y only", Point(1, {1, 2}, {1, 2}, {1, 5}),
         "20 01 00 01 40 04 00 02 31 2E 40 05 00 02 32 2E 40 06 00 02 31 2E 40 07 00 02 35 2E 6F FF"},
        {"tens", Point(0, {10, 20}, {10, 20}, {10, 20}),
         "20 01 00 00 40 04 00 04 31 2E 65 31 40 05 00 04 32 2E 65 31 6F FF"},
    };
    for (const PointCase &c : cases) {
        InPathPoint point = c.point;
        EXPECT_EQ(c.bytes, Written(point)) << c.name;
        // Type 7 and the three distinct coordinates match none of the cases, so a member that the
        // read fails to set or reset shows up.
        InPathPoint back = Point(7, {9, 9}, {8, 8}, {7, 7});
        EXPECT_EQ(0, ReadHex(back, c.bytes)) << c.name;
        EXPECT_EQ(c.point, back) << c.name;
    }
}

// Direction coordinates the stream leaves out follow the anchor; those it holds stay, in
// whichever order they come.
TEST(InPathTest, PathPointDirectionsFollowTheAnchor) {
    InPathPoint point;
    ASSERT_EQ(0, ReadHex(point, "20 01 00 02 40 04 00 02 31 2E 40 05 00 02 32 2E 6F FF"));
    EXPECT_EQ(ZTRealPoint(1, 2), point.GetLeftDirection());
    EXPECT_EQ(ZTRealPoint(1, 2), point.GetRightDirection());

    // The 3 for the left direction's x arrives before the anchor (1, 2) and must survive it, while
    // the missing y is filled with 2. The point still has type 2 from the read before; this stream
    // gives no type, so 0 at the end shows that a read starts from defaults.
    ASSERT_EQ(0, ReadHex(point, "40 02 00 02 33 2E 40 04 00 02 31 2E 40 05 00 02 32 2E 6F FF"));
    EXPECT_EQ(ZTRealPoint(3, 2), point.GetLeftDirection());
    EXPECT_EQ(ZTRealPoint(1, 2), point.GetRightDirection());
    EXPECT_EQ(0, point.GetAnchorType());
}

TEST(InPathTest, PathStoredForms) {
    FullForms full;
    InPath open = MakePath({Corner(1, 2)}, true);
    const std::string openBytes = "20 01 00 01 60 02 20 01 00 02 40 04 00 02 31 2E 40 05 00 02 32 2E 6F FF 6F FF";
    // The open flag is expected only for an open path; the closed one below starts directly with
    // its point.
    EXPECT_EQ(openBytes, Written(open));
    // A default point is a point of the path all the same.
    InPath closed = MakePath({InPathPoint()}, false);
    EXPECT_EQ("60 02 20 01 00 00 40 04 00 02 30 2E 40 05 00 02 30 2E 6F FF 6F FF", Written(closed));
    InPath empty;
    EXPECT_EQ("6F FF", Written(empty));
    EXPECT_TRUE(empty.IsEmpty());

    InPath back;
    EXPECT_EQ(0, ReadHex(back, openBytes));
    EXPECT_EQ(open, back);
    // An unknown member before the point is skipped.
    EXPECT_EQ(0, ReadHex(back, "30 09 00 00 00 07 " + openBytes));
    EXPECT_EQ(open, back);
}

// A stream that stops inside a value is malformed, also at a tag boundary inside a nested
// point, and leaves a default path.
TEST(InPathTest, CutStreamsLeaveADefaultPath) {
    const char *cuts[] = {
        "20 01 00 01 60 02 20 01 00 02 40 04 00 02 31",
        "20 01 00 01 60 02 20 01 00 02",
        "20 01 00",
    };
    for (const char *cut : cuts) {
        // The path starts open and with a point, so the checks below fail if a broken read leaves
        // the old content. The error also stays on the path, where GetError returns it after the
        // call.
        InPath path = MakePath({Corner(5, 5)}, true);
        EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(path, cut)) << cut;
        EXPECT_EQ(0, path.GetPointCount()) << cut;
        EXPECT_FALSE(path.IsOpen()) << cut;
        EXPECT_EQ(ZTErr::SQL_BLSTRUCT, path.GetError()) << cut;
    }
}

TEST(InPathTest, CopiesAreDeepAndComparisonIsExact) {
    InPath path = MakePath({Corner(0, 0), Corner(10, 0)}, true);
    InPath copy(path);
    EXPECT_EQ(path, copy);
    copy.GetPoint(1).SetAnchor(ZTRealPoint(10, 0.1 + 0.2));
    EXPECT_NE(path, copy);
    // The change to the copy must not reach the original, so each path needs points of its own.
    EXPECT_EQ(ZTRealPoint(10, 0), path.GetPoint(1).GetAnchor());

    // The next two paths each differ in one respect, first the open flag, then the number of
    // points, and each must be enough for inequality.
    InPath closed = path;
    closed.SetOpen(false);
    EXPECT_NE(path, closed);
    InPath shorter = MakePath({Corner(0, 0)}, true);
    EXPECT_NE(path, shorter);
}

TEST(InPathTest, AddPointWithoutMemoryLeavesThePath) {
    InPath path = MakePath({Corner(0, 0)}, false);
    {
        // The block ends the life of the failure guard before the point count is checked. A failed
        // AddPoint has to leave the count as it was, without a half-added point.
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(ZTErr::ALLOCERR, path.AddPoint(Corner(1, 1)));
    }
    EXPECT_EQ(1, path.GetPointCount());
}

TEST(InPathTest, TransformMapsAnchorAndDirections) {
    InPath path = MakePath({Point(1, {1, 2}, {0, 2}, {3, 4})}, false);
    InMatrix matrix;
    matrix.SetXScale(2.0);
    matrix.SetXTranslation(10.0);
    matrix.SetYTranslation(20.0);
    path.Transform(matrix);
    const InPathPoint &point = path.GetPoint(0);
    // Scale comes before translation: 2 * 1 + 10 = 12 and 2 + 20 = 22. The directions go through
    // the same mapping, (0, 2) to (10, 22) and (3, 4) to (16, 24), so the shape of the curve is
    // kept.
    EXPECT_EQ(ZTRealPoint(12, 22), point.GetAnchor());
    EXPECT_EQ(ZTRealPoint(10, 22), point.GetLeftDirection());
    EXPECT_EQ(ZTRealPoint(16, 24), point.GetRightDirection());
}

TEST(InPathTest, PolygonizeStraightAndCurvedSquares) {
    InPath square = MakePath({Corner(0, 0), Corner(10, 0), Corner(10, 10), Corner(0, 10)}, false);
    ZTRealPointArr points;
    // With straight anchors throughout, the step count has no effect and each corner appears once.
    ASSERT_EQ(0, square.Polygonize(points, 4));
    EXPECT_EQ((std::vector<ZTRealPoint>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}), Points(points));

    // One curved point: every segment, the closing one too, gives steps + 1 samples.
    square.GetPoint(0).SetAnchorType(1);
    // Emptied before the next call so that the count below comes from that call alone.
    points.SetSize(0);
    ASSERT_EQ(0, square.Polygonize(points, 4));
    // Four segments of 4 + 1 samples give 20. An inner corner appears twice, as the end of one
    // segment and the start of the next. Index 2 is t = 0.5 of the first edge, 0.375 * 10 + 0.125
    // * 10 = 5, and index 19 closes the path at its start.
    ASSERT_EQ(4 * 5, points.GetCount());
    EXPECT_EQ(ZTRealPoint(0, 0), points[0]);
    EXPECT_EQ(ZTRealPoint(5, 0), points[2]);
    EXPECT_EQ(ZTRealPoint(10, 0), points[4]);
    EXPECT_EQ(ZTRealPoint(0, 0), points[19]);

    // An open path stops at its last point.
    square.SetOpen(true);
    points.SetSize(0);
    ASSERT_EQ(0, square.Polygonize(points, 4));
    EXPECT_EQ(3 * 5, points.GetCount());
}

TEST(InPathTest, BoundsFollowTheCurveNotItsControls) {
    InPath line = MakePath({Corner(0, 0), Corner(10, 5)}, true);
    // The rectangle starts with other values so that a call that leaves it untouched is noticed.
    ZTRealRect bounds(1, 1, 1, 1);
    ASSERT_EQ(0, line.GetBounds(bounds));
    EXPECT_EQ(ZTRealRect(0, 0, 10, 5), bounds);

    InPath arch = MakePath({Point(1, {0, 0}, {0, 0}, {0, 10}), Point(1, {10, 0}, {10, 10}, {10, 0})}, true);
    ASSERT_EQ(0, arch.GetBounds(bounds));
    // The controls reach y = 10 but the curve does not: y is 30 * t * (1 - t), which peaks at t =
    // 0.5 with 7.5. Bounds taken from the controls would be too tall.
    EXPECT_EQ(ZTRealRect(0, 0, 10, 7.5), bounds);

    InPath none;
    // A path without points is no error; the call succeeds and resets the rectangle left from the
    // arch.
    ASSERT_EQ(0, none.GetBounds(bounds));
    EXPECT_EQ(ZTRealRect(), bounds);
}

TEST(InPathTest, ToPolygon) {
    ZTRealPointArr points;
    // This stale point must be gone after the first call, since ToPolygon replaces the content of
    // the array. The later calls reuse it without clearing.
    points.Add(ZTRealPoint(99, 99));

    // Open A-B with straight anchors: the last point starts no segment.
    InPath line = MakePath({Corner(0, 0), Corner(10, 5)}, true);
    ASSERT_EQ(0, line.ToPolygon(points, 0.5, 8));
    EXPECT_EQ((std::vector<ZTRealPoint>{{0, 0}}), Points(points));

    InPath square = MakePath({Corner(0, 0), Corner(10, 0), Corner(10, 10), Corner(0, 10)}, false);
    ASSERT_EQ(0, square.ToPolygon(points, 0.5, 8));
    EXPECT_EQ((std::vector<ZTRealPoint>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}), Points(points));

    // A curved segment whose controls lie on the chord thins down to its start.
    InPath flat = MakePath({Point(1, {0, 0}, {0, 0}, {3, 0}), Point(1, {10, 0}, {7, 0}, {10, 0})}, true);
    // The controls at x = 0, 3, 7 and 10 all have y = 0, so each sample lies on the chord, well
    // within the tolerance of 0.1.
    ASSERT_EQ(0, flat.ToPolygon(points, 0.1, 8));
    EXPECT_EQ((std::vector<ZTRealPoint>{{0, 0}}), Points(points));

    // A real arch keeps every sample but the end under a fine tolerance, and only its start
    // under a coarse one.
    InPath arch = MakePath({Point(1, {0, 0}, {0, 0}, {0, 10}), Point(1, {10, 0}, {10, 10}, {10, 0})}, true);
    ASSERT_EQ(0, arch.ToPolygon(points, 0.01, 8));
    // Eight steps make nine samples, and the end is left out because it would be the start of a
    // following segment. With a tolerance of 100 the arch, 7.5 high, counts as flat and only its
    // start remains.
    EXPECT_EQ(8, points.GetCount());
    EXPECT_EQ(ZTRealPoint(0, 0), points[0]);
    ASSERT_EQ(0, arch.ToPolygon(points, 100.0, 8));
    EXPECT_EQ((std::vector<ZTRealPoint>{{0, 0}}), Points(points));
}

TEST(InPathTest, CubicBezierEndsAndMiddle) {
    // The ends are compared exactly, because neighbouring segments share an anchor and must meet
    // in the same point. The middle goes through sums of products, so it gets the few units of
    // rounding that EXPECT_DOUBLE_EQ allows.
    EXPECT_EQ(1.0, CubicBezier(0.0, 1.0, 5.0, 7.0, 9.0));
    EXPECT_EQ(9.0, CubicBezier(1.0, 1.0, 5.0, 7.0, 9.0));
    EXPECT_DOUBLE_EQ(0.125 * 1 + 0.375 * 5 + 0.375 * 7 + 0.125 * 9, CubicBezier(0.5, 1.0, 5.0, 7.0, 9.0));
}

} // namespace InPathTest
