// The picture box of a new asset component: its size under the largest side allowed and the fit
// action of its image.
#include "modules/compcmds/AssetBoxSizing.h"

#include <gtest/gtest.h>

namespace asset_box_sizing_test {

// Checks the box computation with tables of inputs and expected results, first for size and scale,
// then for the fit action. The scale is the largest side divided by the longer side: 400 x 800
// under 300 gives 300 / 800 = 0.375 and a box of 150 x 300. For 305 the scale would be about
// 0.984, above 0.98, so the box keeps its size and reports 1.0.
TEST(AssetBoxSizingTest, TheLongerSideIsLimitedUnlessTheScaleStaysAboveTheThreshold) {
    struct Case {
        const char *name;
        double width, height;
        int32_t limited;
        double largest;
        int32_t action;
        double boxWidth, boxHeight, scale;
        int32_t fitAction;
    };
    const Case cases[] = {
        {"600 x 400 under 300", 600, 400, 1, 300, 1, 300, 200, 0.5, 2},
        {"305 x 200 keeps its size", 305, 200, 1, 300, 1, 305, 200, 1.0, 1},
        {"portrait 400 x 800", 400, 800, 1, 300, 0, 150, 300, 0.375, 2},
        {"square 600 x 600", 600, 600, 1, 300, 3, 300, 300, 0.5, 2},
        {"within the limit", 200, 100, 1, 300, 4, 200, 100, 1.0, 4},
        {"limit off", 600, 400, 0, 300, 1, 600, 400, 1.0, 1},
        // 294 / 300 = 0.98: resized to the limit, its own action kept.
        {"exactly 0.98", 300, 150, 1, 294, 3, 294, 147, 0.98, 3},
    };
    for (const Case &c : cases) {
        const AssetBox box = AssetBoxSizing::Compute(c.width, c.height, c.limited, c.largest, c.action, 0);
        EXPECT_NEAR(box.width, c.boxWidth, 1e-9) << c.name;
        EXPECT_NEAR(box.height, c.boxHeight, 1e-9) << c.name;
        EXPECT_NEAR(box.scale, c.scale, 1e-9) << c.name;
        EXPECT_EQ(box.fitAction, c.fitAction) << c.name;
        EXPECT_TRUE(box.fitted) << c.name;
    }
}

// A 100 x 50 box under 300 needs no scaling, so action and centring alone decide the outcome.
// Centring changes action 1 to 5 and leaves 2 and 4 alone. An incoming 5 is passed through
// unfitted, so a result of 5 does not by itself say whether the box was fitted. Negative actions
// are not fitted either.
TEST(AssetBoxSizingTest, OnlyActionsUpToFourAreFittedAndCentringTurnsOneIntoFive) {
    struct Case {
        int32_t action;
        int32_t centre;
        int32_t fitAction;
        bool fitted;
    };
    const Case cases[] = {{0, 0, 0, true}, {1, 0, 1, true},  {1, 1, 5, true},  {2, 1, 2, true},
                          {4, 1, 4, true}, {5, 0, 5, false}, {7, 1, 7, false}, {-1, 0, -1, false}};
    for (const Case &c : cases) {
        const AssetBox box = AssetBoxSizing::Compute(100, 50, 1, 300, c.action, c.centre);
        EXPECT_EQ(box.fitAction, c.fitAction) << c.action << " centre " << c.centre;
        EXPECT_EQ(box.fitted, c.fitted) << c.action << " centre " << c.centre;
        // The size stays the same for the unfitted actions too.
        EXPECT_DOUBLE_EQ(box.width, 100);
    }
}

} // namespace asset_box_sizing_test
