/*
 * Checks a transformation kept as separate rotation, skew, scale and translation values, with the
 * angles in degrees. The tests cover its byte stream, which leaves out values equal to the
 * identity, its exact comparison and copying, and the formula that TransformPoint applies to a
 * point.
 */
#include "host/values/scheme/InMatrix.h"

#include "tests/host/values/ValueBytes.h"
#include "tests/support/SelfAssign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace in_matrix_test {

using valuebytes::RoundTrip;
using valuebytes::WriteHex;

TEST(InMatrixTest, WritesOnlyTheMembersThatDifferFromTheIdentity) {
    struct Case {
        std::function<void(InMatrix &)> set;
        const char *hex;
    } cases[] = {
        {[](InMatrix &m) { m.SetXScale(2.0); }, "40 03 00 02 32 2e 6f ff"},
        {[](InMatrix &m) { m.SetXScale(1.0); }, "6f ff"},
        {[](InMatrix &m) {
             m.SetRotationAngle(90.0);
             m.SetXTranslation(-12.5);
         },
         "40 01 00 04 39 2e 65 31 40 05 00 07 2d 31 2e 32 35 65 31 6f ff"},
        {[](InMatrix &m) {
             m.SetSkewAngle(0.5);
             m.SetYScale(0.0);
             m.SetYTranslation(100.0);
         },
         "40 02 00 05 35 2e 65 2d 31 40 04 00 02 30 2e 40 06 00 04 31 2e 65 32 6f ff"},
    };
    for (const auto &c : cases) {
        InMatrix m;
        c.set(m);
        EXPECT_EQ(WriteHex(m), c.hex);
        int32_t rc = -1;
        InMatrix back = RoundTrip(m, &rc);
        EXPECT_EQ(rc, 0) << c.hex;
        EXPECT_EQ(back, m) << c.hex;
    }
}

TEST(InMatrixTest, CompareExactlyAndCopy) {
    InMatrix a, b;
    // In double arithmetic 0.1 + 0.2 is slightly more than 0.3. The two must differ, which rules
    // out a tolerance in the comparison.
    a.SetRotationAngle(0.1 + 0.2);
    b.SetRotationAngle(0.3);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.IsEmpty());
    InMatrix c(a);
    EXPECT_EQ(c, a);
    testsupport::AssignToItself(c);
    EXPECT_EQ(c.GetRotationAngle(), 0.1 + 0.2);
    c.Clear();
    EXPECT_TRUE(c.IsEmpty());
}

TEST(InMatrixTest, TransformPointRotatesSkewsScalesAndMoves) {
    struct Case {
        double rotation, skew, sx, sy, tx, ty;
        double x, y;
        double wantX, wantY;
    } cases[] = {
        {0, 0, 1, 1, 0, 0, 3, 4, 3, 4},   {0, 0, 2, 3, 10, -5, 3, 4, 16, 7}, {90, 0, 1, 1, 0, 0, 1, 0, 0, 1},
        {90, 0, 1, 1, 0, 0, 0, 1, -1, 0}, {0, 45, 1, 1, 0, 0, 0, 2, 2, 2},   {180, 0, 2, 1, 1, 1, 1, 1, -1, 0},
    };
    for (const Case &c : cases) {
        InMatrix m;
        m.SetRotationAngle(c.rotation);
        m.SetSkewAngle(c.skew);
        m.SetXScale(c.sx);
        m.SetYScale(c.sy);
        m.SetXTranslation(c.tx);
        m.SetYTranslation(c.ty);
        double x = c.x, y = c.y;
        // Replaces both arguments in place, and the new y needs the old x. In the last row (1, 1)
        // is turned by 180 degrees with X scale 2 and moved by (1, 1): x is -2 + 1 = -1 and y is
        // -1 + 1 = 0.
        m.TransformPoint(x, y);
        // A small tolerance is needed because the cosine of 90 degrees comes out near 6e-17 in
        // double arithmetic, not as 0.
        EXPECT_NEAR(x, c.wantX, 1e-12) << c.rotation << " " << c.skew;
        EXPECT_NEAR(y, c.wantY, 1e-12) << c.rotation << " " << c.skew;
    }
    // The formula exactly, for an angle where rounding shows.
    InMatrix m;
    m.SetRotationAngle(30.0);
    m.SetSkewAngle(10.0);
    m.SetXScale(1.5);
    double x = 2.0, y = 3.0;
    m.TransformPoint(x, y);
    // The factor is grouped as in the expected result: multiplying by pi first and dividing by 180
    // afterwards can round differently, and the comparisons below allow no difference at all.
    const double theta = 30.0 * (3.141592653589793 / 180.0);
    const double phi = 10.0 * (3.141592653589793 / 180.0);
    EXPECT_EQ(x, 2.0 * std::cos(theta) * 1.5 + 3.0 * (std::cos(theta) * std::tan(phi) - std::sin(theta)) * 1.0);
    EXPECT_EQ(y, 2.0 * std::sin(theta) * 1.5 + 3.0 * (std::sin(theta) * std::tan(phi) + std::cos(theta)) * 1.0);
}

} // namespace in_matrix_test
