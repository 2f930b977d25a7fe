/*
 * Tests the single contour: its analysis on construction, signed area, reversal, translation,
 * copying and conversion to and from integer polygons. Construction drops a closing duplicate and
 * fills in the bounding rectangle, extreme vertices, orientation and the rectangle flag, or leaves
 * an empty contour with nError set. An area is handed out only while nSimple is 1, and is then
 * cached in fArea under bAreaValid. Writing a vertex directly refreshes none of these fields,
 * which some tests use to tell a cached value from a computed one.
 */
#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTPolygon.h"
#include "base/geometry/ZTRealContour.h"
#include "platform/sys/Memory.h"

#include "tests/base/geometry/GeoTestSupport.h"

#include <gtest/gtest.h>

namespace zt_real_contour_test {

using geotest::MakeContour;
using geotest::Pts;
using geotest::VerticesOf;

// The contour is known simple only through analysis or marking; tests of areas mark it.
double AreaOf(ZTRealContour &c) {
    c.nSimple = 1;
    double area = 0;
    EXPECT_EQ(c.GetArea(area), 0);
    return area;
}

TEST(ZTRealContourTest, ClosingDuplicateIsDroppedAndASquareAnalysed) {
    ZTRealContour c = MakeContour({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
    EXPECT_EQ(c.nError, 0);
    EXPECT_EQ(VerticesOf(c), (Pts{{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
    EXPECT_EQ(c.bRect, 1);
    // A recognised rectangle is known to be simple at once, without CheckSimple.
    EXPECT_EQ(c.nSimple, 1);
    EXPECT_EQ(c.bForward, 1);
    EXPECT_EQ(c.aBoundRect, ZTRealRect(0, 0, 10, 10));
    EXPECT_EQ(c.iLeftVertex, 0);  // (0,0) beats (0,10): smaller y
    EXPECT_EQ(c.iRightVertex, 2); // (10,10) beats (10,0): larger y
    // The level stays at -1 as long as no polygon has worked out the nesting.
    EXPECT_EQ(c.nNestingLevel, -1);
    double area = 0;
    EXPECT_EQ(c.GetArea(area), 0);
    EXPECT_EQ(area, 100.0);
    EXPECT_EQ(c.bAreaValid, 1);
}

TEST(ZTRealContourTest, OtherOrientationIsBackwardAndReverseFlipsTheCachedArea) {
    ZTRealContour c = MakeContour({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(c.bRect, 1);
    EXPECT_EQ(c.bForward, 0);
    double area = 0;
    EXPECT_EQ(c.GetArea(area), 0);
    // The sign follows the direction, so a backward contour has a negative area.
    EXPECT_EQ(area, -100.0);
    // Moving a vertex behind the contour's back shows that Reverse does not recompute.
    c[2] = ZTRealPoint(50, 50);
    c.Reverse();
    // Reversal moves the vertex at index i to 3 - i, so the left vertex goes from 0 to 3 and the
    // right one from 2 to 1.
    EXPECT_EQ(VerticesOf(c), (Pts{{0, 10}, {50, 50}, {10, 0}, {0, 0}}));
    EXPECT_EQ(c.bForward, 1);
    EXPECT_EQ(c.GetArea(area), 0);
    // This is the cached -100 with its sign turned; computing it from the moved vertex would give
    // 500.
    EXPECT_EQ(area, 100.0);
    EXPECT_EQ(c.iLeftVertex, 3);
    EXPECT_EQ(c.iRightVertex, 1);
}

TEST(ZTRealContourTest, TooFewVertices) {
    // A closing duplicate is dropped only if at least three vertices remain. Four points closing
    // to three lose it, while three points whose last equals the first keep all of them and raise
    // no error.
    const struct {
        const char *name;
        Pts pts;
        int32_t error;
        int32_t count;
    } cases[] = {
        {"three points, last equals first: kept", {{0, 0}, {5, 5}, {0, 0}}, 0, 3},
        {"two points", {{0, 0}, {5, 5}}, ZTErr::REALGEO_TOOFEWVERT, 0},
        {"no points", {}, ZTErr::REALGEO_TOOFEWVERT, 0},
        {"four points closing to three", {{0, 0}, {5, 5}, {5, 0}, {0, 0}}, 0, 3},
    };
    for (const auto &c : cases) {
        const ZTRealContour contour = MakeContour(c.pts);
        EXPECT_EQ(contour.nError, c.error) << c.name;
        EXPECT_EQ(contour.GetCount(), c.count) << c.name;
        // A contour that failed is left as if reset, apart from nError, so its other fields
        // describe no shape.
        if (c.error) {
            EXPECT_EQ(contour.nSimple, -1) << c.name;
            EXPECT_TRUE(contour.aBoundRect.IsZero()) << c.name;
            EXPECT_EQ(contour.pPolygon, nullptr) << c.name;
        }
    }
}

TEST(ZTRealContourTest, ExtremeVerticesPreferTheSmallerYOnTheLeftWithinTheTolerance) {
    const ZTRealContour a = MakeContour({{0, 5}, {0, 0}, {5, 0}, {5, 5}});
    EXPECT_EQ(a.iLeftVertex, 1);
    EXPECT_EQ(a.iRightVertex, 3);
    // The x values 0 and 0.0005 count as equal within the tolerance, so the smaller y decides and
    // index 2 wins over index 0.
    const ZTRealContour b = MakeContour({{0, 5}, {3, 9}, {0.0005, 0}, {4, 4}});
    EXPECT_EQ(b.iLeftVertex, 2);
    // The rectangle takes its left edge from the chosen vertex, so it is 0.0005 here although
    // another vertex has x = 0.
    EXPECT_EQ(b.aBoundRect.left, 0.0005);
    EXPECT_EQ(b.aBoundRect.right, 4.0);
    // Outside the tolerance the true extreme wins.
    const ZTRealContour c = MakeContour({{0, 5}, {3, 9}, {0.002, 0}, {4, 4}});
    EXPECT_EQ(c.iLeftVertex, 0);
    EXPECT_EQ(c.aBoundRect.left, 0.0);
}

TEST(ZTRealContourTest, RectangleRecognitionIsExact) {
    // No tolerance applies: a corner off by 0.0001 is refused. The number of vertices counts too,
    // so an extra point on a straight edge stops the recognition even though the outline is still
    // a rectangle.
    const struct {
        Pts pts;
        int32_t rect;
    } cases[] = {
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 1},
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1},
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0.0001}}, 0},
        {{{0, 0}, {0, 10}, {10, 10}, {10, 5}, {10, 0}}, 0},
        {{{0, 0}, {0, 10}, {10, 10}}, 0},
    };
    for (const auto &c : cases) {
        const ZTRealContour contour = MakeContour(c.pts);
        EXPECT_EQ(contour.bRect, c.rect) << contour.GetCount();
        // Anything that is not a rectangle stays at -1, unknown, until it is checked or marked.
        EXPECT_EQ(contour.nSimple, c.rect ? 1 : -1);
    }
}

TEST(ZTRealContourTest, RectangleConstructorNormalises) {
    // The edges are given in reverse and come out sorted as 2, 3, 10, 8, with the vertices in
    // forward order.
    const ZTRealContour c(nullptr, ZTRealRect(10, 8, 2, 3));
    EXPECT_EQ(VerticesOf(c), (Pts{{2, 3}, {2, 8}, {10, 8}, {10, 3}}));
    EXPECT_EQ(c.aBoundRect, ZTRealRect(2, 3, 10, 8));
    EXPECT_EQ(c.bRect, 1);
    EXPECT_EQ(c.bForward, 1);
    EXPECT_EQ(c.nSimple, 1);
    // The area is known from the sides, 8 * 5 = 40, so it is stored from the start and no call to
    // GetArea is needed.
    EXPECT_EQ(c.bAreaValid, 1);
    EXPECT_EQ(c.fArea, 40.0);
    EXPECT_EQ(c.iRightVertex, 2);
    EXPECT_EQ(c.nNestingLevel, -1);
}

// Signed areas of simple shapes against Boost.Geometry's unsigned area; the sign follows
// the orientation flag.
TEST(ZTRealContourTest, AreasOfConcaveShapesMatchBoost) {
    const Pts shapes[] = {
        {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {5, 5}},                     // notch
        {{0, 0}, {0, 3}, {2, 3}, {2, 1}, {4, 1}, {4, 3}, {6, 3}, {6, 0}}, // U
        {{1, 1}, {2, 4}, {5, 5}, {4, 2}, {7, 1}, {3, 0}},                 // star-like
        {{0, 0}, {1e-3, 5}, {3, 5.5}, {2.5, 1}},                          // thin
        {{-5, -5}, {-5, 5}, {0, 1}, {5, 5}, {5, -5}, {0, -1}},            // bow
    };
    for (const Pts &pts : shapes) {
        ZTRealContour c = MakeContour(pts);
        const double area = AreaOf(c);
        EXPECT_NEAR(std::fabs(area), geotest::BoostArea(pts), 1e-9);
        EXPECT_EQ(c.bForward, area > 0 ? 1 : 0);
        c.Reverse();
        // Reverse keeps the cached area with its sign turned. Dropping the cache forces a new
        // computation from the reversed vertices, which must agree.
        c.bAreaValid = 0;
        EXPECT_NEAR(AreaOf(c), -area, 1e-9);
        // bForward on c was set by Reverse. Building a new contour from the same vertices makes
        // the analysis find the direction by itself.
        ZTRealContour again = MakeContour(VerticesOf(c));
        EXPECT_EQ(again.bForward, area > 0 ? 0 : 1) << "orientation from the analysis";
    }
}

TEST(ZTRealContourTest, AreaNeedsAKnownSimpleContour) {
    // The extra point (10,5) keeps this from being recognised as a rectangle, which would mark it
    // simple straight away.
    ZTRealContour c = MakeContour({{0, 0}, {0, 10}, {10, 10}, {10, 5}, {10, 0}});
    for (int16_t simple : {int16_t(-1), int16_t(0)}) {
        c.nSimple = simple;
        double area = 7;
        // The second call must fail like the first: a refusal leaves nothing in the cache that a
        // later call could return.
        EXPECT_EQ(c.GetArea(area), ZTErr::REALGEO_POLYNOTSIMPLE);
        EXPECT_EQ(c.GetArea(area), ZTErr::REALGEO_POLYNOTSIMPLE);
        EXPECT_EQ(c.bAreaValid, 0);
    }
    c.nSimple = 1;
    double area = 0;
    EXPECT_EQ(c.GetArea(area), 0);
    EXPECT_EQ(area, 100.0);
}

TEST(ZTRealContourTest, TranslateKeepsTheCachedArea) {
    ZTRealContour c = MakeContour({{0, 0}, {0, 10}, {10, 10}, {10, 5}, {10, 0}});
    const double area = AreaOf(c);
    // Moving a shape does not change its area, so the cache stays valid, while the vertices and
    // the bounding rectangle both shift.
    c.Translate(ZTRealPoint(3, -4));
    EXPECT_EQ(VerticesOf(c), (Pts{{3, -4}, {3, 6}, {13, 6}, {13, 1}, {13, -4}}));
    EXPECT_EQ(c.aBoundRect, ZTRealRect(3, -4, 13, 6));
    double after = 0;
    EXPECT_EQ(c.GetArea(after), 0);
    EXPECT_EQ(after, area);
}

TEST(ZTRealContourTest, CopiesAndAssignKeepEveryField) {
    ZTRealContour c = MakeContour({{0, 0}, {0, 10}, {10, 10}, {12, 4}});
    // This fills the area cache, so the copies have a computed area to carry over.
    AreaOf(c);
    // The values set here differ from the defaults of -1, 0 and null, so a field forgotten in
    // copying would show.
    c.nNestingLevel = 3;
    c.nError = 42;
    ZTRealPolygon owner;
    c.pPolygon = &owner;
    const ZTRealContour copy(c);
    ZTRealContour assigned;
    assigned = c;
    for (const ZTRealContour *d :
         {static_cast<const ZTRealContour *>(&copy), static_cast<const ZTRealContour *>(&assigned)}) {
        EXPECT_EQ(VerticesOf(*d), VerticesOf(c));
        // Copying takes the owner pointer as it is; the copy does not become part of that
        // polygon's list.
        EXPECT_EQ(d->pPolygon, c.pPolygon);
        EXPECT_EQ(d->aBoundRect, c.aBoundRect);
        EXPECT_EQ(d->iLeftVertex, c.iLeftVertex);
        EXPECT_EQ(d->iRightVertex, c.iRightVertex);
        EXPECT_EQ(d->nSimple, c.nSimple);
        EXPECT_EQ(d->bForward, c.bForward);
        EXPECT_EQ(d->nNestingLevel, 3);
        EXPECT_EQ(d->fArea, c.fArea);
        EXPECT_EQ(d->bAreaValid, 1);
        EXPECT_EQ(d->nError, 42);
    }
    const ZTRealContour &alias = assigned;
    // Assigning a contour to itself must not clear the vertices before they are read.
    assigned = alias;
    EXPECT_EQ(assigned.GetCount(), 4);
    assigned.Reset();
    EXPECT_EQ(assigned.GetCount(), 0);
    EXPECT_EQ(assigned.nError, 0);
    EXPECT_EQ(assigned.nNestingLevel, -1);
    EXPECT_EQ(assigned.pPolygon, nullptr);
    EXPECT_EQ(assigned.bAreaValid, 0);
}

TEST(ZTRealContourTest, AssignOutOfMemoryLeavesAnEmptyContourWithTheError) {
    const ZTRealContour source = MakeContour({{0, 0}, {0, 10}, {10, 10}, {12, 4}});
    ZTRealContour target;
    {
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(target.Assign(source), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(target.GetCount(), 0);
    // The error is both returned and kept in nError, so later users of the contour can still see
    // why it is empty.
    EXPECT_EQ(target.nError, ZTErr::ALLOCERR);
    // The same target can be used again, and a successful assignment clears the old error.
    EXPECT_EQ(target.Assign(source), 0);
    EXPECT_EQ(target.GetCount(), 4);
    EXPECT_EQ(target.nError, 0);
}

TEST(ZTRealContourTest, IntegerPolygonsBothWays) {
    ZTPolygon closed;
    for (const auto &p : {ZTPair(0, 0), ZTPair(0, 10), ZTPair(10, 10), ZTPair(10, 0), ZTPair(0, 0)})
        ASSERT_EQ(closed.Add(p), 0);
    const ZTRealContour fromClosed(nullptr, closed);
    EXPECT_EQ(VerticesOf(fromClosed), (Pts{{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
    EXPECT_EQ(fromClosed.bRect, 1);

    ZTPolygon open;
    for (const auto &p : {ZTPair(0, 0), ZTPair(7, 3), ZTPair(0, 5)})
        ASSERT_EQ(open.Add(p), 0);
    EXPECT_EQ(ZTRealContour(nullptr, open).GetCount(), 3);
    // This leaves two points, one fewer than a contour needs.
    open.RemovePoint(-1);
    EXPECT_EQ(ZTRealContour(nullptr, open).nError, ZTErr::REALGEO_TOOFEWVERT);

    // The values sit on or near halves to pin down the rounding, which is floor(x + 0.5): 0.5
    // becomes 1 and -0.5 becomes 0, while -2.5 becomes -2 and -2.51 becomes -3.
    const ZTRealContour real = MakeContour({{0.5, -0.5}, {1.49, 2.5}, {-2.5, -2.51}});
    ZTPolygon out;
    out.Add(ZTPair(99, 99)); // replaced
    ASSERT_EQ(real.ToIntPolygon(out), 0);
    // Three vertices give four points, because the integer polygon is closed by repeating the
    // first.
    ASSERT_EQ(out.GetCount(), 4);
    EXPECT_EQ(out.GetPoint(0), ZTPair(1, 0));
    EXPECT_EQ(out.GetPoint(1), ZTPair(1, 3));
    EXPECT_EQ(out.GetPoint(2), ZTPair(-2, -3));
    EXPECT_EQ(out.GetPoint(3), ZTPair(1, 0));
    EXPECT_TRUE(out.IsClosed());

    // Far-off coordinates are held at the 32-bit limits instead of overflowing.
    const ZTRealContour huge = MakeContour({{1e12, -1e12}, {0, 0}, {5, 5}});
    ASSERT_EQ(huge.ToIntPolygon(out), 0);
    EXPECT_EQ(out.GetPoint(0), ZTPair(INT32_MAX, INT32_MIN));
}

TEST(ZTRealContourTest, ToIntPolygonOutOfMemoryClearsTheOutput) {
    const ZTRealContour real = MakeContour({{0, 0}, {0, 10}, {10, 10}, {12, 4}});
    ZTPolygon out;
    // The point put in first shows that a failure empties the output instead of leaving old
    // content that looks like a result.
    out.Add(ZTPair(1, 1));
    psys::ScopedAllocFailure fail;
    EXPECT_EQ(real.ToIntPolygon(out), ZTErr::ALLOCERR);
    EXPECT_EQ(out.GetCount(), 0);
}

} // namespace zt_real_contour_test
