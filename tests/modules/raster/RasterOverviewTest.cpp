// The overview document's texts and arithmetic: field labels, the drawing order with page
// elements first, the print head's text, place and alignment, and the file name it is saved under.
#include "modules/raster/RasterOverview.h"

#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace raster_overview_test {

using testsupport::Narrow;

// The second argument, 12 here, is the number that counts as the page element, so number 12 gets
// the bracketed word and number 3 does not. An empty layout or field name drops out together with
// its comma: 3 with just a field gives "3, Corner".
TEST(RasterOverview, FieldLabelsNameTheNumberThePageElementTheLayoutAndTheField) {
    struct Case {
        int32_t number;
        const char16_t *layout, *field;
        const char *expected;
    } const cases[] = {
        {12, u"Top offer", u"", "12(Page element), Top offer"},
        {3, u"Top offer", u"", "3, Top offer"},
        {3, u"", u"Corner", "3, Corner"},
        {3, u"Top offer", u"Corner", "3, Top offer, Corner"},
        {12, u"", u"", "12(Page element)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Narrow(RasterOverview::FieldLabel(c.number, 12, ZTWString(u"Page element"), ZTWString(c.layout),
                                                    ZTWString(c.field))),
                  c.expected);
}

// PrintHeadText joins its first two texts with an underscore and appends the page type's text
// after a comma.
TEST(RasterOverview, PrintHeadTextPlaceAndAlignment) {
    const shippedtexts::ShippedMessages texts(3, 30005);
    EXPECT_EQ(Narrow(RasterOverview::PrintHeadText(ZTWString(u"Weekly"), ZTWString(u"Right one"),
                                                   RasterOverview::PageTypeText(1))),
              "Weekly_Right one, for right-hand pages");
    EXPECT_EQ(Narrow(RasterOverview::PageTypeText(3)), "for any page");
    // Separate double pages have no text, and so no comma.
    EXPECT_EQ(Narrow(RasterOverview::PrintHeadText(ZTWString(u"Weekly"), ZTWString(u"Both"),
                                                   RasterOverview::PageTypeText(4))),
              "Weekly_Both");

    // Positions 1 and 2 give a dy of -28.346, positions 3 and 4 give back the third argument, here
    // 792. Type 1 mirrors the alignment: its odd positions are right-aligned, while types 0 and 2
    // have theirs left-aligned.
    struct Case {
        int16_t type, position;
        double dy;
        int32_t alignment;
    } const cases[] = {
        {1, 1, -28.346, RasterOverview::kAlignRight}, {1, 2, -28.346, RasterOverview::kAlignLeft},
        {1, 3, 792, RasterOverview::kAlignRight},     {1, 4, 792, RasterOverview::kAlignLeft},
        {2, 1, -28.346, RasterOverview::kAlignLeft},  {2, 2, -28.346, RasterOverview::kAlignRight},
        {0, 3, 792, RasterOverview::kAlignLeft},      {0, 4, 792, RasterOverview::kAlignRight},
        // Any other position stands above the page, left-aligned.
        {0, 5, -28.346, RasterOverview::kAlignLeft},  {1, 5, -28.346, RasterOverview::kAlignLeft},
    };
    for (const Case &c : cases) {
        const RasterOverview::PrintHeadPlace place = RasterOverview::PlacePrintHead(c.type, c.position, 792);
        EXPECT_DOUBLE_EQ(place.dx, 0) << c.type << "/" << c.position;
        EXPECT_DOUBLE_EQ(place.dy, c.dy) << c.type << "/" << c.position;
        EXPECT_EQ(place.alignment, c.alignment) << c.type << "/" << c.position;
    }
}

TEST(RasterOverview, PageElementsAreDrawnFirstInReverseOrderOfTheirFinding) {
    using Fields = std::vector<RasterOverview::Field>;
    // The expected values are indices into fields, not field numbers. With 9 as the page element,
    // {1, 9, 3, 9} starts as 0, 1, 2, 3; moving index 1 to the front gives 1, 0, 2, 3, and moving
    // index 3 there gives 3, 1, 0, 2.
    struct Case {
        std::string name;
        Fields fields;
        std::vector<size_t> expected;
    } const cases[] = {
        {"no page element: position order", {{1}, {2}, {3}}, {0, 1, 2}},
        {"one page element moves to the front", {{1}, {9}, {3}}, {1, 0, 2}},
        {"two page elements: the later one first", {{1}, {9}, {3}, {9}}, {3, 1, 0, 2}},
        {"the first field stays where it is", {{9}, {2}}, {0, 1}},
        {"a page element without element layout stays in place", {{1}, {9, false}}, {0, 1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RasterOverview::DrawingOrder(c.fields, 9), c.expected) << c.name;
}

// The two parts are joined with an underscore after separators, wildcards, control characters and
// the like have become one underscore apiece. A part that is just ".." turns into a single
// underscore, so ".." and "x" give "__x", but dots inside a longer part stay, as in "a..b".
TEST(RasterOverview, TheFileNameStaysOneFileInItsFolder) {
    struct Case {
        const char16_t *first, *second;
        const char *expected;
    } const cases[] = {
        {u"Weekly_", u"Right one", "Weekly__Right one"},
        {u"a/b_", u"c\\d", "a_b__c_d"},
        {u"..", u"x", "__x"},
        {u"Weekly_", u"..", "Weekly___"},
        {u"x:y*_", u"<z>?|\"", "x_y____z____"},
        {u"tab\t_", u"ok", "tab___ok"},
        {u"v1.2_", u"a..b", "v1.2__a..b"},
    };
    for (const Case &c : cases) {
        const std::string name = Narrow(RasterOverview::FileName(ZTWString(c.first), ZTWString(c.second)));
        // Both separators are looked for in the result itself, so that a wrong expected text in
        // the table cannot hide one.
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        EXPECT_EQ(name.find('\\'), std::string::npos) << name;
        EXPECT_EQ(name, c.expected);
    }
}

} // namespace raster_overview_test
