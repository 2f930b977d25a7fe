// The arithmetic of correction marks: placing on the page, colours, shapes, the positions moved
// and drawn marks give their rows, word widening, the texts of a text correction and the search
// for the nearest occurrence of a correction's text.
#include "modules/corrections/CorrectionGeometry.h"
#include "modules/corrections/DocCorrection.h"
#include "modules/corrections/CorrectionListText.h"
#include "platform/sys/Utf8.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <string>

namespace correction_geometry_test {

using namespace corrgeo;

// The arguments run symbol, place, size, as in the case tables below. Creator, done flag and texts
// keep korData's defaults, so a test that needs them sets them on the result.
korData Row(int16_t symbol, int32_t x, int32_t y, int32_t w, int32_t h) {
    korData row;
    row.korsyms = symbol;
    row.korpoxi = x;
    row.korpoyi = y;
    row.korwidi = w;
    row.korheii = h;
    return row;
}

ZTWString W(const std::u16string &text) {
    return ZTWString(text.c_str(), static_cast<int32_t>(text.size()));
}

std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

// The row's place is relative to the page's corner, the expected values are on the pasteboard.
// Symbols 0 and 1 have their corner 7 pt left of and above the place: 1000 + 100 - 7 = 1093 and 20
// + 50 - 7 = 63. Rectangles, ovals and arrows start at the place itself; an arrow's negative width
// or height moves the corner by that amount, so x = 100 with w = -20 gives 1080.
TEST(CorrectionGeometryTest, MarksArePlacedByTheirSymbolAndKeptOnThePage) {
    // A page of 600.5 x 800 at (1000, 20) on the pasteboard.
    const ZTRealRect page(1000, 20, 1600.5, 820);
    // An overhanging box is pushed back to the edge, and outOfPage tells whether it overhung by
    // more than a small tolerance: 1 pt is still in, 2 pt is out. At x = 594 the box ends at 1601,
    // 0.5 over; at 596 it ends at 1603, 2.5 over; both are pushed to 1600.5 - 14 = 1586.5. The
    // text mark halves its size towards zero: 41 / 2 is 20 and -9 / 2 is -4, hence 1120 and 66,
    // where rounding down would give 65.
    const struct {
        const char *what;
        korData row;
        double x, y;
        bool out;
    } cases[] = {
        {"circle centred on its place", Row(0, 100, 50, 14, 14), 1093, 63, false},
        {"square the same", Row(1, 7, 7, 14, 14), 1000, 20, false},
        {"circle 0.5 pt over the right edge moves, stays in", Row(0, 594, 100, 14, 14), 1586.5, 113, false},
        {"circle 2.5 pt over the right edge turns out", Row(0, 596, 100, 14, 14), 1586.5, 113, true},
        {"circle 2 pt over the bottom edge turns out", Row(0, 100, 795, 14, 14), 1093, 806, true},
        {"circle 1 pt before the left edge stays in", Row(0, 6, 100, 14, 14), 1000, 113, false},
        {"circle 2 pt before the top edge turns out", Row(0, 100, 5, 14, 14), 1093, 20, true},
        {"rectangle at its place", Row(6, 30, 40, 100, 50), 1030, 60, false},
        {"oval wider than the page's rest", Row(7, 550, 40, 100, 50), 1500.5, 60, true},
        {"arrow drawn right to left", Row(8, 100, 50, -20, 10), 1080, 70, false},
        {"arrow drawn upwards", Row(8, 100, 50, 20, -30), 1100, 40, false},
        {"text mark: the centre, halves truncated", Row(4, 100, 50, 41, -9), 1120, 66, false},
        {"diamond: the page's corner", Row(3, 300, 300, 14, 14), 1000, 20, false},
        {"document correction: the page's corner", Row(10, 300, 300, 14, 14), 1000, 20, false},
    };
    for (const auto &c : cases) {
        const Placement got = PlaceOnPage(page, c.row);
        EXPECT_DOUBLE_EQ(got.x, c.x) << c.what;
        EXPECT_DOUBLE_EQ(got.y, c.y) << c.what;
        EXPECT_EQ(got.outOfPage, c.out) << c.what;
    }
}

// Comparing the creator with the user, here anna, decides between magenta and cyan, but a mark
// pulled onto the page turns yellow whoever made it. The done flag changes the tint from 100 to 30
// and leaves the colour alone.
TEST(CorrectionGeometryTest, ColoursFollowCreatorPlaceAndDoneState) {
    korData own = Row(0, 0, 0, 14, 14);
    own.korbnac = W(u"anna");
    korData other = own;
    other.korbnac = W(u"ben");
    korData done = own;
    done.korflfs = 1;
    const struct {
        const char *what;
        korData row;
        bool out;
        int16_t colour;
        double tint;
    } cases[] = {
        {"own open", own, false, kMagenta, 100},  {"other's open", other, false, kCyan, 100},
        {"own done", done, false, kMagenta, 30},  {"own pulled onto the page", own, true, kYellow, 100},
        {"other's pulled", other, true, kYellow, 100},
    };
    for (const auto &c : cases) {
        const Colours got = MarkColours(c.row, W(u"anna"), c.out);
        EXPECT_EQ(got.mark, c.colour) << c.what;
        EXPECT_DOUBLE_EQ(got.tint, c.tint) << c.what;
    }
}

// Attributes are compared as ordered lists, so a changed order fails here even with the same
// content. The row is 80 x 30 throughout: symbols 0, 1 and 2 ignore that and take a fixed box,
// while 6 and 7 take it over. The mark's colour and tint go into the fill of the former, whose
// stroke stays black, and into the stroke of the latter.
TEST(CorrectionGeometryTest, ShapesAndTheirAttributesBySymbol) {
    const Colours faintCyan{kCyan, 30};
    const std::vector<Attribute> filled{{kStrokeWeight, 2}, {kStrokeColour, kBlack}, {kFillColour, kCyan},
                                        {kFillTint, 30},    {kMarkFlag, 0}};
    const std::vector<Attribute> outline{{kStrokeWeight, 2}, {kFillColour, kNoColour}, {kStrokeColour, kCyan},
                                         {kStrokeTint, 30},  {kMarkFlag, 0}};
    const struct {
        int16_t symbol;
        ShapeKind kind;
        ZTRealRect bounds;
        std::vector<Attribute> attributes;
    } cases[] = {
        {0, ShapeKind::Oval, ZTRealRect(0, 0, 14, 14), filled},
        {1, ShapeKind::Rectangle, ZTRealRect(0, 0, 14, 14), filled},
        {2, ShapeKind::Triangle, ZTRealRect(0, 0, 14, 17.32), filled},
        {6, ShapeKind::Rectangle, ZTRealRect(0, 0, 80, 30), outline},
        {7, ShapeKind::Oval, ZTRealRect(0, 0, 80, 30), outline},
        {3, ShapeKind::None, ZTRealRect(), {}},
        {4, ShapeKind::None, ZTRealRect(), {}},
        {10, ShapeKind::None, ZTRealRect(), {}},
    };
    for (const auto &c : cases) {
        const Shape got = MarkShape(Row(c.symbol, 0, 0, 80, 30), faintCyan);
        EXPECT_EQ(got.kind, c.kind) << c.symbol;
        EXPECT_EQ(got.bounds, c.bounds) << c.symbol;
        EXPECT_EQ(got.attributes, c.attributes) << c.symbol;
    }
    // Right to left and down: from the box's top-right to its bottom-left, the arrowhead there.
    const Shape arrow = MarkShape(Row(8, 100, 50, -20, 10), Colours{kMagenta, 100});
    // The line's ends are relative to its own box, so the row's place of (100, 50) has no part in
    // them. With w = -20 and h = 10 the box is 20 x 10 and the line runs from x = 20 on its top
    // edge to x = 0 on its bottom edge.
    EXPECT_EQ(arrow.kind, ShapeKind::Line);
    EXPECT_EQ(std::vector<double>({arrow.x1, arrow.y1, arrow.x2, arrow.y2}), std::vector<double>({20, 0, 0, 10}));
    EXPECT_EQ(arrow.bounds, ZTRealRect(0, 0, 20, 10));
    EXPECT_EQ(arrow.attributes, (std::vector<Attribute>{{kStrokeWeight, 2},
                                                        {kStrokeColour, kMagenta},
                                                        {kStrokeTint, 100},
                                                        {kArrowAtEnd, 1},
                                                        {kMarkFlag, 0}}));
}

TEST(CorrectionGeometryTest, NumbersHaveTwoDigitsAtLeast) {
    for (const auto &[number, text] : {std::pair{7, u"07"}, {0, u"00"}, {42, u"42"}, {123, u"123"}})
        EXPECT_EQ(U(NumberText(number)), text) << number;
}

// The circle's corner plus 7 is 100.4 and 50.6, stored as 100 and 51. The triangle stores a height
// of 17 although the item is 14 high, so its size comes from the symbol and not from the bounds.
TEST(CorrectionGeometryTest, MovedMarksStoreRoundedPositionsBySymbol) {
    ItemOnPage circle;
    circle.bounds = ZTRealRect(93.4, 43.6, 107.4, 57.6);
    ItemOnPage half;
    half.bounds = ZTRealRect(10.5, 20.5, 70.49, 50.5);
    ItemOnPage line;
    line.bounds = ZTRealRect(30, 40, 60, 90);
    line.hasLine = true;
    line.x1 = 60.4;
    line.y1 = 40.5;
    line.x2 = 30.2;
    line.y2 = 90;
    // A rectangle's width is rounded by itself: 70.49 - 10.5 = 59.99 gives 60, while rounded edges
    // would give 70 - 11 = 59. An arrow's ends are rounded first and then subtracted: 90 - 41 =
    // 49, while 90 - 40.5 = 49.5 would go up to 50. Using one way for both would break one of
    // these cases.
    const struct {
        const char *what;
        korData row;
        bool text;
        ItemOnPage item;
        int32_t x, y, w, h;
    } cases[] = {
        {"circle moved to 93.4, 43.6", Row(0, 1, 1, 3, 3), false, circle, 100, 51, 14, 14},
        {"triangle", Row(2, 1, 1, 3, 3), false, circle, 100, 51, 14, 17},
        {"rectangle, halves up", Row(6, 1, 1, 3, 3), false, half, 11, 21, 60, 30},
        {"oval", Row(7, 1, 1, 3, 3), false, half, 11, 21, 60, 30},
        {"arrow from its line's ends", Row(8, 1, 1, 3, 3), false, line, 60, 41, -30, 49},
        {"diamond unchanged", Row(3, 1, 2, 3, 4), false, circle, 1, 2, 3, 4},
        {"text correction's number box: its corner only", Row(4, 1, 2, 3, 4), true, half, 11, 21, 3, 4},
    };
    for (const auto &c : cases) {
        korData row = c.row;
        SaveBoxGeometry(row, c.text, c.item);
        EXPECT_EQ((std::vector<int32_t>{row.korpoxi, row.korpoyi, row.korwidi, row.korheii}),
                  (std::vector<int32_t>{c.x, c.y, c.w, c.h}))
            << c.what;
    }
}

// For a newly drawn item the small marks are placed at the drawn box's corner plus 7, so (50, 150)
// gives (57, 157) however large the box is; it is not the centre of the drawn box that counts.
// Rectangle and oval keep the drawn size.
TEST(CorrectionGeometryTest, DrawnItemsGiveTheGeometryOfTheirTool) {
    // Drawn from (100, 200) to (160, 230) on a page whose corner is (50, 50).
    ItemOnPage drawn;
    drawn.bounds = ZTRealRect(50, 150, 110, 180);
    // This line runs from right to left, which gives a width of 50 - 110 = -60. An arrow without
    // hasLine has no known direction and is stored from the box's top-left to its bottom-right,
    // with both sizes positive.
    ItemOnPage backwards = drawn;
    backwards.hasLine = true;
    backwards.x1 = 110;
    backwards.y1 = 150.2;
    backwards.x2 = 50;
    backwards.y2 = 180;
    const struct {
        const char *what;
        int16_t symbol;
        ItemOnPage item;
        int32_t x, y, w, h;
    } cases[] = {
        {"normal", 0, drawn, 57, 157, 14, 14},          {"graphic", 1, drawn, 57, 157, 14, 14},
        {"triangle", 2, drawn, 57, 157, 14, 17},        {"rectangle", 6, drawn, 50, 150, 60, 30},
        {"oval", 7, drawn, 50, 150, 60, 30},            {"arrow right to left", 8, backwards, 110, 150, -60, 30},
        {"arrow without its ends", 8, drawn, 50, 150, 60, 30}, {"diamond", 3, drawn, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        // Filled with 9 so that a member left alone would show. The diamond ends with zeros:
        // DrawnGeometry clears a row it has no geometry for, whereas SaveBoxGeometry leaves such a
        // row as it was.
        korData row = Row(c.symbol, 9, 9, 9, 9);
        DrawnGeometry(row, c.item);
        EXPECT_EQ((std::vector<int32_t>{row.korpoxi, row.korpoyi, row.korwidi, row.korheii}),
                  (std::vector<int32_t>{c.x, c.y, c.w, c.h}))
            << c.what;
    }
}

TEST(CorrectionGeometryTest, SelectionsAreWidenedToWholeWords) {
    // The story's last character is its paragraph end, never taken; the length the widening is
    // given is the story's text without it, as the text utilities report the story's length.
    const std::u16string story = u"Fresh  apples\tand pears\r";
    const int32_t textLength = static_cast<int32_t>(story.size()) - 1;
    // A position outside the story gives a failure code. The cases below expect error 0 even for a
    // start of -1 and a length running past the end, so such positions have to be refused or cut
    // off, not read and reported.
    const CharReader read = [&](int32_t p, char16_t &unit) {
        if (p < 0 || p >= static_cast<int32_t>(story.size()))
            return 0x70003;
        unit = story[static_cast<size_t>(p)];
        return 0;
    };
    // The expected end is the word's last character, not one past it. The words lie at 0 to 4, 7
    // to 12, 14 to 16 and 18 to 22. Start 5 with length 5 covers 5 to 9: the blanks at 5 and 6 are
    // dropped and the rest grows to 7 to 12.
    const struct {
        const char *what;
        int32_t start, length;
        bool made;
        int32_t from, to;
    } cases[] = {
        {"two blanks, then into a word", 5, 5, true, 7, 12},
        {"inside one word", 8, 2, true, 7, 12},
        {"over a tab to a word's middle", 10, 6, true, 7, 16},
        {"the first word's start", 0, 1, true, 0, 4},
        {"the last word up to the end", 20, 10, true, 18, 22},
        {"the last word's start", 18, 2, true, 18, 22},
        {"the last word's last character", 22, 1, true, 18, 22},
        {"a blank, then into the last word", 17, 3, true, 18, 22},
        {"blanks only", 5, 2, false, 0, 0},
        {"nothing", 3, 0, false, 0, 0},
        {"before the story", -1, 3, false, 0, 0},
    };
    for (const auto &c : cases) {
        Range got;
        // Starting at -1 shows that WidenToWords itself writes the 0, also where it makes no
        // range.
        int32_t error = -1;
        EXPECT_EQ(WidenToWords(textLength, c.start, c.length, read, got, error), c.made) << c.what;
        EXPECT_EQ(error, 0) << c.what;
        if (c.made) {
            EXPECT_EQ(got.start, c.from) << c.what;
            EXPECT_EQ(got.end, c.to) << c.what;
        }
    }
    // A failing read ends the widening with its code.
    const CharReader broken = [](int32_t, char16_t &) { return 0x70003; };
    Range got;
    int32_t error = 0;
    EXPECT_FALSE(WidenToWords(10, 2, 3, broken, got, error));
    EXPECT_EQ(error, 0x70003);
}

// korinfc gets the text as it is, blanks and breaks included, and kortxtc its significant
// characters. The limits act differently: a description is cut at kMaxDescription, a marked text
// is refused as a whole. 250 significant characters pass; 251 give kTextTooBig and leave the row's
// old kortxtc standing.
TEST(CorrectionGeometryTest, TextCorrectionsKeepLongDescriptionsUpToTheColumnAndRefuseLongMarkedTexts) {
    korData row;
    ASSERT_EQ(TextCorrectionTexts(W(u"ripe \tpears\r"), row), 0);
    EXPECT_EQ(U(row.korinfc), u"ripe \tpears\r");
    EXPECT_EQ(U(row.kortxtc), u"ripepears");

    // More than 2000 characters, mostly blanks, with 250 significant ones: the description keeps
    // its first 2000, not its first 20.
    std::u16string longText;
    for (int i = 0; i < 250; ++i)
        longText += u"x         ";
    ASSERT_EQ(longText.size(), 2500u);
    ASSERT_EQ(TextCorrectionTexts(W(longText), row), 0);
    EXPECT_EQ(row.korinfc.GetLength(), kMaxDescription);
    EXPECT_EQ(U(row.korinfc), longText.substr(0, 2000));
    EXPECT_EQ(row.kortxtc.GetLength(), 250);

    korData untouched;
    untouched.kortxtc = W(u"kept");
    EXPECT_EQ(TextCorrectionTexts(W(std::u16string(251, u'y')), untouched), kTextTooBig);
    EXPECT_EQ(U(untouched.kortxtc), u"kept");
}

// Significant characters are what is compared, so an occurrence can be longer than the needle: the
// pear at 17 takes 5 characters because of the line break at 20.
TEST(CorrectionGeometryTest, TheNearestOccurrenceOfTheTextIsFound) {
    // Characters 10 pt wide on lines of 20 characters, 12 pt high.
    const RangeBounds grid = [](int32_t start, int32_t end, ZTRealRect &r) {
        // end counts as the last character inside the range. For 28 to 31 the box spans 80 to 120
        // and 12 to 24, with its middle at the (100, 18) asked for below. For the broken pear, 17
        // to 21, the left of 170 exceeds the right of 20, and the middle is (95, 12).
        r = ZTRealRect((start % 20) * 10.0, (start / 20) * 12.0, (end % 20 + 1) * 10.0, (end / 20 + 1) * 12.0);
        return 0;
    };
    // "pear" at 0, broken over the line break at 17 to 21, and at 28.
    const std::u16string t = u"pear tart  and   pea\nr pie, pear.       \r";
    const struct {
        const char *what;
        std::u16string needle;
        double px, py;
        bool found;
        int32_t start, length;
    } cases[] = {
        {"the first line's pear", u"pear", 10, 5, true, 0, 4},
        {"the pear broken over a line", u"pear", 95, 12, true, 17, 5},
        {"the second line's pear", u"pear", 100, 18, true, 28, 4},
        {"blanks in the stored text do not count", u"p e\ta r", 100, 18, true, 28, 4},
        {"absent", u"plum", 0, 0, false, 0, 0},
        {"empty", u" \t", 0, 0, false, 0, 0},
    };
    for (const auto &c : cases) {
        int32_t start = -1, length = -1, error = -1;
        EXPECT_EQ(NearestText(W(t), static_cast<int32_t>(t.size()), W(c.needle), c.px, c.py, grid, start, length,
                              error),
                  c.found)
            << c.what;
        EXPECT_EQ(error, 0) << c.what;
        if (c.found) {
            EXPECT_EQ(start, c.start) << c.what;
            EXPECT_EQ(length, c.length) << c.what;
        }
    }
    // Only the text the frame shows is searched.
    int32_t start = 0, length = 0, error = 0;
    // The first 16 characters end at position 15: pie starts at 23 and is missed, while the word
    // at 11 to 13 is found.
    EXPECT_FALSE(NearestText(W(t), 16, W(u"pie"), 100, 18, grid, start, length, error));
    ASSERT_TRUE(NearestText(W(t), 16, W(u"and"), 100, 18, grid, start, length, error));
    EXPECT_EQ(start, 11);
    // A failing bounds query ends the search with its code.
    const RangeBounds broken = [](int32_t, int32_t, ZTRealRect &) { return 0x70003; };
    EXPECT_FALSE(NearestText(W(t), 40, W(u"pear"), 0, 0, broken, start, length, error));
    EXPECT_EQ(error, 0x70003);
}

// The no-break space, the Unicode line separator and the next-line control are dropped too, which
// a test for ASCII blanks would keep.
TEST(CorrectionGeometryTest, SignificantCharactersLeaveBreaksAndBlanksOut) {
    EXPECT_EQ(U(RemoveInsignificantChars(W(u"a b\tc\rd\u00A0e\u2028f\u0085g"))), u"abcdefg");
    EXPECT_EQ(U(RemoveInsignificantChars(W(u"   \t "))), u"");
    EXPECT_TRUE(IsSignificantChar(u'\u00E4'));
    EXPECT_FALSE(IsSignificantChar(u'\u00A0'));
}

} // namespace correction_geometry_test

namespace correction_list_text_test {

std::string Utf8(const ZTWString &text) {
    return psys::Utf16ToUtf8(std::u16string_view(text.GetText() ? text.GetText() : u"", size_t(text.GetLength())));
}

// The printed list's paragraphs: the number as two digits, the symbol's list text up to symbol 8
// and "<none>" above it, global or local, empty texts as "<none>", and the done line only with a
// done-by user.
TEST(CorrectionListTextTest, ParagraphsFollowTheirPatternsWithEmptyAndUnlistedValuesAsNone) {
    testsupport::GlobalTextApp texts(nullptr);
    korData row{};
    // korvarkeyi decides between Global, for 0, and Local, for another value such as 3. The row is
    // carried from step to step, so the checks after the loop still see symbol -1 and an empty
    // description.
    row.korshas = 7;
    row.korsyms = 1;
    row.korvarkeyi = 0;
    row.korbezc = ZTWString(u"Price");
    row.korbnac = ZTWString(u"EDITOR");
    const ZTWString square = corrlist::SymbolListText(1);
    ASSERT_FALSE(square.IsEmpty());
    EXPECT_EQ(Utf8(corrlist::HeadlineText(row)), "07, " + Utf8(square) + ", Global: Price.\r");
    struct Case {
        int16_t symbol;
        int32_t variant;
        const char16_t *title;
        const char *expected;
    };
    // 9 and 10 lie above the last listed symbol and -1 below the first, so the lookup has to hold
    // its bounds on both sides.
    for (const Case &c : {Case{10, 3, u"", "07, <none>, Local: <none>.\r"}, Case{9, 0, u"x", "07, <none>, Global: x.\r"},
                          Case{-1, 0, u"x", "07, <none>, Global: x.\r"}}) {
        row.korsyms = c.symbol;
        row.korvarkeyi = c.variant;
        row.korbezc = ZTWString(c.title);
        EXPECT_EQ(Utf8(corrlist::HeadlineText(row)), c.expected) << c.symbol;
    }
    EXPECT_FALSE(corrlist::SymbolListText(8).IsEmpty());
    EXPECT_NE(Utf8(corrlist::SymbolListText(8)), "<none>");

    const std::string open = Utf8(corrlist::StatusText(row));
    EXPECT_EQ(open.rfind("Creator: EDITOR, at: ", 0), 0u) << open;
    EXPECT_NE(open.find(". Processed: None.\r"), std::string::npos) << open;
    // The done line follows from korbnec alone: korflfs is not set in this test, and yet the text
    // changes from None to the user's name.
    row.korbnec = ZTWString(u"OTHER");
    const std::string done = Utf8(corrlist::StatusText(row));
    EXPECT_NE(done.find(". Processed by: OTHER, at: "), std::string::npos) << done;
    row.korbnac = ZTWString();
    EXPECT_EQ(Utf8(corrlist::StatusText(row)).rfind("Creator: <none>, at: ", 0), 0u);

    EXPECT_EQ(Utf8(corrlist::DescriptionText(row)), "Description: <none>.\r\r");
    row.korinfc = ZTWString(u"Two\tlines");
    EXPECT_EQ(Utf8(corrlist::DescriptionText(row)), "Description: Two\tlines.\r\r");
    EXPECT_EQ(Utf8(corrlist::HeadingText(ZTWString(u"Shop"), ZTWString(u"Alpine"), 2, 9)),
              "Correction mark list of a document Shop, Alpine, pages from: 2 to: 9.\r\r\r");
}

} // namespace correction_list_text_test
