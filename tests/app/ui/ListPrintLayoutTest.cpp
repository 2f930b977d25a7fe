// The page layout of a printed list with fixed text widths (5 per character): column pages, the
// rows a page takes and cell texts shortened to their columns.
#include "app/ui/ListPrintLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace list_print_layout_test {

int32_t FixedWidth(const std::u16string &text) {
    return static_cast<int32_t>(text.size()) * 5;
}

std::vector<std::vector<int32_t>> Columns(const std::vector<ListPrintColumns> &pages) {
    std::vector<std::vector<int32_t>> out;
    for (const ListPrintColumns &page : pages)
        out.push_back(page.columns);
    return out;
}

TEST(ListPrintLayoutTest, ColumnsThatDoNotFitGoOnFurtherColumnPagesAndAnEmptyOneIsSkipped) {
    struct Case {
        const char *name;
        std::vector<int32_t> widths;
        std::vector<std::vector<int32_t>> pages;
    };
    // The printable width is 5 to 105.
    const Case cases[] = {
        {"all on one page", {30, 30, 40}, {{0, 1, 2}}},
        {"two column pages", {40, 40, 40, 40}, {{0, 1}, {2, 3}}},
        {"three", {60, 60, 60}, {{0}, {1}, {2}}},
        // Laid out as it comes, the first column page would hold nothing and print empty rows.
        {"a first column wider than the page", {150, 30}, {{0}, {1}}},
        {"no columns", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Columns(ListPrintLayout::ColumnPages(c.widths, 5, 105)), c.pages);
    }
    const ListPrintColumns second = ListPrintLayout::LayOutColumnPage({40, 40, 40, 40}, 5, 105, 1);
    EXPECT_EQ(second.lefts, (std::vector<int32_t>{5, 45}));
    EXPECT_TRUE(second.exists);
    EXPECT_FALSE(ListPrintLayout::LayOutColumnPage({40, 40, 40, 40}, 5, 105, 2).exists);
    EXPECT_EQ(ListPrintLayout::ColumnWidth(0), 20);
    EXPECT_EQ(ListPrintLayout::ColumnWidth(33), 38);
}

TEST(ListPrintLayoutTest, APageTakesTheRowsThatFitAndAlwaysOne) {
    // 100 rows, 40 to a page: three pages per column page.
    int32_t left = 100, pages = 0;
    while (left > 0) {
        left -= ListPrintLayout::RowsOnPage(0, 400, 10, left);
        ++pages;
    }
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(ListPrintLayout::RowsOnPage(0, 400, 10, 7), 7);
    EXPECT_EQ(ListPrintLayout::RowsOnPage(0, 5, 10, 7), 1) << "a line higher than the body still prints";
    EXPECT_EQ(ListPrintLayout::RowsOnPage(0, 400, 10, 0), 0);
}

TEST(ListPrintLayoutTest, ATooWideTextIsCutFourCharactersAtATimeAndEndsInDots) {
    struct Case {
        const char16_t *text;
        int32_t available;
        const char16_t *shown;
    };
    const Case cases[] = {
        {u"Apples", 30, u"Apples"},
        {u"Apples and pears", 60, u"Apples a..."}, // 16 -> 12+3 -> 8+3 characters
        {u"Apples and pears", 75, u"Apples and p..."},
        {u"Figs", 10, u""},
        {u"", 0, u""},
    };
    for (const Case &c : cases) {
        const std::u16string text(c.text);
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        EXPECT_EQ(ListPrintLayout::FitText(text, c.available, FixedWidth), std::u16string(c.shown));
    }
}

} // namespace list_print_layout_test
