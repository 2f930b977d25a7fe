// The RGB colour: integer channels as 8-bit values without clamping, white by default.
#include "ix/objects/IxRgbColor.h"
#include "tests/support/SelfAssign.h"

#include <gtest/gtest.h>

namespace ix_rgb_color_test {

TEST(IxRgbColorTest, IntegerChannelsAreEightBitValues) {
    const IxRgbColor color(255, 0, 128);
    EXPECT_EQ(1.0, color.GetRed());
    EXPECT_EQ(0.0, color.GetGreen());
    EXPECT_DOUBLE_EQ(128 / 255.0, color.GetBlue());
    EXPECT_EQ(2.0, IxRgbColor(510, 0, 0).GetRed());

    IxRgbColor set(0.0, 0.0, 0.0);
    set.SetRed(65791); // only the low 16 bits, 255
    EXPECT_EQ(1.0, set.GetRed());
    set.SetGreen(-1); // 0xFFFF
    EXPECT_EQ(65535 / 255.0, set.GetGreen());
    set.SetBlue(0.25);
    EXPECT_EQ(0.25, set.GetBlue());
}

TEST(IxRgbColorTest, DefaultResetCopyAndEquality) {
    const IxRgbColor white;
    EXPECT_EQ(IxRgbColor(1.0, 1.0, 1.0), white);
    IxRgbColor color(0.1, 0.2, 0.3);
    EXPECT_NE(white, color);
    IxRgbColor copy(color);
    EXPECT_EQ(color, copy);
    testsupport::AssignToItself(copy);
    EXPECT_EQ(color, copy);
    copy.SetBlue(0.4);
    EXPECT_NE(color, copy);
    color.Reset();
    EXPECT_EQ(white, color);
}

} // namespace ix_rgb_color_test
