// Target pages, page ranges, the keep-on-spread correction and an element's bounds on its spread.
#include "app/core/ElementSpreadBounds.h"
#include "app/core/PageGeometry.h"
#include "base/core/container/ZTDynArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace page_geometry_test {

// Checks page arithmetic with tables of small cases, where SCOPED_TRACE names the case that
// failed. Ranges turns an array of PageRange items into text such as "1-1 2-3 4-5", so one string
// comparison covers count, order and both ends, and an empty array gives an empty text. Page
// numbers start at 1, rectangles are given as left, top, right, bottom, and y grows downwards. The
// tests share no state.
std::string Ranges(const ZTDynArr &ranges) {
    std::string out;
    for (int32_t i = 0; i < ranges.GetCount(); ++i) {
        const auto *range = static_cast<const PageRange *>(ranges.GetAt(i));
        out += (i ? " " : "") + std::to_string(range->first) + "-" + std::to_string(range->last);
    }
    return out;
}

// Uses EXPECT_EQ because the ASSERT macros return without a value and so do not compile in a
// function that returns one.
ZTKeyArr Counts(std::initializer_list<int32_t> counts) {
    ZTKeyArr out;
    for (int32_t count : counts)
        EXPECT_EQ(0, out.Add(count));
    return out;
}

TEST(PageGeometryTest, TargetPageStaysWithinTheDocument) {
    struct Case {
        const char *name;
        int32_t index, extra, offset, count, expected;
    };
    // The sum of index, extra and offset is held between 1 and the page count: 3 + 2 + 1 = 6
    // stays, 2 - 5 = -3 becomes 1, and 9 + 1 + 4 = 14 becomes 10. With no pages the lower bound
    // wins.
    const std::vector<Case> cases = {
        {"on the element's page", 3, 0, 0, 10, 3},  {"offset and extra pages add up", 3, 2, 1, 10, 6},
        {"before the first page", 2, 0, -5, 10, 1}, {"past the last page", 9, 1, 4, 10, 10},
        {"empty document", 4, 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, PageGeometry::GetTargetPage(c.index, c.extra, c.offset, c.count));
    }
}

TEST(PageGeometryTest, PageRangesListEveryPageOnce) {
    struct Case {
        const char *name;
        int32_t mode, first, last;
        bool pairs;
        std::vector<int32_t> spreads;
        int32_t hostPages;
        std::string expected;
    };
    // With pairs, an even page opens a pair with the odd page after it, so 1 stands alone at the
    // start and 6 at the end. Without pairs, the spread counts are laid end to end from the first
    // page: 5 with {1, 2, 2} gives 5-5, 6-7, 8-9. Single pages follow the host page count, so
    // three pages from 5 end at 7 although the last page is 9.
    const std::vector<Case> cases = {
        {"pairs from an odd first page to an odd last page", PageGeometry::kSpreads, 1, 5, true, {}, 5, "1-1 2-3 4-5"},
        {"pairs from an even first page to an even last page",
         PageGeometry::kSpreads,
         2,
         6,
         true,
         {},
         5,
         "2-3 4-5 6-6"},
        {"pairs of one odd page", PageGeometry::kOneRange, 7, 7, true, {}, 1, "7-7"},
        {"pairs of single pages", PageGeometry::kSinglePages, 1, 3, true, {}, 3, "1-1 2-2 3-3"},
        {"one range per spread", PageGeometry::kSpreads, 5, 9, false, {1, 2, 2}, 5, "5-5 6-7 8-9"},
        {"one range per page of the host document", PageGeometry::kSinglePages, 5, 9, false, {}, 3, "5-5 6-6 7-7"},
        {"one range of twelve pages", PageGeometry::kOneRange, 3, 14, false, {}, 12, "3-14"},
        {"one range of no pages", PageGeometry::kOneRange, 3, 14, false, {}, 0, ""},
        {"unknown mode", 7, 1, 4, false, {2, 2}, 4, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ZTDynArr ranges(sizeof(PageRange), 4);
        ZTKeyArr spreads;
        for (int32_t count : c.spreads)
            ASSERT_EQ(0, spreads.Add(count));
        // Whatever the array held before goes.
        const PageRange stale{99, 99};
        // If the array were not emptied first, "99-99" would lead the text.
        ASSERT_EQ(0, ranges.Add(&stale));
        // An unknown mode also returns 0 and is recognisable only by the empty result.
        ASSERT_EQ(0, PageGeometry::BuildPageRanges(c.mode, c.first, c.last, c.pairs, spreads, c.hostPages, ranges));
        EXPECT_EQ(c.expected, Ranges(ranges));
    }
}

TEST(PageGeometryTest, PageRangesRefuseAnArrayOfOtherItems) {
    // The item size differs from that of PageRange, which holds two numbers. The other arguments
    // are valid, so the item size alone causes the refusal.
    ZTDynArr wrong(sizeof(int32_t), 4);
    EXPECT_EQ(ZTErr::DAT_INVAL,
              PageGeometry::BuildPageRanges(PageGeometry::kOneRange, 1, 4, false, Counts({}), 4, wrong));
    EXPECT_EQ(0, wrong.GetCount());
}

TEST(PageGeometryTest, KeepOnSpreadMovesOnlyVertically) {
    const ZTRealRect spread(0, 0, 1200, 800);
    struct Case {
        const char *name;
        ZTRealPoint point;
        double height;
        ZTRealPoint expected;
    };
    // An element that would pass the bottom is moved up to end there: 800 - 50 = 750. One that
    // lies wholly above the top (-80 + 50 = -30) moves to 0, but one that reaches in (-30 + 50 =
    // 20) stays. The x values 1500 and -20 lie outside the spread and are kept.
    const std::vector<Case> cases = {
        {"inside", {100, 300}, 50, {100, 300}},
        {"below the bottom", {1500, 900}, 50, {1500, 750}},
        {"ends above the top", {-20, -80}, 50, {-20, 0}},
        {"reaches into the top", {40, -30}, 50, {40, -30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ZTRealPoint out = PageGeometry::KeepOnSpread(c.point, c.height, spread);
        EXPECT_DOUBLE_EQ(c.expected.x, out.x);
        EXPECT_DOUBLE_EQ(c.expected.y, out.y);
    }
}

TEST(PageGeometryTest, RectOnSpreadLaysThePagesSideBySide) {
    // The page index times the page width shifts the left edge: 1 * 600 + 10 = 610. Adding width
    // 50 and height 40 gives the right edge 660 and the bottom 60.
    EXPECT_EQ(ZTRealRect(610, 20, 660, 60), PageGeometry::RectOnSpread(1, 2, 600, 10, 20, 50, 40));
    // An index past the spread's pages is the spread's last page.
    EXPECT_EQ(ZTRealRect(610, 20, 660, 60), PageGeometry::RectOnSpread(5, 2, 600, 10, 20, 50, 40));
    // A negative index counts as the first page, so nothing is added to x.
    EXPECT_EQ(ZTRealRect(10, 20, 60, 60), PageGeometry::RectOnSpread(-1, 2, 600, 10, 20, 50, 40));
}

TEST(PageGeometryTest, ElementBoundsKeepToTheSpreadOfTheLowestPage) {
    const IxUIDRef first(0x10, 1);
    const IxUIDRef second(0x10, 2);

    ElementSpreadBounds none;
    // Before the first Add the bounds are the zero rectangle.
    EXPECT_TRUE(none.GetBounds().IsZero());

    ElementSpreadBounds bounds;
    bounds.Add(3, second, ZTRealRect(100, 100, 200, 200));
    // A lower page on another spread takes over.
    bounds.Add(2, first, ZTRealRect(600, 50, 700, 90));
    // The same spread widens the bounds.
    bounds.Add(3, first, ZTRealRect(650, 80, 900, 300));
    // A higher page of another spread is in that spread's coordinates and stays out.
    bounds.Add(4, second, ZTRealRect(0, 0, 1100, 800));
    EXPECT_EQ(first, bounds.GetSpread());
    // Page 3 of the same spread widened the bounds without raising the lowest page.
    EXPECT_EQ(2, bounds.GetLowestPage());
    // Joins the two rectangles of the first spread: left 600, top 50, right 900, bottom 300. The
    // rectangle added first was dropped, not merged, or the left edge would be 100.
    EXPECT_EQ(ZTRealRect(600, 50, 900, 300), bounds.GetBounds());
}

} // namespace page_geometry_test
