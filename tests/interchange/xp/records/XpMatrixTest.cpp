/*
 * Checks a record of six doubles and a short type: its bytes, its reading, its effect on points
 * and its equality. The six values share one tag, so a value's place in the stream decides which
 * member it fills, and the type follows them. Reading starts from the identity, which is therefore
 * what remains of members the stream leaves out and of the whole matrix after a failure.
 */
#include "interchange/xp/records/XpMatrix.h"

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "tests/interchange/xp/XpRecordBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace xp_matrix_test {

using xprecordbytes::ChecksumHex;
using xprecordbytes::Dbl;
using xprecordbytes::ReadHex;
using xprecordbytes::WriteHex;

// Joins six doubles under the same tag 1, in member order, without a trailing space.
std::string Values(const char *a, const char *b, const char *c, const char *d, const char *e, const char *f) {
    return Dbl(1, a) + " " + Dbl(1, b) + " " + Dbl(1, c) + " " + Dbl(1, d) + " " + Dbl(1, e) + " " + Dbl(1, f);
}

TEST(XpMatrixTest, WritesSixValuesThenTheTypeAndReadsThemBack) {
    struct Case {
        XpMatrix matrix;
        std::string hex;
    } cases[] = {
        {XpMatrix(), Values("1.", "0.", "0.", "1.", "0.", "0.") + " 20 02 00 00 6f ff"},
        {XpMatrix(2, 0.5, -1, 3, 10, 20, 3), Values("2.", "5.e-1", "-1.", "3.", "1.e1", "2.e1") + " 20 02 00 03 6f ff"},
        {XpMatrix(0, 0, 0, 0, 0, 0, -1), Values("0.", "0.", "0.", "0.", "0.", "0.") + " 20 02 ff ff 6f ff"},
    };
    for (Case &c : cases) {
        EXPECT_EQ(WriteHex(c.matrix), c.hex);
        // nothing of the matrix is an id: the checksum form is the same
        EXPECT_EQ(ChecksumHex(c.matrix), c.hex);
        // Starting from fives shows up a member that the read fails to set, since no case contains
        // a 5.
        XpMatrix back(5, 5, 5, 5, 5, 5, 5);
        EXPECT_EQ(ReadHex(back, c.hex), 0) << c.hex;
        EXPECT_TRUE(back.Equals(c.matrix)) << c.hex;
    }
}

TEST(XpMatrixTest, ShortStreamsKeepTheIdentityAndTooManyValuesFail) {
    struct Case {
        std::string hex;
        int32_t rc;
        XpMatrix want;
    } cases[] = {
        {Dbl(1, "2.") + " " + Dbl(1, "5.e-1") + " 6f ff", 0, XpMatrix(2, 0.5, 0, 1, 0, 0)},
        // an unknown tag among the values does not count as one
        {Dbl(1, "2.") + " 30 09 00 00 00 01 " + Dbl(1, "3.") + " 20 02 00 04 6f ff", 0, XpMatrix(2, 3, 0, 1, 0, 0, 4)},
        {Values("2.", "2.", "2.", "2.", "2.", "2.") + " " + Dbl(1, "2.") + " 6f ff", ZTErr::SQL_BLSTRUCT, XpMatrix()},
        // the type as a text is malformed
        {Dbl(1, "2.") + " 50 02 00 01 41 6f ff", ZTErr::SQL_BLSTRUCT, XpMatrix()},
    };
    for (Case &c : cases) {
        // The nines must vanish even when the stream is short: two values, 2 and 0.5, give 2, 0.5,
        // 0, 1, 0, 0.
        XpMatrix m(9, 9, 9, 9, 9, 9, 9);
        EXPECT_EQ(ReadHex(m, c.hex), c.rc) << c.hex;
        EXPECT_TRUE(m.Equals(c.want)) << c.hex;
    }
}

TEST(XpMatrixTest, TransformsPoints) {
    struct Case {
        XpMatrix m;
        double x, y;
    } cases[] = {
        {XpMatrix(), 3, 4},
        {XpMatrix(2, 0, 0, 3, 10, 20), 16, 32},
        {XpMatrix(0, 1, -1, 0, 0, 0), -4, 3},
    };
    for (Case &c : cases) {
        // With the values numbered v0 to v5, x becomes v0*x + v2*y + v4 and y becomes v1*x + v3*y
        // + v5. In the second case (3, 4) gives 2*3 + 10 = 16 and 3*4 + 20 = 32.
        ZTRealPoint p(3, 4);
        c.m.TransformPoint(p);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
}

TEST(XpMatrixTest, EqualityCopyAndEmptiness) {
    // These are the identity's six values with type 1, so the type alone makes the matrix unequal
    // to the default and not empty.
    XpMatrix a(1, 0, 0, 1, 0, 0, 1);
    EXPECT_FALSE(a.Equals(XpMatrix()));
    EXPECT_FALSE(a.IsEmpty());
    XpMatrix b(a);
    EXPECT_TRUE(b.Equals(a));
    // Assigning a matrix to itself must leave its values as they were.
    b.Assign(b);
    EXPECT_TRUE(b.Equals(a));
    b.SetValue(4, 0.5);
    EXPECT_FALSE(b.Equals(a));
    EXPECT_EQ(b.Clear(), 0);
    EXPECT_TRUE(b.IsEmpty());
}

} // namespace xp_matrix_test
