/*
 * Exercises the free geometry functions on real coordinates, from ratios and angles through
 * distances and rectangles to segment intersection and point-in-contours tests. Segment
 * intersections come back as parameter pairs, x running along the first segment and y along the
 * second. The helper At turns such parameters back into points, so a pair can be checked by asking
 * whether both segments reach the same place. Point-in-contours answers are compared with an
 * independent Boost oracle on a grid, and then with hand-picked points where the two fill rules
 * part ways.
 */
#include "base/geometry/ZTGeoConstants.h"
#include "base/geometry/ZTGeoPrimitives.h"

#include "tests/base/geometry/GeoTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zt_geo_primitives_test {

using geotest::Pts;

const double kPi = 3.141592653589793;

ZTRealSegment Seg(double x0, double y0, double x1, double y1) {
    return ZTRealSegment(ZTRealPoint(x0, y0), ZTRealPoint(x1, y1));
}

// Parameter 0 gives aStart and 1 gives aEnd, with linear steps between them: t = 0.5 on
// (0,0)-(10,10) yields (5,5).
ZTRealPoint At(const ZTRealSegment &s, double t) {
    return ZTRealPoint(s.aStart.x + (s.aEnd.x - s.aStart.x) * t, s.aStart.y + (s.aEnd.y - s.aStart.y) * t);
}

TEST(ZTGeoPrimitivesTest, SafeRatioAndNormalizeAngle) {
    // A numerator near zero, or near plus or minus the denominator, gives exactly 0, 1 or -1. So
    // 9.9995 over 10 is 1.0 and not 0.99995, and -0.0009 over 0 is 0 without a division by zero.
    // Other ratios, such as 3 over 4, are left as they are.
    const struct {
        double a, b, expected;
    } ratios[] = {
        {0.0005, 10, 0.0}, {9.9995, 10, 1.0}, {-10.0005, 10, -1.0}, {5, 10, 0.5}, {-0.0009, 0, 0.0}, {3, 4, 0.75},
    };
    for (const auto &c : ratios)
        EXPECT_EQ(SafeRatio(c.a, c.b), c.expected) << c.a << "/" << c.b;

    // The range is half open: a full turn maps to 0, not to itself. 5 pi loses two turns and -5 pi
    // gains three, and both end at pi.
    const struct {
        double angle, expected;
    } angles[] = {
        {-kPi / 2, 3 * kPi / 2}, {kTwoPi, 0.0}, {0.0, 0.0}, {5 * kPi, kPi}, {-5 * kPi, kPi}, {1.0, 1.0},
    };
    for (const auto &c : angles)
        EXPECT_NEAR(NormalizeAngle(c.angle), c.expected, 1e-12) << c.angle;
    // A far-off angle still ends, inside the range.
    const double far = NormalizeAngle(1e300);
    // Near 1e300 neighbouring doubles lie far more than a turn apart, so taking off one turn at a
    // time would never change the value. The exact remainder means little there, and only the
    // range is checked.
    EXPECT_GE(far, 0.0);
    EXPECT_LT(far, kTwoPi);
}

TEST(ZTGeoPrimitivesTest, SideOfLineAndCoincidence) {
    const ZTRealSegment s = Seg(0, 0, 10, 0);
    // Positive on the left of the direction in a y-up frame: y > 0 here.
    EXPECT_GT(GetSideOfLine(ZTRealPoint(5, 3), s), 0.0);
    EXPECT_LT(GetSideOfLine(ZTRealPoint(5, -3), s), 0.0);
    // The point lies beyond the end of the segment but on its line, and the function looks at the
    // line.
    EXPECT_EQ(GetSideOfLine(ZTRealPoint(20, 0), s), 0.0);
    // The result is a cross product and not a distance: direction (10,0) with offset (5,3) gives
    // 10 * 3 - 0 * 5 = 30, so it grows with the length of the segment.
    EXPECT_EQ(GetSideOfLine(ZTRealPoint(5, 3), s), 30.0);

    // The offsets of 0.0006 and 0.0008 on both axes are straight distances of about 0.00085 and
    // 0.00113, one on each side of 0.001.
    EXPECT_TRUE(PointsCoincide(ZTRealPoint(1, 1), ZTRealPoint(1.0006, 1.0006)));
    EXPECT_FALSE(PointsCoincide(ZTRealPoint(1, 1), ZTRealPoint(1.0008, 1.0008)));
    EXPECT_TRUE(IsNullVector(ZTRealVector(0.0009, 0)));
    EXPECT_FALSE(IsNullVector(ZTRealVector(0.0011, 0)));
    EXPECT_TRUE(IsPointSegment(Seg(3, 3, 3.0005, 3.0005)));
    EXPECT_FALSE(IsPointSegment(Seg(3, 3, 3.01, 3)));
}

TEST(ZTGeoPrimitivesTest, Distances) {
    // The points at x = -3 and x = 13 lie 3 past an end and 4 to the side, so the nearest point is
    // that end and the result is 9 + 16 = 25. A segment of one point is measured as a point, again
    // 9 + 16. From (0,10) the foot on the diagonal is (5,5), which gives 50.
    const struct {
        ZTRealPoint p;
        ZTRealSegment s;
        double squared;
    } cases[] = {
        {ZTRealPoint(5, 5), Seg(0, 0, 10, 0), 25},   {ZTRealPoint(-3, 4), Seg(0, 0, 10, 0), 25},
        {ZTRealPoint(13, 4), Seg(0, 0, 10, 0), 25},  {ZTRealPoint(4, 6), Seg(1, 2, 1, 2), 25},
        {ZTRealPoint(0, 10), Seg(0, 0, 10, 10), 50},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(GetSquaredDistanceToSegment(c.p, c.s), c.squared) << c.p.x << "," << c.p.y;

    double projection = -1;
    // The projection is a length measured from aStart, not a fraction: 3 on a segment of length
    // 10, where a parameter would be 0.3.
    EXPECT_DOUBLE_EQ(GetDistanceToLine(ZTRealPoint(3, 4), Seg(0, 0, 10, 0), &projection), 4.0);
    EXPECT_DOUBLE_EQ(projection, 3.0);
    // The distance carries the sign of the side, and the projection argument may be left out.
    EXPECT_DOUBLE_EQ(GetDistanceToLine(ZTRealPoint(3, -4), Seg(0, 0, 10, 0)), -4.0);
    // The line goes on beyond the segment's ends.
    EXPECT_DOUBLE_EQ(GetDistanceToLine(ZTRealPoint(30, 4), Seg(0, 0, 10, 0), &projection), 4.0);
    EXPECT_DOUBLE_EQ(projection, 30.0);
    projection = -1;
    // One point gives no direction for a line, so the distance is 0 although the points are about
    // 3.6 apart. The projection is still written, as the overwritten -1 shows.
    EXPECT_EQ(GetDistanceToLine(ZTRealPoint(3, 4), Seg(1, 1, 1, 1), &projection), 0.0);
    EXPECT_EQ(projection, 0.0);
}

TEST(ZTGeoPrimitivesTest, ParamOnSegmentAndParallels) {
    double t = -1;
    EXPECT_TRUE(GetParamOnSegment(ZTRealPoint(2.5, 0), Seg(0, 0, 10, 0), &t));
    EXPECT_EQ(t, 0.25);
    // The parameter follows the direction of the segment, here downwards from y = 10: (10 - 7.5) /
    // 10 = 0.25.
    EXPECT_TRUE(GetParamOnSegment(ZTRealPoint(0, 7.5), Seg(0, 10, 0, 0), &t));
    EXPECT_EQ(t, 0.25);
    t = -1;
    EXPECT_FALSE(GetParamOnSegment(ZTRealPoint(12, 0), Seg(0, 0, 10, 0), &t));
    // An offset of 0.0001 is enough for a refusal, though PointsCoincide would accept points that
    // close.
    EXPECT_FALSE(GetParamOnSegment(ZTRealPoint(5, 0.0001), Seg(0, 0, 10, 0), &t));
    EXPECT_EQ(t, -1.0); // written only on success
    // A segment of one point has no parameter to give, not even for its own point.
    EXPECT_FALSE(GetParamOnSegment(ZTRealPoint(1, 1), Seg(1, 1, 1, 1), &t));

    // The directions are (4,2) and (-4,-2), so opposite directions count as parallel.
    EXPECT_TRUE(AreSegmentsParallel(Seg(0, 0, 4, 2), Seg(5, 9, 1, 7)));
    EXPECT_FALSE(AreSegmentsParallel(Seg(0, 0, 4, 2), Seg(5, 9, 1, 7.5)));
    // Collinear segments need not overlap: both lie on y = x / 2, but the first ends at x = 4 and
    // the second covers 6 to 8.
    EXPECT_TRUE(AreSegmentsCollinear(Seg(0, 0, 4, 2), Seg(8, 4, 6, 3)));
    EXPECT_FALSE(AreSegmentsCollinear(Seg(0, 0, 4, 2), Seg(5, 9, 1, 7)));
}

TEST(ZTGeoPrimitivesTest, Rectangles) {
    // Both pairs of edges are swapped, so each check with this rectangle also shows that the
    // function sorts the edges itself.
    const ZTRealRect flipped(10, 10, 0, 0);
    EXPECT_EQ(NormalizeRect(flipped), ZTRealRect(0, 0, 10, 10));
    EXPECT_TRUE(IsPointInsideRect(ZTRealPoint(5, 5), flipped));
    EXPECT_FALSE(IsPointInsideRect(ZTRealPoint(10, 5), flipped)); // on an edge
    EXPECT_FALSE(IsPointInsideRect(ZTRealPoint(5, 0), flipped));

    EXPECT_TRUE(IsRectStrictlyInside(ZTRealRect(1, 1, 9, 9), flipped));
    // One shared edge, here the left one at 0, is enough to fail the strict test.
    EXPECT_FALSE(IsRectStrictlyInside(ZTRealRect(0, 1, 9, 9), flipped));
    EXPECT_FALSE(IsRectStrictlyInside(flipped, ZTRealRect(1, 1, 9, 9)));

    const struct {
        ZTRealRect a, b;
        bool overlap;
        ZTRealRect expected;
    } cases[] = {
        {ZTRealRect(0, 0, 10, 10), ZTRealRect(5, 5, 15, 15), true, ZTRealRect(5, 5, 10, 10)},
        {ZTRealRect(0, 0, 10, 10), ZTRealRect(10, 2, 20, 8), true, ZTRealRect(10, 2, 10, 8)}, // touching
        {ZTRealRect(0, 0, 10, 10), ZTRealRect(10, 10, 20, 20), true, ZTRealRect(10, 10, 10, 10)},
        {ZTRealRect(0, 0, 10, 10), ZTRealRect(10.5, 0, 20, 10), false, ZTRealRect()},
        {ZTRealRect(10, 10, 0, 0), ZTRealRect(15, 15, 5, 5), true, ZTRealRect(5, 5, 10, 10)},
    };
    for (const auto &c : cases) {
        // The output starts with unrelated values, which shows that a failed intersection resets
        // it to the default rectangle.
        ZTRealRect out(1, 2, 3, 4);
        EXPECT_EQ(IntersectRects(c.a, c.b, &out), c.overlap);
        EXPECT_EQ(out, c.expected);
        // The result must not depend on the order of the arguments, and the output may be omitted.
        EXPECT_EQ(IntersectRects(c.b, c.a), c.overlap);
    }
}

// The pairs are listed in the order the function must return them, and an empty list means that
// the segments do not meet.
struct SegmentCase {
    const char *name;
    ZTRealSegment a, b;
    std::vector<std::pair<double, double>> pairs;
};

TEST(ZTGeoPrimitivesTest, IntersectSegmentsGivesParameterPairs) {
    // Segments that share a stretch give two pairs, one for each end of it. For 0..10 and 5..15
    // the stretch is 5..10, which is 0.5 to 1 on the first and 0 to 0.5 on the second. With
    // opposite directions one parameter falls as the other rises. In the last case the lines cross
    // near x = 8.97, just before the second segment starts at x = 9.
    const SegmentCase cases[] = {
        {"crossing diagonals", Seg(0, 0, 10, 10), Seg(0, 10, 10, 0), {{0.5, 0.5}}},
        {"horizontal meets vertical at a shared end", Seg(0, 0, 10, 0), Seg(10, 0, 10, 10), {{1, 0}}},
        {"vertical meets horizontal: pairs swapped back", Seg(10, 0, 10, 10), Seg(0, 0, 10, 0), {{0, 1}}},
        {"horizontal crosses vertical", Seg(0, 5, 10, 5), Seg(4, 0, 4, 10), {{0.4, 0.5}}},
        {"collinear overlapping horizontals", Seg(0, 0, 10, 0), Seg(5, 0, 15, 0), {{0.5, 0}, {1, 0.5}}},
        {"identical horizontals", Seg(0, 0, 10, 0), Seg(0, 0, 10, 0), {{0, 0}, {1, 1}}},
        {"opposite horizontals", Seg(0, 0, 10, 0), Seg(10, 0, 0, 0), {{1, 0}, {0, 1}}},
        {"contained vertical", Seg(0, 0, 0, 10), Seg(0, 2, 0, 4), {{0.2, 0}, {0.4, 1}}},
        {"parallel horizontals apart", Seg(0, 0, 10, 0), Seg(0, 1, 10, 1), {}},
        {"horizontals end to end", Seg(0, 0, 10, 0), Seg(10, 0, 20, 0), {{1, 0}}},
        {"identical diagonals", Seg(0, 0, 8, 4), Seg(0, 0, 8, 4), {{0, 0}, {1, 1}}},
        {"collinear diagonals overlapping", Seg(0, 0, 8, 4), Seg(4, 2, 12, 6), {{0.5, 0}, {1, 0.5}}},
        {"diagonal inside the other", Seg(0, 0, 8, 4), Seg(2, 1, 6, 3), {{0.25, 0}, {0.75, 1}}},
        {"collinear diagonals apart", Seg(0, 0, 8, 4), Seg(10, 5, 12, 6), {}},
        {"diagonals sharing a start", Seg(0, 0, 8, 4), Seg(0, 0, -3, 7), {{0, 0}}},
        {"end on the other's start", Seg(0, 0, 8, 4), Seg(8, 4, 9, 9), {{1, 0}}},
        {"diagonals missing each other", Seg(0, 0, 8, 4), Seg(0, 3, 3, 9), {}},
        {"rectangles overlap but lines cross outside", Seg(0, 0, 10, 1), Seg(9, 0.95, 10, 3), {}},
    };
    for (const SegmentCase &c : cases) {
        IntersectResultArr out;
        out.Add(7, 7); // emptied first
        const bool found = IntersectSegments(c.a, c.b, out);
        EXPECT_EQ(found, !c.pairs.empty()) << c.name;
        // The count must be right before the loop indexes both lists, so a mismatch ends the test
        // here.
        ASSERT_EQ(out.GetCount(), static_cast<int32_t>(c.pairs.size())) << c.name;
        for (int32_t i = 0; i < out.GetCount(); ++i) {
            EXPECT_NEAR(out[i].x, c.pairs[i].first, 1e-12) << c.name << " pair " << i;
            EXPECT_NEAR(out[i].y, c.pairs[i].second, 1e-12) << c.name << " pair " << i;
            // Each pair names one point on both segments.
            EXPECT_TRUE(PointsCoincide(At(c.a, out[i].x), At(c.b, out[i].y))) << c.name << " pair " << i;
        }
    }
}

TEST(ZTGeoPrimitivesTest, GeneralCrossingsNameOnePointOnBothSegments) {
    const ZTRealSegment segments[] = {Seg(0, 0, 7, 3), Seg(1, 5, 6, -2), Seg(-2, 1, 9, 2.5), Seg(3, -1, 4, 6),
                                      Seg(6.5, 0.5, 0.5, 4)};
    int crossings = 0;
    for (const auto &a : segments) {
        for (const auto &b : segments) {
            // A segment against itself would overlap along its whole length and give two pairs,
            // while the checks below expect a single crossing.
            if (&a == &b)
                continue;
            IntersectResultArr out;
            if (!IntersectSegments(a, b, out))
                continue;
            ++crossings;
            ASSERT_EQ(out.GetCount(), 1);
            EXPECT_GE(out[0].x, 0.0);
            EXPECT_LE(out[0].x, 1.0);
            EXPECT_TRUE(PointsCoincide(At(a, out[0].x), At(b, out[0].y)));
            // The same pair, swapped, from the other side.
            IntersectResultArr back;
            ASSERT_TRUE(IntersectSegments(b, a, back));
            EXPECT_NEAR(back[0].x, out[0].y, 1e-12);
            EXPECT_NEAR(back[0].y, out[0].x, 1e-12);
        }
    }
    // Without this the test could pass with nothing checked, since pairs that do not cross are
    // skipped.
    EXPECT_GT(crossings, 0);
}

TEST(ZTGeoPrimitivesTest, PointSegments) {
    IntersectResultArr out;
    // A segment of one point gets parameter 0 on itself, and x = 5 is halfway along the other
    // segment, hence (0, 0.5).
    EXPECT_TRUE(IntersectSegments(Seg(5, 0, 5, 0), Seg(0, 0, 10, 0), out));
    ASSERT_EQ(out.GetCount(), 1);
    EXPECT_EQ(out[0], ZTRealPoint(0, 0.5));
    // The output is reused between the calls, so a count of 1 also shows that the earlier pair was
    // dropped.
    EXPECT_TRUE(IntersectSegments(Seg(3, 3, 3, 3), Seg(3, 3, 3, 3), out));
    ASSERT_EQ(out.GetCount(), 1);
    EXPECT_EQ(out[0], ZTRealPoint(0, 0));
    EXPECT_FALSE(IntersectSegments(Seg(3, 3, 3, 3), Seg(4, 3, 4, 3), out));
    EXPECT_EQ(out.GetCount(), 0);
}

// Point-in-polygon against Boost.Geometry on a grid through a concave outline with a hole.
TEST(ZTGeoPrimitivesTest, PointInContoursMatchesBoostForAHoledConcaveShape) {
    // The vertex (12,8) pulls the side at y = 0 inwards and makes the outline concave. The hole
    // runs the opposite way round, so its winding cancels that of the outline.
    const Pts outer = {{0, 0}, {0, 20}, {20, 20}, {20, 0}, {12, 8}};
    const Pts hole = {{4, 10}, {8, 10}, {8, 16}, {4, 16}};
    ZTRealPolygon poly = geotest::MakePolygon({outer, hole});
    ASSERT_EQ(poly.MarkSimple(true, nullptr), 0);
    const cliporacle::Shape oracle{outer, {hole}};
    int inside = 0;
    // Grid values end in .2 and .7, so no sample lies on an edge.
    for (int i = 0; i < 46; ++i) {
        for (int j = 0; j < 46; ++j) {
            // The samples run from -1.3 to 21.2 on each axis, so the grid reaches past all four
            // sides of the shape.
            const double x = -1.3 + 0.5 * i;
            const double y = -1.3 + 0.5 * j;
            const bool expected = cliporacle::Within({x, y}, oracle);
            inside += expected;
            // Both fill rules must give the oracle's answer, because a simple polygon has winding
            // 0 or 1 everywhere and the rules differ only beyond that.
            EXPECT_EQ(IsPointInContours(ZTRealPoint(x, y), poly, false), expected) << x << "," << y;
            EXPECT_EQ(IsPointInContours(ZTRealPoint(x, y), poly, true), expected) << x << "," << y;
        }
    }
    // This guards against a run in which both sides merely agree that everything is outside.
    EXPECT_GT(inside, 100);
}

TEST(ZTGeoPrimitivesTest, PointInContoursRulesDifferOnOverlaps) {
    // Two forward squares overlapping in (5..10, 5..10): winding 2 there.
    ZTRealPolygon poly =
        geotest::MakePolygon({{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{5, 5}, {5, 15}, {15, 15}, {15, 5}}});
    // The last argument picks the rule. With false the parity counts, so winding 2 is outside;
    // with true a nonzero winding is enough, so the same point is inside.
    EXPECT_FALSE(IsPointInContours(ZTRealPoint(7, 7), poly, false));
    EXPECT_TRUE(IsPointInContours(ZTRealPoint(7, 7), poly, true));
    EXPECT_TRUE(IsPointInContours(ZTRealPoint(2, 2), poly, false));
    EXPECT_TRUE(IsPointInContours(ZTRealPoint(12, 12), poly, true));
    // A forward square with a backward one inside: a hole under both rules.
    ZTRealPolygon holed =
        geotest::MakePolygon({{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}});
    // The forward square adds 1 and the backward one takes 1 away, so the winding is 0, which is
    // outside under either rule.
    EXPECT_FALSE(IsPointInContours(ZTRealPoint(5, 5), holed, false));
    EXPECT_FALSE(IsPointInContours(ZTRealPoint(5, 5), holed, true));
    // Points on the outline or its rectangle count as outside.
    EXPECT_FALSE(IsPointInContours(ZTRealPoint(0, 5), holed, false));
    EXPECT_FALSE(IsPointInContours(ZTRealPoint(5, 0), holed, true));
    EXPECT_FALSE(IsPointInContours(ZTRealPoint(5, 5), ZTRealPolygon(), true));
}

} // namespace zt_geo_primitives_test
