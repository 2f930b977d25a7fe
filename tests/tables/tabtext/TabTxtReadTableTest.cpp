/*
 * Checks how TabTxt::ReadTabTextTable turns a range of tabbed story text into rows of fields,
 * separator texts, tab stops and paragraph texts. StorySource holds text, marks and styles in
 * memory and serves them through the reader's source interface, counting range reads so that a
 * chosen one can fail. A test fills the source first, then calls Read, which supplies empty
 * references and default options, and compares the resulting rows. Line cutting is tried with
 * returns, with a string detector, and with both together.
 */
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/text/InStory.h"
#include "host/values/text/InStoryThread.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxWriter.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tables/tabtext/ITabTxtSource.h"
#include "tables/tabtext/IVeskIxTabPlhHandler.h"
#include "tables/tabtext/VeskIxTabStringEndDetect.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tab_txt_read_table_test {

using testsupport::U;

// A component mark (type 1) as the tests need one: a key and nothing else.
class ComponentMark : public IxStorageData {
public:
    ComponentMark() : IxStorageData(1) {}
    bool IsDefault() const override { return false; }
    int32_t ReadMembers(IxReader &reader) override { return reader.ReadInt(key); }
    int32_t WriteMembers(IxWriter &writer) override { return writer.WriteInt(key); }
    int32_t key = 5;
};

// A story held in memory, read the way the host reads a placed one.
class StorySource : public ITabTxtSource {
public:
    int32_t GetStoryText(const IxUIDRef &, int32_t index, ZTWString &text) override {
        text.Empty();
        if (index >= 0 && index < thread.length)
            text.AppendChar(thread.GetCharAt(index));
        return 0;
    }
    // The range handed back is half open: a mark of length 3 at 5 gives start 5 and end 8. The
    // return value is a found flag, 1 or 0, not an error code as in the neighbouring methods.
    int32_t GetPlaceholderRangeAt(const IxUIDRef &, int32_t index, int32_t &start, int32_t &end) override {
        PlhMark mark;
        int32_t length = 0;
        if (!thread.GetMarkAt(index, start, length, mark))
            return 0;
        end = start + length;
        return 1;
    }
    int32_t ReadStoryRange(const IxUIDRef &, int32_t start, int32_t length, InStory &line) override {
        // Counting comes before the comparison, so the first call is number 1 and a failAtRead of
        // 0 never matches. A failing call returns before line is touched.
        ++reads;
        if (failAtRead == reads)
            return 0x70019;
        InStoryThread &out = line.GetThread();
        // Trimming a copy of the whole thread keeps the marks and formatting of the range. The
        // tail goes first, while start and length are still story positions; removing the head
        // first would shift them. For "a\rb\rc\r" with start 2 and length 2, the cut at 4 leaves
        // "a\rb\r" and dropping two leading characters leaves "b\r".
        out = thread;
        if (start + length < out.length) {
            EXPECT_EQ(out.DeleteText(start + length, -1), 0);
        }
        if (start > 0) {
            EXPECT_EQ(out.DeleteText(0, start), 0);
        }
        return 0;
    }
    int32_t GetParagraphStyles(const IxUIDRef &, TabTxtParaStyleList &list) override {
        list = styles;
        return 0;
    }

    // Appends, so repeated calls extend the story. A failed ASSERT here or in Mark leaves only the
    // helper, and the calling test runs on.
    void Text(const char16_t *text) { ASSERT_EQ(thread.AppendText(ZTWString(text)), 0); }
    void Mark(int32_t start, int32_t length, IxStorageData &&mark) {
        ASSERT_EQ(thread.SetMark(start, length, mark), 0);
    }

    InStoryThread thread;
    TabTxtParaStyleList styles;
    int32_t reads = 0;
    int32_t failAtRead = 0;
};

// Takes placeholders of one field letter only.
class FieldHandler : public IVeskIxTabPlhHandler {
public:
    explicit FieldHandler(char field) : m_field(field) {}
    // A 1 makes the placeholder a field of the row; a 0 leaves it in the surrounding text.
    int32_t TakePlaceholder(const PlhMark &mark) override { return mark.plhfield == m_field ? 1 : 0; }

private:
    char m_field;
};

// The defaults are the common case: formatting is read along with the text, returns and line feeds
// cut lines, and without a handler the tests' placeholders are taken. Empty references are enough
// because StorySource ignores the one it is given.
int32_t Read(StorySource &source, int32_t start, int32_t end, _TDTxtRowArr3 &rows, int32_t textOnly = 0,
             IVeskIxTabTxtLEndDetect *detect = nullptr, int32_t crlf = 1, IVeskIxTabPlhHandler *handler = nullptr) {
    return TabTxt::ReadTabTextTable(source, IxUIDRef(), IxUIDRef(), start, end, textOnly, rows, detect, crlf, handler);
}

IxTextTabulator Stop(double position) {
    IxTextTabulator stop;
    stop.position = position;
    return stop;
}

std::vector<double> Positions(const IxTextTabArr &stops) {
    std::vector<double> out;
    for (int32_t i = 0; i < stops.GetCount(); ++i)
        out.push_back(stops[i].position);
    return out;
}

TEST(TabTxtReadTable, LineEndCharactersAreCarriageReturnAndLineFeedOnly) {
    for (char16_t c = 0; c < 64; ++c)
        EXPECT_EQ(TabTxt::IsLineEndChar(c), c == 13 || c == 10 ? 1 : 0) << int(c);
}

TEST(TabTxtReadTable, TheStringDetectorMatchesItsSeparatorWithoutRetryingAMismatch) {
    VeskIxTabStringEndDetect detect(u"ab");
    std::string ends;
    // The match state runs on between calls. In "abxaabab" the b at index 1 completes the
    // separator, x clears the state, the a at 3 opens a match that the a at 4 breaks, the b at 5
    // finds nothing open, and the pair at 6 and 7 completes again.
    for (const char16_t c : std::u16string(u"abxaabab"))
        ends += detect.IsLineEnd(c) ? '1' : '0';
    // The second a of "aab" mismatches the b and is not tried as a new start.
    EXPECT_EQ(ends, "01000001");
    // Leaves a match half done on purpose: without the Reset after it, the following b would
    // complete "ab" and return 1.
    EXPECT_EQ(detect.IsLineEnd(u'a'), 0);
    EXPECT_EQ(detect.Reset(), 0);
    EXPECT_EQ(detect.IsLineEnd(u'b'), 0);
    VeskIxTabStringEndDetect none;
    EXPECT_EQ(none.IsLineEnd(0), 0);
    none.SetEndString(ZTWString(u"|"));
    EXPECT_EQ(none.Reset(), 0);
    EXPECT_EQ(none.IsLineEnd(u'|'), 1);
}

// Story positions behind the expectations: a tab at 4, "123" at 5 to 7, a tab at 8, "Blue" at 9 to
// 12, the return at 13. TabColumn counts the tabs before a field in its line, giving 1 and 2.
TEST(TabTxtReadTable, PlaceholderFieldsBecomeElementsWithTheTextAfterThem) {
    StorySource source;
    // "Art.\t" P1 "123" "\t" P2 "Blue" CR
    source.Text(u"Art.\t123\tBlue\r");
    source.Mark(5, 3, PlhMark('A', 'a'));
    source.Mark(9, 4, PlhMark('A', 'b'));
    _TDTxtRowArr3 rows;
    ASSERT_EQ(Read(source, 0, source.thread.length, rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    const TDTxtRow3 &row = *rows.GetLine(0);
    EXPECT_EQ(row.Position, 0);
    EXPECT_EQ(U(row.Prefix), u"Art.\t");
    EXPECT_EQ(row.LeadingTabCount, 1);
    EXPECT_EQ(row.LineEndChar, 13);
    ASSERT_EQ(row.GetFieldCount(), 2);
    EXPECT_EQ(row.Fields[0].Position, 5);
    EXPECT_EQ(row.Fields[0].TabColumn, 1);
    EXPECT_EQ(row.Fields[0].Mark.plhfield, 'a');
    EXPECT_EQ(U(row.Fields[0].SepText), u"\t");
    EXPECT_EQ(row.Fields[0].SepTabCount, 1);
    EXPECT_EQ(row.Fields[1].Position, 9);
    EXPECT_EQ(row.Fields[1].TabColumn, 2);
    EXPECT_EQ(row.Fields[1].Mark.plhfield, 'b');
    // The return is recorded in LineEndChar and not in the last field's separator text, which
    // stays empty.
    EXPECT_EQ(U(row.Fields[1].SepText), u"");
    // The marks' own texts appear nowhere.
    for (const ZTWString *text : {&row.Prefix, &row.TrailingText, &row.Fields[0].SepText, &row.Fields[1].SepText}) {
        EXPECT_EQ(U(*text).find(u"123"), std::u16string::npos);
        EXPECT_EQ(U(*text).find(u"Blue"), std::u16string::npos);
    }
}

// The handler takes only the letter y, so the x placeholder at 1 to 3 is turned down and the line
// has no field. With no field to divide it, the whole text goes into Prefix.
TEST(TabTxtReadTable, MarksTheTableDoesNotTakeStayInTheirText) {
    StorySource source;
    source.Text(u"a123b77c\r");
    source.Mark(1, 3, PlhMark('A', 'x'));
    source.Mark(5, 2, ComponentMark());
    FieldHandler onlyY('y');
    _TDTxtRowArr3 rows;
    ASSERT_EQ(Read(source, 0, source.thread.length, rows, 0, nullptr, 1, &onlyY), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    const TDTxtRow3 &row = *rows.GetLine(0);
    EXPECT_EQ(row.GetFieldCount(), 0);
    const std::u16string prefix = U(row.Prefix);
    // The rejected placeholder is written around its text; the component mark not at all.
    EXPECT_NE(prefix.find(u"<aic:beginmark type=\"2\""), std::u16string::npos) << testsupport::Narrow(row.Prefix);
    EXPECT_NE(prefix.find(u"123"), std::u16string::npos);
    EXPECT_NE(prefix.find(u"<aic:endmark"), std::u16string::npos);
    // The unbroken run shows that nothing was written around 77, the component mark's text.
    EXPECT_NE(prefix.find(u"b77c"), std::u16string::npos);
    EXPECT_EQ(prefix.find(u"type=\"1\""), std::u16string::npos) << testsupport::Narrow(row.Prefix);
}

// The table mark covers positions 0 to 3, that is x, the tab and the placeholder's "12"; " tail"
// begins at 4, outside it. It may show up neither as the field's separator text nor as trailing
// text.
TEST(TabTxtReadTable, TextAfterTheTableMarkIsDroppedAndStartsNoElement) {
    StorySource source;
    source.Text(u"x\t12 tail\r");
    source.Mark(0, 4, TableMark(1, 7));
    source.Mark(2, 2, PlhMark('A', 'a'));
    _TDTxtRowArr3 rows;
    ASSERT_EQ(Read(source, 0, source.thread.length, rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    const TDTxtRow3 &row = *rows.GetLine(0);
    ASSERT_EQ(row.GetFieldCount(), 1);
    EXPECT_EQ(U(row.Fields[0].SepText), u"");
    EXPECT_EQ(U(row.TrailingText).find(u"tail"), std::u16string::npos);
    EXPECT_EQ(U(row.Prefix), u"x\t");
}

// Four stops meet two tabs. The tab before the field uses 10, the one after it uses 20, and 30 and
// 40, which no tab reaches, are kept as trailing stops so that the ruler is not lost.
TEST(TabTxtReadTable, TabStopsOfTheRulerGoToTheTabsThatUseThem) {
    StorySource source;
    source.Text(u"X\tP\tY\r");
    // The style name has to equal that of the style listed in the source, because the ruler comes
    // from there.
    ASSERT_EQ(source.thread.ApplyParaStyle(0, 6, ZTWString(u"Table")), 0);
    source.Mark(2, 1, PlhMark('A', 'a'));
    TabTxtParaStyle style;
    style.name = ZTWString(u"Table");
    for (double p : {10.0, 20.0, 30.0, 40.0})
        ASSERT_EQ(style.ruler.Add(Stop(p)), 0);
    source.styles.push_back(style);
    _TDTxtRowArr3 rows;
    ASSERT_EQ(Read(source, 0, source.thread.length, rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    const TDTxtRow3 &row = *rows.GetLine(0);
    EXPECT_EQ(Positions(row.LeadingTabs), (std::vector<double>{10}));
    ASSERT_EQ(row.GetFieldCount(), 1);
    EXPECT_EQ(Positions(row.Fields[0].SepTabs), (std::vector<double>{20}));
    EXPECT_EQ(Positions(row.TrailingTabs), (std::vector<double>{30, 40}));
    EXPECT_NE(U(row.StartText).find(u"<aic:pstyle name=\"Table\""), std::u16string::npos)
        << testsupport::Narrow(row.StartText);

    // Text only: no paragraph texts, no stops, every column 0.
    _TDTxtRowArr3 plain;
    ASSERT_EQ(Read(source, 0, source.thread.length, plain, 1), 0);
    ASSERT_EQ(plain.GetCount(), 1);
    const TDTxtRow3 &bare = *plain.GetLine(0);
    EXPECT_TRUE(bare.StartText.IsEmpty());
    EXPECT_EQ(bare.LeadingTabs.GetCount() + bare.TrailingTabs.GetCount(), 0);
    ASSERT_EQ(bare.GetFieldCount(), 1);
    EXPECT_EQ(bare.Fields[0].TabColumn, 0);
    EXPECT_EQ(bare.Fields[0].SepTabs.GetCount(), 0);
    // Tabs are still counted in this mode, although their columns and stops are not filled in.
    EXPECT_EQ(bare.Fields[0].SepTabCount, 1);
    EXPECT_EQ(bare.LeadingTabCount, 1);
}

// With no field there is nothing to divide leading from trailing, so the unused stops 30 and 40
// stay with the leading ones. LeadingTabs can therefore be longer than LeadingTabCount, here 4
// stops against 2 tabs.
TEST(TabTxtReadTable, ALineWithoutFieldsKeepsEveryStopAsALeadingOne) {
    StorySource source;
    source.Text(u"a\tb\tc\r");
    ASSERT_EQ(source.thread.ApplyParaStyle(0, 6, ZTWString(u"Table")), 0);
    TabTxtParaStyle style;
    style.name = ZTWString(u"Table");
    for (double p : {10.0, 20.0, 30.0, 40.0})
        ASSERT_EQ(style.ruler.Add(Stop(p)), 0);
    source.styles.push_back(style);
    _TDTxtRowArr3 rows;
    ASSERT_EQ(Read(source, 0, source.thread.length, rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(Positions(rows.GetLine(0)->LeadingTabs), (std::vector<double>{10, 20, 30, 40}));
    EXPECT_EQ(rows.GetLine(0)->TrailingTabs.GetCount(), 0);
    EXPECT_EQ(rows.GetLine(0)->LeadingTabCount, 2);
}

// The alignment covers the whole paragraph, the point size only the a. Searching both texts for
// both tags shows that neither ends up on the wrong side.
TEST(TabTxtReadTable, ParagraphAttributesGoToTheRowsParagraphTextsAndCharacterOnesStayInTheText) {
    StorySource source;
    source.Text(u"ab\r");
    ASSERT_EQ(source.thread.SetParaAlignment(0, 3, 2), 0);
    ASSERT_EQ(source.thread.SetPointSize(0, 1, 14.0), 0);
    _TDTxtRowArr3 rows;
    ASSERT_EQ(Read(source, 0, source.thread.length, rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    const TDTxtRow3 &row = *rows.GetLine(0);
    const std::u16string set = U(row.StartText);
    const std::u16string prefix = U(row.Prefix);
    EXPECT_NE(set.find(u"<aic:talign"), std::u16string::npos) << testsupport::Narrow(row.StartText);
    EXPECT_EQ(set.find(u"csize"), std::u16string::npos);
    EXPECT_NE(prefix.find(u"<aic:csize"), std::u16string::npos) << testsupport::Narrow(row.Prefix);
    EXPECT_EQ(prefix.find(u"talign"), std::u16string::npos);
    EXPECT_NE(U(row.EndText).find(u"talign"), std::u16string::npos) << testsupport::Narrow(row.EndText);
    // Read as text only, the paragraph's formatting is left out; the character's stays.
    _TDTxtRowArr3 plain;
    ASSERT_EQ(Read(source, 0, source.thread.length, plain, 1), 0);
    ASSERT_EQ(plain.GetCount(), 1);
    EXPECT_TRUE(plain.GetLine(0)->StartText.IsEmpty());
    EXPECT_TRUE(plain.GetLine(0)->EndText.IsEmpty());
    EXPECT_NE(U(plain.GetLine(0)->Prefix).find(u"<aic:csize"), std::u16string::npos);
}

TEST(TabTxtReadTable, LinesAreCutAtLineEndsButNotInsideAPlaceholdersText) {
    struct Case {
        const char *name;
        const char16_t *text;
        // A markStart of -1 means that the case has no placeholder.
        int32_t markStart, markLength;
        std::vector<int32_t> starts;
        std::u16string lineEnds;
    };
    // In "A\r\rB" the second return makes no row of its own but opens the row with B, hence starts
    // 0 and 2. A length passed with the line ends keeps the embedded 0, at which the plain pointer
    // constructor would stop. The last two cases differ only in the mark: over 1 to 3 it hides the
    // return, over 2 to 4 the cut still falls behind the return, at 3.
    const std::vector<Case> cases = {
        {"empty range", u"", -1, 0, {}, u""},
        {"one line without end gets a carriage return", u"A\tB", -1, 0, {0}, u"\r"},
        {"a last line takes the end all others share", u"a\rb\rc\rd", -1, 0, {0, 2, 4, 6}, u"\r\r\r\r"},
        {"mixed ends leave the last line without", u"a\rb\nc\rd", -1, 0, {0, 2, 4, 6}, std::u16string(u"\r\n\r\0", 4)},
        {"an empty line makes no row", u"A\r\rB", -1, 0, {0, 2}, u"\r\r"},
        {"a return inside a placeholder's text", u"ab\rcd\r", 1, 3, {0}, u"\r"},
        // The return is the placeholder's text, so the first row records no line end.
        {"a return at a placeholder's first position", u"ab\rcd\r", 2, 3, {0, 3}, std::u16string(u"\0\r", 2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StorySource source;
        source.Text(c.text);
        if (c.markStart >= 0)
            source.Mark(c.markStart, c.markLength, PlhMark('A', 'a'));
        _TDTxtRowArr3 rows;
        ASSERT_EQ(Read(source, 0, source.thread.length, rows), 0);
        std::vector<int32_t> starts;
        std::u16string ends;
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            starts.push_back(rows.GetLine(i)->Position);
            ends += rows.GetLine(i)->LineEndChar;
        }
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(ends, c.lineEnds);
    }
}

// The second row is the return at 2 followed by B at 3. Its text lands in TrailingText, not in
// Prefix as for a fieldless row that opens with text.
TEST(TabTxtReadTable, AnEmptyLinesEndBeginsTheNextRow) {
    StorySource source;
    source.Text(u"A\r\rB");
    _TDTxtRowArr3 rows;
    ASSERT_EQ(Read(source, 0, 4, rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(rows.GetLine(1)->Position, 2);
    EXPECT_EQ(rows.GetLine(1)->LineEndChar, 13);
    EXPECT_EQ(U(rows.GetLine(1)->TrailingText), u"B");
    EXPECT_TRUE(rows.GetLine(1)->Prefix.IsEmpty());
}

// The bars stay in the text of the row they end, and its LineEndChar stays 0. The rows start at 0,
// 3 and 5; the final bars coincide with the end of the range and open no fourth row.
TEST(TabTxtReadTable, ADetectorsSeparatorEndsRowsBesideCarriageReturns) {
    StorySource source;
    source.Text(u"a||b\rc||");
    VeskIxTabStringEndDetect bars(u"||");
    _TDTxtRowArr3 rows;
    ASSERT_EQ(Read(source, 0, source.thread.length, rows, 0, &bars, 1), 0);
    ASSERT_EQ(rows.GetCount(), 3);
    EXPECT_EQ(U(rows.GetLine(0)->Prefix), u"a||");
    EXPECT_EQ(rows.GetLine(0)->LineEndChar, 0);
    EXPECT_EQ(rows.GetLine(1)->Position, 3);
    EXPECT_EQ(rows.GetLine(1)->LineEndChar, 13);
    EXPECT_EQ(rows.GetLine(2)->LineEndChar, 0);
}

TEST(TabTxtReadTable, TheEndOfTheRangeEndsTheLastRowWhateverTheDetectorSays) {
    VeskIxTabStringEndDetect bars(u"||");
    // Only bars, and returns no line ends for the cutting: the end of the range still ends the
    // last row, which keeps line end 0 like the others.
    StorySource barsOnly;
    // With crlf 0 the return at 1 does not cut, so the first row runs on through the bars at 2 and
    // 3.
    barsOnly.Text(u"a\r||b||c");
    _TDTxtRowArr3 cut;
    ASSERT_EQ(Read(barsOnly, 0, barsOnly.thread.length, cut, 0, &bars, 0), 0);
    ASSERT_EQ(cut.GetCount(), 3);
    EXPECT_EQ(cut.GetLine(0)->Position, 0);
    EXPECT_EQ(cut.GetLine(1)->Position, 4);
    EXPECT_EQ(cut.GetLine(2)->Position, 7);
    EXPECT_EQ(U(cut.GetLine(2)->Prefix), u"c");
    EXPECT_EQ(cut.GetLine(2)->LineEndChar, 0);
}

TEST(TabTxtReadTable, AReadThatFailsHalfWayLeavesNoRowsAndReturnsItsCode) {
    StorySource source;
    source.Text(u"a\rb\rc\r");
    source.failAtRead = 2;
    _TDTxtRowArr3 rows;
    // A row from before the call, there to show that a failure clears the caller's old content as
    // well as rows built before the second read.
    ASSERT_EQ(rows.Add(new TDTxtRow3(99)), 0);
    EXPECT_EQ(Read(source, 0, source.thread.length, rows), 0x70019);
    EXPECT_EQ(rows.GetCount(), 0);
}

// The same text read with formatting gets a carriage return for its unfinished line, as the
// cutting cases show. Text only supplies none and reports 0.
TEST(TabTxtReadTable, TextOnlyLeavesTheLastLineEndAsRead) {
    StorySource source;
    source.Text(u"A\tB");
    _TDTxtRowArr3 rows;
    ASSERT_EQ(Read(source, 0, 3, rows, 1), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(rows.GetLine(0)->LineEndChar, 0);
}

} // namespace tab_txt_read_table_test
