/*
 * Covers the thinning of point chains, the flattening of cubic curves into points, and the
 * thinning of contours and polygons built on the same idea. A chain keeps its end points and,
 * between them, the point furthest from the connecting line if it lies beyond the tolerance; the
 * parts on both sides are then treated likewise. Contours and polygons must also bring bounds,
 * rectangle flag, orientation and nesting into line with the points that remain. Failed
 * allocations must leave the input intact.
 */
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTSimplify.h"
#include "platform/sys/Memory.h"

#include "tests/base/geometry/GeoTestSupport.h"

#include <gtest/gtest.h>

namespace zt_simplify_test {

using geotest::MakeContour;
using geotest::Pts;
using geotest::VerticesOf;

Pts ChainOf(const ZTRealPointArr &arr) {
    Pts out;
    for (int32_t i = 0; i < arr.GetCount(); ++i)
        out.emplace_back(arr[i].x, arr[i].y);
    return out;
}

TEST(ZTSimplifyTest, SimplifyChain) {
    const struct {
        const char *name;
        Pts chain;
        double tolerance;
        Pts expected;
    } cases[] = {
        {"flat within the tolerance", {{0, 0}, {1, 0.0001}, {2, 0}, {3, 0}}, 0.01, {{0, 0}, {3, 0}}},
        {"every bend beyond the tolerance",
         {{0, 0}, {1, 0.0001}, {2, 0}, {3, 0}},
         0.00001,
         {{0, 0}, {1, 0.0001}, {2, 0}, {3, 0}}},
        {"two points", {{0, 0}, {5, 5}}, 100, {{0, 0}, {5, 5}}},
        {"one point", {{7, 7}}, 100, {{7, 7}}},
        {"equally far: the earlier point wins", {{0, 0}, {1, 1}, {2, 1}, {3, 0}}, 0.9, {{0, 0}, {1, 1}, {3, 0}}},
        {"closed run keeps its far corner",
         {{0, 0}, {5, 0.002}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
         0.01,
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        {"exactly the tolerance is kept out", {{0, 0}, {1, 0.5}, {2, 0}}, 0.5, {{0, 0}, {2, 0}}},
    };
    for (const auto &c : cases) {
        ZTRealPointArr chain;
        // In the tie case both inner points are 1 away from the base line. After (1, 1) is kept,
        // (2, 1) is only about 0.45 from the line to (3, 0) and goes. In the closed run both ends
        // coincide, so there is no base line and distance to that point decides.
        geotest::Fill(chain, c.chain);
        EXPECT_EQ(SimplifyChain(chain, c.tolerance), 0) << c.name;
        EXPECT_EQ(ChainOf(chain), c.expected) << c.name;
    }
}

TEST(ZTSimplifyTest, ChainRangeKeysAndOutOfMemory) {
    ZTRealPointArr chain;
    geotest::Fill(chain, {{0, 0}, {1, 3}, {2, 0}, {3, 3}, {4, 0}});
    ZTKeyArr keys;
    // Only inner points are reported, never the range's own ends: index 2 lies 3 away from the
    // line between points 1 and 3.
    ASSERT_EQ(SimplifyChainRange(chain, 0.5, 1, 3, keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(keys.GetAt(0), 2);
    // Neighbouring indexes have nothing between them. The count remains 1 because results are
    // added to keys without clearing it.
    ASSERT_EQ(SimplifyChainRange(chain, 0.5, 2, 3, keys), 0);
    EXPECT_EQ(keys.GetCount(), 1);
    // Indexes outside the chain give nothing.
    ASSERT_EQ(SimplifyChainRange(chain, 0.5, 0, 5, keys), 0);
    ASSERT_EQ(SimplifyChainRange(chain, 0.5, -1, 4, keys), 0);
    EXPECT_EQ(keys.GetCount(), 1);
    // Out of memory the chain stays as it was.
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(SimplifyChain(chain, 100), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(chain.GetCount(), 5);
    ZTRealContour contour = MakeContour({{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}});
    {
        psys::ScopedAllocFailure fail;
        contour.Simplify(0.01);
    }
    // The contour reports the failure through nError and keeps its five points, including the
    // collinear one it would otherwise lose.
    EXPECT_EQ(contour.nError, ZTErr::ALLOCERR);
    EXPECT_EQ(contour.GetCount(), 5);
}

TEST(ZTSimplifyTest, LongChainsAreThinned) {
    // A convex arc of many points: every point is a corner.
    ZTRealPointArr chain;
    const int32_t n = 200000;
    for (int32_t i = 0; i < n; ++i) {
        const double x = i;
        // Even between direct neighbours the curve bulges by nearly 1e-6, well above 1e-9, so the
        // first pass may not drop a single point.
        ASSERT_EQ(chain.Add(ZTRealPoint(x, x * x * 1e-6)), 0);
    }
    ASSERT_EQ(SimplifyChain(chain, 1e-9), 0);
    EXPECT_EQ(chain.GetCount(), n);
    ASSERT_EQ(SimplifyChain(chain, 1.0), 0);
    // The bulge over a span L is about 1e-6 * L * L / 4. Halving the range stops at spans near
    // 1562, where it is 0.61, so roughly 129 points remain.
    EXPECT_LT(chain.GetCount(), 400);
    EXPECT_EQ(chain[0], ZTRealPoint(0, 0));
    EXPECT_EQ(chain.GetLast().x, n - 1.0);
}

TEST(ZTSimplifyTest, FlattenCubicBezier) {
    const ZTRealPoint p0(0, 0), p1(0, 8), p2(16, 8), p3(16, 0);
    ZTRealPointArr out;
    out.Add(ZTRealPoint(99, 99)); // replaced
    // Fewer than two steps are raised to two, which gives three points: start, middle and end.
    for (int16_t steps : {int16_t(-4), int16_t(0), int16_t(1), int16_t(2)}) {
        ASSERT_EQ(FlattenCubicBezier(p0, p1, p2, p3, steps, out), 0);
        ASSERT_EQ(out.GetCount(), 3) << steps;
        EXPECT_EQ(out[0], p0);
        // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so the middle point is (8, 6).
        EXPECT_EQ(out[1], ZTRealPoint(0.375 * 16 + 0.125 * 16, 0.375 * 8 + 0.375 * 8));
        EXPECT_EQ(out[2], p3);
    }
    ASSERT_EQ(FlattenCubicBezier(p0, p1, p2, p3, 7, out), 0);
    ASSERT_EQ(out.GetCount(), 8);
    const Pts seven = ChainOf(out);
    EXPECT_EQ(out[0], p0);
    EXPECT_EQ(out[7], p3);
    for (int32_t i = 0; i <= 7; ++i) {
        // Mirrored tables sample a symmetric curve symmetrically, bit for bit in y.
        EXPECT_EQ(out[i].y, out[7 - i].y) << i;
        // Weights of a cubic: t = i / 7.
        const double t = i / 7.0, u = 1 - t;
        // Only the last two terms appear because p0 and p1 both have x = 0.
        EXPECT_NEAR(out[i].x, 3 * u * t * t * 16 + t * t * t * 16, 1e-12) << i;
    }
    // Another count replaces the tables; coming back gives the same points again.
    ASSERT_EQ(FlattenCubicBezier(p0, p1, p2, p3, 9, out), 0);
    EXPECT_EQ(out.GetCount(), 10);
    ASSERT_EQ(FlattenCubicBezier(p0, p1, p2, p3, 7, out), 0);
    EXPECT_EQ(ChainOf(out), seven);
}

TEST(ZTSimplifyTest, FlattenOutOfMemory) {
    ZTRealPointArr out;
    {
        // No call above uses 11 steps, so tables left from 7 or 9 cannot serve and new ones have
        // to be allocated.
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(
            FlattenCubicBezier(ZTRealPoint(0, 0), ZTRealPoint(1, 1), ZTRealPoint(2, 1), ZTRealPoint(3, 0), 11, out),
            ZTErr::ALLOCERR);
    }
    // The failed build leaves no half-made tables behind.
    ASSERT_EQ(FlattenCubicBezier(ZTRealPoint(0, 0), ZTRealPoint(1, 1), ZTRealPoint(2, 1), ZTRealPoint(3, 0), 11, out),
              0);
    EXPECT_EQ(out.GetCount(), 12);
    EXPECT_EQ(out.GetLast(), ZTRealPoint(3, 0));
}

TEST(ZTSimplifyTest, ContourLosesCollinearAndNearPointsAndKeepsItsOrientation) {
    // Four corners plus points to lose: two exactly on a side, one 0.0004 off it, and a pair
    // 0.0001 apart. Reversed, the list begins with (4.9999, 0), so even the starting vertex must
    // be removable.
    const Pts forward = {{0, 0}, {0, 5}, {0, 10}, {5, 9.9996}, {10, 10}, {10, 5}, {10, 0}, {5, 0}, {4.9999, 0}};
    const struct {
        const char *name;
        Pts pts;
    } cases[] = {{"forward", forward}, {"backward", Pts(forward.rbegin(), forward.rend())}};
    for (const auto &c : cases) {
        ZTRealContour contour = MakeContour(c.pts);
        const int32_t wasForward = contour.bForward;
        contour.nNestingLevel = 1;
        contour.Simplify(0.01);
        EXPECT_EQ(contour.nError, 0) << c.name;
        ASSERT_EQ(contour.GetCount(), 4) << c.name;
        EXPECT_EQ(contour.bForward, wasForward) << c.name;
        EXPECT_EQ(contour.bRect, 1) << c.name;
        EXPECT_EQ(contour.aBoundRect, ZTRealRect(0, 0, 10, 10)) << c.name;
        // Thinning invalidates the level, so the 1 set above has to fall back to unassigned.
        EXPECT_EQ(contour.nNestingLevel, -1) << c.name;
        // Area is given only for a contour marked simple, so the flag is set by hand here.
        contour.nSimple = 1;
        double area = 0;
        ASSERT_EQ(contour.GetArea(area), 0);
        EXPECT_EQ(area, wasForward ? 100.0 : -100.0) << c.name;
    }
}

TEST(ZTSimplifyTest, ConcaveContourKeepsItsShapeBeyondTheTolerance) {
    const Pts notch = {{0, 0}, {0, 10}, {4, 10}, {5, 6}, {6, 10}, {10, 10}, {10, 0}};
    ZTRealContour contour = MakeContour(notch);
    contour.Simplify(0.01);
    EXPECT_EQ(VerticesOf(contour).size(), notch.size());
    contour.nSimple = 1;
    double area = 0;
    ASSERT_EQ(contour.GetArea(area), 0);
    // The notch removes a triangle 2 wide and 4 deep, leaving 100 - 4 = 96.
    EXPECT_NEAR(area, geotest::BoostArea(notch), 1e-9);
    // A coarse tolerance takes the notch away.
    contour.Simplify(5);
    // The notch tip is 4 away from the side, within the tolerance of 5, so it goes; its two
    // shoulders then lie on a straight side and go too.
    EXPECT_EQ(contour.GetCount(), 4);
}

TEST(ZTSimplifyTest, ContourReducedBelowThreePointsBecomesEmpty) {
    const Pts cases[] = {
        {{0, 0}, {10, 10}, {5, 5}},
        {{0, 0}, {0.0002, 0.0001}, {0.0003, 0.0004}, {0.0001, 0.0003}},
    };
    // One contour folds back along a line, the other fits inside the tolerance. Fewer than three
    // points enclose nothing, so the result is an empty contour and not an error.
    for (const Pts &pts : cases) {
        ZTRealContour contour = MakeContour(pts);
        contour.Simplify(0.01);
        EXPECT_EQ(contour.GetCount(), 0);
        EXPECT_EQ(contour.nError, 0);
        EXPECT_EQ(contour.nSimple, -1);
    }
}

TEST(ZTSimplifyTest, PolygonDropsThinContoursAndKeepsItsAnalysisHonest) {
    ZTRealPolygon p = geotest::MakePolygon({
        {{0, 20}, {10, 20.0005}, {20, 20}},                    // lower than the tolerance
        {{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 5}, {10, 0}}, // thinned to a square
        {{30, 0}, {40, 10}, {35, 5}},                          // collinear: nothing left
        {{2, 2}, {8, 2}, {8, 8}, {2, 8}},                      // a hole
    });
    ASSERT_EQ(p.MarkSimple(true, nullptr), 0);
    // Unknown simplicity: nothing is checked or resolved afterwards.
    p.nSimple = -1;
    EXPECT_EQ(p.Simplify(0.01, nullptr), 0);
    // The flat and the collinear contour vanish, which moves the square to index 0 and the hole to
    // index 1; the polygon's bounds shrink to the square.
    ASSERT_EQ(p.GetCount(), 2);
    EXPECT_EQ(p.GetAt(0).GetCount(), 4);
    EXPECT_EQ(p.GetAt(0).aBoundRect, ZTRealRect(0, 0, 10, 10));
    EXPECT_EQ(p.aBoundRect, ZTRealRect(0, 0, 10, 10));
    EXPECT_EQ(p.nSimple, -1);
    // Thinned contours lost their levels, so the nesting is computed again when asked.
    EXPECT_EQ(p.bNestingValid, 0);
    ASSERT_EQ(p.MarkSimple(true, nullptr), 0);
    EXPECT_EQ(p.GetAt(0).nNestingLevel, 0);
    EXPECT_EQ(p.GetAt(1).nNestingLevel, 1);
    double area = 0;
    ASSERT_EQ(p.GetArea(area), 0);
    // The hole measures 6 by 6, so 100 - 36 = 64 confirms that levels and orientation were rebuilt
    // for the new indexes.
    EXPECT_EQ(area, 64.0);
}

} // namespace zt_simplify_test
