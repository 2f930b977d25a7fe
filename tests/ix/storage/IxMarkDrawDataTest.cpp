// The mark draw values: their defaults, the group of outsets and flag bit 0.
#include "ix/objects/IxRgbColor.h"
#include "ix/storage/IxMarkDrawData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

namespace ix_mark_draw_data_test {

using testsupport::W;

TEST(IxMarkDrawDataTest, DefaultsDrawNothingWithFixedRatioHeight) {
    IxMarkDrawData data;
    EXPECT_EQ(0, data.GetStyle());
    EXPECT_EQ(IxRgbColor(), data.GetColor());
    EXPECT_TRUE(data.GetColorName().IsEmpty());
    EXPECT_EQ(1.0, data.GetOpacity());
    EXPECT_EQ(1.0, data.GetLineWidth());
    double left = 9, top = 9, right = 9, bottom = 9;
    data.GetOutsets(left, top, right, bottom);
    EXPECT_EQ(0.0, left + top + right + bottom);
    EXPECT_TRUE(data.GetFixedRatioHeight());
}

TEST(IxMarkDrawDataTest, FlagBitZeroAloneChangesAndOutsetsKeepTheirOrder) {
    IxMarkDrawData data;
    data.SetFixedRatioHeight(false);
    EXPECT_FALSE(data.GetFixedRatioHeight());
    EXPECT_EQ(0, data.GetFlags());
    data.SetFixedRatioHeight(true);
    EXPECT_EQ(1, data.GetFlags());

    data.SetOutsets(1.0, 2.0, 3.0, 4.0);
    double left = 0, top = 0, right = 0, bottom = 0;
    data.GetOutsets(left, top, right, bottom);
    EXPECT_EQ(1.0, left);
    EXPECT_EQ(2.0, top);
    EXPECT_EQ(3.0, right);
    EXPECT_EQ(4.0, bottom);

    data.SetColor(IxRgbColor(0.0, 1.0, 0.0));
    data.SetLineWidth(0.5);
    data.SetColorName(W(u"Green"));
    const IxMarkDrawData copy(data);
    EXPECT_EQ(IxRgbColor(0.0, 1.0, 0.0), copy.GetColor());
    EXPECT_EQ(0.5, copy.GetLineWidth());
}

} // namespace ix_mark_draw_data_test
