// The print images dialog's choices: stored values out of range fall back to the first entry,
// a missing key keeps the current one, and the preview's page and grey cells follow the raster,
// page and orientation.
#include "modules/picturesui/dialogs/PrintImagesChoices.h"

#include "tests/support/SectionSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace print_images_choices_test {

using namespace vesk::modPict;

// Rasters run from 1 to 6 and pages from 1 to 5. A value outside, such as 7 or 0 for the raster,
// becomes 1 and not the nearest valid number or the current choice. The two switches are stored as
// "y" and "n".
TEST(PrintImagesChoicesTest, StoredChoicesOutOfRangeFallBackAndMissingOnesKeepTheCurrent) {
    // Raster 3 and page 4 differ from the fallback 1, so a kept value and a fallback cannot be
    // mistaken for each other.
    const PrintImagesChoice current{3, 4, 0, 1};
    const struct Case {
        std::vector<std::pair<std::u16string, std::u16string>> stored;
        PrintImagesChoice expected;
    } cases[] = {
        {{}, current},
        {{{u"RasterSize", u"7"}, {u"PageSize", u"6"}}, {1, 1, 0, 1}},
        {{{u"RasterSize", u"0"}, {u"PageSize", u"0"}}, {1, 1, 0, 1}},
        {{{u"RasterSize", u"6"}, {u"PageSize", u"5"}, {u"Portrait", u"y"}, {u"PrintWithOriginals", u"n"}},
         {6, 5, 1, 0}},
    };
    for (const Case &c : cases) {
        testsupport::SectionSettings settings;
        settings.values = c.stored;
        // Loading writes into a choice that is already filled; what the settings do not hold must
        // survive from this copy. In the second row portrait 0 and originals 1 come from here.
        PrintImagesChoice choice = current;
        LoadPrintChoice(settings, choice);
        EXPECT_EQ(choice.rasterSize, c.expected.rasterSize) << c.stored.size();
        EXPECT_EQ(choice.pageSize, c.expected.pageSize) << c.stored.size();
        EXPECT_EQ(choice.portrait, c.expected.portrait) << c.stored.size();
        EXPECT_EQ(choice.originals, c.expected.originals) << c.stored.size();
    }
    // What is saved is read back unchanged.
    testsupport::SectionSettings settings;
    SavePrintChoice(settings, {5, 3, 0, 1});
    // This choice is not filled from the saved one, so the saved values can reach it only through
    // the settings.
    PrintImagesChoice back;
    LoadPrintChoice(settings, back);
    EXPECT_EQ(back, (PrintImagesChoice{5, 3, 0, 1}));
}

// Margins and gaps are 20 each and the cell sizes are whole numbers, cut and not rounded: (595 -
// 40 - 40) / 3 is 171.67 and gives 171, the remainder staying blank at the far edge. The last cell
// follows from the steps: on Letter its left is 20 + (276 + 20) = 316 and its top 20 + 2 x (237 +
// 20) = 534. One page is drawn, so of seven images on 2 x 3 cells only six are filled.
TEST(PrintImagesChoicesTest, ThePreviewDrawsTheChosenGridOnTheChosenPageWithTheImagesCellsFilled) {
    const struct Case {
        const char *name;
        PrintImagesChoice choice;
        int32_t images;
        int32_t width, height, columns, rows;
        PrintPreviewCell first, last;
        int32_t filled;
    } cases[] = {
        // (612 - 40 - 20) / 2 = 276, (792 - 40 - 40) / 3 = 237.
        {"2x3 Letter, five images",
         {1, 1, 1, 0},
         5,
         612,
         792,
         2,
         3,
         {20, 20, 296, 257, true},
         {316, 534, 592, 771, false},
         5},
        {"2x3 Letter, seven images",
         {1, 1, 1, 0},
         7,
         612,
         792,
         2,
         3,
         {20, 20, 296, 257, true},
         {316, 534, 592, 771, true},
         6},
        // Landscape 3x4 on A4: 4 columns and 3 rows on 841 by 595; (841 - 40 - 60) / 4 = 185,
        // (595 - 40 - 40) / 3 = 171.
        {"3x4 A4 landscape",
         {2, 4, 0, 0},
         0,
         841,
         595,
         4,
         3,
         {20, 20, 205, 191, false},
         {635, 402, 820, 573, false},
         0},
        // (841 - 40 - 100) / 6 = 116, (1190 - 40 - 140) / 8 = 126.
        {"6x8 A3", {6, 5, 1, 1}, 48, 841, 1190, 6, 8, {20, 20, 136, 146, true}, {700, 1042, 816, 1168, true}, 48},
    };
    for (const Case &c : cases) {
        const PrintPreview preview = LayoutPrintPreview(c.choice, c.images);
        EXPECT_EQ(preview.width, c.width) << c.name;
        EXPECT_EQ(preview.height, c.height) << c.name;
        EXPECT_EQ(preview.columns, c.columns) << c.name;
        EXPECT_EQ(preview.rows, c.rows) << c.name;
        // The count must be right before the first and last cells are read, since front and back
        // on an empty vector are undefined.
        ASSERT_EQ(preview.cells.size(), size_t(c.columns * c.rows)) << c.name;
        // Only the edges are compared here; the filled flag is checked separately, for the last
        // cell and then for each cell in turn.
        const auto same = [](const PrintPreviewCell &a, const PrintPreviewCell &b) {
            return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
        };
        EXPECT_TRUE(same(preview.cells.front(), c.first)) << c.name;
        EXPECT_TRUE(same(preview.cells.back(), c.last)) << c.name;
        EXPECT_EQ(preview.cells.back().filled, c.last.filled) << c.name;
        int32_t filled = 0;
        for (size_t i = 0; i < preview.cells.size(); ++i) {
            filled += preview.cells[i].filled ? 1 : 0;
            // Images take the cells in order from the front without holes. With five images the
            // cells 0 to 4 are filled and cell 5 is not; with none, no cell is.
            EXPECT_EQ(preview.cells[i].filled, int32_t(i) < c.images) << c.name << " cell " << i;
        }
        EXPECT_EQ(filled, c.filled) << c.name;
    }
}

} // namespace print_images_choices_test
