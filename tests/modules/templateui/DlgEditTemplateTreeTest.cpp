// The group editor's preview size: a thumbnail fitted into the square with its aspect ratio kept,
// in the integer steps the dialog uses.
#include <gtest/gtest.h>

#include "modules/templateui/DlgEditTemplateTree.h"

TEST(DlgEditTemplateTreePreview, AThumbnailIsFittedIntoTheSquareKeepingItsAspectRatio) {
    const struct {
        int32_t width, height, shownWidth, shownHeight;
    } cases[] = {
        {3, 2, 100, 66},    // wide: the full width
        {2, 3, 66, 100},    // tall: the full height
        {4, 4, 100, 100},   // square
        {0, 0, 100, 100},   // no picture: the whole square
        {300, 1, 100, 0},   // a hairline keeps its rounding down
        {1, 300, 0, 100},
        {640, 480, 100, 75},
        {72, 200, 36, 100},
    };
    for (const auto &c : cases) {
        int32_t w = -1, h = -1;
        DlgEditTemplateTree::FitPreview(c.width, c.height, w, h);
        EXPECT_EQ(w, c.shownWidth) << c.width << " x " << c.height;
        EXPECT_EQ(h, c.shownHeight) << c.width << " x " << c.height;
    }
}
