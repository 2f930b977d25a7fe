/*
 * Exercises a polygon made of several contours: how it is built, how it tracks bounds and nesting,
 * and how it is measured, copied, moved and turned into integer polygons. Adding a contour widens
 * the bounds but drops what was known about simplicity and nesting. MarkSimple restores both: it
 * assigns nesting levels from winding numbers and turns contours to match their level, after which
 * GetArea can sum them. GetArea refuses a polygon whose nSimple is still -1, so the tests call
 * MarkSimple or set the flags by hand first.
 */
#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTPolygon.h"
#include "base/geometry/ZTRealPolygon.h"
#include "platform/sys/Memory.h"

#include "base/geometry/PolygonArr.h"
#include "tests/base/geometry/GeoTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_real_polygon_test {

using geotest::MakeContour;
using geotest::MakePolygon;
using geotest::Pts;
using geotest::VerticesOf;

// Vertex order is what counts here: going (0, 0), (0, 10), (10, 10) is forward and yields a
// winding number of 1, while the same square walked the other way yields -1.
const Pts kOuter = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};     // forward
const Pts kOuterBack = {{0, 0}, {10, 0}, {10, 10}, {0, 10}}; // backward
const Pts kHoleFwd = {{3, 3}, {3, 7}, {7, 7}, {7, 3}};       // forward, wrong for a hole
const Pts kIslandBack = {{4, 4}, {6, 4}, {6, 6}, {4, 6}};    // backward, wrong for an island
const Pts kApart = {{20, 0}, {25, 0}, {25, 5}, {20, 5}};     // backward, another outer

// Contours point back at the polygon that holds them. A copy, an assignment or a growing array
// that carried over the old pointer would leave it aimed at another object, which this check
// catches.
void ExpectOwned(const ZTRealPolygon &p) {
    for (int32_t c = 0; c < p.GetCount(); ++c)
        EXPECT_EQ(p.GetAt(c).pPolygon, &p) << "contour " << c;
}

TEST(ZTRealPolygonTest, ConstructorsSetTheAnalysis) {
    const ZTRealContour backward = MakeContour(kOuterBack);
    // A single rectangular contour settles the analysis at once: level 0, valid nesting, simple.
    // Its direction is left backward, although MarkSimple would turn a level 0 contour forward.
    const ZTRealPolygon one(backward);
    ASSERT_EQ(one.GetCount(), 1);
    ExpectOwned(one);
    EXPECT_EQ(one.GetAt(0).nNestingLevel, 0);
    EXPECT_EQ(one.GetAt(0).bForward, 0); // orientation untouched
    EXPECT_EQ(one.bNestingValid, 1);
    EXPECT_EQ(one.bRect, 1);
    EXPECT_EQ(one.nSimple, 1);
    EXPECT_EQ(one.aBoundRect, ZTRealRect(0, 0, 10, 10));

    // Left and right, and top and bottom, are swapped on purpose: the polygon keeps the rectangle
    // as given, whereas its contour has bounds ordered to (2, 3, 10, 8).
    const ZTRealPolygon rect(ZTRealRect(10, 8, 2, 3));
    ASSERT_EQ(rect.GetCount(), 1);
    ExpectOwned(rect);
    EXPECT_EQ(rect.aBoundRect, ZTRealRect(10, 8, 2, 3)); // as passed
    EXPECT_EQ(rect.GetAt(0).aBoundRect, ZTRealRect(2, 3, 10, 8));
    EXPECT_EQ(rect.nSimple, 1);
    EXPECT_EQ(rect.bRect, 1);
    EXPECT_EQ(rect.bNestingValid, 1);
    EXPECT_EQ(rect.GetAt(0).nNestingLevel, 0);

    const ZTRealPolygon empty;
    EXPECT_EQ(empty.GetCount(), 0);
    // -1 means simplicity is unknown, as distinct from the 1 of a polygon known to be simple.
    EXPECT_EQ(empty.nSimple, -1);
    EXPECT_EQ(empty.bNestingValid, 0);
}

TEST(ZTRealPolygonTest, FromIntegerPolygons) {
    PolygonArr arr;
    // The first shape repeats its first point at the end and the second is left open; both forms
    // are accepted as closed contours.
    const std::vector<std::vector<ZTPair>> shapes = {
        {ZTPair(0, 0), ZTPair(0, 10), ZTPair(10, 10), ZTPair(10, 0), ZTPair(0, 0)},
        {ZTPair(-5, 2), ZTPair(3, 20), ZTPair(4, 1)},
    };
    for (const auto &shape : shapes) {
        ZTPolygon *p = psys::New<ZTPolygon>();
        for (const ZTPair &pt : shape)
            p->Add(pt);
        ASSERT_EQ(arr.Add(p), 0);
    }
    const ZTRealPolygon two(arr);
    EXPECT_EQ(two.nError, 0);
    ASSERT_EQ(two.GetCount(), 2);
    ExpectOwned(two);
    EXPECT_EQ(two.bRect, 0);
    EXPECT_EQ(two.nSimple, -1);
    EXPECT_EQ(two.bNestingValid, 0);
    // The union of (0, 0, 10, 10) and (-5, 1, 4, 20). The triangle reaches furthest left, at -5,
    // so it is the left contour with index 1.
    EXPECT_EQ(two.aBoundRect, ZTRealRect(-5, 0, 10, 20));
    EXPECT_EQ(two.iLeftContour, 1);

    // A polygon of two points stops the build; the contours before it stay.
    ZTPolygon *bad = psys::New<ZTPolygon>();
    bad->Add(ZTPair(1, 1));
    bad->Add(ZTPair(2, 2));
    arr.InsertAt(1, bad);
    const ZTRealPolygon stopped(arr);
    // A constructor has no return value, so the failure is reported through nError. The square at
    // index 0 was already converted and remains, but the triangle, now at index 2, is not reached.
    EXPECT_EQ(stopped.nError, ZTErr::REALGEO_TOOFEWVERT);
    EXPECT_EQ(stopped.GetCount(), 1);

    PolygonArr single;
    single.Add(psys::New<ZTPolygon>(*arr.GetAt(0)));
    // A lone square is recognised as a rectangle, unlike the two-contour polygon above, whose
    // bRect is 0.
    EXPECT_EQ(ZTRealPolygon(single).bRect, 1);
}

TEST(ZTRealPolygonTest, AddContourKeepsBoundsAndForgetsSimplicity) {
    ZTRealPolygon p(ZTRealRect(0, 0, 10, 10));
    // The triangle spans (-3, 2, 1, 12), so it moves the left edge to -3 and the bottom to 12
    // while the other two edges stay with the rectangle.
    ASSERT_EQ(p.AddContour(MakeContour({{-3, 2}, {-1, 12}, {1, 4}})), 0);
    EXPECT_EQ(p.nSimple, -1);
    EXPECT_EQ(p.bRect, 0);
    EXPECT_EQ(p.bNestingValid, 0);
    EXPECT_EQ(p.iLeftContour, 1);
    EXPECT_EQ(p.aBoundRect, ZTRealRect(-3, 0, 10, 12));
    // -1 marks a level not yet assigned; it stays until the nesting is computed.
    EXPECT_EQ(p.GetAt(1).nNestingLevel, -1);
    ExpectOwned(p);
    // A tie on the left keeps the earlier contour.
    ASSERT_EQ(p.AddContour(MakeContour({{-3, 20}, {-2, 22}, {0, 19}})), 0);
    EXPECT_EQ(p.iLeftContour, 1);
    // Adding a polygon's own contour copies it safely even when the array grows.
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(p.AddContour(p.GetAt(0)), 0);
    // The source is a reference into the array being extended, so comparing with contour 0 shows
    // that the copy was not read from storage already given up.
    EXPECT_EQ(VerticesOf(p.GetAt(p.GetCount() - 1)), VerticesOf(p.GetAt(0)));
    ExpectOwned(p);

    ZTRealPolygon q;
    ASSERT_EQ(q.AddContour(MakeContour(kOuter)), 0);
    // The first contour added to an empty polygon can still make it a rectangle; only the second
    // one in p above cleared the flag.
    EXPECT_EQ(q.bRect, 1);
    EXPECT_EQ(q.aBoundRect, ZTRealRect(0, 0, 10, 10));
}

TEST(ZTRealPolygonTest, AddContourOutOfMemory) {
    ZTRealPolygon p;
    const ZTRealContour c = MakeContour(kOuter);
    for (long okCount = 0; okCount < 3; ++okCount) {
        int32_t rc;
        {
            // The scope closes before the checks, so the allocation failure covers the AddContour
            // call alone.
            psys::ScopedAllocFailure fail(okCount);
            rc = p.AddContour(c);
        }
        // Success leaves a contour in p, which is why the final check looks at the last index and
        // not at 0.
        if (rc == 0)
            break;
        EXPECT_EQ(rc, ZTErr::ALLOCERR);
        EXPECT_EQ(p.nError, ZTErr::ALLOCERR);
        EXPECT_EQ(p.GetCount(), 0) << "no empty copy is left behind";
    }
    ASSERT_EQ(p.AddContour(c), 0);
    EXPECT_EQ(p.GetAt(p.GetCount() - 1).GetCount(), 4);
}

TEST(ZTRealPolygonTest, NestingLevelsOrientationsAndArea) {
    // The levels come from signed winding numbers, so an island whose outer contour and hole
    // cancel each other shares level 0 with the outer contours; the parity, and with it the
    // orientation and the area, is the same either way.
    const struct {
        const char *name;
        // The island is added before the contours around it, so levels cannot simply follow the
        // order of adding.
        std::vector<Pts> contours;
        // Entry k belongs to contour k. For the island, a backward outer and a forward hole give
        // -1 + 1 = 0, whereas two forward contours give 1 + 1 = 2.
        std::vector<int16_t> levels;
    } cases[] = {
        {"outer and hole opposed", {kIslandBack, kOuterBack, kApart, kHoleFwd}, {0, 0, 0, 1}},
        {"outer and hole alike", {kIslandBack, kOuter, kApart, kHoleFwd}, {2, 0, 0, 1}},
    };
    // Independent reference value: the outer square less its hole is 84, plus 4 for the island and
    // 25 for the separate square, 113 in total.
    const double expected =
        geotest::BoostArea(kOuter, {kHoleFwd}) + geotest::BoostArea(kIslandBack) + geotest::BoostArea(kApart);
    for (const auto &c : cases) {
        ZTRealPolygon p;
        for (const Pts &pts : c.contours)
            ASSERT_EQ(p.AddContour(MakeContour(pts)), 0);
        ASSERT_EQ(p.MarkSimple(true, nullptr), 0);
        EXPECT_EQ(p.bNestingValid, 1);
        EXPECT_EQ(p.nSimple, 1);
        for (int32_t k = 0; k < p.GetCount(); ++k) {
            EXPECT_EQ(p.GetAt(k).nNestingLevel, c.levels[k]) << c.name << " contour " << k;
            // Even levels end up forward and odd ones backward, whatever direction they were added
            // in. The signed areas then add up directly, with holes counting as negative.
            EXPECT_EQ(p.GetAt(k).bForward, c.levels[k] % 2 == 0 ? 1 : 0) << c.name << " contour " << k;
            EXPECT_EQ(p.GetAt(k).nSimple, 1);
        }
        double area = 0;
        ASSERT_EQ(p.GetArea(area), 0);
        EXPECT_DOUBLE_EQ(area, expected) << c.name;
        EXPECT_DOUBLE_EQ(area, 100 - 16 + 4 + 25) << c.name;

        // Once valid, the nesting is not computed again.
        p.GetAt(0).nNestingLevel = 7;
        // The planted 7 survives because a set bNestingValid ends the work early. Code that
        // changes contours must therefore clear the flag, as AddContour does.
        EXPECT_EQ(p.ComputeNesting(nullptr), 0);
        EXPECT_EQ(p.GetAt(0).nNestingLevel, 7);
    }
}

TEST(ZTRealPolygonTest, HoleThroughAddContourAndMarkSimple) {
    // The same hole in both directions; either way it must finish backward at level 1, giving 100
    // - 16 = 84.
    const Pts holes[] = {kHoleFwd, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}};
    for (const Pts &hole : holes) {
        ZTRealPolygon p = MakePolygon({kOuterBack, hole});
        ASSERT_EQ(p.MarkSimple(true, nullptr), 0);
        EXPECT_EQ(p.GetAt(0).nNestingLevel, 0);
        EXPECT_EQ(p.GetAt(1).nNestingLevel, 1);
        EXPECT_EQ(p.GetAt(0).bForward, 1);
        EXPECT_EQ(p.GetAt(1).bForward, 0);
        double area = 0;
        ASSERT_EQ(p.GetArea(area), 0);
        EXPECT_EQ(area, 84.0);
    }
}

TEST(ZTRealPolygonTest, PolygonAreaRules) {
    ZTRealPolygon unknown = MakePolygon({kOuter});
    unknown.nSimple = -1;
    // A nonzero start value shows that GetArea writes 0 on failure and does not leave the caller's
    // old number.
    double area = 5;
    EXPECT_EQ(unknown.GetArea(area), ZTErr::REALGEO_POLYNOTSIMPLE);
    EXPECT_EQ(area, 0.0);

    // A rectangle polygon measures its rectangle whatever the contour's orientation.
    ZTRealPolygon rect(MakeContour(kOuterBack));
    // The contour is backward, so its own signed area would be negative; the polygon still reports
    // 100.
    ASSERT_EQ(rect.GetArea(area), 0);
    EXPECT_EQ(area, 100.0);

    // A contour that is not simple stops the sum; the output stays 0.
    ZTRealPolygon two = MakePolygon({kOuter, {{20, 0}, {25, 0}, {22, 5}}});
    // The polygon claims to be simple, but only contour 0 is marked so. The sum fails at contour
    // 1, and the 100 already gathered must not leak out.
    two.nSimple = 1;
    two.GetAt(0).nSimple = 1;
    area = 5;
    EXPECT_EQ(two.GetArea(area), ZTErr::REALGEO_POLYNOTSIMPLE);
    EXPECT_EQ(area, 0.0);
}

TEST(ZTRealPolygonTest, ComputeBounds) {
    ZTRealPolygon p = MakePolygon({kOuter, kApart, {{-1, 3}, {-1, 4}, {2, 30}}});
    // Bounds and left contour are spoiled first, so the expected values can only come from a fresh
    // computation over the three contours.
    p.aBoundRect.SetZero();
    p.iLeftContour = 0;
    p.ComputeBounds();
    EXPECT_EQ(p.aBoundRect, ZTRealRect(-1, 0, 25, 30));
    EXPECT_EQ(p.iLeftContour, 2);
    ZTRealPolygon empty;
    empty.aBoundRect = ZTRealRect(1, 2, 3, 4);
    // With no contours there is nothing to merge, and the old rectangle has to be cleared, not
    // kept.
    empty.ComputeBounds();
    EXPECT_TRUE(empty.aBoundRect.IsZero());
}

TEST(ZTRealPolygonTest, AssignIsEqualAndReset) {
    ZTRealPolygon p = MakePolygon({kOuter, kHoleFwd});
    ASSERT_EQ(p.MarkSimple(true, nullptr), 0);
    const ZTRealPolygon copy(p);
    ExpectOwned(copy);
    EXPECT_TRUE(copy.IsEqual(p));
    EXPECT_EQ(copy.nSimple, 1);
    EXPECT_EQ(copy.bNestingValid, 1);
    EXPECT_EQ(copy.aBoundRect, p.aBoundRect);
    EXPECT_EQ(copy.GetAt(1).nNestingLevel, 1);

    ZTRealPolygon other;
    other = p;
    ExpectOwned(other);
    // A change of 1e-9 is far below the geometric tolerance of 0.001, so equality is exact and not
    // tolerant.
    other.GetAt(1)[2].x += 1e-9;
    EXPECT_FALSE(other.IsEqual(p));
    ZTRealPolygon fewer = MakePolygon({kOuter});
    EXPECT_FALSE(fewer.IsEqual(p));
    ZTRealPolygon shorter = MakePolygon({kOuter, {{3, 3}, {3, 7}, {7, 7}}});
    EXPECT_FALSE(shorter.IsEqual(p));

    other.Reset();
    EXPECT_EQ(other.GetCount(), 0);
    EXPECT_EQ(other.nSimple, -1);
    EXPECT_EQ(other.bNestingValid, 0);
    EXPECT_TRUE(other.aBoundRect.IsZero());
    EXPECT_TRUE(other.IsEqual(ZTRealPolygon()));
}

TEST(ZTRealPolygonTest, TranslateAndIntegerPolygons) {
    ZTRealPolygon p = MakePolygon({kOuter, {{3.4, 3.6}, {3.4, 7}, {7, 7}}});
    p.Translate(ZTRealPoint(0.5, 1));
    EXPECT_EQ(p.aBoundRect, ZTRealRect(0.5, 1, 10.5, 11));
    EXPECT_EQ(p.GetAt(1).aBoundRect, ZTRealRect(3.9, 4.6, 7.5, 8));
    EXPECT_EQ(VerticesOf(p.GetAt(0)), (Pts{{0.5, 1}, {0.5, 11}, {10.5, 11}, {10.5, 1}}));

    PolygonArr out;
    out.Add(psys::New<ZTPolygon>()); // replaced
    ASSERT_EQ(p.ToIntPolygons(out), 0);
    ASSERT_EQ(out.GetCount(), 2);
    EXPECT_EQ(out.GetAt(0)->GetCount(), 5);
    // (10.5, 11) becomes (11, 11), so this half is rounded up; cutting off decimals would give 10.
    // The count of 5 for four vertices comes from the repeated closing point.
    EXPECT_EQ(out.GetAt(0)->GetPoint(2), ZTPair(11, 11));
    EXPECT_EQ(out.GetAt(1)->GetPoint(0), ZTPair(4, 5));

    for (long okCount = 0; okCount < 6; ++okCount) {
        int32_t rc;
        {
            psys::ScopedAllocFailure fail(okCount);
            rc = p.ToIntPolygons(out);
        }
        if (rc == 0)
            break;
        EXPECT_EQ(rc, ZTErr::ALLOCERR);
        // Contours converted before the failure are discarded too, so the caller gets either the
        // full result or an empty array.
        EXPECT_EQ(out.GetCount(), 0);
    }
}

// C's rightmost vertex is (2, 5); the ray runs toward +x along y = 5.
struct WindCase {
    const char *name;
    Pts other;
    int16_t wind;
};

TEST(ZTRealPolygonTest, WindingNumberCountsPassingVerticesOnceAndTouchingOnesNot) {
    // The rightmost vertex is stored last, so the start of the ray has to be found by comparing x
    // and not taken from index 0.
    const Pts c = {{1.5, 4}, {1.5, 6}, {2, 5}};
    // A contour that reaches the ray and continues to the other side counts once, even along a
    // horizontal run; one that returns to the side it came from counts 0. In the last case the
    // contour ends at x = 1.9, left of the ray's start at 2, so it has no effect.
    const WindCase cases[] = {
        {"forward square", kOuter, 1},
        {"backward square", kOuterBack, -1},
        {"collinear vertex on the ray", {{0, 0}, {0, 10}, {10, 10}, {10, 5}, {10, 0}}, 1},
        {"convex vertex on the ray", {{0, 0}, {0, 10}, {10, 10}, {12, 5}, {10, 0}}, 1},
        {"horizontal step on the ray", {{0, 0}, {0, 10}, {10, 10}, {10, 5}, {11, 5}, {11, 0}}, 1},
        {"notch touching the ray", {{0, 0}, {0, 10}, {20, 10}, {20, 0}, {12, 0}, {12, 5}, {11, 5}, {11, 0}}, 1},
        {"tip touching the ray, outside",
         {{0, 0}, {0, 10}, {1, 10}, {1, 2}, {4, 2}, {5, 5}, {6, 2}, {8, 2}, {8, 0}},
         0},
        {"ray below the contour", {{0, 0}, {0, 4}, {10, 4}, {10, 0}}, 0},
        {"contour left of the vertex", {{0, 0}, {0, 10}, {1.9, 10}, {1.9, 0}}, 0},
    };
    for (const WindCase &w : cases) {
        ZTRealPolygon p = MakePolygon({c, w.other});
        EXPECT_EQ(p.GetWindingNumber(p.GetAt(0), 0, nullptr), w.wind) << w.name;
        // A contour with a level below the asked one is left out.
        p.GetAt(1).nNestingLevel = 0;
        // Level 0 is below 1, so the contour drops out here, yet it is not below 0 and counts
        // again in the next query.
        EXPECT_EQ(p.GetWindingNumber(p.GetAt(0), 1, nullptr), 0) << w.name;
        EXPECT_EQ(p.GetWindingNumber(p.GetAt(0), 0, nullptr), w.wind) << w.name;
    }
}

TEST(ZTRealPolygonTest, WindingNumberTrace) {
    ZTRealPolygon p = MakePolygon({{{1.5, 4}, {1.5, 6}, {2, 5}}, {{0, 0}, {0, 10}, {10, 10}, {10, 5}, {10, 0}}});
    geotest::TraceSink sink;
    ASSERT_EQ(p.GetWindingNumber(p.GetAt(0), 0, &sink), 1);
    const std::string w = "ZTRealPolygon::GetWindingNumber(): ";
    // The vertex (10, 5) lies on the ray and belongs to edges 2 and 3. Both get an fOffLine of
    // -40, but only edge 3, which starts there, adds to nWind; its fY3 of 10 is the far end of
    // edge 2, showing that the contour passes through. Edge 0 is crossed behind the start of the
    // ray and adds nothing.
    const std::vector<std::string> expected = {
        w + "fY0 = 5.000000\n",
        w + "intersecting with contour with bounds (l, t, r, b): 0.000000, 0.000000, 10.000000, 10.000000\n",
        w + "iEdge = 0, fY1 = 0.000000, fY2 = 10.000000\n",
        w + "iEdge = 0, fY3 = 5.000000, fOffLine = -20.000000\n",
        w + "iEdge = 1, fY1 = 10.000000, fY2 = 10.000000\n",
        w + "iEdge = 2, fY1 = 10.000000, fY2 = 5.000000\n",
        w + "iEdge = 2, fY3 = 0.000000, fOffLine = -40.000000\n",
        w + "iEdge = 3, fY1 = 5.000000, fY2 = 0.000000\n",
        w + "iEdge = 3, fY3 = 10.000000, fOffLine = -40.000000\n",
        w + "start pt at same y-pos as fY0, fY2 < fV0, fOffLine < 0, nWind = 1\n",
        w + "iEdge = 4, fY1 = 0.000000, fY2 = 0.000000\n",
    };
    EXPECT_EQ(sink.lines, expected);
}

} // namespace zt_real_polygon_test
