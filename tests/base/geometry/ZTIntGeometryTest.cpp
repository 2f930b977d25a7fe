/*
 * Covers the integer side of the geometry: inclusive rectangles, point lists, an owning array of
 * polygons and Bezier flattening. Make fills a polygon point by point and PointsOf reads it back
 * as a vector, so the tests can compare whole sequences at once. Calls that can fail return 0 on
 * success. In the polygon's insert and remove calls an index of -1 stands for the end of the list.
 */
#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTBezier.h"
#include "base/geometry/ZTPolygon.h"
#include "base/geometry/ZTRectangle.h"
#include "platform/sys/Memory.h"

#include "base/geometry/PolygonArr.h"

#include <gtest/gtest.h>

#include <vector>

namespace zt_int_geometry_test {

std::vector<ZTPair> PointsOf(const ZTPolygon &p) {
    std::vector<ZTPair> out;
    for (int32_t i = 0; i < p.GetCount(); ++i)
        out.push_back(p.GetPoint(i));
    return out;
}

// The checks are EXPECT and not ASSERT because an ASSERT returns without a value, which a function
// returning a polygon cannot do.
ZTPolygon Make(std::initializer_list<ZTPair> pts) {
    ZTPolygon p;
    for (const ZTPair &pt : pts)
        EXPECT_EQ(p.Add(pt), 0);
    return p;
}

TEST(ZTRectangleTest, SizesAreInclusive) {
    // A size is right - left + 1, so a rectangle from 0 to 0 measures 1 by 1. IsEmpty looks at the
    // edges instead and is true once right <= left or bottom <= top, so a size of (1, 7) can still
    // be empty. Reversed edges give sizes below 1: 1 - 3 + 1 = -1.
    const struct {
        ZTRectangle r;
        ZTPair size;
        bool empty;
    } cases[] = {
        {ZTRectangle(0, 0, 0, 0), ZTPair(1, 1), true},      {ZTRectangle(0, 0, 9, 9), ZTPair(10, 10), false},
        {ZTRectangle(5, 2, 5, 8), ZTPair(1, 7), true},      {ZTRectangle(3, 4, 1, 9), ZTPair(-1, 6), true},
        {ZTRectangle(-5, -5, 5, 5), ZTPair(11, 11), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.r.GetSize(), c.size);
        EXPECT_EQ(c.r.IsEmpty(), c.empty);
    }
    ZTRectangle r(ZTPair(2, 3), ZTPair(4, 5));
    // SetSize keeps the top left corner and moves the other one: 2 + 10 - 1 = 11 and 3 + 20 - 1 =
    // 22.
    r.SetSize(ZTPair(10, 20));
    EXPECT_TRUE(r.IsEqual(ZTRectangle(2, 3, 11, 22)));
    r.Offset(ZTPair(-2, 1));
    EXPECT_TRUE(r.IsEqual(ZTRectangle(0, 4, 9, 23)));
    EXPECT_EQ(r.GetTopRight(), ZTPair(9, 4));
    EXPECT_EQ(r.GetBottomLeft(), ZTPair(0, 23));
    // Sizes past the 32-bit range wrap instead of overflowing.
    EXPECT_EQ(ZTRectangle(INT32_MIN, 0, INT32_MAX, 0).GetSize().x, 0);
}

TEST(ZTRectangleTest, ContainsAndIntersect) {
    // Containment includes the edges, so a rectangle contains itself.
    const ZTRectangle a(0, 0, 10, 10);
    EXPECT_TRUE(a.Contains(a));
    EXPECT_TRUE(a.Contains(ZTRectangle(0, 2, 10, 8)));
    EXPECT_FALSE(a.Contains(ZTRectangle(-1, 2, 10, 8)));

    // The rule for touching differs from IntersectRects on real rectangles, which reports a shared
    // edge as an overlap.
    const struct {
        ZTRectangle b, expected;
    } cases[] = {
        {ZTRectangle(5, 5, 15, 15), ZTRectangle(5, 5, 10, 10)},
        {ZTRectangle(10, 0, 20, 10), ZTRectangle()}, // a shared edge does not intersect
        {ZTRectangle(2, 3, 4, 5), ZTRectangle(2, 3, 4, 5)},
        {ZTRectangle(11, 0, 20, 10), ZTRectangle()},
    };
    for (const auto &c : cases) {
        EXPECT_TRUE(a.Intersect(c.b).IsEqual(c.expected));
        EXPECT_TRUE(c.b.Intersect(a).IsEqual(c.expected));
    }
    ZTRectangle copy;
    copy.Assign(a);
    EXPECT_TRUE(copy.IsEqual(a));
}

TEST(ZTPolygonTest, PointsInsertRemoveAndClose) {
    ZTPolygon p = Make({ZTPair(0, 0), ZTPair(5, 0), ZTPair(5, 5)});
    EXPECT_EQ(p.GetPoint(3), ZTPair(0, 0));
    EXPECT_EQ(p.GetPoint(-1), ZTPair(0, 0));
    EXPECT_FALSE(p.IsClosed());
    // Closing appends a copy of the first point. A polygon whose last point already equals its
    // first is left alone, so the second call below adds nothing.
    EXPECT_EQ(p.Close(), 0);
    EXPECT_EQ(PointsOf(p), (std::vector<ZTPair>{ZTPair(0, 0), ZTPair(5, 0), ZTPair(5, 5), ZTPair(0, 0)}));
    EXPECT_TRUE(p.IsClosed());
    EXPECT_EQ(p.Close(), 0);
    EXPECT_EQ(p.GetCount(), 4);

    ZTPolygon one = Make({ZTPair(1, 1)});
    // A single point cannot be closed: the call succeeds, adds nothing, and the polygon still
    // counts as open.
    EXPECT_EQ(one.Close(), 0);
    EXPECT_EQ(one.GetCount(), 1);
    EXPECT_FALSE(one.IsClosed());

    ZTPolygon q = Make({ZTPair(1, 1), ZTPair(2, 2)});
    // Index 1 inserts before the point now at 1, while -1 and an index past the end both append.
    // That is why (8,8) comes before (7,7) in the result.
    EXPECT_EQ(q.InsertPoint(ZTPair(9, 9), 1), 0);
    EXPECT_EQ(q.InsertPoint(ZTPair(8, 8), -1), 0);
    EXPECT_EQ(q.InsertPoint(ZTPair(7, 7), 99), 0);
    EXPECT_EQ(PointsOf(q), (std::vector<ZTPair>{ZTPair(1, 1), ZTPair(9, 9), ZTPair(2, 2), ZTPair(8, 8), ZTPair(7, 7)}));
    // -1 removes the last point, (7,7), and 0 the first, (1,1). An index out of range removes
    // nothing and still returns 0, as does removal from an empty polygon.
    EXPECT_EQ(q.RemovePoint(-1), 0);
    EXPECT_EQ(q.RemovePoint(0), 0);
    EXPECT_EQ(q.RemovePoint(50), 0);
    EXPECT_EQ(PointsOf(q), (std::vector<ZTPair>{ZTPair(9, 9), ZTPair(2, 2), ZTPair(8, 8)}));
    q.Clear();
    EXPECT_EQ(q.RemovePoint(-1), 0);
    EXPECT_EQ(q.GetCount(), 0);
}

TEST(ZTPolygonTest, InsertPointsKeepsTheirOrder) {
    const ZTPolygon other = Make({ZTPair(7, 7), ZTPair(8, 8)});
    const struct {
        int32_t index;
        std::vector<ZTPair> expected;
    } cases[] = {
        {0, {ZTPair(7, 7), ZTPair(8, 8), ZTPair(1, 1), ZTPair(2, 2)}},
        {1, {ZTPair(1, 1), ZTPair(7, 7), ZTPair(8, 8), ZTPair(2, 2)}},
        {-1, {ZTPair(1, 1), ZTPair(2, 2), ZTPair(7, 7), ZTPair(8, 8)}},
    };
    for (const auto &c : cases) {
        ZTPolygon p = Make({ZTPair(1, 1), ZTPair(2, 2)});
        EXPECT_EQ(p.InsertPoints(other, c.index), 0);
        EXPECT_EQ(PointsOf(p), c.expected) << c.index;
    }
    ZTPolygon self = Make({ZTPair(1, 1), ZTPair(2, 2)});
    // Here the source is also the destination, so the points being read belong to the list that
    // grows. The result must be the two points repeated, not a mixture.
    EXPECT_EQ(self.InsertPoints(self, 0), 0);
    EXPECT_EQ(PointsOf(self), (std::vector<ZTPair>{ZTPair(1, 1), ZTPair(2, 2), ZTPair(1, 1), ZTPair(2, 2)}));

    const ZTPolygon copy(self);
    EXPECT_EQ(PointsOf(copy), PointsOf(self));
}

TEST(ZTPolygonTest, PolygonArrOwnsAndCopies) {
    PolygonArr source;
    // The array takes over polygons allocated with psys::New and deletes them itself, so the test
    // never frees them.
    source.Add(psys::New<ZTPolygon>(Make({ZTPair(1, 2), ZTPair(3, 4)})));
    source.Add(psys::New<ZTPolygon>(Make({ZTPair(5, 6)})));
    PolygonArr target;
    target.Add(psys::New<ZTPolygon>());
    EXPECT_EQ(target.AppendCopies(source), 0);
    ASSERT_EQ(target.GetCount(), 3);
    // The pointers must differ: sharing one polygon between two owning arrays would delete it
    // twice.
    EXPECT_NE(target.GetAt(1), source.GetAt(0));
    EXPECT_EQ(PointsOf(*target.GetAt(1)), PointsOf(*source.GetAt(0)));
    EXPECT_EQ(PointsOf(*target.GetAt(2)), PointsOf(*source.GetAt(1)));
    target.DeleteAt(0);
    EXPECT_EQ(target.GetCount(), 2);

    PolygonArr partial;
    {
        // The failure is confined to this block, so allocation works again when the array is
        // emptied below.
        psys::ScopedAllocFailure fail(3);
        EXPECT_EQ(partial.AppendCopies(source), ZTErr::ALLOCERR);
    }
    // A failed append may leave some copies behind but not all of them, and what is left must
    // still be an array that can be emptied.
    EXPECT_LT(partial.GetCount(), 2);
    partial.SetSize(0);
    EXPECT_EQ(partial.GetCount(), 0);
}

TEST(ZTBezierTest, FlattenSamplesStartToEnd) {
    ZTBezier bezier;
    // The stray point shows that Flatten replaces the output instead of adding to it.
    ZTPolygon out = Make({ZTPair(99, 99)});
    const ZTPair start(0, 0), end(100, 0), c1(0, 80), c2(100, 80);
    // The step count is the number of points produced, and both ends are always among them, so
    // anything below 2 still gives two points.
    for (int32_t steps : {0, 1, 2}) {
        ASSERT_EQ(bezier.Flatten(out, start, end, c1, c2, steps), 0);
        EXPECT_EQ(PointsOf(out), (std::vector<ZTPair>{start, end})) << steps;
    }
    ASSERT_EQ(bezier.Flatten(out, start, end, c1, c2, 3), 0);
    // (start + 3 c1 + 3 c2 + end) / 8 = (50, 60)
    EXPECT_EQ(PointsOf(out), (std::vector<ZTPair>{start, ZTPair(50, 60), end}));
    // Truncated toward zero, also for negative values.
    ASSERT_EQ(bezier.Flatten(out, ZTPair(0, 0), ZTPair(-1, -1), ZTPair(0, -3), ZTPair(0, 0), 3), 0);
    EXPECT_EQ(out.GetPoint(1), ZTPair(0, -1)); // (-1/8, -9/8)
    ASSERT_EQ(bezier.Flatten(out, start, end, c1, c2, 17), 0);
    EXPECT_EQ(out.GetCount(), 17);
    EXPECT_EQ(bezier.nSteps, 17);
    EXPECT_EQ(out.GetPoint(8), ZTPair(50, 60)); // the middle sample
    // A symmetric curve: mirrored samples add up to the width, less what truncation drops.
    for (int32_t i = 0; i < 17; ++i) {
        // For example, at sample 1 the curve is at x = 1.123 and its mirror at 98.877; truncated
        // they are 1 and 98, which add up to 99.
        const int32_t sum = out.GetPoint(i).x + out.GetPoint(16 - i).x;
        EXPECT_TRUE(sum == 99 || sum == 100) << i << ": " << sum;
    }
}

} // namespace zt_int_geometry_test
