/*
 * Checks how TabTxt cuts a story range into tab-separated fields, measures the parcel width and
 * hands tab stops and scaling on, using line geometry that can be worked out on paper. Each test
 * gives a FixedComposer a story string and then describes its composed lines with AddLine in story
 * order, because line numbers are indices into that list and NextLine just adds one. TabTxt calls
 * back through ITabLineComposer, and the resulting lines are compared as plain Field values. Stops
 * and scales that are applied are only recorded; they do not change the laid-out lines.
 */
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxTextTabArr.h"
#include "ix/objects/IxUIDRef.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/DocTabLine.h"
#include "tables/document/_DTabLineArr.h"
#include "tables/tabtext/ITabLineComposer.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace tab_txt_geometry_test {

// Sums of 6 and the whole-number tab targets are exact in a double, so the tests can compare with
// == and need no tolerance.
constexpr double kAdvance = 6.0;

// Composed lines laid out by hand: every character 6 pt wide, a tab reaching the next x given
// for it, a return taking no room.
class FixedComposer : public ITabLineComposer {
public:
    struct Line {
        TabComposedLine info;
        std::vector<TabComposedRun> runs;
        int32_t parcel = 1;
    };

    explicit FixedComposer(std::u16string story) : text(std::move(story)) {}

    // A composed line over [start, start + span) from x0 with one run; tabs jump to the given x.
    void AddLine(int32_t start, int32_t span, std::vector<double> tabTargets, double x0 = 0, int32_t parcel = 1) {
        Line line;
        line.parcel = parcel;
        TabComposedRun run;
        run.start = start;
        run.span = span;
        // The run's origin. The ends below are measured from it and not from the column, which is
        // why x0 is taken off each tab target.
        run.x = x0;
        double x = 0;
        // Index of the next unused target. A line with more tabs than targets makes at() throw, so
        // a wrongly described line stops the test.
        size_t tab = 0;
        for (int32_t i = start; i < start + span; ++i) {
            const char16_t c = text[i];
            if (c == u'\t')
                x = tabTargets.at(tab++) - x0;
            else if (c != u'\r' && c != u'\n')
                x += kAdvance;
            // One end for each character, returns included, so ends[i - start] is the right edge
            // of story character i. "ab\t1,25" with a target of 50 gives 6, 12, 50, 56, 62, 68,
            // 74.
            run.ends.push_back(x);
        }
        run.width = x;
        line.info = TabComposedLine{start, span, x};
        line.runs.push_back(run);
        lines.push_back(line);
    }

    int32_t Compose(const IxUIDRef &) override {
        // Counted so that a test can check that one split composes the story once.
        ++composed;
        return 0;
    }
    int32_t GetStoryText(const IxUIDRef &, int32_t start, int32_t count, ZTWString &out) override {
        out = ZTWString(text.substr(start, count).c_str());
        return 0;
    }
    int32_t FindLine(const IxUIDRef &, int32_t index, int32_t &line) override {
        // Spans are half-open: with lines over 0 to 3 and 3 to 6, index 3 is on the second. Here 1
        // means found, and 0 leaves the output untouched, unlike the calls in this class where 0
        // is success.
        for (size_t i = 0; i < lines.size(); ++i) {
            const TabComposedLine &l = lines[i].info;
            if (index >= l.start && index < l.start + l.span) {
                line = static_cast<int32_t>(i);
                return 1;
            }
        }
        return 0;
    }
    int32_t NextLine(const IxUIDRef &, int32_t line, int32_t &next) override {
        if (line + 1 >= static_cast<int32_t>(lines.size()))
            return 0;
        next = line + 1;
        return 1;
    }
    int32_t GetLine(const IxUIDRef &, int32_t line, TabComposedLine &info) override {
        info = lines.at(line).info;
        return 1;
    }
    int32_t GetRuns(const IxUIDRef &, int32_t line, std::vector<TabComposedRun> &runs) override {
        runs = lines.at(line).runs;
        return 1;
    }
    int32_t GetParcel(const IxUIDRef &, int32_t line, int32_t &parcel, double &left, double &right) override {
        parcel = lines.at(line).parcel;
        // Columns are 180 wide and 20 apart: parcel 1 runs from 36 to 216, parcel 2 from 236 to
        // 416.
        left = 36.0 + 200.0 * (parcel - 1);
        right = left + 180.0;
        return 1;
    }
    int32_t GetParagraphTabStops(const IxUIDRef &, int32_t, int32_t, IxTextTabArr &out) override {
        // The range is ignored: every paragraph has the same stops, so a test must fill tabs
        // before it splits.
        return IxTextTabArr::AppendAll(out, tabs);
    }
    int32_t GetIndents(const IxUIDRef &, int32_t position, double &left, double &right, double &firstLine,
                       int32_t &paragraphStart) override {
        left = leftIndent;
        right = rightIndent;
        firstLine = firstLineIndent;
        paragraphStart = 0;
        // Walks back to just after the previous return, or leaves 0 when there is none. A line
        // feed is no boundary: in "ab\ncd\ref" position 3 gives 0 and position 6 gives 6.
        for (int32_t i = position - 1; i >= 0; --i)
            if (text[i] == u'\r') {
                paragraphStart = i + 1;
                break;
            }
        return 0;
    }
    int32_t SetParagraphTabStops(const IxUIDRef &, int32_t start, int32_t end, const IxTextTabArr &set) override {
        // Keeps the number of stops, not their positions or alignments.
        applied.emplace_back(start, end, set.GetCount());
        return 0;
    }
    int32_t ApplyHorizontalScale(const IxUIDRef &, int32_t start, int32_t end, double scale) override {
        scaled.emplace_back(start, end, scale);
        return scaleResult;
    }

    std::u16string text;
    std::vector<Line> lines;
    IxTextTabArr tabs;
    double leftIndent = 0, rightIndent = 0, firstLineIndent = 0;
    int32_t composed = 0;
    // What ApplyHorizontalScale returns; a test sets it to an error code to see that code come
    // back.
    int32_t scaleResult = 0;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> applied;
    std::vector<std::tuple<int32_t, int32_t, double>> scaled;
};

IxTextTabulator Stop(double position, uint16_t alignment, char16_t on = u',') {
    IxTextTabulator stop;
    stop.position = position;
    stop.alignment = alignment;
    stop.alignChar = on;
    return stop;
}

struct Field {
    int32_t pos, count;
    double x, align, width;
    bool operator==(const Field &) const = default;
};

// gtest uses this to print a mismatch as five readable numbers.
std::ostream &operator<<(std::ostream &os, const Field &f) {
    return os << "{" << f.pos << ", " << f.count << ", " << f.x << ", " << f.align << ", " << f.width << "}";
}

std::vector<Field> Fields(const DocTabLine &line) {
    std::vector<Field> out;
    for (int32_t i = 0; i < line.GetCount(); ++i) {
        const DocTabFld &f = line[i];
        out.push_back({f.CharPos, f.CharCount, f.XPos, f.AlignPos, f.Width});
    }
    return out;
}

TEST(TabTxtGeometry, ALineWithoutTabsIsOneFieldToItsLastCharacter) {
    FixedComposer composer(u"abc\r");
    composer.AddLine(0, 4, {});
    _DTabLineArr lines;
    // The range takes in the return at 3, but the field counts only the three letters, 3 * 6 = 18
    // wide.
    ASSERT_EQ(TabTxt::SplitTabLines(composer, IxUIDRef(), 0, 4, lines), 0);
    EXPECT_EQ(composer.composed, 1);
    ASSERT_EQ(lines.GetCount(), 1);
    EXPECT_EQ(Fields(*lines.GetLine(0)), (std::vector<Field>{{0, 3, 0, 0, 18}}));
}

// The composer already places the last field at 100, so only the offset differs. The comma in
// "7,5" follows one digit, giving 6; "75" has no comma and takes its whole width, 12. "1,25" keeps
// 0 despite its comma because its stop has alignment 0.
TEST(TabTxtGeometry, AStopOnACommaGivesTheNextFieldItsAlignmentOffset) {
    // "ab" | "1,25" from 50 | "7,5" from 100 on a comma stop; then the same without a comma.
    FixedComposer composer(u"ab\t1,25\t7,5\rab\t1,25\t75\r");
    composer.AddLine(0, 12, {50, 100});
    composer.AddLine(12, 11, {50, 100});
    ASSERT_EQ(composer.tabs.Add(Stop(50, 0)), 0);
    ASSERT_EQ(composer.tabs.Add(Stop(100, 3)), 0);
    _DTabLineArr lines;
    ASSERT_EQ(TabTxt::SplitTabLines(composer, IxUIDRef(), 0, 23, lines), 0);
    ASSERT_EQ(lines.GetCount(), 2);
    EXPECT_EQ(Fields(*lines.GetLine(0)), (std::vector<Field>{{0, 2, 0, 0, 12}, {3, 4, 50, 0, 24}, {8, 3, 100, 6, 18}}));
    EXPECT_EQ(Fields(*lines.GetLine(1)),
              (std::vector<Field>{{12, 2, 0, 0, 12}, {15, 4, 50, 0, 24}, {20, 2, 100, 12, 12}}));
    EXPECT_EQ(lines.GetLine(0)->Tabs.GetCount(), 2);
}

// The second composed line starts again at x 0, so its end must be carried on from the first
// line's width: 48 + 18 - 30 = 36. Taken from its own line alone, the end would be 18, left of the
// field's start.
TEST(TabTxtGeometry, AFieldWrappedOntoTheNextLineKeepsItsPlaceOnTheAxis) {
    FixedComposer composer(u"aaaa\tbbbbbb\r");
    composer.AddLine(0, 8, {30});
    composer.AddLine(8, 4, {});
    _DTabLineArr lines;
    ASSERT_EQ(TabTxt::SplitTabLines(composer, IxUIDRef(), 0, 12, lines), 0);
    ASSERT_EQ(lines.GetCount(), 1);
    // The first line is 48 wide; the six b's are 36 wide from x 30.
    EXPECT_EQ(Fields(*lines.GetLine(0)), (std::vector<Field>{{0, 4, 0, 0, 24}, {5, 6, 30, 0, 36}}));
}

// A third line shows an error in adding up earlier widths that two lines could hide: 48 + 24 + 18
// puts the end at 90, and 90 - 30 = 60.
TEST(TabTxtGeometry, AFieldWrappedOverSeveralLinesMovesBackByEachLineOnce) {
    // Ten b's from x 30 over three lines (18, 24 and 18 of them wide): 60 wide, still at 30.
    FixedComposer composer(u"aaaa\tbbbbbbbbbb\r");
    composer.AddLine(0, 8, {30});
    composer.AddLine(8, 4, {});
    composer.AddLine(12, 4, {});
    _DTabLineArr lines;
    ASSERT_EQ(TabTxt::SplitTabLines(composer, IxUIDRef(), 0, 16, lines), 0);
    ASSERT_EQ(lines.GetCount(), 1);
    EXPECT_EQ(Fields(*lines.GetLine(0)), (std::vector<Field>{{0, 4, 0, 0, 24}, {5, 10, 30, 0, 60}}));
}

TEST(TabTxtGeometry, TheFirstLineOfAParagraphAddsItsFirstLineIndent) {
    // A line feed ends a table line inside the paragraph; the range has no final return.
    FixedComposer composer(u"ab\ncd\ref");
    composer.AddLine(0, 3, {});
    composer.AddLine(3, 3, {});
    composer.AddLine(6, 2, {});
    composer.leftIndent = 10;
    composer.firstLineIndent = 5;
    composer.rightIndent = 3;
    _DTabLineArr lines;
    ASSERT_EQ(TabTxt::SplitTabLines(composer, IxUIDRef(), 0, 8, lines), 0);
    ASSERT_EQ(lines.GetCount(), 3);
    // 10 + 5, as this line starts its paragraph. The next begins at 3 in a paragraph starting at 0
    // and gets 10 alone; the one at 6 follows a return and gets 15 again.
    EXPECT_EQ(lines.GetLine(0)->LeftIndent, 15);
    EXPECT_EQ(lines.GetLine(1)->LeftIndent, 10);
    EXPECT_EQ(lines.GetLine(2)->LeftIndent, 15);
    EXPECT_EQ(lines.GetLine(1)->RightIndent, 3);
    // The last line includes the range's last character.
    EXPECT_EQ(Fields(*lines.GetLine(2)), (std::vector<Field>{{6, 2, 0, 0, 12}}));
}

// FindLine fails for index 3. The table line is still added, only empty, and the call returns 0,
// so success does not mean that every line has fields.
TEST(TabTxtGeometry, ALineTheComposerDoesNotKnowHasNoFields) {
    FixedComposer composer(u"ab\rcd\r");
    composer.AddLine(0, 3, {});
    _DTabLineArr lines;
    ASSERT_EQ(TabTxt::SplitTabLines(composer, IxUIDRef(), 0, 6, lines), 0);
    ASSERT_EQ(lines.GetCount(), 2);
    EXPECT_EQ(lines.GetLine(0)->GetCount(), 1);
    EXPECT_EQ(lines.GetLine(1)->GetCount(), 0);
}

TEST(TabTxtGeometry, TheParcelWidthIsZeroAcrossFrameColumns) {
    struct Case {
        const char *name;
        std::vector<int32_t> parcels;
        double width;
    };
    for (const Case &c : {Case{"one column", {1, 1, 1}, 180}, Case{"second line in the next column", {1, 2, 2}, 0},
                          Case{"only the last line in the next column", {1, 1, 2}, 0}}) {
        SCOPED_TRACE(c.name);
        FixedComposer composer(u"ab\rcd\ref\r");
        for (int32_t i = 0; i < 3; ++i)
            composer.AddLine(3 * i, 3, {}, 0, c.parcels[i]);
        // No case expects -1, so a width of 0 must have been written by the call. Crossing columns
        // is reported by that 0, not by the result code.
        double width = -1;
        EXPECT_EQ(TabTxt::GetParcelWidth(composer, IxUIDRef(), 0, 9, width), 0);
        EXPECT_EQ(width, c.width);
    }
}

TEST(TabTxtGeometry, TabStopsAndScaleGoToTheRangeWithItsEnd) {
    FixedComposer composer(u"ab\tc\r");
    IxTextTabArr tabs;
    ASSERT_EQ(tabs.Add(Stop(40, 0)), 0);
    ASSERT_EQ(TabTxt::ApplyTabStops(composer, IxUIDRef(), 2, 5, tabs), 0);
    ASSERT_EQ(TabTxt::ApplyHorizontalScale(composer, IxUIDRef(), 2, 5, 80.0), 0);
    EXPECT_EQ(composer.applied, (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{2, 5, 1}}));
    EXPECT_EQ(composer.scaled, (std::vector<std::tuple<int32_t, int32_t, double>>{{2, 5, 80.0}}));
    // A non-zero code from the composer has to reach the caller unchanged.
    composer.scaleResult = 0x90002;
    EXPECT_EQ(TabTxt::ApplyHorizontalScale(composer, IxUIDRef(), 2, 5, 80.0), 0x90002);
}

} // namespace tab_txt_geometry_test
