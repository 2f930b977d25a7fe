/*
 * Checks the small building blocks of the geometry: vectors with a cached squared length and an
 * angle computed on request, segments with cached length and bounds, and the shared tolerance. The
 * y axis points down the page, so a negative y gives a positive angle. Much of what is checked is
 * that cached values stay in step when a vector is normalized or a segment is cut.
 */
#include "base/geometry/ZTGeoConstants.h"
#include "base/geometry/ZTRealSegment.h"
#include "base/geometry/ZTRealVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace zt_real_vector_segment_test {

const double kPi = 3.141592653589793;

TEST(ZTRealVectorTest, AnglesGrowCounterClockwiseOnThePage) {
    // The angle matches atan2(-y, x). For (-1, 0) a plain negation would turn y into -0.0, for
    // which atan2 returns -pi, so that case needs care to give +pi.
    const struct {
        double x, y, angle;
    } cases[] = {
        {0, 0, 0.0},      {1, 0, 0.0},      {-1, 0, kPi}, // pi, never -pi
        {0, -2, kPi / 2}, {0, 3, -kPi / 2}, {1, -1, kPi / 4}, {-1, 1, -3 * kPi / 4}, {-1, -1, 3 * kPi / 4},
    };
    for (const auto &c : cases) {
        ZTRealVector v(c.x, c.y);
        // Construction does not compute the angle; fAngle may be relied on only once bAngleValid
        // is 1.
        EXPECT_EQ(v.bAngleValid, 0);
        v.ComputeAngle();
        EXPECT_EQ(v.bAngleValid, 1);
        EXPECT_DOUBLE_EQ(v.fAngle, c.angle) << c.x << "," << c.y;
    }
}

TEST(ZTRealVectorTest, LengthsAndNormalize) {
    ZTRealVector v(ZTRealPoint(1, 1), ZTRealPoint(4, 5));
    EXPECT_EQ(v.x, 3.0);
    EXPECT_EQ(v.y, 4.0);
    EXPECT_EQ(v.fSquaredLength, 25.0);
    EXPECT_EQ(v.GetLength(), 5.0);
    v.Normalize();
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8);
    EXPECT_DOUBLE_EQ(v.fSquaredLength, 1.0);

    ZTRealVector zero(0, 0);
    // A zero vector has no direction, and dividing by its length would produce NaN, so it must
    // come back unchanged.
    zero.Normalize();
    EXPECT_EQ(zero.x, 0.0);
    EXPECT_EQ(zero.GetLength(), 0.0);
    // A unit vector stays bit for bit.
    ZTRealVector unit(0, -1);
    unit.Normalize();
    EXPECT_EQ(unit.y, -1.0);
    EXPECT_EQ(unit.fSquaredLength, 1.0);
}

TEST(ZTRealSegmentTest, BoundsLengthAndDirections) {
    const ZTRealSegment s(ZTRealPoint(4, 1), ZTRealPoint(1, 5));
    EXPECT_EQ(s.fSquaredLength, 25.0);
    EXPECT_EQ(s.GetLength(), 5.0);
    EXPECT_EQ(s.aBoundRect, ZTRealRect(1, 1, 4, 5));
    const ZTRealVector d = s.GetDirection();
    EXPECT_EQ(d.x, -3.0);
    EXPECT_EQ(d.y, 4.0);
    // The normal is (-dy, dx): the direction (-3, 4) becomes (-4, -3), with its length kept at 5.
    const ZTRealVector n = s.GetNormal();
    EXPECT_EQ(n.x, -4.0);
    EXPECT_EQ(n.y, -3.0);
    EXPECT_DOUBLE_EQ(ZTRealSegment(ZTRealPoint(0, 0), ZTRealPoint(0, -1)).GetAngle(), kPi / 2);

    // From a vector: the squared length is the vector's, even when it no longer matches.
    ZTRealVector v(3, 4);
    // The components still give 25. The segment takes over the 7 without recomputing, so whoever
    // edits a vector must keep its squared length current.
    v.fSquaredLength = 7.0;
    const ZTRealSegment fromVector(ZTRealPoint(1, 1), v);
    EXPECT_EQ(fromVector.aEnd, ZTRealPoint(4, 5));
    EXPECT_EQ(fromVector.fSquaredLength, 7.0);
    EXPECT_EQ(fromVector.aBoundRect, ZTRealRect(1, 1, 4, 5));

    const ZTRealSegment none;
    EXPECT_EQ(none.fSquaredLength, 0.0);
    EXPECT_TRUE(none.aBoundRect.IsZero());
}

TEST(ZTRealSegmentTest, HorizontalAndVerticalWithinTheStrictTolerance) {
    const struct {
        // The limit applies to the absolute difference, not to the slope, and 0.001 itself is
        // already outside. A segment without length is both horizontal and vertical.
        double dx, dy;
        bool horizontal, vertical;
    } cases[] = {
        {10, 0.0009, true, false}, {10, 0.001, false, false}, {10, -0.0009, true, false},
        {0.0009, 10, false, true}, {0.001, 10, false, false}, {0, 0, true, true},
    };
    for (const auto &c : cases) {
        const ZTRealSegment s(ZTRealPoint(0, 0), ZTRealPoint(c.dx, c.dy));
        EXPECT_EQ(s.IsHorizontal(), c.horizontal) << c.dx << "," << c.dy;
        EXPECT_EQ(s.IsVertical(), c.vertical) << c.dx << "," << c.dy;
    }
}

TEST(ZTRealSegmentTest, TruncateAt) {
    ZTRealSegment keep(ZTRealPoint(0.1, 0.7), ZTRealPoint(3.3, 9.9));
    const ZTRealSegment before = keep;
    keep.TruncateAt(1.0);
    // Even the bytes must match: computing start + 1.0 * (end - start) may round to a slightly
    // different end point.
    EXPECT_EQ(std::memcmp(&keep, &before, sizeof(keep)), 0);

    ZTRealSegment half(ZTRealPoint(2, 2), ZTRealPoint(10, -4));
    half.TruncateAt(0.5);
    // (2, 2) + 0.5 * (8, -6) = (6, -1). The squared length falls from 100 to 25, and the bounds
    // shrink with it.
    EXPECT_EQ(half.aEnd, ZTRealPoint(6, -1));
    EXPECT_DOUBLE_EQ(half.fSquaredLength, 25.0);
    EXPECT_EQ(half.aBoundRect, ZTRealRect(2, -1, 6, 2));

    ZTRealSegment zero(ZTRealPoint(2, 2), ZTRealPoint(10, -4));
    zero.TruncateAt(0.0);
    EXPECT_EQ(zero.aEnd, zero.aStart);
    EXPECT_EQ(zero.fSquaredLength, 0.0);
}

TEST(ZTGeoConstantsTest, ToleranceIsStrictOnBothSides) {
    EXPECT_EQ(kGeoToleranceSquared, kGeoTolerance * kGeoTolerance);
    EXPECT_DOUBLE_EQ(kTwoPi, 2 * kPi);
    EXPECT_TRUE(IsWithinGeoTolerance(0.0009));
    EXPECT_TRUE(IsWithinGeoTolerance(-0.0009));
    EXPECT_FALSE(IsWithinGeoTolerance(0.001));
    EXPECT_FALSE(IsWithinGeoTolerance(-0.001));
}

} // namespace zt_real_vector_segment_test
