#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zt_real_point_rect_test {

TEST(ZTRealPointTest, ArithmeticAndExactComparison) {
    const ZTRealPoint a(1.5, -2.0);
    const ZTRealPoint b(0.5, 4.0);
    EXPECT_EQ(a + b, ZTRealPoint(2.0, 2.0));
    EXPECT_EQ(a - b, ZTRealPoint(1.0, -6.0));
    EXPECT_EQ(a * 2.0, ZTRealPoint(3.0, -4.0));
    // No tolerance: a difference in the last bit is a different point.
    EXPECT_NE(ZTRealPoint(0.1 + 0.2, 0.0), ZTRealPoint(0.3, 0.0));
    ZTRealPoint c = a;
    EXPECT_FALSE(c.IsZero());
    c.SetZero();
    EXPECT_TRUE(c.IsZero());
    EXPECT_EQ(c, ZTRealPoint());
}

TEST(ZTRealPointTest, RoundDecimals) {
    const struct {
        double value;
        int16_t places;
        double expected;
    } cases[] = {
        {2.346, 2, 2.35},     {2.5, 0, 3.0}, {-2.5, 0, -2.0}, {-2.346, 2, -2.35}, {1250.0, -2, 1300.0},
        {1249.0, -2, 1200.0}, {0.0, 3, 0.0}, {7.0, 400, 7.0}, {7.0, -400, 0.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ZTRoundDecimals(c.value, c.places), c.expected) << c.value << " to " << c.places;
}

TEST(ZTRealRectTest, ConstructorTakesLeftTopRightBottomButStoresTopFirst) {
    const ZTRealRect r(10, 20, 110, 70);
    double stored[4];
    std::memcpy(stored, &r, sizeof(stored));
    EXPECT_EQ(stored[0], 20.0);
    EXPECT_EQ(stored[1], 10.0);
    EXPECT_EQ(stored[2], 70.0);
    EXPECT_EQ(stored[3], 110.0);
    EXPECT_EQ(r.Width(), 100.0);
    EXPECT_EQ(r.Height(), 50.0);
    // Edges in the other order still measure positive.
    EXPECT_EQ(ZTRealRect(110, 70, 10, 20).Width(), 100.0);
    EXPECT_EQ(ZTRealRect(110, 70, 10, 20).Height(), 50.0);
}

TEST(ZTRealRectTest, OffsetUnionAndZero) {
    ZTRealRect r(0, 0, 10, 10);
    r.Offset(5, -2);
    EXPECT_EQ(r, ZTRealRect(5, -2, 15, 8));
    r.Union(ZTRealRect(-1, 3, 12, 20));
    EXPECT_EQ(r, ZTRealRect(-1, -2, 15, 20));
    EXPECT_FALSE(r.IsZero());
    r.SetZero();
    EXPECT_TRUE(r.IsZero());
}

TEST(ZTRealRectTest, MapRectAndCenterOn) {
    ZTRealRect m(10, 10, 20, 20);
    m.MapRect(ZTRealRect(0, 0, 100, 100), ZTRealRect(0, 0, 200, 50));
    EXPECT_EQ(m, ZTRealRect(20, 5, 40, 10));

    // A source frame of zero width or height must not turn the edges into infinities: that
    // axis is only moved, the other still scales.
    ZTRealRect flat(5, 10, 5, 20);
    flat.MapRect(ZTRealRect(5, 0, 5, 100), ZTRealRect(50, 0, 80, 50));
    EXPECT_EQ(flat, ZTRealRect(50, 5, 50, 10));

    const struct {
        ZTRealRect moving;
        ZTRealRect target;
        ZTRealRect expected;
    } cases[] = {
        {ZTRealRect(0, 0, 10, 10), ZTRealRect(0, 0, 30, 20), ZTRealRect(10, 5, 20, 15)},
        // Already centred: nothing moves.
        {ZTRealRect(10, 5, 20, 15), ZTRealRect(0, 0, 30, 20), ZTRealRect(10, 5, 20, 15)},
        // Same frame: nothing moves.
        {ZTRealRect(3, 4, 5, 6), ZTRealRect(3, 4, 5, 6), ZTRealRect(3, 4, 5, 6)},
        // A larger rectangle is centred too, overhanging both sides.
        {ZTRealRect(100, 100, 140, 120), ZTRealRect(0, 0, 20, 10), ZTRealRect(-10, -5, 30, 15)},
    };
    for (const auto &c : cases) {
        ZTRealRect r = c.moving;
        r.CenterOn(c.target);
        EXPECT_EQ(r, c.expected) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

} // namespace zt_real_point_rect_test
