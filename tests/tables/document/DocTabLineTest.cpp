#include "tables/document/DocTabLine.h"

#include "tables/document/TabAdjustArr.h"
#include "tables/document/_DTabLineArr.h"

#include <gtest/gtest.h>

namespace DocTabLineTest {

// Dumps are plain ASCII: compared as narrow text, failures print readably.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += text.GetAt(i) < 128 ? char(text.GetAt(i)) : '?';
    return out;
}

constexpr uint16_t kLeft = 0;
constexpr uint16_t kCenter = 1;
constexpr uint16_t kRight = 2;
constexpr uint16_t kOnChar = 3;

IxTextTabulator Tab(double position, uint16_t alignment) {
    IxTextTabulator tab;
    tab.position = position;
    tab.alignment = alignment;
    return tab;
}

DocTabFld Field(int32_t pos, int32_t count, double x, double align, double width) {
    DocTabFld field;
    field.CharPos = pos;
    field.CharCount = count;
    field.XPos = x;
    field.AlignPos = align;
    field.Width = width;
    return field;
}

// Indents 10 and 20 in a frame 300 wide; stops at 100 (left), 180 (centre), 240 (on char),
// 280 (right); fields of widths 50, 30, 40, 24, 16 (align points 0, 0, 0, 10, 0).
void Fill(DocTabLine &line) {
    line.SetIndents(10, 20);
    ASSERT_EQ(0, line.AddTab(Tab(100, kLeft)));
    ASSERT_EQ(0, line.AddTab(Tab(180, kCenter)));
    ASSERT_EQ(0, line.AddTab(Tab(240, kOnChar)));
    ASSERT_EQ(0, line.AddTab(Tab(280, kRight)));
    ASSERT_EQ(0, line.AddField(Field(0, 4, 10, 0, 50)));
    ASSERT_EQ(0, line.AddField(Field(5, 3, 100, 0, 30)));
    ASSERT_EQ(0, line.AddField(Field(9, 5, 160, 0, 40)));
    ASSERT_EQ(0, line.AddField(Field(15, 6, 230, 10, 24)));
    ASSERT_EQ(0, line.AddField(Field(22, 2, 264, 0, 16)));
}

TEST(DocTabLine, TheRoomOfEachFieldLiesBetweenItsTabStops) {
    DocTabLine line;
    Fill(line);
    struct Case {
        int32_t field;
        int32_t withLeft;
        int32_t withRight;
        DocTabFldRoom expected;
    };
    const Case cases[] = {
        // Field 0 at the left indent up to the left stop at 100.
        {0, 0, 0, {0, 1e30, 1, 50, 90, 1}},
        // Field 1 under the left stop, up to the centre stop (not checked without the neighbour).
        {1, 0, 0, {0, 1e30, 1, 30, 80, 0}},
        // With the right neighbour: the centred field 2 takes half of its 40 off.
        {1, 0, 1, {0, 1e30, 1, 30, 60, 1}},
        // Field 2, centred: half its width each side; left from the stop at 100, right to 240.
        {2, 0, 0, {20, 80, 0, 20, 60, 0}},
        // With both neighbours: field 1 (left stop) takes 30 on the left, field 3 its align point on the right.
        {2, 1, 1, {20, 50, 1, 20, 50, 1}},
        // Field 3 on a character: 10 before the align point, 14 after it; right stop follows.
        {3, 0, 0, {10, 60, 0, 14, 40, 0}},
        {3, 1, 1, {10, 40, 1, 14, 24, 1}},
        // Field 4 under a right stop: no right side, left from the on-char stop at 240.
        {4, 0, 0, {16, 40, 0, 0, 1e30, 1}},
        {4, 1, 0, {16, 26, 1, 0, 1e30, 1}},
    };
    for (const Case &c : cases) {
        DocTabFldRoom room;
        line.GetFieldRoom(c.field, c.withLeft, c.withRight, 300, room);
        const auto at = ::testing::Message() << "field " << c.field << " " << c.withLeft << c.withRight;
        EXPECT_DOUBLE_EQ(c.expected.LeftExtent, room.LeftExtent) << at;
        EXPECT_DOUBLE_EQ(c.expected.LeftRoom, room.LeftRoom) << at;
        EXPECT_EQ(c.expected.LeftCheck, room.LeftCheck) << at;
        EXPECT_DOUBLE_EQ(c.expected.RightExtent, room.RightExtent) << at;
        EXPECT_DOUBLE_EQ(c.expected.RightRoom, room.RightRoom) << at;
        EXPECT_EQ(c.expected.RightCheck, room.RightCheck) << at;
    }
}

TEST(DocTabLine, AFieldWithoutATabStopAfterItRunsToTheRightIndent) {
    DocTabLine line;
    line.SetIndents(10, 20);
    ASSERT_EQ(0, line.AddField(Field(0, 4, 10, 0, 50)));
    DocTabFldRoom room;
    line.GetFieldRoom(0, 0, 0, 300, room);
    EXPECT_DOUBLE_EQ(270, room.RightRoom);
    EXPECT_EQ(1, room.RightCheck);
    // Field 1 has no tab stop: nothing is computed.
    ASSERT_EQ(0, line.AddField(Field(5, 4, 100, 0, 50)));
    line.GetFieldRoom(1, 0, 0, 300, room);
    EXPECT_DOUBLE_EQ(0, room.RightExtent);
    EXPECT_DOUBLE_EQ(1e30, room.RightRoom);
    EXPECT_DOUBLE_EQ(1e30, room.LeftRoom);
}

TEST(DocTabLine, TheScaleFactorKeepsTheGapOnTheCheckedSides) {
    DocTabLine line;
    Fill(line);
    struct Case {
        int32_t field;
        int32_t withLeft;
        int32_t withRight;
        double width;
        double gap;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 0, 50, 5, 1.0},          // fits: 50 in 90 - 5
        {0, 0, 0, 100, 10, 0.8},        // right side: (90 - 10) / 100
        {0, 0, 0, 90, 0, 89.8999 / 90}, // gap 0 counts as 0.1001
        {2, 1, 1, 120, 2, 0.8},         // centred, half of 120 on each side: (50 - 2) / 60
        {2, 1, 1, 80, 2, 1.0},          // half of 80 fits 50 - 2 on both sides
        {1, 0, 0, 200, 2, 1.0},         // right side not checked without the neighbour
    };
    for (const Case &c : cases) {
        DocTabLine probe;
        Fill(probe);
        probe[c.field].Width = c.width;
        EXPECT_DOUBLE_EQ(c.expected, probe.GetScaleFactor(c.field, c.withLeft, c.withRight, 300, c.gap))
            << (&c - cases);
    }
}

TEST(DocTabLine, TheLineEndsAfterItsLastFieldByTheLastStopsAlignment) {
    DocTabLine empty;
    EXPECT_EQ(0, empty.GetFirstCharPos());
    EXPECT_EQ(0, empty.GetEndCharPos());
    EXPECT_EQ(-1, empty.GetLineEnd());

    DocTabLine line;
    Fill(line);
    EXPECT_EQ(0, line.GetFirstCharPos());
    EXPECT_EQ(24, line.GetEndCharPos());
    // The last field stands at the right stop 280.
    EXPECT_DOUBLE_EQ(280, line.GetLineEnd());

    struct Case {
        uint16_t alignment;
        double expected;
    };
    for (const Case &c :
         {Case{kLeft, 180 + 40}, Case{kCenter, 180 + 20}, Case{kOnChar, 180 + 40 - 6}, Case{kRight, 180}}) {
        DocTabLine two;
        ASSERT_EQ(0, two.AddTab(Tab(180, c.alignment)));
        ASSERT_EQ(0, two.AddField(Field(0, 1, 0, 0, 30)));
        ASSERT_EQ(0, two.AddField(Field(2, 1, 180, 6, 40)));
        EXPECT_DOUBLE_EQ(c.expected, two.GetLineEnd()) << c.alignment;
    }

    DocTabLine one;
    ASSERT_EQ(0, one.AddField(Field(3, 2, 12, 0, 30)));
    EXPECT_DOUBLE_EQ(42, one.GetLineEnd());
    // Three fields and one tab stop: not enough stops.
    DocTabLine short_;
    ASSERT_EQ(0, short_.AddTab(Tab(100, kLeft)));
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_EQ(0, short_.AddField(Field(i, 1, 0, 0, 10)));
    EXPECT_FALSE(short_.HasTabsForFields());
    EXPECT_EQ(-1, short_.GetLineEnd());
}

TEST(DocTabLine, ShiftedTabStopsMoveByEveryShiftLeftOfThem) {
    DocTabLine line;
    Fill(line);
    TabAdjustArr adjustments;
    ASSERT_EQ(0, adjustments.Add({90, 5}));
    ASSERT_EQ(0, adjustments.Add({150, -10}));
    ASSERT_EQ(0, adjustments.Add({250, 3}));
    IxTextTabArr shifted;
    ASSERT_EQ(0, shifted.Add(Tab(1, kLeft)));
    ASSERT_EQ(0, line.GetShiftedTabs(adjustments, shifted));
    ASSERT_EQ(4, shifted.GetCount());
    EXPECT_DOUBLE_EQ(105, shifted[0].position);
    EXPECT_DOUBLE_EQ(175, shifted[1].position);
    EXPECT_DOUBLE_EQ(235, shifted[2].position);
    EXPECT_DOUBLE_EQ(278, shifted[3].position);
    EXPECT_EQ(kOnChar, shifted[2].alignment);
    // The line's own stops stay.
    EXPECT_DOUBLE_EQ(100, line.Tabs[0].position);
}

TEST(DocTabLine, DumpsShowIndentsTabStopsAndFields) {
    _DTabLineArr lines;
    EXPECT_EQ("Document table: <empty>", Narrow(lines.Dump()));

    auto *line = new DocTabLine;
    line->SetIndents(1.5, 2);
    ASSERT_EQ(0, line->AddTab(Tab(100, kLeft)));
    IxTextTabulator dotted = Tab(200.256, kOnChar);
    dotted.alignChar = u'.';
    dotted.leader = ZTWString(u"..");
    dotted.flag = 1;
    ASSERT_EQ(0, line->AddTab(dotted));
    ASSERT_EQ(0, line->AddField(Field(0, 3, 1.5, 0, 20.126)));
    ASSERT_EQ(0, line->AddField(Field(4, 2, 100, 0, 12)));
    ASSERT_EQ(0, lines.AddLine(line));
    ASSERT_EQ(0, lines.AddLine(new DocTabLine));
    const ZTWString expected(u"Document table:\n"
                             u"Line 0: LeftIndent=1.50, RigthIndent=2.00\n"
                             u"  Tabs: Pos=100.00, Align left\n"
                             u"        Pos=200.26, Align on char '.', Fill \"..\", default\n"
                             u"  Text: CharPos=0, CharCount=3, XPos=1.50, AlignPos=0.00, Width=20.13\n"
                             u"        CharPos=4, CharCount=2, XPos=100.00, AlignPos=0.00, Width=12.00\n"
                             u"Line 1: LeftIndent=0.00, RigthIndent=0.00\n"
                             u"  Tabs: \n"
                             u"  Text: ");
    EXPECT_EQ(Narrow(expected), Narrow(lines.Dump()));
    lines.Clear();
    EXPECT_EQ(0, lines.GetCount());
}

} // namespace DocTabLineTest
