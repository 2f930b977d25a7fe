/*
 * Runs the boolean operations on real polygons, and the detection and removal of
 * self-intersections. Inputs usually pass through Simple, because the general operations refuse a
 * polygon that is not marked simple, while plain rectangles take a path that does not ask. Results
 * are checked for the normal form that ExpectNormalised describes, and their areas against
 * hand-worked numbers or Boost.
 */
#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTPolygonOps.h"
#include "base/geometry/ZTRealContourArr.h"
#include "platform/sys/Memory.h"

#include "tests/base/geometry/GeoTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zt_polygon_ops_test {

using geotest::MakeContour;
using geotest::MakePolygon;
using geotest::Pts;
using geotest::VerticesOf;

// The two squares share the 5 by 5 corner from (5,5) to (10,10), so together they cover 100 + 100
// - 25 = 175, a figure used in several tests below.
const Pts kSquare = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
const Pts kShifted = {{5, 5}, {5, 15}, {15, 15}, {15, 5}};

ZTRealPolygon Simple(std::initializer_list<Pts> contours) {
    ZTRealPolygon p = MakePolygon(contours);
    EXPECT_EQ(p.MarkSimple(true, nullptr), 0);
    return p;
}

// What every successful operation hands back.
void ExpectNormalised(const ZTRealPolygon &p) {
    // nSimple has three states: 1 for known simple, 0 for known to intersect itself, and -1 for
    // not yet known.
    EXPECT_EQ(p.nSimple, 1);
    EXPECT_EQ(p.bNestingValid, 1);
    for (int32_t c = 0; c < p.GetCount(); ++c) {
        EXPECT_EQ(p.GetAt(c).nSimple, 1);
        EXPECT_GE(p.GetAt(c).nNestingLevel, 0);
        // Even levels are outer contours and run forward; odd levels are holes and run backward.
        // Signed areas depend on this, since a hole has to subtract.
        EXPECT_EQ(p.GetAt(c).bForward, p.GetAt(c).nNestingLevel % 2 == 0 ? 1 : 0);
    }
}

TEST(ZTPolygonOpsTest, OperationsNeedSimpleInputsAndLeaveOutputsAlone) {
    ZTRealPolygon unknown = MakePolygon({kShifted, {{20, 20}, {22, 25}, {25, 20}}});
    const ZTRealPolygon square = Simple({kSquare});
    ZTRealPolygon sect = Simple({{{1, 1}, {1, 2}, {2, 1}}});
    ZTRealPolygon unite = Simple({{{1, 1}, {1, 2}, {2, 1}}});
    const ZTRealPolygon before(sect);
    // The mark is required of both operands, so the unmarked polygon is tried in each position.
    EXPECT_EQ(PolygonSectUnionDiff(unknown, square, &sect, &unite, nullptr, nullptr), ZTErr::REALGEO_POLYNOTSIMPLE);
    EXPECT_EQ(PolygonSectUnionDiff(square, unknown, &sect, nullptr, nullptr, nullptr), ZTErr::REALGEO_POLYNOTSIMPLE);
    EXPECT_EQ(UnitePolygons(unknown, square, &unite, nullptr), ZTErr::REALGEO_POLYNOTSIMPLE);
    // Known not simple is refused just like unknown.
    unknown.nSimple = 0;
    EXPECT_EQ(UnitePolygons(square, unknown, &unite, nullptr), ZTErr::REALGEO_POLYNOTSIMPLE);
    ZTRealContourArr positives, negatives;
    EXPECT_EQ(PolygonDiffWithContourArrs(unknown, positives, negatives, sect, nullptr), ZTErr::REALGEO_POLYNOTSIMPLE);
    // Both outputs were built from the same triangle, so one saved copy serves to show that
    // neither was touched.
    EXPECT_TRUE(sect.IsEqual(before));
    EXPECT_TRUE(unite.IsEqual(before));
}

TEST(ZTPolygonOpsTest, RectanglePolygonsIntersectWithoutTheClipper) {
    const struct {
        const char *name;
        ZTRealRect a, b;
        bool found;
        ZTRealRect overlap;
    } cases[] = {
        {"overlapping", ZTRealRect(0, 0, 10, 10), ZTRealRect(5, 5, 15, 15), true, ZTRealRect(5, 5, 10, 10)},
        {"touching along an edge", ZTRealRect(0, 0, 10, 10), ZTRealRect(10, 2, 20, 8), true, ZTRealRect(10, 2, 10, 8)},
        {"apart", ZTRealRect(0, 0, 10, 10), ZTRealRect(11, 0, 20, 10), false, ZTRealRect()},
    };
    for (const auto &c : cases) {
        // Simplicity plays no part here.
        ZTRealPolygon a(c.a), b(c.b);
        a.nSimple = -1;
        // The output starts as a triangle, so leftovers of it would show up in the checks of the
        // result.
        ZTRealPolygon sect = Simple({{{1, 1}, {1, 2}, {2, 1}}});
        int32_t error = -1;
        // The return value only says whether there is an overlap; failures are reported through
        // error, which starts at -1 to prove that it is written.
        EXPECT_EQ(IntersectPolygons(a, b, &error, &sect, nullptr), c.found) << c.name;
        EXPECT_EQ(error, 0) << c.name;
        // Even when the rectangles are apart, the output gets one contour, with a zero rectangle.
        // The return value, not the contour count, tells the caller that nothing was found.
        ASSERT_EQ(sect.GetCount(), 1) << c.name;
        EXPECT_EQ(sect.bRect, 1) << c.name;
        EXPECT_EQ(sect.aBoundRect, c.overlap) << c.name;
        EXPECT_EQ(sect.GetAt(0).aBoundRect, c.overlap) << c.name;
        ExpectNormalised(sect);
        // Test only: the same answer without an output.
        error = -1;
        EXPECT_EQ(IntersectPolygons(a, b, &error, nullptr, nullptr), c.found) << c.name;
        EXPECT_EQ(error, 0) << c.name;
        // The error pointer may be null as well.
        EXPECT_EQ(IntersectRectWithPolygon(c.a, b, nullptr, nullptr, nullptr), c.found) << c.name;
    }
}

TEST(ZTPolygonOpsTest, RectangleAgainstRectangleContoursReportsOverlapsInTestOnlyMode) {
    // Two separate rectangle contours: the rectangle path, whatever their orientations.
    const ZTRealPolygon rects = MakePolygon({kSquare, {{30, 0}, {40, 0}, {40, 10}, {30, 10}}});
    // The contours span x from 0 to 10 and from 30 to 40. The last rectangle, from 12 to 28, fits
    // into the gap without touching either, while widening it to 10..30 makes it touch both.
    const struct {
        ZTRealRect r;
        bool found;
    } cases[] = {
        {ZTRealRect(5, 5, 8, 8), true},
        {ZTRealRect(35, 2, 50, 3), true},
        {ZTRealRect(10, 0, 30, 10), true}, // touches both
        {ZTRealRect(12, 0, 28, 10), false},
    };
    for (const auto &c : cases) {
        int32_t error = -1;
        EXPECT_EQ(IntersectRectWithPolygon(c.r, rects, &error, nullptr, nullptr), c.found);
        EXPECT_EQ(error, 0);
    }
}

double AreaOf(ZTRealPolygon &p) {
    double area = -1;
    EXPECT_EQ(p.GetArea(area), 0);
    return area;
}

TEST(ZTPolygonOpsTest, SectUnionDiffAreasMatchBoost) {
    const Pts a = {{0, 0}, {0, 10}, {10, 10}, {10, 6}, {4, 6}, {4, 4}, {10, 4}, {10, 0}}; // C shape
    const Pts b = {{2, -2}, {2, 12}, {8, 12}, {8, -2}};
    const ZTRealPolygon pa = Simple({a});
    const ZTRealPolygon pb = Simple({b});
    ZTRealPolygon sect, unite, diff;
    ASSERT_EQ(PolygonSectUnionDiff(pa, pb, &sect, &unite, &diff, nullptr), 0);
    // By hand, the C has area 88, the bar 84 and their overlap 60 - 8 = 52, which gives 120 for
    // the union and 36 for a without b.
    const cliporacle::Areas expected = cliporacle::BooleanAreas(cliporacle::Shape{a, {}}, cliporacle::Shape{b, {}});
    EXPECT_NEAR(AreaOf(sect), expected.sect, 1e-9);
    EXPECT_NEAR(AreaOf(unite), expected.unite, 1e-9);
    EXPECT_NEAR(AreaOf(diff), expected.diff, 1e-9);
    for (const ZTRealPolygon *p : {&sect, &unite, &diff})
        ExpectNormalised(*p);
}

TEST(ZTPolygonOpsTest, PolygonInsideAnotherWithoutTouchingIsNotFound) {
    const ZTRealPolygon outer = Simple({{{0, 0}, {0, 20}, {20, 20}, {25, 10}, {20, 0}}});
    const ZTRealPolygon inner = Simple({{{5, 5}, {5, 8}, {9, 6}}});
    ZTRealPolygon sect;
    int32_t error = -1;
    // False does not mean that the polygons are disjoint. No outlines cross here, yet the output
    // still receives the inner triangle, so a caller must not drop the result on the strength of
    // the return value.
    EXPECT_FALSE(IntersectPolygons(outer, inner, &error, &sect, nullptr));
    EXPECT_EQ(error, 0);
    ASSERT_EQ(sect.GetCount(), 1);
    EXPECT_NEAR(std::fabs(AreaOf(sect)), 6.0, 1e-9);
    ExpectNormalised(sect);
    // Crossing outlines are found, also without an output.
    const ZTRealPolygon crossing = Simple({{{15, 5}, {15, 8}, {30, 6}}});
    // The triangle reaches x = 30, past the tip of the outer polygon at 25, so the outlines really
    // cross.
    EXPECT_TRUE(IntersectPolygons(outer, crossing, &error, nullptr, nullptr));
    EXPECT_EQ(error, 0);
}

TEST(ZTPolygonOpsTest, RectangleAgainstOverlappingRectangleContoursIsMerged) {
    const ZTRealPolygon rects = MakePolygon({kSquare, kShifted});
    ZTRealPolygon sect;
    int32_t error = -1;
    EXPECT_TRUE(IntersectRectWithPolygon(ZTRealRect(-5, -5, 20, 20), rects, &error, &sect, nullptr));
    EXPECT_EQ(error, 0);
    // The overlap counts once: 175, not the 200 that the two separate contours would add up to.
    EXPECT_NEAR(AreaOf(sect), 175.0, 1e-9);
    ExpectNormalised(sect);
}

TEST(ZTPolygonOpsTest, DiffWithContourArrs) {
    // The clip polygon is an outer contour (positive) with a hole (negative) of its own.
    const ZTRealPolygon a = Simple({{{0, 0}, {0, 10}, {20, 10}, {20, 0}}});
    ZTRealContourArr positives, negatives;
    // This contour sticks out of A on three sides, so what it removes is the strip from x = 15 to
    // 20, an area of 50.
    ASSERT_EQ(positives.Add(MakeContour({{15, -5}, {15, 15}, {25, 15}, {25, -5}})), 0);
    ASSERT_EQ(negatives.Add(MakeContour({{17, 2}, {19, 2}, {19, 4}, {17, 4}})), 0);
    ZTRealPolygon result;
    ASSERT_EQ(PolygonDiffWithContourArrs(a, positives, negatives, result, nullptr), 0);
    ExpectNormalised(result);
    // 150 left of the outer contour, and the 4 of A that lie in its hole.
    EXPECT_NEAR(AreaOf(result), 150.0 + 4.0, 1e-9);
}

TEST(ZTPolygonOpsTest, SelfIntersectionTestAndResolution) {
    const Pts eight = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    ZTRealContour figure = MakeContour(eight);
    // CheckSimple returns nothing: the verdict is left in nSimple and a failure in nError, so
    // nError is looked at first.
    figure.CheckSimple(nullptr);
    EXPECT_EQ(figure.nError, 0);
    EXPECT_EQ(figure.nSimple, 0);
    // The vertex at (5,5) bends inwards but no edges cross, so concave is still simple.
    ZTRealContour notch = MakeContour({{0, 0}, {0, 10}, {10, 10}, {5, 5}, {10, 0}});
    notch.CheckSimple(nullptr);
    EXPECT_EQ(notch.nSimple, 1);

    // Each square is simple on its own; it is the crossing between the contours that makes the
    // polygon not simple.
    ZTRealPolygon crossing = MakePolygon({kSquare, kShifted});
    crossing.CheckSimple(nullptr);
    EXPECT_EQ(crossing.nError, 0);
    EXPECT_EQ(crossing.nSimple, 0);
    ZTRealPolygon apart = MakePolygon({kSquare, {{20, 0}, {22, 5}, {25, 0}}});
    apart.CheckSimple(nullptr);
    EXPECT_EQ(apart.nSimple, 1);

    ZTRealPolygon resolved = MakePolygon({eight});
    ASSERT_EQ(resolved.MakeSimple(nullptr), 0);
    ExpectNormalised(resolved);
    // The figure eight falls into two triangles of 25 each. As one contour their signed areas
    // would cancel to 0, so 50 shows that both parts now run forward.
    EXPECT_NEAR(AreaOf(resolved), 50.0, 1e-9);

    ASSERT_EQ(crossing.MakeSimple(nullptr), 0);
    ExpectNormalised(crossing);
    EXPECT_NEAR(AreaOf(crossing), 175.0, 1e-9);
}

TEST(ZTPolygonOpsTest, SimplifyResolvesASimplePolygonAgain) {
    // The point (0,5) lies on a straight edge, so it may go without changing the area, which is
    // 100 - 36 = 64.
    ZTRealPolygon p = Simple({{{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}}, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}});
    ASSERT_EQ(p.Simplify(0.01, nullptr), 0);
    ExpectNormalised(p);
    EXPECT_NEAR(AreaOf(p), 64.0, 1e-9);
}

// A resolution that runs out of memory leaves the holes it turned forward, and says the
// nesting is stale, so that computing it again restores the polygon.
TEST(ZTPolygonOpsTest, FailedResolutionLeavesTheNestingStale) {
    ZTRealPolygon holed = Simple({kSquare, {{2, 2}, {2, 8}, {8, 8}, {8, 2}}});
    // The hole was given in forward order and has been turned by the marking in Simple, because
    // its nesting level is odd.
    ASSERT_EQ(holed.GetAt(1).bForward, 0);
    // The polygon is declared not simple so that MakeSimple has something to resolve.
    holed.nSimple = 0;
    {
        psys::ScopedAllocFailure noMemory;
        EXPECT_EQ(holed.MakeSimple(nullptr), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(holed.nError, ZTErr::ALLOCERR);
    EXPECT_EQ(holed.GetCount(), 2);
    // The hole now breaks the rule that odd levels run backward, and bNestingValid at 0 is what
    // tells a caller not to rely on levels or directions.
    EXPECT_EQ(holed.GetAt(1).bForward, 1);
    EXPECT_EQ(holed.bNestingValid, 0);
    // Marking recomputes the nesting and turns the hole back, so no vertices have to be restored
    // by hand.
    ASSERT_EQ(holed.MarkSimple(true, nullptr), 0);
    EXPECT_EQ(holed.GetAt(1).bForward, 0);
    double area = 0;
    ASSERT_EQ(holed.GetArea(area), 0);
    EXPECT_EQ(area, 64.0);
}

} // namespace zt_polygon_ops_test
