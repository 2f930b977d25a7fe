// The line rectangles of a text range: one per composed line with the frame that holds the line,
// in that frame's inner coordinates, on the fixed-metrics composer (six points a character,
// twelve a line).
#include "host/core/InLayoutUtils.h"
#include "host/core/InTextUtils.h"
#include "tests/host/TextDocFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace in_text_utils_line_rects_test {

using hosttest::TextDoc;

// Positions are given on the pasteboard, where they can be worked out from the frame's corner, and
// are converted to inner coordinates just before comparing.
struct Expected {
    UID frame;
    ZTRealRect pasteboard;
};

TEST(InTextUtilsLineRectsTest, EachLineOfTheRangeGetsItsRectangleInItsFramesInnerCoordinates) {
    TextDoc t;
    ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, TextDoc::Words(13)));
    constexpr double L = TextDoc::kLeftA, T = TextDoc::kTopA, LB = TextDoc::kLeftB, TB = TextDoc::kTopB;
    // A line holds ten characters (60 points at 6 each) and a column two lines. Frame A thus takes
    // characters 0 to 19, and the columns of B take 20 to 39 and 40 to 59. Start 8 with count 5
    // covers 8 and 9 at the end of line one, x 48 to 60, and 10 to 12 on line two, x 0 to 18.
    // Start 45 is the sixth character of B's second column, which begins 70 points to the right.
    // From 60 on the text is overset and has no line.
    struct Case {
        const char *name;
        int32_t start, count;
        std::vector<Expected> lines;
    } cases[] = {
        {"inside one line", 1, 2, {{t.frameA, {L + 6, T, L + 18, T + 12}}}},
        {"the tail of one line and the head of the next",
         8,
         5,
         {{t.frameA, {L + 48, T, L + 60, T + 12}}, {t.frameA, {L, T + 12, L + 18, T + 24}}}},
        {"from the first frame into the second",
         15,
         10,
         {{t.frameA, {L + 30, T + 12, L + 60, T + 24}}, {t.frameB, {LB, TB, LB + 30, TB + 12}}}},
        {"in the second column of the second frame", 45, 4, {{t.frameB, {LB + 70 + 30, TB, LB + 70 + 54, TB + 12}}}},
        {"a range ending where the next line begins", 5, 5, {{t.frameA, {L + 30, T, L + 60, T + 12}}}},
        {"overset text", 61, 2, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with three entries, more than any case expects, so that leftovers would show in
        // the size.
        std::vector<IxTextLineRect> lines(3);
        ASSERT_EQ(InTextUtils::GetTextLineRects(t.Story(), c.start, c.count, lines), 0);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].frame, t.Handle(c.lines[i].frame)) << i;
            ZTRealRect inner = c.lines[i].pasteboard;
            // Converts in place, so it works on a copy and the table keeps its pasteboard values.
            ASSERT_EQ(InLayoutUtils::PasteboardRectToInner(inner, t.Handle(c.lines[i].frame)), 0);
            EXPECT_EQ(lines[i].rect, inner) << i;
        }
    }
    // The frame's own coordinates: a full first line of frame A spans its inner width.
    std::vector<IxTextLineRect> lines;
    ASSERT_EQ(InTextUtils::GetTextLineRects(t.Story(), 0, 10, lines), 0);
    ASSERT_EQ(lines.size(), 1u);
    ZTRealRect frame(L, T, L + 60, T + 24);
    ASSERT_EQ(InLayoutUtils::PasteboardRectToInner(frame, t.Handle(t.frameA)), 0);
    EXPECT_DOUBLE_EQ(lines[0].rect.left, frame.left);
    EXPECT_DOUBLE_EQ(lines[0].rect.right, frame.right);
    EXPECT_DOUBLE_EQ(lines[0].rect.top, frame.top);
    EXPECT_NE(frame.left, L) << "inner coordinates are not the pasteboard's";

    // A null story is no error: it gives 0 and also empties the list, which still held a line from
    // the call before.
    ASSERT_EQ(InTextUtils::GetTextLineRects(IxUIDRef(), 0, 2, lines), 0);
    EXPECT_TRUE(lines.empty());
}

} // namespace in_text_utils_line_rects_test
